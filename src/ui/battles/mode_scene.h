#pragma once
// The free-battle, challenge and event-battle screens in the window's scene (mode_scene.cpp holds
// their layout), on the 900 x 506 screen, bound to the page manager's routes:
//
//   freeBattlePrepare    four slots (player 1 the player, 2 to 4 the CPU brain); a tap on a slot
//                        opens its source dialog (own character, a friend's, leave empty), the own
//                        character grid puts a character in; バトル開始 starts with two or more
//   challengeModePrepare the best record and its holder, the total, the 29 prizes (scrolled four
//                        rows at a time); 挑戦する opens the character grid, a character starts
//   eventBattleSel       the groups on air two at a time with their arrows; a course opens the
//                        course dialog
//
// The free battle's result page (ui/fight/fight_result_scene.h) is drawn between the free battle's
// slots and the other pages.
//
// Build these before the course dialog, which opens over the event battles (later objects are
// drawn over earlier ones).
#include <functional>
#include <memory>
#include <string_view>

#include "platform/scene_spec.h"

namespace plat {
class Scene;
class SceneObject;
}  // namespace plat
namespace player {
class ItemLibrary;
class Person;
class PersonLibraryKey;
class User;
}  // namespace player

namespace Pages {

class FightRoutes;
class FightScreenData;
class ViewManager;

// What the character grids read of the game as they are drawn, and the prizes' items.
struct ModeRoomServices {
  std::function<const player::User*()> user;
  std::function<const player::Person*(const player::PersonLibraryKey&)> person;
  const player::ItemLibrary* itemLibrary = nullptr;
};

class ModeRoom {
 public:
  // `data` lives as long as the scene.
  ModeRoom(plat::Scene& scene, ViewManager& vm, FightScreenData& data, ModeRoomServices services);
  ~ModeRoom();

  FightRoutes& routes() const { return *routes_; }
  // The object of that name among the room's, or null.
  plat::SceneObject* find(std::string_view name) const;

 private:
  ModeRoomServices services_;
  std::unique_ptr<FightRoutes> routes_;
  plat::BuiltScene freeBattleBuilt_;
  plat::BuiltScene freeResultBuilt_;
  plat::BuiltScene built_;
  plat::BuiltScene sourceBuilt_;
  plat::BuiltScene gridBuilt_;
};

}  // namespace Pages
