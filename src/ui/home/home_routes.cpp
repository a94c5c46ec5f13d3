#include "ui/home/home_routes.h"

#include "player/record/user.h"
#include "ui/framework/rpt.h"
#include "ui/framework/view_manager.h"
#include "ui/framework/view_param.h"

namespace Pages {

// Most of these are the page manager's own routes; the home screens name them here so that a
// first run and the main menu read as one list. The main menu and the two pages it opens change
// straight to their page: the first run's end goes to the menu even on a day with a login bonus.

void HomeRoutes::afterTitle(ViewManager& vm) {
  const player::User* user = vm.viewParam ? vm.viewParam->user() : nullptr;
  if (user && user->tutorialEnded())
    goMainMenu(vm);
  else
    openAgreementDialog(vm);
}

void HomeRoutes::openAgreementDialog(ViewManager& vm) {
  vm.openAgreementDialog();
}

void HomeRoutes::closeAgreementAndOpenUserInitDialog(ViewManager& vm) {
  vm.closeAgreementAndOpenUserInitDialog();
}

void HomeRoutes::closeUserInitDialog(ViewManager& vm) {
  vm.closeUserInitDialog();
}

void HomeRoutes::goIntroduction(ViewManager& vm) {
  vm.goIntroduction();
}

void HomeRoutes::goInitialPersonSel(ViewManager& vm) {
  vm.goInitialPersonSel();
}

void HomeRoutes::goLoadingFight(ViewManager& vm, const fight::FightMode& mode) {
  vm.goLoadingFight(mode);
}

void HomeRoutes::openPersonGetDialog(ViewManager& vm, bool notCalledFromFightResult) {
  vm.openPersonGetDialog(notCalledFromFightResult);
}

void HomeRoutes::closePersonGetDialog(ViewManager& vm) {
  vm.closePersonGetDialog();
}

void HomeRoutes::goMainMenu(ViewManager& vm) {
  vm.pageChangeStartCoroutine(&RPT::MAIN_MENU, kFade);
}

void HomeRoutes::goWorldSel(ViewManager& vm) {
  vm.pageChangeStartCoroutine(&RPT::WORLD_SEL, kFade);
}

void HomeRoutes::goCharacterSel(ViewManager& vm) {
  vm.pageChangeStartCoroutine(&RPT::CHAR_SEL_12, kFade);
}

void HomeRoutes::openFlagDoneDialog(ViewManager& vm) {
  vm.openFlagDoneDialog();
}

void HomeRoutes::closeFlagDoneDialog(ViewManager& vm) {
  vm.closeFlagDoneDialog();
}

void HomeRoutes::openItemBoxExcessDialog(ViewManager& vm) {
  vm.openItemBoxExcessDialog();
}

void HomeRoutes::closeItemBoxExcessDialog(ViewManager& vm) {
  vm.closeItemBoxExcessDialog();
}

void HomeRoutes::openFriendBoxExcessDialog(ViewManager& vm) {
  vm.openFriendBoxExcessDialog();
}

void HomeRoutes::closeFriendBoxExcessDialog(ViewManager& vm) {
  vm.closeFriendBoxExcessDialog();
}

void HomeRoutes::openOtherMenuDialog(ViewManager& vm) {
  vm.openOtherMenuDialog();
}

}  // namespace Pages
