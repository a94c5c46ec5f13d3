#pragma once
// FightPageScene: the fight page's widgets as scene data (platform/scene_spec.h) under the
// object "fightWindow" (900 x 506): the heads-up display over the fight, the start banner, the
// conversation window, the on-screen pad with its toggle and the controller switch, the friend
// button, the pause menu and the continue dialog with its confirmations. The window's scene
// table takes specs() in its place; once the scene is built, collect() gathers the widgets and
// makes the fighter and character cells, which live as long as this object.
#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene_spec.h"
#include "system/lstring.h"
#include "ui/fight/fight_page.h"
#include "ui/fight/fight_start_button_menu.h"
#include "ui/fight/selection_cells.h"

namespace Pages {

class FightPageScene {
 public:
  FightPageScene();
  ~FightPageScene();

  // The objects, "fightWindow" first; names are unique within the window's scene.
  const std::vector<plat::ObjectSpec>& specs() const { return specs_; }
  // The widgets of a scene built with specs(); cells are made here.
  FightPage::Widgets collect(const plat::BuiltScene& built);
  FightStartButtonMenu::Widgets menuWidgets() const { return menu_; }
  // The pad's eleven touch buttons in the on-screen controller's order.
  std::array<plat::ButtonWidget*, 11> virtualButtons() const { return buttons_; }

 private:
  const char* keep(std::string name);
  void cell(const char* prefix, const char* parent, plat::Rect rect);
  FighterPrefab* collectCell(const plat::BuiltScene& built, const std::string& prefix);

  std::deque<std::string> names_;
  std::vector<plat::ObjectSpec> specs_;
  std::vector<std::unique_ptr<FighterPrefab>> cells_;
  FightStartButtonMenu::Widgets menu_;
  std::array<plat::ButtonWidget*, 11> buttons_{};
};

}  // namespace Pages
