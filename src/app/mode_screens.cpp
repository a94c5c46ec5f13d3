/*
 * Builds the room that holds the free-battle, challenge and event-battle screens and, when a
 * launch mode names one of them, picks the page and object to show first. The room reads its data
 * through an adapter that goes back to the system object on each call, so it follows what the boot
 * and the first fight put there. For a launch mode a component is also added to the scene, which
 * waits frame by frame for the boot, then sees to the party, the schedule and the step from the
 * loading page to the fight.
 */
#include "app/mode_screens.h"

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "boot/fight_page_services.h"
#include "boot/zorq_system.h"
#include "course/event_battle_group_library.h"
#include "fight/loop/facilitator_manager.h"
#include "platform/component.h"
#include "platform/log.h"
#include "platform/rect_transform.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/scene_spec.h"
#include "platform/widgets.h"
#include "player/catalog/person_library.h"
#include "player/catalog/person_library_key.h"
#include "player/record/user.h"
#include "system/lstring_lib.h"
#include "ui/battles/challenge_prepare.h"
#include "ui/battles/event_battle.h"
#include "ui/battles/event_battle_schedule.h"
#include "ui/battles/free_battle_prepare.h"
#include "ui/battles/mode_scene.h"
#include "ui/fight/fight_result_page.h"
#include "ui/fight/selection_cells.h"
#include "ui/fight/selection_seams.h"
#include "ui/framework/page_object.h"
#include "ui/framework/page_scene.h"
#include "ui/framework/rpt.h"
#include "ui/framework/view_manager.h"
#include "ui/framework/view_param.h"

namespace app {

namespace {

// The screens' data over the system object's libraries as they are when asked (the fights'
// registry is made with the first fight).
class ZorqScreenData final : public Pages::FightScreenData {
 public:
  explicit ZorqScreenData(sys::ZorqSystem& z) : z_(z) {}
  std::array<const course::Chapter*, 7> worlds() override { return libraries().worlds(); }
  const course::Course* courseOf(std::int32_t w, std::int32_t s) override {
    return libraries().courseOf(w, s);
  }
  const course::EventBattleGroup* eventBattleGroupOf(const course::EventBattleGroupLibraryKey& k) override {
    return libraries().eventBattleGroupOf(k);
  }
  const player::ItemLibrary* items() override { return z_.itemLibrary; }
  fight::Facilitator* facilitatorOf(std::int32_t fid) override { return libraries().facilitatorOf(fid); }

 private:
  // Made anew for each call and dropped after it, so no library pointer is kept here. A
  // facilitator manager created after the screens were built is therefore seen by the next call.
  Pages::LibraryFightScreenData libraries() {
    return Pages::LibraryFightScreenData(z_.chapterLibrary, z_.courseLibrary, z_.eventBattleGroupLibrary,
                                         z_.itemLibrary, z_.facilitatorManager.get());
  }
  sys::ZorqSystem& z_;
};

// What the game's own start does around these screens, for a launch mode that opens one of them.
class LaunchStandIns final : public plat::Component {
 public:
  // Counted in updates of this component, not in time: the change starts on the 30th update in a
  // row that finds the loading page current.
  static constexpr int kLoadingFrames = 30;
  // `schedule`: the event battles' launch, whose page shows what the schedule puts on air.
  LaunchStandIns(sys::ZorqSystem& zorq, Pages::ViewManager& vm, Pages::EventBattleSchedule* schedule)
      : zorq_(zorq), vm_(vm), schedule_(schedule) {}

 protected:
  void onUpdate() override {
    // Runs each frame until the boot is done; the code below relies on the view parameters being
    // there.
    if (!zorq_.iisLoaded() || !zorq_.viewParam) return;
    // Asked again each frame until it returns true. After that prepared_ short-circuits the test,
    // so the schedule is loaded at most once.
    if (!prepared_ && sys::giveStarterPartyIfNone(zorq_)) {
      prepared_ = true;
      if (schedule_) startTask(onAir());
    }
    // The loading page before a fight: a second, then the fight page.
    if (vm_.currentPage != &Pages::RPT::LOADING_TO_FIGHT) {
      // Leaving the loading page clears the count, so the next fight's loading page gets its full
      // wait again.
      loading_ = 0;
      return;
    }
    // Equality, not "at least": the count runs on to 31, 32 and so forth while the page change is
    // under way, and a looser test would start another change on each of those frames.
    if (++loading_ == kLoadingFrames) vm_.pageChangeStartCoroutine(&Pages::RPT::FIGHT_WINDOW, 0.25f);
  }

 private:
  // As the world page's event-battle entry: the schedule, then the page refreshed over it.
  plat::Task<> onAir() {
    co_await schedule_->loadOnAir(zorq_.viewParam);
    zorq_.engine().log().write(
        "event battles: " + std::to_string(zorq_.viewParam->nowOnAirEventBattleEBGKeys.size()) +
        " groups on air");
    // Raised only after the load has finished, since the page has to be refreshed over the groups
    // that the load left in viewParam.
    vm_.pageUpdateCount += 1;
  }

  sys::ZorqSystem& zorq_;
  Pages::ViewManager& vm_;
  Pages::EventBattleSchedule* schedule_;
  bool prepared_ = false;
  int loading_ = 0;
};

}  // namespace

bool ModeScreens::isScreen(std::string_view launch) {
  return launch == "FREE_BATTLE_PREP" || launch == "CHALLENGE_PREP" || launch == "EVENT_BATTLE_SEL";
}

ModeScreens::ModeScreens(plat::Scene& scene, sys::ZorqSystem& zorq, Pages::ViewManager& vm,
                         Pages::EventBattleSchedule* schedule, std::string launch) {
  // The room is given a reference to this object, so it is made first. In the class data_ is also
  // declared before room_, which destroys the room before its data.
  data_ = std::make_unique<ZorqScreenData>(zorq);
  Pages::ModeRoomServices services;
  // Both lookups go to the system object when called, so a user or person library that appears
  // later is found, and a missing library gives null.
  services.user = [&zorq]() -> const player::User* { return zorq.usr(); };
  services.person = [&zorq](const player::PersonLibraryKey& k) -> const player::Person* {
    return zorq.personLibrary ? zorq.personLibrary->get(&k) : nullptr;
  };
  services.itemLibrary = zorq.itemLibrary;
  room_ = std::make_unique<Pages::ModeRoom>(scene, vm, *data_, std::move(services));

  // For the game's own start launchPage_ and shown_ stay null and no launch component is added.
  if (!isScreen(launch)) return;
  // With a null schedule the component still gives the starter party and times the loading page,
  // but never starts the on-air load.
  scene.create("ModeScreensLaunch")
      .addComponent<LaunchStandIns>(zorq, vm, launch == "EVENT_BATTLE_SEL" ? schedule : nullptr);
  if (launch == "FREE_BATTLE_PREP") {
    launchPage_ = &Pages::RPT::FREE_BATTLE_PREPARE;
    shown_ = room_->find("freeBattlePrepare");
  } else if (launch == "CHALLENGE_PREP") {
    launchPage_ = &Pages::RPT::CHALLENGE_MODE_PREPARE;
    shown_ = room_->find("challengeModePrepare");
  } else {
    launchPage_ = &Pages::RPT::EVENT_BATTLE_SEL;
    shown_ = room_->find("eventBattleSel");
  }
}

// Defined here because the header only forward-declares the types its unique_ptr members own, and
// deleting them needs the full types.
ModeScreens::~ModeScreens() = default;

}  // namespace app
