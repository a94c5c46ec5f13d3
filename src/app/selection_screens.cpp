/*
 * Builds the room for the world, course and fight-result screens and chooses the page and object a
 * launch shows first. For a launch, a director component waits until the boot has loaded, then
 * once fills in the state the chosen screen reads: a selected course, and either sample progress
 * or a sample fight result. The course screen is a dialog over a world page, so the director opens
 * it later, when that page has been current for a few frames. The two special names for the game's
 * own use get the room without a director or launch page.
 */
#include "app/selection_screens.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "boot/web_present_sender.h"
#include "boot/zorq_system.h"
#include "course/course.h"
#include "fight/loop/fight_mode.h"
#include "fight/loop/win_or_lose.h"
#include "net/save_manager.h"
#include "platform/component.h"
#include "platform/rect_transform.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/scene_spec.h"
#include "platform/widgets.h"
#include "player/catalog/item_key.h"
#include "player/catalog/local_clock.h"
#include "player/catalog/person_library_key.h"
#include "player/course_library_key.h"
#include "player/items/item_box.h"
#include "player/items/item_library.h"
#include "player/record/user.h"
#include "system/const.h"
#include "system/lstring.h"
#include "ui/battles/event_battle.h"
#include "ui/battles/event_battle_schedule.h"
#include "ui/fight/fight_result_page.h"
#include "ui/fight/selection_cells.h"
#include "ui/fight/selection_seams.h"
#include "ui/framework/page_object.h"
#include "ui/framework/page_scene.h"
#include "ui/framework/persistent_view.h"
#include "ui/framework/rpt.h"
#include "ui/framework/view_manager.h"
#include "ui/framework/view_managers.h"
#include "ui/framework/view_param.h"
#include "ui/framework/window_scene.h"
#include "ui/quest/party_sel_dialog.h"
#include "ui/quest/selection_scene.h"
#include "ui/quest/world_sel_page.h"
#include "ui/rewards/reward_dialogs.h"

namespace app {

namespace {

// The screens' data over the booted libraries.
std::unique_ptr<Pages::FightScreenData> dataOf(sys::ZorqSystem& z) {
  return std::make_unique<Pages::LibraryFightScreenData>(z.chapterLibrary, z.courseLibrary,
                                                         z.eventBattleGroupLibrary, z.itemLibrary,
                                                         z.facilitatorManager.get());
}

// What the launch shows, set once the boot has loaded: the course selected, and for the result the
// hand-over a won quest leaves; the course dialog opens once its world page is shown.
class ScreenDirector final : public plat::Component {
 public:
  ScreenDirector(sys::ZorqSystem& zorq, Pages::ViewManager& vm, Pages::FightRoutes& routes,
                 std::string screen)
      : zorq_(zorq), vm_(vm), routes_(routes), screen_(std::move(screen)) {}

 protected:
  void onUpdate() override {
    // Nothing is prepared before the boot is done, because the code below writes into the view
    // parameters and the loaded user.
    if (!zorq_.iisLoaded() || !zorq_.viewParam) return;
    Pages::ViewParam& vp = *zorq_.viewParam;
    if (!prepared_) {
      // Set before the work, so the sample state is written once and later frames do not overwrite
      // what is chosen on the screens.
      prepared_ = true;
      // The course dialog gets the second course, the one given clear records below; the other
      // screens get the first.
      vp.setSelectedCourse(screen_ == "COURSE_SEL" ? "W_01_02" : "W_01_01");
      if (screen_ == "FIGHT_RESULT") handOverSampleResult(zorq_);
      // A player some way into world 1 (in this run's memory only: nothing asks for a save).
      if (screen_ == "COURSE_SEL" && zorq_.usr()) {
        // Both courses are marked done, while the records below are set for W_01_02 alone, the
        // course selected above.
        zorq_.usr()->storyFlagBox.done({player::CourseLibraryKey::W_01_01, player::CourseLibraryKey::W_01_02},
                                       nullptr);
        zorq_.usr()->history.clearedCounts.set(&player::CourseLibraryKey::W_01_02, 3);
        zorq_.usr()->history.clearedBestTimes.set(&player::CourseLibraryKey::W_01_02, 1234);
        zorq_.usr()->history.earnedBestExp.set(&player::CourseLibraryKey::W_01_02, 215);
        zorq_.usr()->history.earnedBestCoin.set(&player::CourseLibraryKey::W_01_02, 480);
        zorq_.usr()->history.clearedContinueCounts.set(&player::CourseLibraryKey::W_01_02, 0);
      }
    }
    // Over the world page once its own refresh (which closes a left-over dialog) has run.
    if (screen_ == "COURSE_SEL" && vm_.currentPage == &Pages::RPT::WORLD_01 && ++worldFrames_ == 3)
      routes_.openCourseSelDialog();
  }

