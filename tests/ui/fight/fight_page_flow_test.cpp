// The fight page driving a quest course of the catalogue between the player's party and the
// course's enemies (the CPU brain on both sides): the frame step and its banner, a refresh while
// the fight runs, the heads-up display, pause and exit, the continue dialog and its rules.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "actions/aliases/selectable_command.h"
#include "core/exceptions.h"
#include "course/player_state.h"
#include "fight/base/team_type.h"
#include "fight/gauges/fight_status_pack.h"
#include "fight/loop/fight_mode_services.h"
#include "fight/loop/team.h"
#include "fight/loop/team_state.h"
#include "fight/loop/win_or_lose.h"
#include "fight/loop/world_state.h"
#include "fight/owner/fighter.h"
#include "fight/owner/other_state.h"
#include "fight/owner/owner.h"
#include "fight/seams/user_person.h"
#include "fight_page_rig.h"
#include "input/fight_controller_type.h"
#include "input/virtual_controller.h"
#include "player/catalog/hand_over.h"
#include "player/catalog/person.h"
#include "player/catalog/person_library.h"
#include "player/catalog/person_library_key.h"
#include "player/record/ally_person.h"
#include "player/record/loaded_friend.h"
#include "player/record/player_services.h"
#include "player/record/user.h"
#include "player/record/user_person.h"
#include "render/pinup_position.h"
#include "system/lstring.h"
#include "ui/fight/selection_cells.h"
#include "ui/lottery/friend_sel_dialog.h"

