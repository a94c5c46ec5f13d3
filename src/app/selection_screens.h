#pragma once
// The selection and result screens in the window (their room: ui/quest/selection_scene.h) over the
// booted libraries, and what the launch modes WORLD_SEL, COURSE_SEL and FIGHT_RESULT stand in for:
// the world selection page, a world page with the course dialog open over it, or the result page
// of a won quest, over the booted player's record.
// FIGHT_RESULT shows a sample result (a quest of course 1-1 won in 1234 frames with the coins, exp
// and items of a sample fight). Built for a fight instead (kAfterFight), the screens wait for the
// settlement of the fight to move on to the result page with what the fight handed over; built
// for the game's own start (kInGame), they are the road from the main menu's quest button: the
// world selection, world 1's page, the course and party dialogs, the result page and the notices
// of its follow-up chain (elements, rank, new characters, skills, kumite prizes).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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
class SelectionRoom;
class RPT;
class ViewManager;
}  // namespace Pages

namespace app {

// The hand-over a won quest leaves the result page, as a sample: a quest of course 1-1 won in 1234
// frames with 480 coins, 215 exp and nine items (the first of the persons' capsules).
void handOverSampleResult(sys::ZorqSystem& zorq);

class SelectionScreens {
 public:
  // Whether the launch mode names one of these screens.
  static bool isScreen(std::string_view name);
  // The screen name of the screens built behind the fight page: nothing is prepared or opened.
  static constexpr std::string_view kAfterFight = "AFTER_FIGHT";
  // The screens of the game's own start: reached through the main menu, nothing prepared.
  static constexpr std::string_view kInGame = "IN_GAME";
  // Builds the screens' objects and pages; the page objects are handed to the page manager.
  // `schedule` (may be null: nothing on air) is the window's event-battle schedule.
  SelectionScreens(plat::Scene& scene, sys::ZorqSystem& zorq, Pages::ViewManager& vm,
                   Pages::EventBattleSchedule* schedule, std::string screen);
  ~SelectionScreens();

  // The page the launch opens.
  const Pages::RPT* launchPage() const { return launchPage_; }
  // The object whose frames the screenshot counts.
  plat::SceneObject& shownObject() const { return *shown_; }
  // Every object the screens' tables made, in the order made.
  const std::vector<plat::SceneObject*>& objects() const { return objects_; }

 private:
  std::unique_ptr<Pages::FightScreenData> data_;
  std::unique_ptr<Pages::SelectionRoom> room_;
  const Pages::RPT* launchPage_ = nullptr;
  plat::SceneObject* shown_ = nullptr;
  std::vector<plat::SceneObject*> objects_;
};

}  // namespace app
