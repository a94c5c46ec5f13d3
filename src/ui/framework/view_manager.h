#pragma once
// ViewManager: the page manager, the one component that decides which page objects are active.
// A page change is one step (pageChangeAction), normally run behind the fade overlay:
//
//   1. back move: a change to PREVIOUS_PAGE asks the current page type's back function; none,
//      or a function that gives none, ends the step with nothing changed; PREVIOUS_PAGE from it
//      pops the history (an empty history stays on the current page)
//   2. history: the current page is pushed when this is not a back move and the target is
//      another page, and whenever the history is empty
//   3. music: the target's piece when it differs, or its volume factor when only that differs
//   4. currentPage = target
//   5. activation: every page object is set active exactly when the target requires it, in
//      the order of values()
//   6. pageUpdateCount += 1: every page now active rebuilds in its next late phase
//
// pageChangeCoroutine runs it behind a fade of fadeTime seconds (cover, step at full cover,
// uncover), or at once with a fadeTime of 0. Nothing queues changes: a cover started by a later
// change stops an earlier one's cover with its follow-up, so the earlier change never happens
// (fade_manager.h). Every change step writes one line to the diagnostic log.
//
// A change to a page type whose content object the scene has not made (a screen this build does
// not have) changes nothing: it is logged ("ViewManager: no page for MAIN_MENU, staying on
// TITLE") and the player stays where they are.
//
// The routes and dialogs (view_manager_routes.cpp) are the only way screens move on: each is a
// page change behind a 0.25 s fade, or a dialog object switched on or off, with what it hands
// over written to the ViewParam first and, for some dialogs, a raise of pageUpdateCount so that
// the pages under them rebuild. A dialog the scene has not made is logged and skipped. Outside
// links and web views open https addresses only; any other is logged. The share writes its
// picture as "image.png" inside the game's data folder and gives up, logged, when the capture
// does not come within kShareWaitSeconds.
//
// The four counters only ever rise by 1; the save manager compares the two save counters with
// its own copies each frame, and the portfolio dialog the portfolio counter.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/task.h"
#include "platform/task_handle.h"
#include "ui/framework/page_object.h"

namespace fight {
class FightFriend;
class FightMode;
}  // namespace fight
namespace plat {
class Component;
class ScreenCapture;
class SceneObject;
class UrlOpener;
}  // namespace plat
namespace player {
class AllyPerson;
class UserPerson;
class Item;
}  // namespace player
namespace sys {
class LocalizationManager;
class Lstring;
}  // namespace sys

namespace ui {
class NewsManager;
}

namespace Pages {

class FadeManager;
class PageAudio;
class PageSystem;
class PersistentView;
class RPT;
class ViewParam;

class ViewManager : public plat::Component {
 public:
  static constexpr const char* kTag = "ViewManager";

  ViewManager();

  const RPT* currentPage;
  PageSystem* ZORQ = nullptr;
  // Pages left by forward changes, the most recent last.
  std::vector<const RPT*> pageHistory;
  FadeManager* fadeManager = nullptr;
  ViewParam* viewParam = nullptr;
  // The music; none: page changes leave the music alone.
  PageAudio* audioManager = nullptr;
  PersistentView* persistentView = nullptr;

  std::int64_t pageUpdateCount = 0;
  std::int64_t localSaveCount = 0;
  std::int64_t remoteAndLocalSaveCount = 0;
  std::int64_t upsPortfolioUpdateCount = 0;
  std::int32_t loadingTaskNum = 0;

  // The page object of an id (null until the scene sets it); set by the scene before the first
  // change.
  plat::SceneObject* object(PageObject id) const { return objects_[static_cast<int>(id)]; }
  void setObject(PageObject id, plat::SceneObject* o);

  // Starts the change task on this manager; with fadeTime 0 the change is made when this
  // returns, with more the cover has begun.
  plat::TaskHandle pageChangeStartCoroutine(const RPT* toPage, float fadeTime);
  plat::Task<> pageChangeCoroutine(const RPT* toPage, float fadeTime);
  void pageChangeAction(const RPT* toPage);
  // The back buttons: a change to PREVIOUS_PAGE behind a 0.25 s fade.
  plat::TaskHandle goPreviousPage();

  // The page objects, collected on the first call; the same list afterwards.
  const std::vector<plat::SceneObject*>& values();
  void allDisable();
  bool initialPageLoaded() const { return pageUpdateCount > 0; }

  // The loading wrapper: runs the task with the persistent view's loading window shown from
  // the start of the first wrapped task to the end of the last, however each one ends.
  plat::Task<> loadingCoroutine(plat::Task<> task);
  // Starts the wrapped task on this manager.
  plat::TaskHandle loadingStart(plat::Task<> task);
  // The version dialog's yes: the system's userDataUpdateTask under the loading window.
  void userDataUpdate();
  // The administrator's ranking batch (the system's rankingBatchTask) under the loading window;
  // nothing in a players' build.
  void ranking();