namespace fightpagetest {
namespace {

using Pages::FightPhase;
using testing::AnyOf;

// Ticks until the page has registered its fight.
void startFight(FightPageRig& r) {
  r.show();
  for (int i = 0; i < 3000 && !r.page->fightStarted; ++i) r.tick();
  ASSERT_TRUE(r.page->fightStarted);
}

void annihilate(fight::TeamState& ts) {
  ts.deads.insert(ts.deads.end(), ts.stagings.begin(), ts.stagings.end());
  ts.deads.insert(ts.deads.end(), ts.remainings.begin(), ts.remainings.end());
  ts.stagings.clear();
  ts.remainings.clear();
}

TEST(FightPageFlow, StepsOncePerFrameAndHoldsTheFightThroughTheBanner) {
  FightPageRig r;
  ASSERT_TRUE(r.game.ready);
  startFight(r);
  // The first frame registered the facilitator as id 0 and took the first step (whose counter
  // reads 0 until the next step advances it).
  EXPECT_EQ(r.game.zorq->viewParam->selectedFid, 0);
  EXPECT_EQ(r.page->frame, 1);
  EXPECT_EQ(r.page->fight()->frame, 0);
  EXPECT_EQ(r.page->continueNum(), 0);
  EXPECT_FALSE(r.page->alreadyMovieContinued());
  // One step a frame; the frame that finds the fight's counter past 11 starts the banner and
  // takes no step.
  while (r.page->fightPhase == &FightPhase::PRE_FIGHT) r.tick();
  EXPECT_EQ(r.page->fightPhase, &FightPhase::STARTING_FIGHT);
  EXPECT_EQ(r.page->fight()->frame, 12);
  EXPECT_EQ(r.page->frame, 14);
  const auto& w = r.page->widgets();
  // The first banner shows the second text.
  EXPECT_TRUE(w.fightStartEffect2->object().active());
  EXPECT_FALSE(w.fightStartEffect->object().active());
  EXPECT_TRUE(w.fightStartDark->active());
  EXPECT_EQ(r.page->phase, 1);
  // 1.75 s of real time: the fight stays at frame 12 while the page's own counter runs.
  int held = 0;
  while (r.page->fightPhase == &FightPhase::STARTING_FIGHT && held < 200) {
    r.tick();
    ++held;
  }
  EXPECT_EQ(r.page->fightPhase, &FightPhase::IN_FIGHT);
  EXPECT_NEAR(held, 53, 2);
  EXPECT_EQ(r.page->fight()->frame, 12);
  EXPECT_EQ(r.page->frame, 14 + held);
  EXPECT_FALSE(w.fightStartDark->active());
  r.tick();
  EXPECT_EQ(r.page->fight()->frame, 13);
  // Frame 200 takes the banner's texts down.
  r.tickUntilFightFrame(201);
  EXPECT_FALSE(w.fightStartEffect2->object().active());
}

TEST(FightPageFlow, ARefreshWhileTheFightRunsKeepsItAndAChangeIntoThePageStartsAnew) {
  FightPageRig r;
  ASSERT_TRUE(r.game.ready);
  startFight(r);
  r.tickUntilFightFrame(100);
  fight::Facilitator* running = r.page->facilitator();
  const std::int32_t frame = running->fight->frame;
  // A dialog or a save raises the refresh counter: the page refreshes, the fight goes on.
  r.page->pageUpdate();
  r.tick();
  EXPECT_EQ(r.page->facilitator(), running);
  EXPECT_EQ(r.page->fight()->frame, frame + 1);
  // Away and back: a new fight from its first frame.
  r.window->setActive(false);
  r.tick();
  r.show();
  r.tick();
  ASSERT_NE(r.page->fight(), nullptr);
  EXPECT_NE(r.page->facilitator()->fight.get(), nullptr);
  EXPECT_EQ(r.page->fight()->frame, 0);
  EXPECT_EQ(r.page->fightPhase, &FightPhase::PRE_FIGHT);
}

TEST(FightPageFlow, TheHeadsUpDisplayShowsBothSidesTheirBarsAndTheMinorEnemyMeter) {
  FightPageRig r;
  ASSERT_TRUE(r.game.ready);
  startFight(r);
  r.tickUntilFightFrame(150);
  // Align on a tick: page frames 6, 16, 26 ...
  while (r.page->frame % 10 != 6) r.tick();
  const auto& w = r.page->widgets();
  fight::WorldState& world = *r.page->fight()->worldState;
  fight::TeamState* party = world.playerNowTeamState();
  ASSERT_NE(party, nullptr);
  ASSERT_FALSE(party->stagings.empty());
  fight::Owner* first = party->stagings.front();
  EXPECT_EQ(r.page->players[0], first);
  EXPECT_TRUE(w.allyPrefabs[0]->self->active());
  EXPECT_TRUE(w.allyPrefabs[0]->fighterGo->active());
  const double full = first->fightStatusPack->defaultValueOf(fight::OwnerStatus::HP);
  EXPECT_FLOAT_EQ(w.allyPrefabs[0]->restHpSlider->maxValue(), static_cast<float>(full));
  EXPECT_FLOAT_EQ(w.allyPrefabs[0]->restHpSlider->value(), static_cast<float>(first->hp()));
  char expected[32];
  std::snprintf(expected, sizeof expected, "%.0f/%.0f", first->hp(), full);
  EXPECT_EQ(w.allyPrefabs[0]->restHpText->text(), expected);
  // A fighter of 30000 HP or more shows no numbers; 29999 does.
  Pages::FighterPrefab& cell = *w.allyPrefabs[0];
  cell.restHpSlider->setMaxValue(30000);
  cell.routineActions(r.page, first);
  EXPECT_EQ(cell.restHpText->text(), "");
  cell.restHpSlider->setMaxValue(29999);
  cell.restHpSlider->setValue(29999);
  cell.routineActions(r.page, first);
  EXPECT_NE(cell.restHpText->text(), "");
  // The minor enemies: remaining (alive on stage + waiting) of all, the slider in tenths.
  fight::TeamState* zako = world.zakoNowTeamState();
  ASSERT_NE(zako, nullptr);
  r.page->zakoChanged();
  r.tick(10);
  const std::int32_t m = zako->memberNum();
  const std::int32_t left = zako->stagingAndAliveCount() + static_cast<std::int32_t>(zako->remainings.size());
  EXPECT_FLOAT_EQ(w.zakoMeterSlider->maxValue(), static_cast<float>(10 * m));
  EXPECT_FLOAT_EQ(w.zakoMeterSlider->value(), static_cast<float>(10 * left));
  EXPECT_THAT(w.zakoMeterText->text(),
              AnyOf("残り" + std::to_string(left) + " /全" + std::to_string(m) + "体",
                    "Remaining " + std::to_string(left) + " / " + std::to_string(m)));
  EXPECT_TRUE(w.zakoAreaGo->active());
  // The meter's leader is the leading shade's face in the shade's own colours, never a party
  // member's name (a shade of a party member would read as that member's count).
  ASSERT_NE(w.zakoLeaderUps, nullptr);
  EXPECT_EQ(w.zakoLeaderUps->textOf("name"), "");
  const auto* leadingShade =
      zako->team->owners.empty() ? nullptr : dynamic_cast<const fight::Fighter*>(zako->team->owners.front());
  const auto* leader =
      dynamic_cast<const player::UserPerson*>(leadingShade ? leadingShade->userPerson() : nullptr);
  if (leader && leader->person) {
    ASSERT_TRUE(w.zakoLeaderUps->marked("icon"));
    EXPECT_EQ(w.zakoLeaderUps->picture("icon", {}).sprite(), leader->person->faceSprite());
    EXPECT_EQ(w.zakoLeaderUps->picture("icon", {}).color(), Pages::CellBase::materialTint(leader->matType()));
  }
  // The quest's clock: "mm:ss" of the facilitator's frames.
  const int sec = r.page->facilitator()->frame / 30;
  std::snprintf(expected, sizeof expected, "Time<br>%02d:%02d", sec / 60, sec % 60);
  EXPECT_EQ(w.questTime->text(), expected);
  EXPECT_THAT(w.stepText->text(), testing::EndsWith("STEP:1"));
  ASSERT_NE(w.centerPanel, nullptr);
  EXPECT_TRUE(w.centerPanel->active());
  // Queued gauge refreshes wait for the tick, and the cell is the one showing the owner then.
  fight::CommandGaugeChanges changes;
  changes.byCommand[0] = &fight::CommandGaugeDispType::CHARGE_100;
  r.page->commandGaugeUpdate(*first, changes);
  r.page->commandGaugeUpdate(*first, fight::CommandGaugeChanges{});  // nothing changed: nothing queued
  EXPECT_EQ(r.page->queuedGaugeUpdates(), 1u);
  r.tick();
  while (r.page->frame % 10 != 6) r.tick();
  EXPECT_EQ(r.page->queuedGaugeUpdates(), 0u);
  const plat::Color gold =
      Pages::CommandGauges::iconColor(actions::SelectableCommand::A, fight::CommandGaugeDispType::CHARGE_100);
  EXPECT_EQ(cell.imageMap[0]->color(), gold);
}

TEST(FightPageFlow, TheClockAndTheCourseLinesSpeakThePlayersLanguage) {
  const sys::Locale* before = sys::CurrentLocale::get();
  struct Case {
    const sys::Locale* locale;
    const char* clock;
    const char* step;
    const char* pauseStep;
  };
  const Case cases[] = {
      {&sys::Locale::JA, "タイム<br>%02d:%02d", "World 1-2 ステップ:1", "ステップ:1/3"},
      {&sys::Locale::EN, "Time<br>%02d:%02d", "World 1-2 STEP:1", "STEP:1/3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale->name());
    FightPageRig r;
    ASSERT_TRUE(r.game.ready);
    sys::CurrentLocale::set(c.locale);
    startFight(r);
    r.tickUntilFightFrame(150);
    while (r.page->frame % 10 != 6) r.tick();
    const auto& w = r.page->widgets();
    const int sec = r.page->facilitator()->frame / 30;
    char expected[48];
    std::snprintf(expected, sizeof expected, c.clock, sec / 60, sec % 60);
    EXPECT_EQ(w.questTime->text(), expected);
    EXPECT_EQ(w.stepText->text(), c.step);
    r.page->onClickStartButton();
    EXPECT_THAT(r.menu->widgets().courseName->text(), testing::EndsWith(c.pauseStep));
  }
  sys::CurrentLocale::set(before);
}

TEST(FightPageFlow, PauseHoldsEverythingAndExitEndsTheQuest) {
  FightPageRig r;
  ASSERT_TRUE(r.game.ready);
  startFight(r);
  r.tickUntilFightFrame(60);
  r.page->onClickStartButton();
  EXPECT_TRUE(r.page->pausing);
  EXPECT_TRUE(r.menu->object().active());
  const std::int32_t fightFrame = r.page->fight()->frame, pageFrame = r.page->frame;
  r.tick(20);
  EXPECT_EQ(r.page->fight()->frame, fightFrame);
  EXPECT_EQ(r.page->frame, pageFrame);
  // The quest view: the party's cells, the course line, the earnings, an item area of one row.
  EXPECT_TRUE(r.menu->widgets().questMode->active());
  EXPECT_FALSE(r.menu->widgets().simplePauseMode->active());
  EXPECT_TRUE(r.menu->widgets().fighterPrefabs[0]->self->active());
  EXPECT_THAT(r.menu->widgets().courseName->text(), testing::HasSubstr("1-2: "));
  EXPECT_THAT(r.menu->widgets().courseName->text(), testing::EndsWith("STEP:1/3"));
  EXPECT_FLOAT_EQ(r.menu->widgets().itemListGo->getComponent<plat::RectTransform>()->rect.h, 100);
  r.page->onCloseStartButton();
  r.tick();
  EXPECT_EQ(r.page->fight()->frame, fightFrame + 1);
  // Leaving through the confirmation: one EXIT, settled, then the facilitator ends.
  r.page->onClickStartButton();
  r.menu->onConfirmExit();
  EXPECT_TRUE(r.menu->widgets().confirmDialogPrefab->active());
  r.page->onFightExitButton();
  EXPECT_FALSE(r.page->pausing);
  EXPECT_FALSE(r.menu->object().active());
  for (int i = 0; i < 10 && !r.facilitator().end; ++i) r.tick();
  EXPECT_TRUE(r.facilitator().end);
  EXPECT_EQ(r.page->outcome(), &fight::WinOrLose::EXIT);
  // An ended fight is no longer stepped.
  const std::int32_t ended = r.page->fight()->frame;
  r.tick(5);
  EXPECT_EQ(r.page->fight()->frame, ended);
}

TEST(FightPageFlow, ContinueSpendsAnElementOrTheOneVideoAndRebuildsTheParty) {
  FightPageRig r;
  ASSERT_TRUE(r.game.ready);
  startFight(r);
  r.tickUntilFightFrame(80);
  player::User& user = *r.game.zorq->usr();
  user.asset.freeElement = 0;
  user.asset.feeElement = 0;
  course::PlayerState* ps = r.page->playerState();
  ASSERT_NE(ps, nullptr);
  // The party is wiped out: the defeat watch opens the dialog and the page stops driving.
  annihilate(*ps->playerTeamStates()[0]);
  for (int i = 0; i < 3 && !r.page->pausing; ++i) r.tick();
  ASSERT_TRUE(r.page->pausing);
  const auto& w = r.page->widgets();
  EXPECT_TRUE(w.continueDialog->active());
  EXPECT_TRUE(ps->alreadyLosed);
  // No element: that choice is not usable and dimmed.
  EXPECT_FALSE(r.page->elementContinueUsable());
  EXPECT_FLOAT_EQ(w.elementContinueButtonText->color().a, 0.5f);
  EXPECT_TRUE(r.page->movieContinueUsable());
  r.page->onConfirmElementContinue();
  EXPECT_FALSE(w.elementContinueConfirmDialog->active());
  // The video: confirmed, a fresh party in place of the beaten one, gauges to be filled.
  fight::TeamState* beaten = ps->playerTeamStates()[0];
  r.page->onConfirmMovieContinue();
  EXPECT_TRUE(w.movieContinueConfirmDialog->active());
  EXPECT_FALSE(w.movieContinueExecButton->active());  // the desktop has no tracking consent
  r.page->onCompleteMovieContinue();
  EXPECT_FALSE(r.page->pausing);
  EXPECT_FALSE(w.continueDialog->active());
  EXPECT_TRUE(r.page->alreadyMovieContinued());
  EXPECT_EQ(r.page->continueNum(), 1);
  fight::TeamState* fresh = ps->playerTeamStates()[0];
  EXPECT_NE(fresh, beaten);
  EXPECT_FALSE(ps->alreadyLosed);
  ASSERT_FALSE(fresh->all.empty());
  for (fight::Owner* o : fresh->all) EXPECT_TRUE(o->otherState->commandChargeFullFlag);
  r.tick(10);
  EXPECT_FALSE(fresh->stagings.empty());
  // Beaten again, with two elements now: the element continue spends one; the video is gone.
  user.asset.freeElement = 2;
  annihilate(*fresh);
  for (int i = 0; i < 3 && !r.page->pausing; ++i) r.tick();
  ASSERT_TRUE(r.page->pausing);
  EXPECT_TRUE(r.page->elementContinueUsable());
  EXPECT_FALSE(r.page->movieContinueUsable());
  EXPECT_FLOAT_EQ(w.movieContinueButtonText->color().a, 0.5f);
  EXPECT_THAT(w.elementContinueButtonText->text(), testing::HasSubstr("2"));
  r.page->onConfirmElementContinue();
  EXPECT_TRUE(w.elementContinueConfirmDialog->active());
  r.page->onCompleteElementContinue();
  EXPECT_EQ(user.asset.element(), 1);
  EXPECT_EQ(r.page->continueNum(), 2);
  EXPECT_FALSE(r.page->pausing);
  // Beaten a third time, the player gives up: the quest ends lost.
  annihilate(*ps->playerTeamStates()[0]);
  for (int i = 0; i < 3 && !r.page->pausing; ++i) r.tick();
  ASSERT_TRUE(r.page->pausing);
  r.page->onConfirmNoContinue();
  EXPECT_TRUE(w.noContinueConfirmDialog->active());
  r.page->onCompleteNoContinue();
  for (int i = 0; i < 10 && !r.facilitator().end; ++i) r.tick();
  EXPECT_TRUE(r.facilitator().end);
  EXPECT_EQ(r.page->outcome(), &fight::WinOrLose::LOSE);
  // The settlement read the page's continues; the beaten teams are still there to be named.
  player::FightResultHandOver* result = player::PlayerServices::current().handOver->fightResult();
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->continueNum, 2);
  EXPECT_EQ(result->winOrLose, &fight::WinOrLose::LOSE);
  EXPECT_FALSE(beaten->all.empty());
}

TEST(FightPageFlow, TheConversationWindowShowsItsPicturesAndTakesAStaleMessageDown) {
  FightPageRig r;
  ASSERT_TRUE(r.game.ready);
  startFight(r);
  r.tickUntilFightFrame(20);
  const auto& w = r.page->widgets();
  using K = player::PersonLibraryKey;
  const std::vector<const K*> one{&K::ARIA};
  r.page->showOwner(render::PinupPosition::CENTER, &one);
  EXPECT_TRUE(w.centerOwnerPinup->active());
  EXPECT_FALSE(w.leftOwnerPinup->active());
  EXPECT_TRUE(w.conversationDark->active());
  // The speaker's own pin-up, no empty frame.
  const std::string& picture = w.centerOwnerPinup->getComponent<plat::ImageWidget>()->sprite();
  EXPECT_EQ(picture, "person/Aria/pinup.png");
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(VOP_SOURCE_DIR) / "assets" / picture));
  const std::vector<const K*> leftOnly{&K::ARIA, nullptr};
  r.page->showOwner(render::PinupPosition::BOTH, &leftOnly);
  EXPECT_TRUE(w.leftOwnerPinup->active());
  EXPECT_FALSE(w.rightOwnerPinup->active());
  r.page->showOwner(render::PinupPosition::CENTER, nullptr);
  EXPECT_FALSE(w.centerOwnerPinup->active());
  EXPECT_TRUE(w.conversationDark->active());  // the left picture still shows
  r.page->showOwner(render::PinupPosition::BOTH, nullptr);
  EXPECT_FALSE(w.conversationDark->active());
  // A message shows from the next tick; one unchanged for a whole interval is taken down.
  while (r.page->frame % 10 != 5) r.tick();
  r.page->update(std::string("こんにちは"));
  r.tick();
  EXPECT_TRUE(w.conversationMessageFrame->active());
  r.tick(10);
  EXPECT_EQ(w.conversationMessageText->text(), "");
  r.tick(10);
  EXPECT_FALSE(w.conversationMessageFrame->active());
}

