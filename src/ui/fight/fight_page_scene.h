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
#include "ui/fight/fight_ups_prefab.h"

namespace Pages {

// A character cell as the fight page shows it: the person's icon (or name) and "Lv n" (with the player
// number in free battle, the placing once fallen).
class UpsCell final : public FightUpsPrefab {
 public:
  UpsCell(plat::ImageWidget* icon, plat::TextGraphic* label, plat::TextGraphic* name)
      : icon_(icon), label_(label), name_(name) {}
  // A cell that stands for a group rather than one person: without an icon it names the group.
  UpsCell(plat::ImageWidget* icon, plat::TextGraphic* label, plat::TextGraphic* name, sys::Lstring caption)
      : icon_(icon), label_(label), name_(name), caption_(std::move(caption)) {}
  void bindUps(FightPage* page, const fight::UserPerson* ups, std::int32_t playerNo) override;
  void winOrLose(std::int32_t placing) override;

 private:
  plat::ImageWidget* icon_;
  plat::TextGraphic* label_;
  plat::TextGraphic* name_;
  std::optional<sys::Lstring> caption_;
};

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
  void cell(const char* prefix, const char* parent, plat::Rect rect, bool boss);
  FighterPrefab* collectCell(const plat::BuiltScene& built, const std::string& prefix);

  std::deque<std::string> names_;
  std::vector<plat::ObjectSpec> specs_;
  std::vector<std::unique_ptr<FighterPrefab>> cells_;
  std::vector<std::unique_ptr<UpsCell>> ups_;
  FightStartButtonMenu::Widgets menu_;
  std::array<plat::ButtonWidget*, 11> buttons_{};
};

}  // namespace Pages
