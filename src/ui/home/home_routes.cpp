#include "ui/home/home_routes.h"

#include "fight/loop/fight_mode.h"
#include "platform/scene_object.h"
#include "player/record/user.h"
#include "ui/framework/page_object.h"
#include "ui/framework/persistent_view.h"
#include "ui/framework/rpt.h"
#include "ui/framework/view_manager.h"
#include "ui/framework/view_param.h"

namespace Pages {
namespace {

void setShown(ViewManager& vm, PageObject id, bool shown) {
  // A dialog shown after a change refreshes in its first late phase (kelvane_page.h).
  if (plat::SceneObject* o = vm.object(id)) o->setActive(shown);
}

}  // namespace

void HomeRoutes::afterTitle(ViewManager& vm) {
  const player::User* user = vm.viewParam ? vm.viewParam->user() : nullptr;
  if (user && user->tutorialEnded())
    goMainMenu(vm);
  else
    openAgreementDialog(vm);
}

void HomeRoutes::openAgreementDialog(ViewManager& vm) {
  setShown(vm, PageObject::agreement_dialog, true);
}

void HomeRoutes::closeAgreementAndOpenUserInitDialog(ViewManager& vm) {
  setShown(vm, PageObject::agreement_dialog, false);
  setShown(vm, PageObject::userinit_dialog, true);
}

void HomeRoutes::closeUserInitDialog(ViewManager& vm) {
  setShown(vm, PageObject::userinit_dialog, false);
}

void HomeRoutes::goIntroduction(ViewManager& vm) {
  vm.pageChangeStartCoroutine(&RPT::INTRODUCTION, kFade);
}

void HomeRoutes::goInitialPersonSel(ViewManager& vm) {
  vm.pageChangeStartCoroutine(&RPT::INITIAL_PERSON_SEL, kFade);
}

void HomeRoutes::goLoadingFight(ViewManager& vm, const fight::FightMode& mode) {
  if (vm.viewParam) vm.viewParam->fightMode = &mode;
  vm.pageChangeStartCoroutine(&RPT::LOADING_TO_FIGHT, kFade);
}

void HomeRoutes::openPersonGetDialog(ViewManager& vm, bool notCalledFromFightResult) {
  if (vm.viewParam) vm.viewParam->personGetDialogIsNotCalledFightResult = notCalledFromFightResult;
  setShown(vm, PageObject::personGet_dialog, true);
}

void HomeRoutes::closePersonGetDialog(ViewManager& vm) {
  setShown(vm, PageObject::personGet_dialog, false);
  const RPT* next = vm.viewParam ? vm.viewParam->takePersonGetDialogCloseButtonPage() : nullptr;
  if (next) vm.pageChangeStartCoroutine(next, kFade);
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
  if (plat::SceneObject* o = vm.persistentView ? vm.persistentView->flagDoneDialog : nullptr) {
    o->setActive(true);
  }
}

void HomeRoutes::closeFlagDoneDialog(ViewManager& vm) {
  if (plat::SceneObject* o = vm.persistentView ? vm.persistentView->flagDoneDialog : nullptr)
    o->setActive(false);
}

void HomeRoutes::openItemBoxExcessDialog(ViewManager& vm) {
  setShown(vm, PageObject::itemBoxExcessDialog, true);
}

void HomeRoutes::closeItemBoxExcessDialog(ViewManager& vm) {
  if (plat::SceneObject* o = vm.object(PageObject::itemBoxExcessDialog)) o->setActive(false);
}

void HomeRoutes::openFriendBoxExcessDialog(ViewManager& vm) {
  setShown(vm, PageObject::friendBoxExcessDialog, true);
}

void HomeRoutes::closeFriendBoxExcessDialog(ViewManager& vm) {
  if (plat::SceneObject* o = vm.object(PageObject::friendBoxExcessDialog)) o->setActive(false);
}

void HomeRoutes::openOtherMenuDialog(ViewManager& vm) {
  setShown(vm, PageObject::otherMenuDialog, true);
}

}  // namespace Pages
