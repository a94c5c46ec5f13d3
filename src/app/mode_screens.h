#pragma once
// The free-battle, challenge and event-battle screens in the window, laid out on the desktop's
// 900 x 506 screen over the page manager and bound to its routes:
//
//   FREE_BATTLE_PREPARE  four slots (player 1 the player, 2 to 4 the CPU brain); a tap on a slot
//                        opens its source dialog (own character, a friend's, leave empty), the own
//                        character grid puts a character in; バトル開始 starts with two or more
//   CHALLENGE_MODE_PREPARE  the best record and its holder, the total, the 29 prizes (scrolled four
//                        rows at a time); 挑戦する opens the character grid, a character starts
//   EVENT_BATTLE_SEL     the groups on air two at a time with their arrows; a course opens the
//                        course dialog
//   FIGHT_RESULT_FOR_FREE  the free battle's placings; 次へ leads back to the slots
//
// Each start goes through the loading page into the fight page, and each fight's result page back
// to its preparation. The fight page, the quest result page and the course dialog are the
// window's others (the challenge ends on the quest result page, which leads back here); build
// these screens before the course dialog, which opens over the event battles (later objects are
// drawn over earlier ones).
//
// Built for a launch mode (launch = FREE_BATTLE_PREP, CHALLENGE_PREP or EVENT_BATTLE_SEL), the
// screens also stand in for what the game's own start does around them: once the boot has loaded,
// a player without characters is given the starter party, the loading page leads into the fight
// page after a second, and the event-battle page shows a sample schedule (five groups) when the
// server has put none on air.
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
class FightRoutes;
class FightScreenData;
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
  ModeScreens(plat::Scene& scene, sys::ZorqSystem& zorq, Pages::ViewManager& vm, std::string launch = {});
  ~ModeScreens();

  // The page the launch opens; null for the game's own start.
  const Pages::RPT* launchPage() const { return launchPage_; }
  // The object whose frames the screenshot counts (the launch page's), or null.
  plat::SceneObject* shownObject() const { return shown_; }

 private:
  std::unique_ptr<Pages::FightScreenData> data_;
  std::unique_ptr<Pages::FightRoutes> routes_;
  const Pages::RPT* launchPage_ = nullptr;
  plat::SceneObject* shown_ = nullptr;
};

}  // namespace app
