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
namespace {
// Opening only shows the dialog: it refreshes in its first late phase with a stale copy of the
// counter (every close raises it), and the page under it is left as it is.
void open(ViewManager&, plat::SceneObject* dialog) {
  if (dialog) dialog->setActive(true);
}
void close(ViewManager& vm, plat::SceneObject* dialog) {
  if (dialog) dialog->setActive(false);
  vm.pageUpdateCount += 1;
}
}  // namespace

void PageManagerRoutes::pageChange(const RPT& page) {
  vm_.pageChangeStartCoroutine(&page, 0.25f);
}

void PageManagerRoutes::openCourseSelDialog() {
  open(vm_, vm_.object(PageObject::courseSel_dialog));
}
void PageManagerRoutes::closeCourseSelDialog() {
  close(vm_, vm_.object(PageObject::courseSel_dialog));
}
void PageManagerRoutes::openPartySelDialog() {
  open(vm_, vm_.object(PageObject::partySel_dialog));
}
void PageManagerRoutes::closePartySelDialog() {
  close(vm_, vm_.object(PageObject::partySel_dialog));
}

void PageManagerRoutes::openFriendSelDialog() {
  // The friend list has nobody to list yet: it completes by itself, with no friend.
  if (ViewParam* vp = vm_.viewParam) {
    vp->selectedFriend = nullptr;
    vp->selectedFriendData.reset();
  }
  goLoadingFight(fight::FightMode::QUEST);
}

void PageManagerRoutes::goLoadingFight(const fight::FightMode& mode) {
  if (ViewParam* vp = vm_.viewParam) vp->fightMode = &mode;
  pageChange(RPT::LOADING_TO_FIGHT);
}

void PageManagerRoutes::openPrizeGetDialog() {
  open(vm_, vm_.persistentView ? vm_.persistentView->prizeGetDialog : nullptr);
}
void PageManagerRoutes::closePrizeGetDialog() {
  close(vm_, vm_.persistentView ? vm_.persistentView->prizeGetDialog : nullptr);
}

void PageManagerRoutes::openPersonGetDialog(bool notCalledFromFightResult) {
  if (ViewParam* vp = vm_.viewParam) vp->personGetDialogIsNotCalledFightResult = notCalledFromFightResult;
  open(vm_, vm_.object(PageObject::personGet_dialog));
}
void PageManagerRoutes::closePersonGetDialog() {
  close(vm_, vm_.object(PageObject::personGet_dialog));
  if (ViewParam* vp = vm_.viewParam)
    if (const RPT* to = vp->takePersonGetDialogCloseButtonPage()) pageChange(*to);
}
void PageManagerRoutes::openSkillLearnDialog() {
  open(vm_, vm_.object(PageObject::skillLearn_dialog));
}
void PageManagerRoutes::closeSkillLearnDialog() {
  close(vm_, vm_.object(PageObject::skillLearn_dialog));
}

void PageManagerRoutes::goFreeBattlePrepare() {
  pageChange(RPT::FREE_BATTLE_PREPARE);
}
void PageManagerRoutes::goChallengePrepare() {
  pageChange(RPT::CHALLENGE_MODE_PREPARE);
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
  if (ViewParam* vp = vm_.viewParam) vp->currentUpsOfFreeBattlePreparePrefab = &slot;
  open(vm_, vm_.object(PageObject::freeBattleUpsSelectDialog));
}
void PageManagerRoutes::closeFreeBattleUpsSelectDialog() {
  close(vm_, vm_.object(PageObject::freeBattleUpsSelectDialog));
}
void PageManagerRoutes::openFreeBattleMyCharSel12Dialog() {
  open(vm_, vm_.object(PageObject::freeBattleMyCharSel12_dialog));
}
void PageManagerRoutes::closeFreeBattleMyCharSel12Dialog() {
  close(vm_, vm_.object(PageObject::freeBattleMyCharSel12_dialog));
}
void PageManagerRoutes::openFreeBattleFriendUpsSelDialog() {
  open(vm_, vm_.object(PageObject::freeBattleFriendUpsSel_dialog));
}
void PageManagerRoutes::closeFreeBattleFriendUpsSelDialog() {
  close(vm_, vm_.object(PageObject::freeBattleFriendUpsSel_dialog));
}
void PageManagerRoutes::openFreeBattleNoFriendDialog() {
  open(vm_, vm_.object(PageObject::freeBattleNoFriendDialog));
}
void PageManagerRoutes::openUpsPortfolioDialog(const player::UserPerson&) {
  open(vm_, vm_.object(PageObject::upsPortfolio));
}
void PageManagerRoutes::openNetworkNgDialog(std::string_view ja, std::string_view en) {
  vm_.openNetworkNgDialog(sys::Lstring(std::string(ja), std::string(en)));
}

plat::Task<> PageManagerRoutes::loading(plat::Task<> task) {
  return vm_.loadingCoroutine(std::move(task));
}

}  // namespace Pages
