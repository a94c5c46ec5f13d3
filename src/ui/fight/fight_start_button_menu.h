#pragma once
// FightStartButtonMenu: the pause menu of the fight page, an overlay (no page of the page-type
// table) opened by the page's start button. In a quest it shows the party's cells, the course
// and step, and what the fight has earned so far (coins, experience and the items, four to a
// row); in the other modes the plain pause view. Its exit asks for confirmation first; the
// confirmation's accept is the page's onFightExitButton.
#include <array>
#include <utility>
#include <vector>

#include "platform/rect_transform.h"
#include "platform/widgets.h"
#include "ui/framework/kelvane_page.h"

namespace plat {
class SceneObject;
}

namespace Pages {

class FightPage;
class FighterPrefab;

class FightStartButtonMenu final : public KelvanePage {
 public:
  struct Widgets {
    std::vector<FighterPrefab*> fighterPrefabs;
    plat::TextGraphic* courseName = nullptr;
    plat::TextGraphic* coin = nullptr;
    plat::TextGraphic* exp = nullptr;
    plat::SceneObject* questMode = nullptr;
    plat::SceneObject* simplePauseMode = nullptr;
    plat::SceneObject* itemListGo = nullptr;
    plat::SceneObject* itemListScalerGo = nullptr;
    plat::SceneObject* confirmDialogPrefab = nullptr;
  };

  // The first item cell's local position, and the spacing of the cells.
  static constexpr float ITEM_LT_X = 240, ITEM_LT_Y = -220;
  static constexpr float ITEM_INTERVAL = 480;

  explicit FightStartButtonMenu(Widgets widgets) : w_(std::move(widgets)) {}

  const RPT* pageType() const override { return nullptr; }
  void pageUpdate() override {}
  std::vector<Handler> handlers() override;

  void open(FightPage& fightPage);
  void onConfirmExit();

  void onCloseExitConfirm();

  // The item cells made by the last open, in order, and their local positions in the cells'
  // own units (y up: a row lower is ITEM_INTERVAL further down), which the scene shows at a
  // sixth.
  const std::vector<plat::SceneObject*>& itemPrefabs() const { return itemPrefabs_; }
  const std::vector<std::pair<float, float>>& itemPositions() const { return itemPositions_; }
  const Widgets& widgets() const { return w_; }

 private:
  Widgets w_;
  // The page that opened the menu last (its buttons' handlers act on it).
  FightPage* page_ = nullptr;
  std::vector<plat::SceneObject*> itemPrefabs_;
  std::vector<std::pair<float, float>> itemPositions_;
};

}  // namespace Pages
