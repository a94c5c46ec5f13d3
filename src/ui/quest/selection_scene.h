#pragma once
// The world, course and party selection and the notices that follow the quest's result in the
// window's scene (selection_scene.cpp holds their layout; the result page's own is in
// ui/fight/fight_result_scene.cpp), on the 900 x 506 screen:
//
//   worldSel       the seven worlds (greyed until open, fading in one after another) and the event
//                  battles' entry, with the notice that none is on air
//   world01 ... 07 each world's eight course icons in two rows
//   courseSel_dialog, partySel_dialog  the course (its bosses, items and records, GO) and the party
//   fightResult    the quest's result page, drawn after the world selection
//   skillLearn_dialog, resultPersonGet_dialog, prizeGetDialog  the chain's notices, each drawn over
//                  the one it opens on
//
// Its routes are the page manager's, but for the result's own notices of new characters and prizes.
#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene_spec.h"

namespace plat {
class Scene;
class SceneObject;
}  // namespace plat
namespace player {
class ItemLibrary;
}

namespace Pages {

class EventBattleManager;
class FightRoutes;
class FightScreenData;
class ViewManager;

class PresentSender;

class SelectionRoom {
 public:
  // `data`, `itemLibrary` and `eventBattles` (either may be null) live as long as the scene.
  // `presents` (null: a friend application is not sent) too.
  SelectionRoom(plat::Scene& scene, ViewManager& vm, FightScreenData& data,
                const player::ItemLibrary* itemLibrary, EventBattleManager* eventBattles,
                PresentSender* presents = nullptr);
  ~SelectionRoom();

  FightRoutes& routes() const { return *routes_; }
  // The object of that name among the room's, or null.
  plat::SceneObject* find(std::string_view name) const;
  // Every object the room's tables made, in the order made.
  const std::vector<plat::SceneObject*>& objects() const { return objects_; }

 private:
  std::unique_ptr<FightRoutes> routes_;
  plat::BuiltScene built_;
  plat::BuiltScene resultBuilt_;
  plat::BuiltScene worldsBuilt_;
  plat::BuiltScene dialogBuilt_;
  std::vector<plat::SceneObject*> objects_;
};

}  // namespace Pages