TEST(FightPageFlow, ThePadLightsWhatIsTouchedOrWhatThePlayersFighterHolds) {
  FightPageRig r;
  ASSERT_TRUE(r.game.ready);
  startFight(r);
  r.tickUntilFightFrame(40);
  const auto& w = r.page->widgets();
  // On the touch pad: the switch puts the player's fighter on it and shows the pad.
  r.page->changeControllerTypeToVirtual();
  EXPECT_EQ(r.game.zorq->usr()->config.fightControllerType, &input::FightControllerType::VIRTUAL);
  EXPECT_TRUE(w.virtualABcrossButtons->active());
  EXPECT_TRUE(w.virtualABcrossArea->active());
  EXPECT_EQ(w.controllerChangeButton_virtual->color(), Pages::FightPage::pressedColor);
  EXPECT_EQ(w.controllerChangeButton_auto->color(), Pages::FightPage::normalColor);
  using B = input::VirtualButton;
  const auto touch = [&](B b, bool on) { w.virtualButtons[static_cast<std::size_t>(b)]->touched = on; };
  const auto lit = [&](int image) {
    return w.virtualButtonImages[static_cast<std::size_t>(image)]->color() == Pages::FightPage::pressedColor;
  };
  touch(B::AB, true);
  touch(B::RIGHTUP, true);
  r.tick();
  // A, B, UP, RIGHT, DOWN, LEFT
  EXPECT_TRUE(lit(0));
  EXPECT_TRUE(lit(1));
  EXPECT_TRUE(lit(2));
  EXPECT_TRUE(lit(3));
  EXPECT_FALSE(lit(4));
  EXPECT_FALSE(lit(5));
  touch(B::AB, false);
  touch(B::RIGHTUP, false);
  r.tick();
  for (int i = 0; i < 6; ++i) EXPECT_FALSE(lit(i)) << i;
  // On the keyboard with the pad shown, the pad mirrors the keys the fighter holds.
  r.page->changeControllerTypeToKeyJoy();
  EXPECT_FALSE(w.virtualABcrossButtons->active());
  r.page->showVirtualButtonToggle();
  EXPECT_TRUE(w.virtualABcrossButtons->active());
  EXPECT_FALSE(w.virtualABcrossArea->active());
  r.tick();
  fight::Owner* me = r.page->players[0];
  ASSERT_NE(me, nullptr);
  EXPECT_EQ(lit(0), me->pressA());
  EXPECT_EQ(lit(3), me->pressRIGHT());
}

