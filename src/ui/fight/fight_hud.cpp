// The fight page's heads-up display: snapshot, rebind and refresh at the ten-frame tick, the
// command-gauge icons, the on-screen pad, the controller switch and the friend assist.
//
// A steady tick writes only what moves (the bars, the HP texts, the clock), into texts short
// enough to stay off the heap; what is rebuilt when a snapshot changes may allocate.
#include <cstdio>

#include "actions/aliases/selectable_command.h"
#include "core/composite_format.h"
#include "core/game_time.h"
#include "course/course.h"
#include "course/course_state.h"
#include "course/player_state.h"
#include "fight/gauges/fight_status_pack.h"
#include "fight/loop/challenge_mode_manager.h"
#include "fight/loop/course_state.h"
#include "fight/loop/facilitator.h"
#include "fight/loop/fight.h"
#include "fight/loop/fight_mode.h"
#include "fight/loop/team.h"
#include "fight/loop/team_state.h"
#include "fight/loop/world_state.h"
#include "fight/owner/fighter.h"
#include "fight/owner/other_state.h"
#include "fight/owner/owner.h"
#include "fight/seams/user_person.h"
#include "fight/stats/status.h"
#include "input/fight_controller_type.h"
#include "input/virtual_controller.h"
#include "platform/rect_transform.h"
#include "platform/scene_object.h"
#include "player/record/user.h"
#include "player/record/user_person.h"
#include "system/const.h"
#include "system/lstring.h"
#include "ui/fight/fight_page.h"
#include "ui/fight/selection_cells.h"
#include "ui/framework/kelvanes_scene.h"
#include "ui/framework/page_seams.h"
#include "ui/framework/view_managers.h"
#include "ui/framework/view_param.h"

