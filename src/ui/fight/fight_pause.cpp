// The fight page's pause menu and continue dialog: while either is open the page does not
// drive the fight; leaving and giving up only set the facilitator's flags, which it turns into
// exactly one fight end.
#include <cstdio>
#include <string>

#include "core/composite_format.h"
#include "course/course.h"
#include "course/course_state.h"
#include "course/player_state.h"
#include "fight/loop/course_state.h"
#include "fight/loop/facilitator.h"
#include "fight/loop/fight.h"
#include "fight/loop/fight_mode.h"
#include "fight/loop/fight_mode_services.h"
#include "fight/loop/team.h"
#include "fight/loop/team_state.h"
#include "fight/loop/world_state.h"
#include "fight/owner/fighter.h"
#include "fight/owner/other_state.h"
#include "fight/owner/owner.h"
#include "input/fight_controller_type.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "player/items/item.h"
#include "player/items/item_box.h"
#include "player/record/user.h"
#include "system/lstring.h"
#include "ui/fight/fight_page.h"
#include "ui/fight/fight_start_button_menu.h"
#include "ui/framework/kelvanes_scene.h"
#include "ui/framework/page_seams.h"
#include "ui/framework/view_managers.h"
#include "ui/framework/view_param.h"

namespace Pages {

namespace {

// Gives the course progress behind a fight by two checked casts, first to the course world, then
// to its state. A missing fight, a world of another kind or a state of another kind all end in
// null, which open() reads as the first step.
const course::CourseState* courseProgress(fight::Fight* f) {
  auto* world = f ? dynamic_cast<fight::CourseWorldState*>(f->worldState.get()) : nullptr;
  return world ? dynamic_cast<const course::CourseState*>(world->courseState.get()) : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- the pause menu

std::vector<KelvanePage::Handler> FightStartButtonMenu::handlers() {
  // The keys are the names the scene's buttons call. Each lambda captures this, so the menu must
  // outlive the handlers. The last two forward to the page, which is known once open() has stored
  // it, hence their null checks.
  return {{"onConfirmExit", [this] { onConfirmExit(); }},
          {"onCloseExitConfirm", [this] { onCloseExitConfirm(); }},
          {"onCloseStartButton",
           [this] {
             if (page_) page_->onCloseStartButton();
           }},
          {"onFightExitButton", [this] {
             if (page_) page_->onFightExitButton();
           }}};
}

// Takes back the exit question alone: the menu stays open and the page stays paused.
void FightStartButtonMenu::onCloseExitConfirm() {
  show(w_.confirmDialogPrefab, false);
}

// Refills the whole menu from the current fight on each opening, so nothing shown earlier may
// carry over. Widgets, facilitator, fight and user may each be null; the part that depends on them
// is then skipped or shows zero.
void FightStartButtonMenu::open(FightPage& fightPage) {
  // Stored before the early return below, so the close and exit buttons work even while the menu
  // is still unfilled.
  page_ = &fightPage;
  // 1. Before the start-up data has loaded the menu stays shown, unfilled.
  if (fightPage.KelvanePage::ZORQ == nullptr || !fightPage.KelvanePage::ZORQ->menuDataLoadComplete()) return;
  fight::Facilitator* f = fightPage.facilitator();
  const fight::FightMode* mode = f ? f->fightMode : nullptr;
  // 2.
  show(w_.questMode, mode == &fight::FightMode::QUEST);
  // Modes are compared by address. Without a facilitator the mode is null, which differs from
  // QUEST, so the simple layout is shown.
  show(w_.simplePauseMode, mode != &fight::FightMode::QUEST);
  show(w_.confirmDialogPrefab, false);
  // 3.
  const fight::FightMode* shown = fightPage.viewParam ? fightPage.viewParam->fightMode : nullptr;
  // The cells follow the mode of the view param, whereas the layout above follows the
  // facilitator's.
  if (shown == &fight::FightMode::QUEST) {
    // All cells are hidden first, so that those beyond the team's size do not keep a fighter from
    // an earlier opening.
    for (FighterPrefab* cell : w_.fighterPrefabs) {
      if (cell) show(cell->self, false);
    }
    fight::WorldState* world = f && f->fight ? f->fight->worldState.get() : nullptr;
    if (fight::TeamState* team = world ? world->playerNowTeamState() : nullptr) {
      // Stops at the shorter of team and cell list: with six owners and four cells, the last two
      // owners are not shown.
      for (std::size_t j = 0; j < team->all.size() && j < w_.fighterPrefabs.size(); ++j) {
        FighterPrefab* cell = w_.fighterPrefabs[j];
        if (cell == nullptr) continue;
        fight::Owner* owner = team->all[j];
        // A fallen owner still gets a cell; being listed in deads as well only changes how the
        // cell is bound.
        const bool dead = std::find(team->deads.begin(), team->deads.end(), owner) != team->deads.end();
        show(cell->self, true);
        cell->initAndBindFighter(&fightPage, owner, 0, dead);
      }
    }
  } else if (shown == &fight::FightMode::FREE_BATTLE) {
    for (FighterPrefab* cell : w_.fighterPrefabs) {
      if (cell) show(cell->self, false);
    }
  }
  // 4.
  const course::Course* c = fightPage.viewParam ? fightPage.viewParam->selectedCourse() : nullptr;
  if (w_.courseName && c && c->key) {
    const course::CourseState* progress = courseProgress(f ? f->fight.get() : nullptr);
    // The index counts from 0 and the text from 1: index 2 of a five-step course reads "STEP:3/5".
    // Without course progress it reads step 1.
    const std::int32_t s = (progress ? progress->currentStepIndex : 0) + 1;
    const std::int32_t n = static_cast<std::int32_t>(c->steps.size());
    // A world number below 1 leaves out the "world-step:" prefix. With worldInt 2 and stepInt 3
    // the text starts "2-3: ".
    if (c->key->worldInt < 1) {
      w_.courseName->setText(
          sys::Lstring("{0} ステップ:{1}/{2}", "{0} STEP:{1}/{2}").format(c->name, s, n).loc());
    } else {
      w_.courseName->setText(sys::Lstring("{0}-{1}: {2} ステップ:{3}/{4}", "{0}-{1}: {2} STEP:{3}/{4}")
                                 .format(c->key->worldInt, c->key->stepInt, c->name, s, n)
                                 .loc());
    }
  }
  // 5.
  const auto* tx = f && f->fight ? dynamic_cast<const player::User*>(f->fight->txUser()) : nullptr;
  if (w_.coin) w_.coin->setText(std::to_string(tx ? tx->asset.money : 0));
  if (w_.exp) w_.exp->setText(core::format("{0:F0}", tx ? tx->growth.exp : 0.0));
  // 6. Four cells make a row.
  for (plat::SceneObject* cell : itemPrefabs_) cell->destroy();
  // The cells were just destroyed, so their pointers must go too; otherwise the next opening would
  // destroy them a second time.
  itemPrefabs_.clear();
  itemPositions_.clear();
  const auto items =
      tx ? tx->itemBox.upsMixableItems() : std::vector<std::shared_ptr<player::ItemInstance>>();
  plat::RectTransform* parent =
      w_.itemListScalerGo ? w_.itemListScalerGo->getComponent<plat::RectTransform>() : nullptr;
  for (std::size_t i = 0; i < items.size() && w_.itemListScalerGo; ++i) {
    plat::SceneObject& cell = w_.itemListScalerGo->scene().create("itemOfFightResult" + std::to_string(i));
    // Column is i % 4 and row is i / 4 in whole numbers: item 5 lands in column 1, row 1, both
    // counted from 0.
    const float x = ITEM_LT_X + ITEM_INTERVAL * static_cast<float>(i % 4);
    const float y = ITEM_LT_Y - ITEM_INTERVAL * static_cast<float>(i / 4);
    itemPositions_.emplace_back(x, y);
    // The positions are in units six times the rect's. Subtracting 35, half of 70, centres the
    // cell on its point, and y changes sign because it falls with each row while the rect's y
    // grows.
    cell.addComponent<plat::RectTransform>(plat::Rect{x / 6 - 35, -y / 6 - 35, 70, 70}, parent);
    // An empty entry keeps its place in the grid, with an empty picture name.
    const player::Item* item = items[i] ? items[i]->item : nullptr;
    cell.addComponent<plat::ImageWidget>(item ? "item/" + item->iconPngName() + ".png" : std::string())
        .setColor({1, 1, 1, 1});
    itemPrefabs_.push_back(&cell);
  }
  // 7. 100 high for up to four items, 100 more for every further row.
  if (plat::RectTransform* rt =
          w_.itemListGo ? w_.itemListGo->getComponent<plat::RectTransform>() : nullptr) {
    // Counts the rows after the first: 4 items give 0 and a height of 100, 5 give 1 and 200, 9
    // give 2 and 300. An empty list keeps one row's height.
    const std::int32_t q = items.empty() ? 0 : (static_cast<std::int32_t>(items.size()) - 1) / 4;
    rt->rect.h = 100.0f * static_cast<float>(q) + 100.0f;
  }
}

void FightStartButtonMenu::onConfirmExit() {
  show(w_.confirmDialogPrefab, true);
}

void FightPage::onClickStartButton() {
  pausing = true;
  if (w_.fightStartButtonMenu) {
    w_.fightStartButtonMenu->object().setActive(true);
    w_.fightStartButtonMenu->open(*this);
  }
}

void FightPage::onCloseStartButton() {
  if (w_.fightStartButtonMenu) w_.fightStartButtonMenu->object().setActive(false);
  pausing = false;
}

// Closing the menu first ends the pause, so the fight is driven again and the facilitator can act
// on the flag.
void FightPage::onFightExitButton() {
  onCloseStartButton();
  if (fight::Facilitator* f = facilitator()) f->exitFlag = true;
}

// ---------------------------------------------------------------- the continue dialog

void FightPage::onLoseAndContinueWindowOpen() {
  // Opens the dialog and settles which ways of continuing are on offer. The two usable flags set
  // here are what the confirm handlers check later.
  show(w_.continueDialog, true);
  pausing = true;
  // Clears any confirmation left from an earlier opening, so the dialog starts at its first
  // choice.
  onClose3confirm();
  const player::User* u = playerUser();
  // Without a user the count is 0, which disables the element continue and draws its text at half
  // alpha.
  const std::int32_t e = u ? u->asset.element() : 0;
  elementContinueUsable_ = e > 0;
  if (w_.elementContinueButtonText) {
    w_.elementContinueButtonText->setText(
        sys::Lstring("エレメント1個で<br>コンティニュー<br>(現在<color=#FFA>{0}個</color>所持)",
                     "Continue with<br>one element <br> (Currently:<color=#FFA> {0}</color>)")
            .format(e)
            .loc());
    w_.elementContinueButtonText->setColor(
        Kelvanes::alphaNew(w_.elementContinueButtonText->color(), e >= 1 ? 1.0f : 0.5f));
  }
  // The video continue is offered until onCompleteMovieContinue() has set the flag; after that it
  // is greyed out and disabled.
  movieContinueUsable_ = !alreadyMovieContinued_;
  if (w_.movieContinueButtonText)
    w_.movieContinueButtonText->setColor(
        Kelvanes::alphaNew(w_.movieContinueButtonText->color(), movieContinueUsable_ ? 1.0f : 0.5f));
  if (w_.elementContinueButton) w_.elementContinueButton->setEnabled(elementContinueUsable_);
  if (w_.movieContinueButton) w_.movieContinueButton->setEnabled(movieContinueUsable_);
}

// Asks first; the element is spent in onCompleteElementContinue(). Like its two siblings it hides
// the other confirmations, so one at most is visible.
void FightPage::onConfirmElementContinue() {
  if (!elementContinueUsable_) return;
  show(w_.elementContinueConfirmDialog, true);
  show(w_.movieContinueConfirmDialog, false);
  show(w_.noContinueConfirmDialog, false);
}

// Has no usable flag to check: giving up is open to a player with no other choice left.
void FightPage::onConfirmNoContinue() {
  show(w_.noContinueConfirmDialog, true);
  show(w_.elementContinueConfirmDialog, false);
  show(w_.movieContinueConfirmDialog, false);
}

void FightPage::onConfirmMovieContinue() {
  if (!movieContinueUsable_) return;
  // Consent is read anew each time and written to the user's config, since it may have changed
  // since the last question.
  const bool allowed = services_.checkIDFA();
  if (player::User* u = playerUser()) u->config.idfaAllowed = allowed;
  // Without consent the dialog still opens, but its execute button is hidden and the message
  // explains how to allow tracking.
  show(w_.movieContinueExecButton, allowed);
  if (w_.movieContinueMessage) {
    const sys::Lstring message =
        allowed
            ? sys::Lstring(
                  "※ "
                  "クリアするかリタイアした場合、<br>動画が流れます。負けてしまった場合は、動画は流れません",
                  "* If you clear or retire, <br>the advertising video will play. If you lose, the "
                  "advertising video will not play")
            : sys::Lstring(
                  "動画コンティニューには、端末の「設定 > Vop-Fight」から「トラッキングを許可」する必要があり"
                  "ます。<br><color=#F66>※ 変更するとアプリが再起動され、戦闘を再開できませんので、ご注意"
                  "ください</color>",
                  "In order to video continue, you need to enable 'Allow Tracking' from 'Settings> "
                  "Vop-Fight' on your device.<br><color=#F66>* Please note that if you change it, the app "
                  "will be restarted and you will not be able to resume the battle.</color>");
    w_.movieContinueMessage->setText(message.loc());
  }
  show(w_.movieContinueConfirmDialog, true);
  show(w_.elementContinueConfirmDialog, false);
  show(w_.noContinueConfirmDialog, false);
}

void FightPage::onClose3confirm() {
  show(w_.elementContinueConfirmDialog, false);
  show(w_.movieContinueConfirmDialog, false);
  show(w_.noContinueConfirmDialog, false);
}

// The element is spent through the wallet's checked spend: a player who has none left (spent
// elsewhere since the dialog opened) is not continued for free.
void FightPage::onCompleteElementContinue() {
  player::User* u = playerUser();
  // On failure nothing changes: the dialog stays open and the page paused, so another choice can
  // be made.
  if (u == nullptr || !u->asset.tryUseElement(1)) return;
  execContinue();
  onCloseContinueWindow();
}

// No video plays now: the settlement owes it once the fight was not lost.
void FightPage::onCompleteMovieContinue() {
  if (alreadyMovieContinued_) return;
  // Set before continuing, so a repeated call stops at the check above and cannot grant a second
  // continue.
  alreadyMovieContinued_ = true;
  execContinue();
  onCloseContinueWindow();
}

// Unpauses before raising loseFlag, in the same order as onFightExitButton().
void FightPage::onCompleteNoContinue() {
  onCloseContinueWindow();
  if (fight::Facilitator* f = facilitator()) f->loseFlag = true;
}

void FightPage::onCloseContinueWindow() {
  pausing = false;
  show(w_.continueDialog, false);
  onClose3confirm();
}

// Puts a newly made team in slot 0 of the player's state instead of healing the fallen one. Both
// callers run it while the page is still paused, so the swap is complete before the fight moves
// on.
void FightPage::execContinue() {
  // 1.
  ++continueNum_;
  // The continue is already counted at this point, even if a missing fight or player state ends
  // the call here.
  fight::Facilitator* f = facilitator();
  course::PlayerState* ps = playerState();
  if (f == nullptr || !f->fight || ps == nullptr) return;
  fight::Fight* fight = f->fight.get();
  // 2.
  std::unique_ptr<fight::TeamState> fresh =
      fight::TeamState::of(fight::TeamProviderEx::createTeam(user(), fight));
  // The raw pointer is taken before the move empties fresh; the steps below still need the party.
  fight::TeamState* party = fresh.get();
  ps->replaceTeamState(0, std::move(fresh));
  // 3.
  ps->alreadyLosed = false;
  // 4. Filled at the owners' next ten-frame update.
  for (fight::Owner* o : party->all) {
    if (o->otherState) o->otherState->commandChargeFullFlag = true;
  }
  // 5. The friend is offered again, waiting off stage until called.
  if (const fight::FightFriend* chosen = f->friend_; chosen && chosen->ups()) {
    std::unique_ptr<fight::Team> team = fight::TeamProviderEx::createTeam(*chosen, fight);
    team->tagNum = 0;
    // Sharing the party's group number puts the friend in the same group as the new party.
    team->teamGroupNo = party->team->teamGroupNo;
    std::unique_ptr<fight::TeamState> state = fight::TeamState::of(std::move(team));
    for (fight::Owner* o : state->team->owners) {
      // Owners that are not Fighters have no controller type to set and are passed over.
      if (auto* fighter = dynamic_cast<fight::Fighter*>(o))
        fighter->ssetFightControllerType(input::FightControllerType::AUTO);
    }
    // The friend goes to slot 1, beside the party in slot 0, and is in place before friendInit()
    // runs.
    ps->replaceTeamState(1, std::move(state));
    friendInit();
  }
  // 6.
  show(w_.friendButtonGo, friendExists);
}

}  // namespace Pages
