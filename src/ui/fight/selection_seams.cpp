#include "ui/fight/selection_seams.h"

#include <exception>

#include "course/chapter_library.h"
#include "course/course_library.h"
#include "course/event_battle_group_library.h"
#include "fight/loop/facilitator.h"
#include "fight/loop/facilitator_manager.h"
#include "fight/loop/fight_mode.h"
#include "platform/log.h"
#include "platform/scene_object.h"
#include "platform/waits.h"
#include "system/lstring.h"
#include "ui/framework/kelvane_page.h"
#include "ui/framework/page_object.h"
#include "ui/framework/persistent_view.h"
#include "ui/framework/rpt.h"
#include "ui/framework/view_manager.h"
#include "ui/framework/view_param.h"

namespace Pages {

// ---------------------------------------------------------------- LibraryFightScreenData
std::array<const course::Chapter*, 7> LibraryFightScreenData::worlds() {
  if (!chapters_) return {};
  return chapters_->as7();
}

const course::Course* LibraryFightScreenData::courseOf(std::int32_t worldInt, std::int32_t stepInt) {
  if (!courses_) return nullptr;
  try {
    return courses_->courseOf(worldInt, stepInt);
  } catch (const std::exception&) {
    // A world page may hold more icons than its world has courses.
    return nullptr;
  }
}

const course::EventBattleGroup* LibraryFightScreenData::eventBattleGroupOf(
    const course::EventBattleGroupLibraryKey& key) {
  return groups_ ? groups_->get(key) : nullptr;
}

fight::Facilitator* LibraryFightScreenData::facilitatorOf(std::int32_t fid) {
  return facilitators_ ? (*facilitators_)[fid] : nullptr;
}

// ---------------------------------------------------------------- PageManagerRoutes
// The routes are the page manager's; only the character sheet, which the page manager opens for
// an owned character of the record, is shown here by its object.

void PageManagerRoutes::pageChange(const RPT& page) {
  vm_.pageChangeStartCoroutine(&page, 0.25f);
}

void PageManagerRoutes::openCourseSelDialog() {
  vm_.openCourseSelDialog();
}
void PageManagerRoutes::closeCourseSelDialog() {
  vm_.closeCourseSelDialog();
}
void PageManagerRoutes::openPartySelDialog() {
  vm_.openPartySelDialog();
}
void PageManagerRoutes::closePartySelDialog() {
  vm_.closePartySelDialog();
}

void PageManagerRoutes::openFriendSelDialog() {
  // The friend selection is a page of the window's (ui/lottery/); an object without one stands for
  // a screen this window has not made.
  if (plat::SceneObject* dialog = vm_.object(PageObject::friendSel_dialog);
      dialog && dialog->getComponent<KelvanePage>()) {
    vm_.openFriendSelDialog();
    return;
  }
  // A window without the friend selection (a launch mode's): it completes as the dialog does with
  // nobody to list, with no friend.
  if (ViewParam* vp = vm_.viewParam) {
    vp->selectedFriend = nullptr;
    vp->selectedFriendData.reset();
  }
  goLoadingFight(fight::FightMode::QUEST);
}

void PageManagerRoutes::goLoadingFight(const fight::FightMode& mode) {
  vm_.goLoadingFight(mode);
}

void PageManagerRoutes::openPrizeGetDialog() {
  vm_.openPrizeGetDialog();
}
void PageManagerRoutes::closePrizeGetDialog() {
  vm_.closePrizeGetDialog();
}

void PageManagerRoutes::openPersonGetDialog(bool notCalledFromFightResult) {
  vm_.openPersonGetDialog(notCalledFromFightResult);
}
void PageManagerRoutes::closePersonGetDialog() {
  vm_.closePersonGetDialog();
}
void PageManagerRoutes::openSkillLearnDialog() {
  vm_.openSkillLearnDialog();
}
void PageManagerRoutes::closeSkillLearnDialog() {
  vm_.closeSkillLearnDialog();
}

void PageManagerRoutes::goFreeBattlePrepare() {
  vm_.goFreeBattlePrepare();
}
void PageManagerRoutes::goChallengePrepare() {
  vm_.goChallengePrepare();
}

plat::Task<> PageManagerRoutes::mainMenuWhenEnded(ViewManager* vm, FightScreenData* data) {
  co_await plat::waitUntil([vm, data] {
    fight::Facilitator* f = vm->viewParam ? data->facilitatorOf(vm->viewParam->selectedFid) : nullptr;
    return !f || f->end;
  });
  vm->pageChangeStartCoroutine(&RPT::MAIN_MENU, 0.25f);
}

void PageManagerRoutes::goMainMenuFromResult() {
  vm_.startTask(mainMenuWhenEnded(&vm_, &data_));
}

void PageManagerRoutes::openFreeBattleUpsSelectDialog(plat::Component& slot) {
  vm_.openFreeBattleUpsSelectDialog(&slot);
}
void PageManagerRoutes::closeFreeBattleUpsSelectDialog() {
  vm_.closeFreeBattleUpsSelectDialog();
}
void PageManagerRoutes::openFreeBattleMyCharSel12Dialog() {
  vm_.openFreeBattleMyCharSel12Dialog();
}
void PageManagerRoutes::closeFreeBattleMyCharSel12Dialog() {
  vm_.closeFreeBattleMyCharSel12Dialog();
}
void PageManagerRoutes::openFreeBattleFriendUpsSelDialog() {
  vm_.openFreeBattleFriendUpsSelDialog();
}
void PageManagerRoutes::closeFreeBattleFriendUpsSelDialog() {
  vm_.closeFreeBattleFriendUpsSelDialog();
}
void PageManagerRoutes::openFreeBattleNoFriendDialog() {
  vm_.openFreeBattleNoFriendDialog();
}
void PageManagerRoutes::openUpsPortfolioDialog(const player::UserPerson& ups) {
  // The portfolio rebuilds for the character it is given, not the last one it showed.
  vm_.openUpsPortfolioDialog(&ups);
}
void PageManagerRoutes::openItemDetailDialog(const player::Item& item) {
  vm_.openItemDetailDialog(&item, nullptr);
}
void PageManagerRoutes::openNetworkNgDialog(std::string_view ja, std::string_view en) {
  vm_.openNetworkNgDialog(sys::Lstring(std::string(ja), std::string(en)));
}

plat::Task<> PageManagerRoutes::loading(plat::Task<> task) {
  return vm_.loadingCoroutine(std::move(task));
}

}  // namespace Pages
