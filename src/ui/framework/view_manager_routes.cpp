// The page manager's routes, dialogs and outside links (view_manager.h).
#include <filesystem>
#include <system_error>

#include "core/diag_log.h"
#include "fight/loop/facilitator.h"
#include "fight/loop/facilitator_manager.h"
#include "platform/app_paths.h"
#include "platform/outside.h"
#include "platform/scene_object.h"
#include "platform/waits.h"
#include "player/catalog/person.h"
#include "player/catalog/remote_property.h"
#include "player/kinds/person_join.h"
#include "player/record/user.h"
#include "system/localization_manager.h"
#include "system/lstring.h"
#include "ui/framework/news_manager.h"
#include "ui/framework/page_seams.h"
#include "ui/framework/persistent_view.h"
#include "ui/framework/rpt.h"
#include "ui/framework/view_manager.h"
#include "ui/framework/view_managers.h"
#include "ui/framework/view_param.h"

namespace Pages {

namespace {
// Null when no page system is attached, and also when the system has no user yet, so callers have
// to test the result before using it.
player::User* userOf(const ViewManager& vm) {
  return vm.ZORQ ? vm.ZORQ->usr() : nullptr;
}
}  // namespace

// A missing user counts as a tutorial still running, so whatever is gated on this stays shut until
// a user exists.
bool ViewManager::tutorialEnded() const {
  const player::User* u = userOf(*this);
  return u && u->tutorialEnded();
}

// Only the address of the page travels on, and the fade keeps it until full cover. The argument
// must therefore be one of the lasting RPT objects, never a temporary.
plat::TaskHandle ViewManager::route(const RPT& page) {
  return pageChangeStartCoroutine(&page, 0.25f);
}

// Takes a pointer to member so that one null test on the persistent view serves all its dialogs.
// Null comes back both when the view is absent and when the view has no such dialog; openDialog
// then logs the name.
plat::SceneObject* ViewManager::persistent(plat::SceneObject* PersistentView::*member) const {
  return persistentView ? persistentView->*member : nullptr;
}

// The name serves the log line alone; the object is what decides. A missing dialog is not an error
// for the caller, which carries on with whatever it does next, so values already written to
// viewParam and counters already raised stay as they are.
void ViewManager::openDialog(plat::SceneObject* o, const char* name) {
  if (!o) {
    core::log::write(std::string("ViewManager: no dialog ") + name + " in this scene");
    return;
  }
  ViewManagers::activate(o);
}

void ViewManager::closeDialog(plat::SceneObject* o) {
  ViewManagers::disable(o);
}

// ---------------------------------------------------------------- page routes
std::vector<std::pair<std::string_view, std::function<void()>>> ViewManager::routes() {
// The macro turns the method's own name into the string a button refers to, so renaming a method
// also renames its route and breaks scenes that use the old name. Each lambda drops the method's
// result and captures this, so the list must not be used after the manager is gone.
#define VOP_ROUTE(NAME)       \
  {                           \
#NAME, [this] { NAME(); } \
  }
  // Methods that need an argument cannot go through the macro; where a button needs one, an
  // argument-free wrapper stands in, as openNewsDialogByOtherMenu does for openNewsDialog(0,
  // false).
  return {
      VOP_ROUTE(goLoginBonus),
      VOP_ROUTE(goFriendList),
      VOP_ROUTE(goPartyEdit),
      VOP_ROUTE(goStatus),
      VOP_ROUTE(goPowerUp),
      VOP_ROUTE(goSkillEdit),
      VOP_ROUTE(goBadgeEdit),
      VOP_ROUTE(goPlusEdit),
      VOP_ROUTE(goTitle),
      VOP_ROUTE(goProfile),
      VOP_ROUTE(goExtendSave),
      VOP_ROUTE(goExtendSaveComplete),
      VOP_ROUTE(goItemSell),
      VOP_ROUTE(goInitialPersonSel),
      VOP_ROUTE(goIntroduction),
      VOP_ROUTE(goInbox),
      VOP_ROUTE(goLotterySelect),
      VOP_ROUTE(goLottery),
      VOP_ROUTE(goFreeBattlePrepare),
      VOP_ROUTE(goChallengePrepare),
      VOP_ROUTE(goLocalRanking),
      VOP_ROUTE(goPmex),
      VOP_ROUTE(goAmex),
      VOP_ROUTE(goEmex),
      VOP_ROUTE(goPreviousPage),
      VOP_ROUTE(goMainMenu),
      VOP_ROUTE(goConfig),
      VOP_ROUTE(goKeyConfig),
      VOP_ROUTE(goRecord),
      VOP_ROUTE(loginBonusOrMainMenu),
      VOP_ROUTE(flagCheckAndGoAgreementOrMainMenu),
      VOP_ROUTE(goMainMenuFromResult),
      VOP_ROUTE(closeUpsPortfolioDialog),
      VOP_ROUTE(openConfigDialog),
      VOP_ROUTE(closeConfigDialog),
      VOP_ROUTE(openKeyConfigDialog),
      VOP_ROUTE(closeKeyConfigDialog),
      VOP_ROUTE(closeFreeBattleUpsSelectDialog),
      VOP_ROUTE(openAgreementDialog),
      VOP_ROUTE(closeAgreementDialog),
      VOP_ROUTE(closeAgreementAndOpenUserInitDialog),
      VOP_ROUTE(closeUserInitDialog),
      VOP_ROUTE(openNewsDialogByOtherMenu),
      VOP_ROUTE(closeNewsDialog),
      VOP_ROUTE(closeItemDetailDialog),
      VOP_ROUTE(closePersonGetDialog),
      VOP_ROUTE(openSkillLearnDialog),
      VOP_ROUTE(closeSkillLearnDialog),
      VOP_ROUTE(openPrizeGetDialog),
      VOP_ROUTE(closePrizeGetDialog),
      VOP_ROUTE(openFlagDoneDialog),
      VOP_ROUTE(closeFlagDoneDialog),
      VOP_ROUTE(openRankingPrizeGetDialog),
      VOP_ROUTE(closeRankingPrizeGetDialog),
      VOP_ROUTE(closeExpanCompleteDialog),
      VOP_ROUTE(openFriendBoxExpanDialog),
      VOP_ROUTE(closeFriendBoxExpanDialog),
      VOP_ROUTE(openItemBoxExpanDialog),
      VOP_ROUTE(closeItemBoxExpanDialog),
      VOP_ROUTE(openFriendBoxExcessDialog),
      VOP_ROUTE(closeFriendBoxExcessDialog),
      VOP_ROUTE(openItemBoxExcessDialog),
      VOP_ROUTE(closeItemBoxExcessDialog),
      VOP_ROUTE(closeFriendDetailOrRemoveDialog),
      VOP_ROUTE(openExtendExecDialog),
      VOP_ROUTE(closeExtendExecDialog),
      VOP_ROUTE(openUserVersionOld_dialogDialog),
      VOP_ROUTE(closeUserVersionOld_dialogDialog),
      VOP_ROUTE(openUserVersionUpdateNg_dialogDialog),
      VOP_ROUTE(closeUserVersionUpdateNg_dialogDialog),
      VOP_ROUTE(openUserVersionUpdateOk_dialogDialog),
      VOP_ROUTE(closeUserVersionUpdateOk_dialogDialog),
      VOP_ROUTE(userDataUpdate),
      VOP_ROUTE(closeMaintenanceDialog),
      VOP_ROUTE(openMenuDialog),
      VOP_ROUTE(closeMenuDialog),
      VOP_ROUTE(openOtherMenuDialog),
      VOP_ROUTE(closeOtherMenuDialog),
      VOP_ROUTE(openDataMenuDialog),
      VOP_ROUTE(closeDataMenuDialog),
      VOP_ROUTE(openPlusEditConfirmDialog),
      VOP_ROUTE(closePlusEditConfirmDialog),
      VOP_ROUTE(openCourseSelDialog),
      VOP_ROUTE(closeCourseSelDialog),
      VOP_ROUTE(openPartySelDialog),
      VOP_ROUTE(closePartySelDialog),
      VOP_ROUTE(openFriendSelDialog),
      VOP_ROUTE(closeFriendSelDialog),
      VOP_ROUTE(openFreeBattleFriendUpsSelDialog),
      VOP_ROUTE(closeFreeBattleFriendUpsSelDialog),
      VOP_ROUTE(openFreeBattleMyCharSel12Dialog),
      VOP_ROUTE(closeFreeBattleMyCharSel12Dialog),
      VOP_ROUTE(openFreeBattleNoFriendDialog),
      VOP_ROUTE(openRankingFromTitle),
      VOP_ROUTE(openRankingFromOtherMenu),
      VOP_ROUTE(tweet),
      VOP_ROUTE(openOfficialWebPage),
      VOP_ROUTE(openOfficialTwitter),
      VOP_ROUTE(openOfficialYouTube),
      VOP_ROUTE(openAppStore),
      VOP_ROUTE(openGooglePlay),
      VOP_ROUTE(localizeJapanese),
      VOP_ROUTE(localizeEnglish),
      VOP_ROUTE(localizeToggle),
      {"rankingSummarySkip",
       [this] {
         // The member is read when the button is pressed, not when the list is built, so a list
         // made early still runs the latest action. Before the first openRankingSummary it is
         // empty and the press does nothing.
         if (rankingSummarySkipButtonAction) rankingSummarySkipButtonAction(*this);
       }},
  };
#undef VOP_ROUTE
}

plat::TaskHandle ViewManager::goLoginBonus() {
  return route(RPT::LOGIN_BONUS);
}
plat::TaskHandle ViewManager::goFriendList() {
  return route(RPT::FRIEND_LIST);
}
plat::TaskHandle ViewManager::goPartyEdit() {
  return route(RPT::PARTY_EDIT);
}
plat::TaskHandle ViewManager::goStatus() {
  return route(RPT::CHAR_STATUS);
}
plat::TaskHandle ViewManager::goPowerUp() {
  return route(RPT::CHAR_POWER_UP);
}
plat::TaskHandle ViewManager::goSkillEdit() {
  return route(RPT::SKILL_EDIT);
}
plat::TaskHandle ViewManager::goBadgeEdit() {
  return route(RPT::BADGE_EDIT);
}
plat::TaskHandle ViewManager::goPlusEdit() {
  return route(RPT::PLUS_EDIT);
}
plat::TaskHandle ViewManager::goTitle() {
  return route(RPT::TITLE);
}
plat::TaskHandle ViewManager::goProfile() {
  return route(RPT::PROFILE);
}
plat::TaskHandle ViewManager::goExtendSave() {
  return route(RPT::EXTEND_SAVE);
}
plat::TaskHandle ViewManager::goExtendSaveComplete() {
  return route(RPT::EXTEND_SAVE_COMPLETE);
}
void ViewManager::goItemSell() {
  if (tutorialEnded()) route(RPT::ITEM_SELL);
}
plat::TaskHandle ViewManager::goInitialPersonSel() {
  return route(RPT::INITIAL_PERSON_SEL);
}
plat::TaskHandle ViewManager::goIntroduction() {
  return route(RPT::INTRODUCTION);
}
plat::TaskHandle ViewManager::goInbox() {
  return route(RPT::INBOX);
}
// Stores the address of the mode, not a copy, so the caller's FightMode has to stay alive beyond
// this call. It is written before the route starts, so the loading page finds it when it becomes
// active.
plat::TaskHandle ViewManager::goLoadingFight(const fight::FightMode& fightMode) {
  if (viewParam) viewParam->fightMode = &fightMode;
  return route(RPT::LOADING_TO_FIGHT);
}
plat::TaskHandle ViewManager::goLotterySelect() {
  return route(RPT::LOTTERY_SELECT);
}
plat::TaskHandle ViewManager::goLottery() {
  return route(RPT::LOTTERY);
}
plat::TaskHandle ViewManager::goFreeBattlePrepare() {
  return route(RPT::FREE_BATTLE_PREPARE);
}
plat::TaskHandle ViewManager::goChallengePrepare() {
  return route(RPT::CHALLENGE_MODE_PREPARE);
}
// The index is put back to 0 on each visit, so the position left behind by an earlier visit does
// not carry over.
plat::TaskHandle ViewManager::goLocalRanking() {
  if (viewParam) viewParam->localRankingPageIndex = 0;
  return route(RPT::LOCAL_RANKING);
}
plat::TaskHandle ViewManager::goPmex() {
  return route(RPT::PMEX);
}
plat::TaskHandle ViewManager::goAmex() {
  return route(RPT::AMEX);
}
plat::TaskHandle ViewManager::goEmex() {
  return route(RPT::EMEX);
}

// One true condition is enough for the main menu. With the tutorial ended, dailyAlreadyAquired
// false and cannotAutoJumpLoginBonus false, the bonus page is chosen; turn either flag to true and
// it is the main menu. A missing viewParam does not block the bonus. If the scene has no bonus
// page, pageChangeAction itself goes on to the main menu.
void ViewManager::loginBonusOrMainMenu() {
  const player::User* u = userOf(*this);
  const bool mainMenu = !u || !u->tutorialEnded() || u->history.dailyAlreadyAquired ||
                        (viewParam && viewParam->cannotAutoJumpLoginBonus);
  route(mainMenu ? RPT::MAIN_MENU : RPT::LOGIN_BONUS);
}

// Works as a chain that is entered again after each stop: a call opens at most one dialog and
// returns, and the flags in the user's history tell the next call how far the player has come.
// With news on air and neither flag set, the first call opens the news, a call after its closing
// opens the ranking summary, and the one made by the summary's skip action reaches
// loginBonusOrMainMenu.
void ViewManager::flagCheckAndGoAgreementOrMainMenu() {
  player::User* u = userOf(*this);
  // The first run lasts until the first character is chosen: a restart before that meets the
  // agreement and the name again, one after it never does.
  if (!u || (!u->tutorialEnded() && u->characterBox.count() == 0)) {
    openAgreementDialog();
    return;
  }
  // Inside the tutorial the main menu picks up the phase reached, with its navigator; the
  // news, the ranking summary and the login bonus wait for the tutorial's end.
  if (!u->tutorialEnded()) {
    loginBonusOrMainMenu();
    return;
  }
  // With nothing on air the news counts as read, so the test below falls through instead of
  // opening an empty dialog.
  if (!newsManager || newsManager->nowOnAirNewsUrls.empty()) u->history.newsAlreadyChecked = true;
  if (!u->history.newsAlreadyChecked) {
    openNewsDialog(0, true);
    return;
  }
  if (u->history.rankingAlreadyChecked) {
    loginBonusOrMainMenu();
    return;
  }
  // The flag has to be set before the summary is opened. When the scene has no summary object,
  // openRankingSummary runs the skip action at once, and that calls
  // flagCheckAndGoAgreementOrMainMenu again; with the flag still false the two would call each
  // other without end.
  u->history.rankingAlreadyChecked = true;
  openRankingFromTitle();
}

plat::TaskHandle ViewManager::goMainMenuFromResult() {
  return startTask(pageToMainMenu());
}

// Polls once a frame, after giving up one frame first even if the fight is already over. The
// manager, the id and the facilitator are looked up afresh on each turn, so no pointer is kept
// across a wait and a fight that disappears meanwhile ends the loop through the null branch. The
// wait has no time limit of its own.
plat::Task<> ViewManager::pageToMainMenu() {
  co_await plat::nextFrame();
  for (;;) {
    fight::FacilitatorManager* facilitators = ZORQ ? ZORQ->facilitators() : nullptr;
    const fight::Facilitator* f =
        facilitators && viewParam ? (*facilitators)[viewParam->selectedFid] : nullptr;
    if (!f) {
      // Nothing to wait for: no fight stands under that id.
      core::log::write("ViewManager: no fight under id " +
                       std::to_string(viewParam ? viewParam->selectedFid : -1) + " to wait for");
      break;
    }
    if (f->end) break;
    co_await plat::nextFrame();
  }
  loginBonusOrMainMenu();
}

// ---------------------------------------------------------------- dialogs
void ViewManager::openUpsPortfolioDialog(const player::UserPerson* ups) {
  // The person and the counter are both updated before the dialog is switched on. The counter
  // matters when the dialog is already open: activating it again changes nothing, and the raised
  // count is what tells it that another person is to be shown.
  if (viewParam) viewParam->portfolioUps = ups;
  upsPortfolioUpdateCount += 1;
  openDialog(page(PageObject::upsPortfolio), "upsPortfolio");
}
void ViewManager::closeUpsPortfolioDialog() {
  closeDialog(page(PageObject::upsPortfolio));
}
// Dialogs fetched with page() are page objects like the screens, so the activation step of a page
// change also applies to them: an open one is switched off unless the target page requires it. No
// history entry is made for opening or closing them.
void ViewManager::openConfigDialog() {
  openDialog(page(PageObject::configDialog), "configDialog");
}
void ViewManager::closeConfigDialog() {
  closeDialog(page(PageObject::configDialog));
}
void ViewManager::openKeyConfigDialog() {
  openDialog(page(PageObject::keyConfigDialog), "keyConfigDialog");
}
void ViewManager::closeKeyConfigDialog() {
  closeDialog(page(PageObject::keyConfigDialog));
}
// The prefab has to be in viewParam before the count goes up, since the rebuild that follows may
// read it. The count rises again on closing, so the page underneath picks up the selection.
void ViewManager::openFreeBattleUpsSelectDialog(plat::Component* upsOfFreeBattlePreparePrefab) {
  if (viewParam) viewParam->currentUpsOfFreeBattlePreparePrefab = upsOfFreeBattlePreparePrefab;
  pageUpdateCount += 1;
  openDialog(page(PageObject::freeBattleUpsSelectDialog), "freeBattleUpsSelectDialog");
}
void ViewManager::closeFreeBattleUpsSelectDialog() {
  closeDialog(page(PageObject::freeBattleUpsSelectDialog));
  pageUpdateCount += 1;
}
void ViewManager::openAgreementDialog() {
  openDialog(page(PageObject::agreement_dialog), "agreement_dialog");
}
void ViewManager::closeAgreementDialog() {
  closeDialog(page(PageObject::agreement_dialog));
}
// Swaps two dialogs over the same page. No page change takes place, so there is no fade and the
// history stays as it is.
void ViewManager::closeAgreementAndOpenUserInitDialog() {
  closeAgreementDialog();
  openDialog(page(PageObject::userinit_dialog), "userinit_dialog");
}
void ViewManager::closeUserInitDialog() {
  closeDialog(page(PageObject::userinit_dialog));
}

// Index and flag are written together on every opening, so a flag left true by the start-up
// routing cannot leak into a later opening from the other menu, which passes false.
void ViewManager::openNewsDialog(std::int32_t newsUrlIndex, bool newsDialogCloseAndGoLoginBonusFlag) {
  if (viewParam) {
    viewParam->dialogNewsUrlIndex = newsUrlIndex;
    viewParam->newsDialogCloseAndGoLoginBonusFlag = newsDialogCloseAndGoLoginBonusFlag;
  }
  pageUpdateCount += 1;
  openDialog(page(PageObject::news_dialog), "news_dialog");
}
void ViewManager::closeNewsDialog() {
  closeDialog(page(PageObject::news_dialog));
  // This is what lets flagCheckAndGoAgreementOrMainMenu get past the news. It applies however the
  // dialog was opened, so reading the news from the other menu counts too.
  if (player::User* u = userOf(*this)) u->history.newsAlreadyChecked = true;
}

void ViewManager::openItemDetailDialog(const player::Item* item, const RPT* closeButtonToPage) {
  // A null item gives a null cast and so takes the ordinary path below. For a capsule the page to
  // go to on closing is stored in the person dialog's field, not the item dialog's, because
  // closePersonGetDialog is the method that will look for it there.
  if (const auto* join = dynamic_cast<const player::PersonJoin*>(item)) {
    if (viewParam) {
      viewParam->personGetDialogCloseButtonPage = closeButtonToPage;
      viewParam->personGetDialogPerson = join->person ? join->person->key : nullptr;
    }
    openPersonGetDialog(true);
    return;
  }
  if (viewParam) {
    // The pointer is handed over without a copy of the item being made here, so the item has to
    // last as long as the dialog shows it.
    viewParam->detailItem = item;
    viewParam->itemDetailCloseButtonPage = closeButtonToPage;
  }
  openDialog(page(PageObject::itemDetail_dialog), "itemDetail_dialog");
}
// The dialog is switched off first, then the stored page, if there is one, is opened behind a
// fade. With no page stored the player stays on the page under the dialog.
void ViewManager::closeItemDetailDialog() {
  closeDialog(page(PageObject::itemDetail_dialog));
  if (const RPT* to = viewParam ? viewParam->takeItemDetailCloseButtonPage() : nullptr)
    pageChangeStartCoroutine(to, 0.25f);
}
void ViewManager::openPersonGetDialog(bool personGetDialogIsNotCalledFightResult) {
  // openItemDetailDialog passes true here. The flag is rewritten on each opening, so no earlier
  // value survives.
  if (viewParam) viewParam->personGetDialogIsNotCalledFightResult = personGetDialogIsNotCalledFightResult;
  openDialog(page(PageObject::personGet_dialog), "personGet_dialog");
}
void ViewManager::closePersonGetDialog() {
  closeDialog(page(PageObject::personGet_dialog));
  if (const RPT* to = viewParam ? viewParam->takePersonGetDialogCloseButtonPage() : nullptr)
    pageChangeStartCoroutine(to, 0.25f);
}
void ViewManager::openSkillLearnDialog() {
  openDialog(page(PageObject::skillLearn_dialog), "skillLearn_dialog");
}
void ViewManager::closeSkillLearnDialog() {
  closeDialog(page(PageObject::skillLearn_dialog));
}
// Dialogs reached through persistent() belong to the persistent view and are not looked up in
// objects_, the array behind the activation step. They can therefore be opened over whichever page
// is current, with no page type having to require them.
void ViewManager::openPrizeGetDialog() {
  openDialog(persistent(&PersistentView::prizeGetDialog), "prizeGetDialog");
}
void ViewManager::closePrizeGetDialog() {
  closeDialog(persistent(&PersistentView::prizeGetDialog));
}
void ViewManager::openFlagDoneDialog() {
  openDialog(persistent(&PersistentView::flagDoneDialog), "flagDoneDialog");
}
void ViewManager::closeFlagDoneDialog() {
  closeDialog(persistent(&PersistentView::flagDoneDialog));
}
void ViewManager::openRankingPrizeGetDialog() {
  openDialog(persistent(&PersistentView::rankingPrizeGetDialog), "rankingPrizeGetDialog");
}
void ViewManager::closeRankingPrizeGetDialog() {
  closeDialog(persistent(&PersistentView::rankingPrizeGetDialog));
}
void ViewManager::openExpanCompleteDialog(bool isFriendExpan) {
  // One dialog object serves both expansions, and this flag tells it which was completed: true for
  // the friend box. It is set before activation so that the dialog does not come up with the
  // previous mode.
  if (viewParam) viewParam->expanCompleteModeIsFriend = isFriendExpan;
  openDialog(persistent(&PersistentView::expanCompleteDialog), "expanCompleteDialog");
}
void ViewManager::closeExpanCompleteDialog() {
  closeDialog(persistent(&PersistentView::expanCompleteDialog));
}
void ViewManager::openFriendBoxExpanDialog() {
  openDialog(persistent(&PersistentView::friendBoxExpanDialog), "friendBoxExpanDialog");
}
void ViewManager::closeFriendBoxExpanDialog() {
  closeDialog(persistent(&PersistentView::friendBoxExpanDialog));
}
void ViewManager::openItemBoxExpanDialog() {
  openDialog(persistent(&PersistentView::itemBoxExpanDialog), "itemBoxExpanDialog");
}
void ViewManager::closeItemBoxExpanDialog() {
  closeDialog(persistent(&PersistentView::itemBoxExpanDialog));
}
void ViewManager::openFriendBoxExcessDialog() {
  openDialog(page(PageObject::friendBoxExcessDialog), "friendBoxExcessDialog");
}
void ViewManager::closeFriendBoxExcessDialog() {
  closeDialog(page(PageObject::friendBoxExcessDialog));
}
void ViewManager::openItemBoxExcessDialog() {
  openDialog(page(PageObject::itemBoxExcessDialog), "itemBoxExcessDialog");
}
void ViewManager::closeItemBoxExcessDialog() {
  closeDialog(page(PageObject::itemBoxExcessDialog));
}

void ViewManager::openFriendDetailOrRemoveDialog(const fight::FightFriend* friendOf,
                                                 std::int64_t friendUserId,
                                                 const std::function<void()>& refreshDialog) {
  // The own-profile test comes before viewParam is touched, so a refused call leaves the earlier
  // selectedFriend in place. Without a user there is no id to compare and the dialog opens.
  const player::User* u = userOf(*this);
  if (u && u->identity.userId == friendUserId) return;
  if (viewParam) viewParam->selectedFriend = friendOf;
  openDialog(page(PageObject::friendDetailOrRemoveDialog), "friendDetailOrRemoveDialog");
  // Runs after the selection is stored and the dialog switched on, so the refresh sees the new
  // friend even if the dialog was already open with another. It also runs when the scene has no
  // such dialog, so the callback must cope with that.
  if (refreshDialog) refreshDialog();
}
void ViewManager::closeFriendDetailOrRemoveDialog() {
  closeDialog(page(PageObject::friendDetailOrRemoveDialog));
}
void ViewManager::openExtendExecDialog() {
  openDialog(page(PageObject::extendExec_dialog), "extendExec_dialog");
}
void ViewManager::closeExtendExecDialog() {
  closeDialog(page(PageObject::extendExec_dialog));
}
void ViewManager::openUserVersionOld_dialogDialog() {
  openDialog(persistent(&PersistentView::userVersionOld_dialog), "userVersionOld_dialog");
}
void ViewManager::closeUserVersionOld_dialogDialog() {
  closeDialog(persistent(&PersistentView::userVersionOld_dialog));
}
void ViewManager::openUserVersionUpdateNg_dialogDialog() {
  openDialog(persistent(&PersistentView::userVersionUpdateNg_dialog), "userVersionUpdateNg_dialog");
}
void ViewManager::closeUserVersionUpdateNg_dialogDialog() {
  closeDialog(persistent(&PersistentView::userVersionUpdateNg_dialog));
}
void ViewManager::openUserVersionUpdateOk_dialogDialog() {
  openDialog(persistent(&PersistentView::userVersionUpdateOk_dialog), "userVersionUpdateOk_dialog");
}
void ViewManager::closeUserVersionUpdateOk_dialogDialog() {
  closeDialog(persistent(&PersistentView::userVersionUpdateOk_dialog));
}
// The task moves into loadingStart, whose wrapper owns it until it ends and keeps the loading
// window up meanwhile. Without a page system there is no task, and the call does nothing.
void ViewManager::userDataUpdate() {
  if (ZORQ) loadingStart(ZORQ->userDataUpdateTask());
}
void ViewManager::ranking() {
  if (ZORQ) loadingStart(ZORQ->rankingBatchTask());
}
void ViewManager::openMaintenanceDialog(const sys::Lstring& maintenanceMessage) {
  // The message goes in first so that the dialog finds it on activation. Without a viewParam the
  // dialog still opens, but this message is not passed to it.
  if (viewParam) viewParam->maintenanceMessage = maintenanceMessage;
  openDialog(persistent(&PersistentView::maintenanceDialog), "maintenanceDialog");
}
void ViewManager::closeMaintenanceDialog() {
  closeDialog(persistent(&PersistentView::maintenanceDialog));
}
void ViewManager::openMenuDialog() {
  openDialog(page(PageObject::characterSel_dialogMenu), "characterSel_dialogMenu");
}
void ViewManager::closeMenuDialog() {
  closeDialog(page(PageObject::characterSel_dialogMenu));
}
void ViewManager::openOtherMenuDialog() {
  // Before the tutorial's end the call is dropped without a log line, unlike a dialog missing from
  // the scene.
  if (tutorialEnded()) openDialog(page(PageObject::otherMenuDialog), "otherMenuDialog");
}
void ViewManager::closeOtherMenuDialog() {
  closeDialog(page(PageObject::otherMenuDialog));
}
void ViewManager::openDataMenuDialog() {
  openDialog(page(PageObject::dataMenuDialog), "dataMenuDialog");
}
void ViewManager::closeDataMenuDialog() {
  closeDialog(page(PageObject::dataMenuDialog));
}
void ViewManager::openPlusEditConfirmDialog() {
  openDialog(page(PageObject::plusEdit_confirmDialog), "plusEdit_confirmDialog");
}
void ViewManager::closePlusEditConfirmDialog() {
  closeDialog(page(PageObject::plusEdit_confirmDialog));
}
void ViewManager::openCourseSelDialog() {
  openDialog(page(PageObject::courseSel_dialog), "courseSel_dialog");
}
void ViewManager::closeCourseSelDialog() {
  closeDialog(page(PageObject::courseSel_dialog));
  // Raised after the dialog is off, so the rebuild is for the pages left active underneath, which
  // can then show the choice made. The other selection dialogs below follow the same order;
  // opening them raises nothing, as nothing has been chosen yet.
  pageUpdateCount += 1;
}
void ViewManager::openPartySelDialog() {
  openDialog(page(PageObject::partySel_dialog), "partySel_dialog");
}
void ViewManager::closePartySelDialog() {
  closeDialog(page(PageObject::partySel_dialog));
  pageUpdateCount += 1;
}
void ViewManager::openFriendSelDialog() {
  openDialog(page(PageObject::friendSel_dialog), "friendSel_dialog");
}
void ViewManager::closeFriendSelDialog() {
  closeDialog(page(PageObject::friendSel_dialog));
  pageUpdateCount += 1;
}
void ViewManager::openFreeBattleFriendUpsSelDialog() {
  openDialog(page(PageObject::freeBattleFriendUpsSel_dialog), "freeBattleFriendUpsSel_dialog");
}
void ViewManager::closeFreeBattleFriendUpsSelDialog() {
  closeDialog(page(PageObject::freeBattleFriendUpsSel_dialog));
  pageUpdateCount += 1;
}
void ViewManager::openFreeBattleMyCharSel12Dialog() {
  openDialog(page(PageObject::freeBattleMyCharSel12_dialog), "freeBattleMyCharSel12_dialog");
}
void ViewManager::closeFreeBattleMyCharSel12Dialog() {
  closeDialog(page(PageObject::freeBattleMyCharSel12_dialog));
  pageUpdateCount += 1;
}
void ViewManager::openFreeBattleNoFriendDialog() {
  openDialog(page(PageObject::freeBattleNoFriendDialog), "freeBattleNoFriendDialog");
}
void ViewManager::openRankingSummary(std::function<void(ViewManager&)> action) {
  // Stored before the object is looked for, since both the skip button and the branch for a
  // missing dialog take the action from this member.
  rankingSummarySkipButtonAction = std::move(action);
  if (!page(PageObject::rankingSummaryDialig)) {
    // Not made in this build: skipped, as its skip button would.
    core::log::write("ViewManager: no dialog rankingSummaryDialig in this scene; skipped");
    // Runs a copy: the action may lead back into openRankingSummary, which would replace the
    // member while its own function was still running. An empty action is passed over.
    if (auto skip = rankingSummarySkipButtonAction) skip(*this);
    return;
  }
  openDialog(page(PageObject::rankingSummaryDialig), "rankingSummaryDialig");
}
// The skip goes back into the start-up chain. rankingAlreadyChecked is true by then when the chain
// itself opened the summary, so that call goes on to the login bonus page or the main menu.
void ViewManager::openRankingFromTitle() {
  openRankingSummary([](ViewManager& vm) { vm.flagCheckAndGoAgreementOrMainMenu(); });
}
// The empty lambda is needed to overwrite the action the title may have left; otherwise a skip
// from this menu would run the start-up routing again.
void ViewManager::openRankingFromOtherMenu() {
  openRankingSummary([](ViewManager&) {});
}
void ViewManager::openRankingDialog(const std::string& rankingMode) {
  if (viewParam) {
    // Only the opened ranking's index goes back to 0: opening "USER" passes "USER" as the key, and
    // nothing is set here for "UPS".
    viewParam->targetRankingMode = rankingMode;
    viewParam->rankingPageIndex.set(rankingMode, 0);
  }
  openDialog(page(PageObject::rankingDialig), "rankingDialig");
}
// Both links are set on each call, so the pair describes the whole state: (true, false) shows the
// App Store link and hides the other, (false, false) hides both. A link the view lacks is skipped.
void ViewManager::showStoreLink(bool ios, bool android) {
  if (plat::SceneObject* o = persistent(&PersistentView::appStoreLink)) o->setActive(ios);
  if (plat::SceneObject* o = persistent(&PersistentView::googlePlayLink)) o->setActive(android);
}

// ---------------------------------------------------------------- share, links, locale
plat::TaskHandle ViewManager::tweet() {
  return startTask(shareTask());
}

// The appearance of the file is the one sign that the capture is done. An old picture under the
// same name would be taken for the new one, so it is removed first and its disappearance awaited
// before the capture is asked for.
plat::Task<> ViewManager::shareTask() {
  // The picture goes inside the game's own data folder, never beside it.
  const std::optional<std::filesystem::path> path =
      dataFolder.empty() ? plat::AppPaths::inDataDir("image.png") : std::optional(dataFolder / "image.png");
  // Only the platform lookup can come back empty; a dataFolder that has been set always gives a
  // path.
  if (!path) {
    core::log::write("share: no data folder for the picture");
    co_return;
  }
  std::error_code ec;
  // The error_code form does not throw when there is no old picture or it cannot be deleted. The
  // code is not read, because the loop below tests the outcome itself.
  std::filesystem::remove(*path, ec);
  // Holds its own copy of the path. A lookup that fails gives false, so it counts as the file not
  // being there.
  const auto exists = [p = *path] {
    std::error_code e;
    return std::filesystem::exists(p, e);
  };
  double waited = 0;
  // The limit is tested before each wait, and a file already gone costs no frame. With frames of
  // 0.5 s the sum reaches 5.0 after ten of them, and the next test gives up.
  while (exists()) {
    if (waited >= kShareWaitSeconds) {
      core::log::write("share: the old picture could not be removed: " + path->string());
      co_return;
    }
    co_await plat::nextFrame();
    waited += engine().clock().deltaTime();
  }
  if (screenCapture) screenCapture->captureScreenshot(*path);
  // Starts the count afresh so that the capture has the full limit to itself, whatever the removal
  // took; the two waits together can last about twice kShareWaitSeconds.
  waited = 0;
  while (!exists()) {
    if (waited >= kShareWaitSeconds) {
      core::log::write("share: no screenshot came within " +
                       std::to_string(static_cast<int>(kShareWaitSeconds)) + " s; nothing shared");
      co_return;
    }
    co_await plat::nextFrame();
    waited += engine().clock().deltaTime();
  }
  co_await plat::endOfFrame();
  // The desktop has no share service: the message goes to the log.
  core::log::write(
      "share: " + (viewParam && viewParam->tweetMessage ? *viewParam->tweetMessage : std::string()) + " (" +
      path->string() + ")");
}

// The scheme is tested before the opener, so an address that is not https is refused and logged
// the same way whether or not an opener is attached.
bool ViewManager::openOutsideLink(const std::string& address) {
  if (!plat::isHttpsAddress(address)) {
    core::log::write("ViewManager: not an https address, not opened: " + address);
    return false;
  }
  if (!urlOpener) {
    core::log::write("ViewManager: no browser to open " + address);
    return false;
  }
  // A failure reported by the opener is logged but does not alter the result: true tells the
  // caller that the address was passed on, not that a page came up.
  if (!urlOpener->openURL(address)) core::log::write("ViewManager: the browser did not open " + address);
  return true;
}

// The address comes from the remote properties and not from a constant, so it can be empty or
// malformed; openOutsideLink does the checking. The count goes up whether or not the link was
// opened.
void ViewManager::openOfficialWebPage() {
  openOutsideLink(player::RemoteProperty::current().officialWeb);
  pageUpdateCount += 1;
}
void ViewManager::openOfficialTwitter() {
  openOutsideLink(player::RemoteProperty::current().officialTwitter);
  pageUpdateCount += 1;
}
void ViewManager::openOfficialYouTube() {
  openOutsideLink(player::RemoteProperty::current().officialYouTube);
  pageUpdateCount += 1;
}
void ViewManager::openAppStore() {
  openOutsideLink(kAppStoreUrl);
}
void ViewManager::openGooglePlay() {
  openOutsideLink(kGooglePlayUrl);
}

// With a manager the switch goes through localeChange and the current locale is not set here
// directly. The fallback lets the language be chosen in a scene without one.
void ViewManager::localizeJapanese() {
  if (localizationManager)
    localizationManager->localeChange(&sys::Locale::JA);
  else
    sys::CurrentLocale::set(&sys::Locale::JA);
}
void ViewManager::localizeEnglish() {
  if (localizationManager)
    localizationManager->localeChange(&sys::Locale::EN);
  else
    sys::CurrentLocale::set(&sys::Locale::EN);
}
// The lookup decides the locale before either branch, so the result is the same with and without a
// manager.
void ViewManager::localizeSystemLanguage(std::string_view systemLanguage) {
  const sys::Locale* to = sys::Locales::locale(systemLanguage);
  if (localizationManager)
    localizationManager->localeChange(to);
  else
    sys::CurrentLocale::set(to);
}
void ViewManager::localizeToggle() {
  // Locales are told apart by address. JA gives EN, and anything else gives JA, so two calls in a
  // row starting from EN end on EN again.
  const sys::Locale* to = sys::CurrentLocale::get() == &sys::Locale::JA ? &sys::Locale::EN : &sys::Locale::JA;
  if (localizationManager)
    localizationManager->localeChange(to);
  else
    sys::CurrentLocale::set(to);
}

}  // namespace Pages
