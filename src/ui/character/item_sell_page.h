#pragma once
// ItemSellPage (ITEM_SELL): sells mixable items of the player's box (exp foods, plus jewels,
// reborn stars, skill plates: the items that fill the box) for coins. A tap chooses or unchooses
// an item, a long press shows its detail; the coins the choice brings and the coins after the sale
// show below. The sale asks first, then takes the chosen items out of the box, pays their price
// and asks for a refresh and one local save.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "ui/framework/kelvane_page.h"

namespace plat {
class ImageWidget;
class Scene;
class SceneObject;
class TextWidget;
}  // namespace plat
namespace player {
class ItemInstance;
class User;
}  // namespace player

namespace Pages {

class LayoutTable;

class ItemSellPage final : public KelvanePage {
 public:
  static constexpr int kItemCells = 12;
  using Entries = std::span<const std::shared_ptr<player::ItemInstance>>;

  // The coins the entries bring; entries that cannot be sold bring nothing.
  static std::int32_t sellingTotal(Entries chosen);
  // Takes each chosen entry still in the box out of it and pays its price; the coins paid.
  static std::int32_t sell(player::User& user, Entries chosen);

  struct Widgets {
    plat::TextWidget* count = nullptr;
    plat::TextWidget* coins = nullptr;
    plat::TextWidget* message = nullptr;
    plat::TextWidget* confirm = nullptr;
    plat::SceneObject* confirmDialog = nullptr;
    std::array<plat::SceneObject*, kItemCells> cells{};
    std::array<plat::ImageWidget*, kItemCells> faces{};
    std::array<plat::TextWidget*, kItemCells> texts{};
  };

  static void layout(LayoutTable& t);
  static ItemSellPage& build(plat::Scene& scene, ViewManager& vm);

  explicit ItemSellPage(Widgets w) : w(w) {}
  const RPT* pageType() const override;
  void pageUpdate() override;
  std::vector<Handler> handlers() override;

  void onClickItem(int i);
  void onLongPressItem(int i);
  void onAskSell();
  void onSell();
  void onCancelSell();
  const std::vector<std::shared_ptr<player::ItemInstance>>& chosen() const { return chosen_; }

  Widgets w;

 private:
  void refresh();
  // The cell whose long press opened the detail: the release that ends the press is no tap.
  int heldCell_ = -1;
  std::vector<std::shared_ptr<player::ItemInstance>> listed_;
  std::vector<std::shared_ptr<player::ItemInstance>> chosen_;
};

}  // namespace Pages