  // The news on air, which the start-up routing reads; none: no news.
  ui::NewsManager* newsManager = nullptr;

  // ------------------------------------------------------------ the outside world
  // Outside links; none: a link is only logged.
  plat::UrlOpener* urlOpener = nullptr;
  // The share's screen capture; none: the share gives up at its time-out, logged.
  plat::ScreenCapture* screenCapture = nullptr;
  // The game's data folder, where the share's picture goes; empty: the platform's (AppPaths).
  std::filesystem::path dataFolder;
  static constexpr double kShareWaitSeconds = 5.0;
  // The addresses of the game's pages in the two stores.
  static constexpr const char* kAppStoreUrl = "https://apps.apple.com/app/vop-fight/id0000000000";
  static constexpr const char* kGooglePlayUrl =
      "https://play.google.com/store/apps/details?id=com.vopfight.game";

  // The routes and dialog operations a scene's button may name, by name (those that take no
  // argument), a new list each call.
  std::vector<std::pair<std::string_view, std::function<void()>>> routes();

  // ------------------------------------------------------------ page routes (0.25 s fade)
  plat::TaskHandle goLoginBonus();
  plat::TaskHandle goFriendList();
  plat::TaskHandle goPartyEdit();
  plat::TaskHandle goStatus();
  plat::TaskHandle goPowerUp();
  plat::TaskHandle goSkillEdit();
  plat::TaskHandle goBadgeEdit();
  plat::TaskHandle goPlusEdit();
  plat::TaskHandle goTitle();
  plat::TaskHandle goProfile();
  plat::TaskHandle goExtendSave();
  plat::TaskHandle goExtendSaveComplete();
  // Nothing before the tutorial has ended.
  void goItemSell();
  plat::TaskHandle goInitialPersonSel();
  plat::TaskHandle goIntroduction();
  plat::TaskHandle goInbox();
  plat::TaskHandle goLoadingFight(const fight::FightMode& fightMode);
  plat::TaskHandle goLotterySelect();
  plat::TaskHandle goLottery();
  plat::TaskHandle goFreeBattlePrepare();
  plat::TaskHandle goChallengePrepare();
  plat::TaskHandle goLocalRanking();
  plat::TaskHandle goPmex();
  plat::TaskHandle goAmex();
  plat::TaskHandle goEmex();
  void goMainMenu() { loginBonusOrMainMenu(); }
  void goConfig() { openConfigDialog(); }
  void goKeyConfig() { openKeyConfigDialog(); }
  void goRecord() {}

  // The main menu, or the login bonus page when the tutorial has ended, today's bonus is still
  // to be taken and the login bonus page has not asked to be left alone
  // (ViewParam::cannotAutoJumpLoginBonus, which it sets while the server's date cannot be had).
  void loginBonusOrMainMenu();
  // The start-up routing after the title's tap: the agreement on a first run; else the day's
  // news, the ranking summary, then the login bonus page or the main menu.
  void flagCheckAndGoAgreementOrMainMenu();
  // Waits for the finished fight's facilitator to end, then loginBonusOrMainMenu.
  plat::TaskHandle goMainMenuFromResult();
  plat::Task<> pageToMainMenu();