// A friend for the quest: one character of the player's record, a team of one.
class Friend final : public fight::FightFriend {
 public:
  explicit Friend(fight::TeamMember* leader) : leader_(leader) {}
  fight::TeamMember* ups() const override { return leader_; }
  std::int32_t tagNum() const override { return tagNum_; }
  void ssetTagNum(std::int32_t tagNum) override { tagNum_ = tagNum; }
  std::vector<fight::TeamMember*> providers() const override { return {leader_}; }
  const fight::TeamType& teamType() const override { return fight::TeamType::QUEST_FRIEND; }

 private:
  fight::TeamMember* leader_;
  std::int32_t tagNum_ = 1;
};

TEST(FightPageFlow, TheFriendWaitsUntilCalledAndTheButtonMovesDownForEachFighterOnStage) {
  FightPageRig r;
  ASSERT_TRUE(r.game.ready);
  // The fight data first: it gives the player the party the friend fights beside.
  for (int i = 0; i < 3000 && !r.services.iisLoaded(); ++i) r.tick();
  player::User& user = *r.game.zorq->usr();
  const player::Person* riona = r.game.zorq->personLibrary->get(&player::PersonLibraryKey::RIONA);
  ASSERT_NE(riona, nullptr);
  std::shared_ptr<player::AllyPerson> ups = player::AllyPerson::allyPerson(&user, riona);
  Friend chosen(ups.get());
  r.game.zorq->viewParam->selectedFriend = &chosen;
  startFight(r);
  const auto& w = r.page->widgets();
  EXPECT_TRUE(r.page->friendExists);
  EXPECT_TRUE(w.friendButtonGo->active());
  ASSERT_NE(r.page->friendOwner, nullptr);
  fight::TeamState* friendTeam = r.page->playerState()->playerTeamStates()[1];
  r.tickUntilFightFrame(60);
  EXPECT_TRUE(friendTeam->stagings.empty());
  // Two of the party on stage: the button sits 50 below its place with one.
  const float one = 142;
  ASSERT_EQ(r.page->fight()->worldState->playerNowTeamState()->stagings.size(), 2u);
  EXPECT_FLOAT_EQ(w.friendButtonGo->getComponent<plat::RectTransform>()->rect.y, one + 50);
  r.page->useFriend();
  EXPECT_FALSE(w.friendButtonGo->active());
  EXPECT_EQ(friendTeam->team->tagNum, 1);
  EXPECT_EQ(r.page->friendOwner->otherState->friendFrame, 1000);
  r.tick(11);
  EXPECT_EQ(friendTeam->stagings.size(), 1u);
  // The fight goes before the friend's character it was made from.
  r.game.zorq->facilitatorManager->map.clear();
  r.game.zorq->viewParam->selectedFriend = nullptr;
}