namespace Pages {

namespace {

plat::Color toColor(const fight::Rgba& c) {
  return {c.r, c.g, c.b, c.a};
}
void setImage(plat::ImageWidget* image, const plat::Color& color, const plat::Scale3& zoom) {
  if (!image) return;
  image->setColor(color);
  if (auto* rt = image->object().getComponent<plat::RectTransform>()) rt->localScale = zoom;
}
// Writes the text only when it changed (a steady tick rewrites the same clock most of the time),
// into the text's own storage: a Japanese clock is longer than a short text's inline room.
void setText(plat::TextGraphic* text, const char* value) {
  if (text) text->assignText(value);
}
// "mm:ss" of whole seconds, capped at 99:59, without the heap.
void minSec(char* out, std::size_t size, const char* prefix, int sec) {
  if (sec > 5999) sec = 5999;
  // A negative time reads 00:00; its quotient and remainder would otherwise print minus signs. In
  // range, 125 seconds print as 02:05.
  if (sec < 0) sec = 0;
  std::snprintf(out, size, "%s%02d:%02d", prefix, sec / 60, sec % 60);
}

// Null for a null owner as well as for one that is not a Fighter, since the cast of a null pointer
// is null. Callers can pass a cell's fighter without testing it first.
const fight::UserPerson* userPersonOf(const fight::Owner* owner) {
  const auto* fighter = dynamic_cast<const fight::Fighter*>(owner);
  return fighter ? fighter->userPerson() : nullptr;
}

// Null without a fight, and also when the fight runs in a world that is not a course world.
fight::CourseWorldState* courseWorld(fight::Fight* f) {
  return f ? dynamic_cast<fight::CourseWorldState*>(f->worldState.get()) : nullptr;
}
// The world's course state is narrowed to course::CourseState, the class with the step index and
// the boss flag. Null when any link is missing, which checkForQuest takes as step 0, not
// completed.
course::CourseState* courseProgress(fight::Fight* f) {
  fight::CourseWorldState* world = courseWorld(f);
  return world ? dynamic_cast<course::CourseState*>(world->courseState.get()) : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- icon colours

plat::Color CommandGauges::iconColor(const actions::SelectableCommand& command,
                                     const fight::CommandGaugeDispType& dispType) {
  // The display types are told apart by address, so callers must pass the shared constants and not
  // copies. At CHARGE_100 each command turns yellow; below that it keeps its own base colour.
  const fight::Rgba base = &dispType == &fight::CommandGaugeDispType::CHARGE_100
                               ? actions::SelectableCommand::YELLOW
                               : command.iconBaseColor;
  plat::Color c = toColor(base);
  // The alpha comes from the display type in both cases and replaces that of the base colour.
  c.a = dispType.alpha;
  return c;
}

// ---------------------------------------------------------------- a fighter's cell

void FighterPrefab::init() {
  imageMap.fill(nullptr);
  // A, DA, JA, DJA, LA, FA, B, DB, JB, DJB, LB, FB lead the commands' order; DD, DJD, JJ_DJD and
  // G have no icon.
  for (std::size_t i = 0; i < GAUGES; ++i) imageMap[i] = gauges[i];
  // Image i is coloured as command i, so the order of gauges must stay that of
  // SelectableCommand::values(). A place without an image stays null and is passed over here and
  // in runQueuedGaugeUpdates.
  const auto& commands = actions::SelectableCommand::values();
  for (std::size_t i = 0; i < imageMap.size() && i < commands.size(); ++i) {
    if (imageMap[i])
      imageMap[i]->setColor(CommandGauges::iconColor(*commands[i], fight::CommandGaugeDispType::CHARGE_0));
  }
}

void FighterPrefab::bindFighter(FightPage* page_, fight::Owner* fighter_, std::int32_t playerNo_,
                                bool dead_) {
  page = page_;
  fighter = fighter_;
  playerNo = playerNo_;
  dead = dead_;
  // An empty cell is only hidden; its texts and bars keep their last contents until the next
  // fighter is bound.
  if (fighter == nullptr) {
    show(fighterGo, false);
    return;
  }
  show(fighterGo, true);
  if (fighterUps) {
    fighterUps->bindUps(page, userPersonOf(fighter), playerNo);
    // Only a fallen fighter has its ranking shown, and only when it belongs to a team.
    if (dead && fighter->teamState()) fighterUps->winOrLose(fighter->teamState()->rankingForFreeBattle);
  }
  if (fighter->fightStatusPack) {
    const double hp = fighter->fightStatusPack->defaultValueOf(fight::OwnerStatus::HP);
    const double mp = fighter->fightStatusPack->defaultValueOf(fight::OwnerStatus::MP);
    // Both HP bars take the same maximum, so the residual bar and the bar of the HP left can be
    // compared by length.
    if (restHpSlider) restHpSlider->setMaxValue(static_cast<float>(hp));
    if (resiHpSlider) resiHpSlider->setMaxValue(static_cast<float>(hp));
    if (restMpSlider) restMpSlider->setMaxValue(static_cast<float>(mp));
  }
}

// For a fighter that stays in its cell while its level moves: the default HP and MP are read again
// as the bars' maxima and the character is bound anew. The cell's own page, fighter and dead
// fields are not touched.
void FighterPrefab::onFighterLevelChanged(FightPage* page_, fight::Owner* fighter_) {
  if (fighter_ && fighter_->fightStatusPack) {
    const double hp = fighter_->fightStatusPack->defaultValueOf(fight::OwnerStatus::HP);
    if (restHpSlider) restHpSlider->setMaxValue(static_cast<float>(hp));
    if (resiHpSlider) resiHpSlider->setMaxValue(static_cast<float>(hp));
    if (restMpSlider)
      restMpSlider->setMaxValue(
          static_cast<float>(fighter_->fightStatusPack->defaultValueOf(fight::OwnerStatus::MP)));
  }
  if (fighterUps) fighterUps->bindUps(page_, userPersonOf(fighter_), 0);
}

void FighterPrefab::routineActions(FightPage*, fight::Owner* fighter_) {
  if (fighter_ == nullptr || fighter_->fightStatusPack == nullptr) return;
  const Fights::FightStatusPack& pack = *fighter_->fightStatusPack;
  const double hp = pack.changedValueOf(fight::OwnerStatus::HP);
  if (restHpSlider) restHpSlider->setValue(static_cast<float>(hp));
  if (resiHpSlider) {
    // The second HP bar follows the unit's residual. When the pack has no unit for HP it takes the
    // current HP, so both bars then stand at the same value.
    const Fights::FightStatusUnit* unit = pack.unitOf(fight::Status::HP);
    resiHpSlider->setValue(static_cast<float>(unit ? unit->residual() : hp));
  }
  if (restMpSlider) restMpSlider->setValue(static_cast<float>(pack.changedValueOf(fight::OwnerStatus::MP)));
  if (restHpText) {
    const float max = restHpSlider ? restHpSlider->maxValue()
                                   : static_cast<float>(pack.defaultValueOf(fight::OwnerStatus::HP));
    // Read back from the bar when there is one, so the numbers agree with what the bar holds and
    // not with the raw pack value.
    const float value = restHpSlider ? restHpSlider->value() : static_cast<float>(hp);
    // A boss of 30000 HP or more keeps its numbers to itself.
    if (max >= 30000) {
      // The emptied text is still written below, which wipes numbers left by a fighter shown in
      // this cell before.
      hpText_[0] = '\0';
    } else {
      // The format rounds to whole numbers: 1234.6 of 2000 reads 1235/2000, and 0.4 of 500 reads
      // 0/500 though some HP is left.
      std::snprintf(hpText_, sizeof hpText_, "%.0f/%.0f", static_cast<double>(value),
                    static_cast<double>(max));
    }
    setText(restHpText, hpText_);
  }
}

void FighterPrefab::initAndBindFighter(FightPage* page_, fight::Owner* fighter_, std::int32_t playerNo_,
                                       bool dead_) {
  // The order matters: init resets the icons, bindFighter sets the bars' maxima, and
  // routineActions then writes the values and the HP text, which reads the maximum from the bar.
  // With a null fighter the cell is hidden and the last step returns at once.
  init();
  bindFighter(page_, fighter_, playerNo_, dead_);
  routineActions(page_, fighter_);
}

// ---------------------------------------------------------------- gauge refreshes

void FightPage::commandGaugeUpdate(fight::Owner& owner, const fight::CommandGaugeChanges& changes) {
  if (changes.empty()) return;
  // Only queued here; the icons are coloured when runQueuedGaugeUpdates empties the queue, in the
  // order the changes came, so the latest change to an icon wins.
  gaugeQueue_.push_back({&owner, changes});
}

void FightPage::runQueuedGaugeUpdates() {
  const auto& commands = actions::SelectableCommand::values();
  for (const GaugeUpdate& u : gaugeQueue_) {
    // The cell is the one that shows the owner now, not when the change was queued.
    const auto [index, kind] = getIndexAndAllyOrBoss(u.owner);
    // An owner that no cell shows any more gives -1 and its change is dropped. The queued pointer
    // is only compared by address here, not read through.
    if (index < 0) continue;
    FighterPrefab* cell = kind == AllyOrBoss::ALLY ? w_.allyPrefabs[static_cast<std::size_t>(index)]
                          : kind == AllyOrBoss::BOSS
                              ? w_.bossPrefabs[static_cast<std::size_t>(index)]
                              : w_.freeBattleCharPrefabs[static_cast<std::size_t>(index)];
    if (cell == nullptr) continue;
    for (std::size_t i = 0; i < u.changes.byCommand.size() && i < commands.size(); ++i) {
      const fight::CommandGaugeDispType* level = u.changes.byCommand[i];
      // A null level means that the command did not change, and its icon keeps its colour.
      if (level && cell->imageMap[i])
        cell->imageMap[i]->setColor(CommandGauges::iconColor(*commands[i], *level));
    }
  }
  gaugeQueue_.clear();
}

std::pair<std::int32_t, FightPage::AllyOrBoss> FightPage::getIndexAndAllyOrBoss(
    const fight::Owner* owner) const {
  // Allies are searched first, then bosses, then the free-battle slots, and the first match wins.
  // Empty places are skipped, so a null owner matches nothing. The kind returned along with -1 has
  // no meaning, so callers must test the index first.
  for (std::size_t i = 0; i < players.size(); ++i)
    if (players[i] && players[i] == owner) return {static_cast<std::int32_t>(i), AllyOrBoss::ALLY};
  for (std::size_t i = 0; i < bosses.size(); ++i)
    if (bosses[i] && bosses[i] == owner) return {static_cast<std::int32_t>(i), AllyOrBoss::BOSS};
  for (std::size_t i = 0; i < freeBattleChars.size(); ++i)
    if (freeBattleChars[i].fighter && freeBattleChars[i].fighter == owner)
      return {static_cast<std::int32_t>(i), AllyOrBoss::FREE_BATTLE_CHAR};
  return {-1, AllyOrBoss::ALLY};
}

// Every command's icon at the level of its charge now (0 for a command without a special skill).
void FightPage::bindAndQueueGauges(FighterPrefab& cell, fight::Owner* fighter) {
  // The fighter must not be null: bindFighter would accept that, but the loop below reads through
  // it. Both calls in checkActionsForQuest test it first.
  cell.bindFighter(this, fighter, 0, false);
  fight::CommandGaugeChanges levels;
  const auto& commands = actions::SelectableCommand::values();
  for (std::size_t i = 0; i < levels.byCommand.size() && i < commands.size(); ++i) {
    const actions::SelectableCommand& command = *commands[i];
    double v = 0;
    if (fighter->hasSpecial(command.alias) && fighter->fightStatusPack)
      v = fighter->fightStatusPack->commandChargeOf(command.alias).value_or(0);
    // Each command gets a level, even at charge 0, so the queued update repaints all the icons and
    // removes the colours of the fighter shown before.
    levels.byCommand[i] = &fight::CommandGaugeDispType::typeJudge(v);
  }
  commandGaugeUpdate(*fighter, levels);
}

// ---------------------------------------------------------------- quest and challenge

void FightPage::checkForQuest() {
  // Only compares the present state with the former one and sets the change flags;
  // checkActionsForQuest then acts on them. The flags are computed afresh at each call, so a
  // change is flagged for one check and must be acted on before the next.
  fight::Fight* f = fight();
  fight::WorldState* world = f ? f->worldState.get() : nullptr;
  // Compares by place and pointer: two fighters that swap places count as a change, and so does a
  // team that is gone after its fighters had been seen. A third fighter on stage is ignored.
  const auto snapshot = [](fight::TeamState* ts, std::array<fight::Owner*, 2>& now,
                           std::array<fight::Owner*, 2>& former) {
    bool changed = false;
    now.fill(nullptr);
    if (ts) {
      for (std::size_t i = 0; i < ts->stagings.size() && i < 2; ++i) now[i] = ts->stagings[i];
    }
    for (std::size_t i = 0; i < 2; ++i) changed = changed || now[i] != former[i];
    former = now;
    return changed;
  };
  // 1, 2.
  playerChanged = snapshot(world ? world->playerNowTeamState() : nullptr, players, formerPlayers);
  bossChanged = snapshot(world ? world->bossNowTeamState() : nullptr, bosses, formerBosses);
  // 3.
  if (fightMode().isQuest()) {
    fight::TeamState* zako = world ? world->zakoNowTeamState() : nullptr;
    show(w_.zakoAreaGo, zako && !zako->annihilated());
  }
  // 4.
  const std::string& text = conversationText();
  messageChanged = text != formerMessage;
  if (messageChanged) {
    // A new text starts its time from 0 again; checkActionsForQuest takes a text down once this
    // count passes 9.
    messageSameFrame = 0;
    formerMessage = text;
  }
  // 5, 6.
  const course::CourseState* progress = courseProgress(f);
  // Without course progress the step stays 0 and not completed, so a fight outside a course raises
  // no step change while it runs.
  const std::int32_t stepIndex = progress ? progress->currentStepIndex : 0;
  stepChange = formerStepIndex != stepIndex;
  formerStepIndex = stepIndex;
  const bool completed = progress && progress->bossCompleted();
  stepCompletedChange = completed != formerStepCompleted;
  formerStepCompleted = completed;
  // 7.
  for (std::size_t i = 0; i < 2; ++i) {
    // The fighters fill the places from the front, so the first empty one ends the loop. Its level
    // flag keeps the last value, which is why checkActionsForQuest also tests the player.
    if (players[i] == nullptr) break;
    const fight::OwnerProvider* provider = players[i]->ggetProvider();
    const std::int32_t level = provider ? provider->growthLevel() : 0;
    // The level is compared by place, so a different fighter with another level in the same place
    // counts as a level change too.
    playerLevelChanged[i] = level != formerPlayerLevel[i];
    formerPlayerLevel[i] = level;
  }
}

// Acts on the flags set by checkForQuest and leaves alone what has not changed. The bars and the
// clock, which move without a flag, are left to routineActionsForQuest.
void FightPage::checkActionsForQuest() {
  fight::Fight* f = fight();
  fight::WorldState* world = f ? f->worldState.get() : nullptr;
  const fight::FightMode& mode = fightMode();
  // 1.
  if (playerChanged) {
    for (std::size_t i = 0; i < 2; ++i) {
      FighterPrefab* cell = w_.allyPrefabs[i];
      if (cell == nullptr) continue;
      if (players[i]) {
        show(cell->self, true);
        bindAndQueueGauges(*cell, players[i]);
      } else {
        show(cell->self, false);
      }
    }
    // A fighter new to the first place may still have another controller type, so it is given the
    // user's setting here.
    if (players[0]) controllerTypeUpdate(*players[0]);
    if (w_.friendButtonGo) {
      fight::TeamState* mine = world ? world->playerNowTeamState() : nullptr;
      // With no team the count is 1, which leaves the button at its base height.
      const std::int32_t n = mine ? static_cast<std::int32_t>(mine->stagings.size()) : 1;
      if (auto* rt = w_.friendButtonGo->getComponent<plat::RectTransform>()) {
        // The height from the layout is remembered once and each offset is counted from it. Adding
        // to the current height would move the button further at each change of fighters. With a
        // base of 100, three fighters on stage give 100 + 50 * 2 = 200.
        if (!friendButtonBaseY_) friendButtonBaseY_ = rt->rect.y;
        // Each more fighter of the party on stage puts the button 50 lower.
        rt->rect.y = *friendButtonBaseY_ + 50.0f * static_cast<float>(std::max(n, 1) - 1);
      }
    }
  }
  // 2.
  if (bossChanged || stepChange) {
    for (std::size_t i = 0; i < 2; ++i) {
      FighterPrefab* cell = w_.bossPrefabs[i];
      if (cell == nullptr) continue;
      if (bosses[i]) {
        show(cell->self, true);
        bindAndQueueGauges(*cell, bosses[i]);
      } else {
        show(cell->self, false);
      }
    }
  }
  // 3.
  if (zakoChanged_ || stepChange) {
    // A team found here came from the world of f, so f is not null in the branches below.
    if (fight::TeamState* zako = world ? world->zakoNowTeamState() : nullptr) {
      const auto* leader = dynamic_cast<const player::UserPerson*>(
          !zako->team->owners.empty() ? userPersonOf(zako->team->owners.front()) : nullptr);
      if (mode.isQuest()) {
        if (w_.zakoLeaderUps) w_.zakoLeaderUps->bindUps(leader);
        // The meter has ten units for each enemy: with 8 members and 3 left, the maximum is 80 and
        // the value 30. Those left are the living ones on stage plus the ones in remainings.
        const std::int32_t m = zako->memberNum();
        const std::int32_t r =
            zako->stagingAndAliveCount() + static_cast<std::int32_t>(zako->remainings.size());
        if (w_.zakoMeterSlider) {
          w_.zakoMeterSlider->setMaxValue(static_cast<float>(10 * m));
          w_.zakoMeterSlider->setValue(static_cast<float>(10 * r));
        }
        if (w_.zakoMeterText)
          w_.zakoMeterText->setText(
              sys::Lstring("残り{0} /全{1}体", "Remaining {0} / {1}").format(r, m).loc());
      } else if (&mode == &fight::FightMode::CHALLENGE_MODE) {
        if (w_.challengeZakoLeaderUps) w_.challengeZakoLeaderUps->bindUps(leader);
        const std::int32_t count = f->facilitator && f->facilitator->challengeModeManager
                                       ? f->facilitator->challengeModeManager->overcomeCount
                                       : 0;
        if (w_.challengeZakoCount)
          w_.challengeZakoCount->setText(sys::Lstring("撃破数: {0} 体", "Defeats: {0}").format(count).loc());
      }
    }
    // checkForQuest does not recompute this flag as it does the others, so it has to be lowered
    // here or the block would run at each tick.
    zakoChanged_ = false;
  }
  // 4. A message unchanged over a whole interval is taken down at the next tick.
  if (messageSameFrame > 9 && !conversationText().empty()) update(std::string());
  // 5.
  if (messageChanged) {
    // The frame and its text are shown or hidden together, so an empty frame is not left on the
    // screen.
    const bool any = !conversationText().empty();
    show(w_.conversationMessageFrame, any);
    show(w_.conversationMessageText, any);
  }
  // 6.
  if (stepChange && w_.stepText) {
    const course::CourseState* progress = courseProgress(f);
    // The step index counts from 0 and is shown from 1, so index 0 reads STEP:1. Outside a quest,
    // or without a course, the text is cleared.
    if (mode.isQuest() && progress && progress->course) {
      w_.stepText->setText(sys::Lstring("{0} ステップ:{1}", "{0} STEP:{1}")
                               .format(progress->course->name, progress->currentStepIndex + 1)
                               .loc());
    } else {
      w_.stepText->setText("");
    }
  }
  // 7.
  if (stepCompletedChange && viewParam && viewParam->fightMode == &fight::FightMode::QUEST)
    show(w_.goNextStepImage, formerStepCompleted);
  // 8.
  for (std::size_t i = 0; i < 2; ++i) {
    // A new fighter of another level has already been bound in step 1; setting the same maxima
    // once more changes nothing.
    if (playerLevelChanged[i] && players[i] && w_.allyPrefabs[i])
      w_.allyPrefabs[i]->onFighterLevelChanged(this, players[i]);
  }
}

void FightPage::routineActionsForQuest() {
  for (std::size_t i = 0; i < 2; ++i) {
    if (players[i] && w_.allyPrefabs[i]) w_.allyPrefabs[i]->routineActions(this, players[i]);
    if (bosses[i] && w_.bossPrefabs[i]) w_.bossPrefabs[i]->routineActions(this, bosses[i]);
  }
  fight::Facilitator* f = facilitator();
  // The bars above are refreshed even without a facilitator; only the clock needs it.
  if (f == nullptr) return;
  // The clock's label in the player's language, chosen each tick without making a text.
  const bool japanese = sys::CurrentLocale::get() == &sys::Locale::JA;
  // Challenge mode counts down the seconds left, every other mode shows the time passed, worked
  // out from the frame count. The two clocks are separate texts but share one buffer, as only one
  // of them is written per tick.
  if (f->fightMode != &fight::FightMode::CHALLENGE_MODE) {
    minSec(timeText_, sizeof timeText_, japanese ? "タイム<br>" : "Time<br>", core::frameToSecInt(f->frame));
    setText(w_.questTime, timeText_);
  } else {
    const std::int32_t rest = f->challengeModeManager ? f->challengeModeManager->restSec() : 0;
    minSec(timeText_, sizeof timeText_, japanese ? "残り " : "Time ", rest);
    setText(w_.challengeTimeLimit, timeText_);
  }
}

// ---------------------------------------------------------------- free battle

void FightPage::checkForFreeBattle() {
  freeBattleCharChanged = false;
  // The slots are filled from empty each time, so a team that has left shows as an empty slot and
  // not as its last fighter.
  freeBattleChars.fill({});
  fight::Fight* f = fight();
  fight::WorldState* world = f ? f->worldState.get() : nullptr;
  if (world) {
    for (fight::TeamState* ts : world->playerTeamStates()) {
      // Team indexes count from 1 and slots from 0: index 3 goes to slot 2, while index 0 gives -1
      // and is skipped.
      const std::int32_t s = ts->teamIndexForFreeBattle - 1;
      if (s < 0 || s >= static_cast<std::int32_t>(freeBattleChars.size())) continue;
      FreeBattleSlot slot;
      // A slot stands for one fighter. A team with several on stage and not exactly one fallen
      // leaves it empty, and one fallen fighter takes precedence over one on stage.
      // CpuBrainRecording::slotsOf reads the slots by the same rule.
      if (ts->stagings.size() == 1) slot.fighter = ts->stagings.front();
      if (ts->deads.size() == 1) {
        slot.fighter = ts->deads.front();
        slot.dead = true;
      }
      freeBattleChars[static_cast<std::size_t>(s)] = slot;
    }
  }
  // The comparison covers the whole slot, so a fighter that falls counts as a change although the
  // pointer is the same, and its cell is bound again with its ranking.
  for (std::size_t i = 0; i < freeBattleChars.size(); ++i)
    freeBattleCharChanged = freeBattleCharChanged || !(freeBattleChars[i] == formerFreeBattleChars[i]);
  formerFreeBattleChars = freeBattleChars;
}

void FightPage::checkActionsForFreeBattle() {
  if (!freeBattleCharChanged) return;
  for (std::size_t i = 0; i < freeBattleChars.size(); ++i) {
    FighterPrefab* cell = w_.freeBattleCharPrefabs[i];
    if (cell == nullptr) continue;
    const FreeBattleSlot& slot = freeBattleChars[i];
    if (slot.fighter) {
      show(cell->self, true);
      cell->bindFighter(this, slot.fighter, static_cast<std::int32_t>(i) + 1, slot.dead);
    } else {
      show(cell->self, false);
    }
  }
  // A development build records the human's play against the second player for the CPU brain.
  if (Const::Const::PLAYER_LOG_SAVEON()) {
    // The braces fill CpuBrainRecording::Slots by position: fighter and fallen flag of the first
    // slot, then of the second. The recording compares them with its own last slots, so changes in
    // later slots bring no new recorder.
    if (fight::Fight* f = fight())
      cpuBrainRecording_.check(*f, {freeBattleChars[0].fighter, freeBattleChars[0].dead,
                                    freeBattleChars[1].fighter, freeBattleChars[1].dead});
  }
}

void FightPage::routineActionsForFreeBattle() {
  for (std::size_t i = 0; i < freeBattleChars.size(); ++i) {
    // A fallen fighter is still held in its slot, so its bars go on being refreshed.
    if (freeBattleChars[i].fighter && w_.freeBattleCharPrefabs[i])
      w_.freeBattleCharPrefabs[i]->routineActions(this, freeBattleChars[i].fighter);
  }
}

// ---------------------------------------------------------------- the on-screen pad

bool FightPage::showVButton() const {
  // With the virtual controller the pad is shown whatever the toggle says, since it is the means
  // of input. For the other types the user's toggle decides.
  const player::User* u = playerUser();
  if (u == nullptr) return false;
  return u->config.fightControllerType == &input::FightControllerType::VIRTUAL || u->config.showVirtualButton;
}

// Lights the pad's pictures only; it feeds no input. With the virtual controller the lights follow
// the touches on the pad, otherwise the presses of the first player's fighter. With neither a user
// nor a fighter, all six go back to normal.
void FightPage::virtualButtonAction() {
  const player::User* u = playerUser();
  std::array<bool, 6> pressed{};  // A, B, UP, RIGHT, DOWN, LEFT
  if (u && u->config.fightControllerType == &input::FightControllerType::VIRTUAL) {
    const auto t = [this](input::VirtualButton b) {
      plat::ButtonWidget* button = w_.virtualButtons[static_cast<std::size_t>(b)];
      return button && button->touched;
    };
    using B = input::VirtualButton;
    // Eight directions and AB are folded into six pictures: a touch on RIGHTUP lights both UP and
    // RIGHT, and AB lights both A and B. The order must match that of virtualButtonImages.
    pressed = {t(B::A) || t(B::AB),
               t(B::B) || t(B::AB),
               t(B::UP) || t(B::RIGHTUP) || t(B::LEFTUP),
               t(B::RIGHT) || t(B::RIGHTUP) || t(B::RIGHTDOWN),
               t(B::DOWN) || t(B::RIGHTDOWN) || t(B::LEFTDOWN),
               t(B::LEFT) || t(B::LEFTUP) || t(B::LEFTDOWN)};
  } else if (const fight::Owner* me = players[0]) {
    pressed = {me->pressA(), me->pressB(), me->pressUP(), me->pressRIGHT(), me->pressDOWN(), me->pressLEFT()};
  }
  for (std::size_t i = 0; i < pressed.size(); ++i) {
    setImage(w_.virtualButtonImages[i], pressed[i] ? pressedColor : normalColor,
             pressed[i] ? pressedZoom : normalZoom);
  }
}

void FightPage::showVirtualButtonToggle() {
  // Flips the stored setting. Under the virtual controller this does not hide the pad, because
  // showVButton then ignores the flag.
  if (player::User* u = playerUser()) u->config.showVirtualButton = !u->config.showVirtualButton;
  showVirtualButtonUpdateAction();
}

void FightPage::showVirtualButtonUpdateAction() {
  const bool on = showVButton();
  if (w_.showVirtualButton) w_.showVirtualButton->setColor(on ? pressedColor : normalColor);
  if (w_.showVirtualButtonText)
    w_.showVirtualButtonText->setColor(
        Kelvanes::alphaNew(w_.showVirtualButtonText->color(), on ? 1.0f : 0.5f));
  show(w_.virtualABcrossButtons, on);
}

// ---------------------------------------------------------------- the controller switch

void FightPage::controllerTypeUpdate(fight::Owner& playerFighter) {
  // Brings the fighter and the switch's widgets into line with the user's stored type. Without a
  // user or a type nothing is touched, and an owner that is not a Fighter still gets its widgets
  // updated.
  const player::User* u = playerUser();
  const input::FightControllerType* type = u ? u->config.fightControllerType : nullptr;
  if (type == nullptr) return;
  if (auto* fighter = dynamic_cast<fight::Fighter*>(&playerFighter)) {
    // Set only when it differs, so a repeated update does not set the fighter's controller again.
    if (&fighter->fightControllerType() != type) fighter->ssetFightControllerType(*type);
  }
  show(w_.virtualABcrossArea, type == &input::FightControllerType::VIRTUAL);
  show(w_.controlsHint, type != &input::FightControllerType::AUTO);
  const std::pair<const input::FightControllerType*, plat::ImageWidget*> contType2Image[] = {
      {&input::FightControllerType::VIRTUAL, w_.controllerChangeButton_virtual},
      {&input::FightControllerType::KEYJOY, w_.controllerChangeButton_keyJoy},
      {&input::FightControllerType::AUTO, w_.controllerChangeButton_auto}};
  for (const auto& [t, image] : contType2Image) {
    if (image) image->setColor(t == type ? pressedColor : normalColor);
  }
}

void FightPage::changeControllerType(const input::FightControllerType& type) {
  const fight::FightMode& mode = fightMode();
  if (&mode == &fight::FightMode::TUTORIAL_DEMO) return;
  // Quest and challenge keep the player's fighter in players, a free battle in its first slot.
  // Without a fighter or a user the switch does nothing, and the stored type stays as it was.
  fight::Owner* me = mode.isQuestOrChallenge() ? players[0] : freeBattleChars[0].fighter;
  player::User* u = playerUser();
  if (me == nullptr || u == nullptr) return;
  // Stored before the two updates, because both read the type from the user's config and not from
  // an argument.
  u->config.fightControllerType = &type;
  controllerTypeUpdate(*me);
  showVirtualButtonUpdateAction();
}

void FightPage::changeControllerTypeToVirtual() {
  changeControllerType(input::FightControllerType::VIRTUAL);
}
void FightPage::changeControllerTypeToKeyJoy() {
  changeControllerType(input::FightControllerType::KEYJOY);
}
void FightPage::changeControllerTypeToAuto() {
  changeControllerType(input::FightControllerType::AUTO);
}

// ---------------------------------------------------------------- the friend assist

void FightPage::friendInit() {
  fight::Fight* f = fight();
  fight::WorldState* world = f ? f->worldState.get() : nullptr;
  const std::span<fight::TeamState* const> teams =
      world ? world->playerTeamStates() : std::span<fight::TeamState* const>();
  // The second of the player teams is taken as the friend's, so a quest with a single team has no
  // friend button.
  friendExists = fightMode().isQuest() && teams.size() > 1;
  show(w_.friendButtonGo, friendExists);
  // Cleared before the early return, so that useFriend does nothing when there is no friend, even
  // if an earlier call had found one.
  friendOwner = nullptr;
  if (!friendExists) return;
  const fight::Team* team = teams[1]->team;
  friendOwner = team && !team->owners.empty() ? team->owners.front() : nullptr;
  const fight::UserPerson* person = userPersonOf(friendOwner);
  if (w_.friendIcon && person) w_.friendIcon->setSprite(services_.personPicture(person->personKey(), false));
}

void FightPage::useFriend() {
  // Does nothing without a friend. Otherwise the friend's team and state are marked and the button
  // is hidden; friendOwner stays set, and the next friendInit decides whether the button is shown
  // again.
  if (friendOwner == nullptr) return;
  if (friendOwner->team) friendOwner->team->tagNum = 1;
  if (friendOwner->otherState) friendOwner->otherState->friendFrame = 1000;
  show(w_.friendButtonGo, false);
}

}  // namespace Pages