  // ------------------------------------------------------------ dialogs
  void openUpsPortfolioDialog(const player::UserPerson* ups);
  void closeUpsPortfolioDialog();
  void openConfigDialog();
  void closeConfigDialog();
  void openKeyConfigDialog();
  void closeKeyConfigDialog();
  void openFreeBattleUpsSelectDialog(plat::Component* upsOfFreeBattlePreparePrefab);
  void closeFreeBattleUpsSelectDialog();
  void openAgreementDialog();
  void closeAgreementDialog();
  void closeAgreementAndOpenUserInitDialog();
  void closeUserInitDialog();
  void openNewsDialog(std::int32_t newsUrlIndex, bool newsDialogCloseAndGoLoginBonusFlag);
  void openNewsDialogByOtherMenu() { openNewsDialog(0, false); }
  void closeNewsDialog();
  // A character capsule opens the new-character dialog for its person instead.
  void openItemDetailDialog(const player::Item* item, const RPT* closeButtonToPage);
  void closeItemDetailDialog();
  void openPersonGetDialog(bool personGetDialogIsNotCalledFightResult);
  void closePersonGetDialog();
  void openSkillLearnDialog();
  void closeSkillLearnDialog();
  void openPrizeGetDialog();
  void closePrizeGetDialog();
  void openFlagDoneDialog();
  void closeFlagDoneDialog();
  void openRankingPrizeGetDialog();
  void closeRankingPrizeGetDialog();
  void openExpanCompleteDialog(bool isFriendExpan);
  void closeExpanCompleteDialog();
  void openFriendBoxExpanDialog();
  void closeFriendBoxExpanDialog();
  void openItemBoxExpanDialog();
  void closeItemBoxExpanDialog();
  void openFriendBoxExcessDialog();
  void closeFriendBoxExcessDialog();
  void openItemBoxExcessDialog();
  void closeItemBoxExcessDialog();
  // Nothing for the player's own profile. `refreshDialog` is the dialog page's refresh, run at
  // once.
  void openFriendDetailOrRemoveDialog(const fight::FightFriend* friendOf, std::int64_t friendUserId,
                                      const std::function<void()>& refreshDialog = {});
  void closeFriendDetailOrRemoveDialog();
  void openExtendExecDialog();
  void closeExtendExecDialog();
  void openUserVersionOld_dialogDialog();
  void closeUserVersionOld_dialogDialog();
  void openUserVersionUpdateNg_dialogDialog();
  void closeUserVersionUpdateNg_dialogDialog();
  void openUserVersionUpdateOk_dialogDialog();
  void closeUserVersionUpdateOk_dialogDialog();
  void openMaintenanceDialog(const sys::Lstring& maintenanceMessage);
  void closeMaintenanceDialog();
  void openMenuDialog();
  void closeMenuDialog();
  // Nothing before the tutorial has ended.
  void openOtherMenuDialog();
  void closeOtherMenuDialog();
  void openDataMenuDialog();
  void closeDataMenuDialog();
  void openPlusEditConfirmDialog();
  void closePlusEditConfirmDialog();
  void openCourseSelDialog();
  void closeCourseSelDialog();
  void openPartySelDialog();
  void closePartySelDialog();
  void openFriendSelDialog();
  void closeFriendSelDialog();
  void openFreeBattleFriendUpsSelDialog();
  void closeFreeBattleFriendUpsSelDialog();
  void openFreeBattleMyCharSel12Dialog();
  void closeFreeBattleMyCharSel12Dialog();
  void openFreeBattleNoFriendDialog();
  // The skip button runs the action with the dialog's page manager.
  void openRankingSummary(std::function<void(ViewManager&)> rankingSummarySkipButtonAction);
  void openRankingFromTitle();
  void openRankingFromOtherMenu();
  // "USER" or "UPS".
  void openRankingDialog(const std::string& rankingMode);
  // The store link of the device's system; the desktop has neither.
  void showStoreLink(bool ios, bool android);
  // What the ranking summary's skip button runs (set by openRankingSummary).
  std::function<void(ViewManager&)> rankingSummarySkipButtonAction;

  // ------------------------------------------------------------ other operations
  // The share of a screenshot with ViewParam::tweetMessage; the desktop logs the message.
  plat::TaskHandle tweet();
  plat::Task<> shareTask();
  void openOfficialWebPage();
  void openOfficialTwitter();
  void openOfficialYouTube();
  void openAppStore();
  void openGooglePlay();
  // Opens an https address with the URL opener; any other is logged and not opened. True when
  // it was handed to the opener.
  bool openOutsideLink(const std::string& address);
  // The locale switches; without a localisation manager only the current locale changes.
  void localizeJapanese();
  void localizeEnglish();
  void localizeToggle();
  // The locale of the device's language ("Japanese" gives JA, any other language EN), as the
  // page manager takes it when the scene is made.
  void localizeSystemLanguage(std::string_view systemLanguage);
  sys::LocalizationManager* localizationManager = nullptr;

  // The persistent network-failure dialog: opening shows the message in the current locale (on
  // the dialog's own rich-text widget, when it has one; without a dialog it is logged); closing a closed
  // dialog does nothing.
  void openNetworkNgDialog(const sys::Lstring& message);
  void closeNetworkNgDialog();

 private:
  // The page change of a route: 0.25 s.
  plat::TaskHandle route(const RPT& page);
  // A page object or a persistent dialog switched; one the scene has not made is logged.
  void openDialog(plat::SceneObject* o, const char* name);
  void closeDialog(plat::SceneObject* o);
  plat::SceneObject* page(PageObject id) const { return object(id); }
  plat::SceneObject* persistent(plat::SceneObject* PersistentView::*member) const;
  bool tutorialEnded() const;

  std::array<plat::SceneObject*, kPageObjectCount> objects_{};
  std::vector<plat::SceneObject*> values_;
  bool valuesCollected_ = false;
};

}  // namespace Pages
