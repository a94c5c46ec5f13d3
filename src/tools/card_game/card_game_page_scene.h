#pragma once
// CardWindowScene: the card window (the page object cardWindow, 900 x 506) as scene data, with
// its page and start menu on it: the pause button, the start texts and their darkening, the
// conversation window, the start menu with its exit confirmation, the button that stands for a
// lost card game (it opens the continue window, as a defeat does on the fight page) and the
// continue window with its three confirmations. The cards themselves are sprites drawn under
// the widgets; the window's widgets leave the table free.
#include <vector>

#include "platform/scene_spec.h"
#include "tools/card_game/card_game_page.h"

namespace plat {
class Scene;
class SceneObject;
}  // namespace plat

namespace Pages {

class ViewManager;

class CardWindowScene {
 public:
  // The window's objects in table order, "cardWindow" first; names are unique in the window's
  // scene.
  static const std::vector<plat::ObjectSpec>& specs();

  // Builds the objects into the scene, hands the page object to the page manager, makes the page
  // and its start menu and binds the buttons to them.
  CardWindowScene(plat::Scene& scene, ViewManager& vm, CardGameSystem system);

  CardGamePage& page() const { return *page_; }
  plat::SceneObject& window() const { return *window_; }
  const plat::BuiltScene& built() const { return built_; }

 private:
  plat::BuiltScene built_;
  plat::SceneObject* window_ = nullptr;
  CardGamePage* page_ = nullptr;
};

}  // namespace Pages