 private:
  sys::ZorqSystem& zorq_;
  Pages::ViewManager& vm_;
  Pages::FightRoutes& routes_;
  std::string screen_;
  bool prepared_ = false;
  // Grows only on frames where the course launch finds WORLD_01 current, and the dialog opens when
  // it reaches exactly 3. It is never reset, so coming back to the world page later does not open
  // the dialog again.
  int worldFrames_ = 0;
};

}  // namespace

// Writes a won quest's results into the view parameters; without them it returns and changes
// nothing. The player's own record is only read, for rank and experience.
void handOverSampleResult(sys::ZorqSystem& zorq) {
  if (!zorq.viewParam) return;
  Pages::ViewParam& vp = *zorq.viewParam;
  vp.setSelectedCourse("W_01_01");
  player::User* user = zorq.usr();
  vp.fightMode = &fight::FightMode::QUEST;
  vp.winOrLose = &fight::WinOrLose::WIN;
  vp.courseClearFrame = 1234;
  vp.continueNum = 0;
  // A separate user that holds just this fight's gains: 480 money, 215 experience and the items
  // added below.
  auto earned = std::make_shared<player::User>();
  earned->asset.money = 480;
  earned->growth.exp = 215;
  if (zorq.itemLibrary) {
    for (const player::PersonLibraryKey* k : player::PersonLibraryKey::values()) {
      // Person keys without an item in the library are passed over, so the box can end up with
      // fewer than nine entries.
      if (player::Item* item = zorq.itemLibrary->get(player::ItemKey(*k))) earned->itemBox.itemGet(item);
      // Tested after each key, so the walk stops as soon as the box lists nine items.
      if (earned->itemBox.list.size() == 9) break;
    }
  }
  vp.selUserForFightResult = earned;
  vp.gainedItemList = earned->itemBox.list;
  // Without a user the sample falls back to rank 1 and 1210 experience. The rank is the same
  // before and after, so the result shows no rank gained.
  vp.formerRank = user ? user->growth.rank : 1;
  vp.currentRank = vp.formerRank;
  vp.formerExp = user ? user->growth.exp : 1210;
  // The 215 added here has to match earned->growth.exp above, or the total and the gain would
  // disagree: from 1210 it comes to 1425.
  vp.currentExp = vp.formerExp + 215;
}

bool SelectionScreens::isScreen(std::string_view name) {
  return name == "WORLD_SEL" || name == "COURSE_SEL" || name == "FIGHT_RESULT";
}

SelectionScreens::SelectionScreens(plat::Scene& scene, sys::ZorqSystem& zorq, Pages::ViewManager& vm,
                                   Pages::EventBattleSchedule* schedule, std::string screen) {
  data_ = dataOf(zorq);
  // The room works on *data_, so data_ has to be filled before this line and outlive the room. A
  // null schedule is allowed and hands the room a null manager.
  room_ = std::make_unique<Pages::SelectionRoom>(
      scene, vm, *data_, zorq.itemLibrary, schedule ? &schedule->manager() : nullptr,
      &scene.create("PresentSender").addComponent<sys::WebPresentSender>(zorq.saveManager));
  objects_ = room_->objects();
  // These two names stop here: no sample state is ever written over a real fight's result, and
  // launchPage_ is not set.
  if (screen == kAfterFight || screen == kInGame) {
    shown_ = room_->find("fightResult");
    return;
  }
  scene.create("SelectionScreens").addComponent<ScreenDirector>(zorq, vm, room_->routes(), screen);
  // COURSE_SEL starts on the WORLD_01 page, since its dialog opens over that. A name that is
  // neither FIGHT_RESULT nor COURSE_SEL falls through to the world selection, here and for shown_
  // below, so the two choices must stay in step.
  launchPage_ = screen == "FIGHT_RESULT" ? &Pages::RPT::FIGHT_RESULT
                : screen == "COURSE_SEL" ? &Pages::RPT::WORLD_01
                                         : &Pages::RPT::WORLD_SEL;
  shown_ = room_->find(screen == "FIGHT_RESULT" ? "fightResult"
                       : screen == "COURSE_SEL" ? "world01"
                                                : "worldSel");
}

SelectionScreens::~SelectionScreens() = default;

}  // namespace app