// The player confirmed in the friend selection fights as the leader of that player's own record
// (named in lower case there), at the level it was saved with and bound to this player; the list
// it was picked from may be reloaded before the fight starts.
TEST(FightPageFlow, TheFriendConfirmedInTheSelectionFightsAsTheLeaderOfItsRecord) {
  FightPageRig r;
  ASSERT_TRUE(r.game.ready);
  for (int i = 0; i < 3000 && !r.services.iisLoaded(); ++i) r.tick();
  player::User& user = *r.game.zorq->usr();
  const std::string doc =
      R"({"identity":{"userId":4242,"name":"Bo"},"growth":{"exp":1210,"rank":3},"leaderPerson":"riona",)"
      R"("upses":[{"personKeyForSave":"ARIA","_growth":{"exp":10,"level":2}},)"
      R"({"personKeyForSave":"RIONA","_growth":{"exp":90000,"level":37}}],"lastLogin":"20261227101500"})";
  std::vector<std::unique_ptr<player::LoadedFriend>> others;
  others.push_back(player::LoadedFriend::read(doc, &user));
  ASSERT_TRUE(others[0]);
  ASSERT_NE(others[0]->leader(), nullptr);
  player::AllyPerson* leader = others[0]->leader();
  auto& dialog = r.game.engine.scene()
                     .create("friendSel")
                     .addComponent<Pages::FriendSelDialog>(Pages::AbstractFriendSelDialog::Widgets{},
                                                           Pages::RewardServices{});
  dialog.showFriends(Pages::friendsThenOthers({}, others, user, 5));
  ASSERT_EQ(dialog.listed.size(), 1u);
  dialog.onClickCell(0);
  dialog.onClickComplete();
  Pages::ViewParam& vp = *r.game.zorq->viewParam;
  ASSERT_NE(vp.selectedFriend, nullptr);
  ASSERT_TRUE(vp.selectedFriendData);
  EXPECT_EQ(vp.selectedFriendData->identity.userId, 4242);
  others.clear();
  startFight(r);
  EXPECT_TRUE(r.page->friendExists);
  const auto* fighter = dynamic_cast<const fight::Fighter*>(r.page->friendOwner);
  ASSERT_NE(fighter, nullptr);
  const fight::UserPerson* fought = fighter->userPerson();
  EXPECT_EQ(fought, static_cast<const fight::UserPerson*>(leader));
  EXPECT_EQ(fought->personKey(), "RIONA");
  EXPECT_EQ(leader->_growth.level, 37);
  EXPECT_EQ(leader->ggetUser(), &user);
  fight::TeamState* friendTeam = r.page->playerState()->playerTeamStates()[1];
  EXPECT_EQ(friendTeam->team->teamType, &fight::TeamType::QUEST_FRIEND);
  // The result page's friend offer names the player fought beside, a stranger.
  const std::optional<course::SettlementFriend> offered = r.page->selectedFriendPlayer();
  ASSERT_TRUE(offered);
  EXPECT_EQ(offered->userId, 4242);
  EXPECT_FALSE(offered->isFriend);
  r.game.zorq->facilitatorManager->map.clear();
  vp.selectedFriend = nullptr;
  vp.selectedFriendData.reset();
}

}  // namespace
}  // namespace fightpagetest

namespace fightpagetest {
namespace {

// A challenge needs the challenger the preparation page hands over, and a demo a person.
TEST(FightPageHandOver, AFightWithoutItsUnitIsRefused) {
  FightPageRig r(fight::FightMode::CHALLENGE_MODE);
  ASSERT_TRUE(r.game.ready);
  r.game.zorq->viewParam->challengeModeUpsUnit.reset();
  EXPECT_THROW(r.services.game.challengeModeUpsUnit(), core::IllegalStateException);
  EXPECT_THROW(r.services.game.tutorialDemoUpsUnit("NOBODY"), core::IllegalArgumentException);
  EXPECT_NE(r.services.game.tutorialDemoUpsUnit("LILY"), nullptr);
}

}  // namespace
}  // namespace fightpagetest
