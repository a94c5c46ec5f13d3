#pragma once
// The free-battle, challenge and event-battle screens in the window (their room:
// ui/battles/mode_scene.h) over the booted libraries.
//
// Built for a launch mode (launch = FREE_BATTLE_PREP, CHALLENGE_PREP or EVENT_BATTLE_SEL), the
// screens also stand in for what the game's own start does around them: once the boot has loaded,
// a player without characters is given the starter party, the loading page leads into the fight
// page after a second, and the event-battle page shows the groups the window's schedule puts on
// air (the server's lines; with no server, nothing, which the page says).
#include <memory>
#include <string>
#include <string_view>

namespace plat {
class Scene;
class SceneObject;
}  // namespace plat
namespace sys {
class ZorqSystem;
}
namespace Pages {
class EventBattleSchedule;
class FightScreenData;
class ModeRoom;
class RPT;
class ViewManager;
}  // namespace Pages

namespace app {

class ModeScreens {
 public:
  // Whether the launch mode names one of these screens.
  static bool isScreen(std::string_view launch);
  // Builds the screens' objects and pages and hands them to the page manager; launch "" builds
  // them for the game's own start (nothing is opened or stood in for).
  // `schedule` (may be null: nothing on air) is the window's event-battle schedule.
  ModeScreens(plat::Scene& scene, sys::ZorqSystem& zorq, Pages::ViewManager& vm,
              Pages::EventBattleSchedule* schedule, std::string launch = {});
  ~ModeScreens();

  // The page the launch opens; null for the game's own start.
  const Pages::RPT* launchPage() const { return launchPage_; }
  // The object whose frames the screenshot counts (the launch page's), or null.
  plat::SceneObject* shownObject() const { return shown_; }

 private:
  std::unique_ptr<Pages::FightScreenData> data_;
  std::unique_ptr<Pages::ModeRoom> room_;
  const Pages::RPT* launchPage_ = nullptr;
  plat::SceneObject* shown_ = nullptr;
};

}  // namespace app
