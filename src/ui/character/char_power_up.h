#pragma once
// CharPowerUp: the power-up mix of the selected character. It lists the player's mixable items
// (exp foods, plus jewels, reborn stars, skill plates) that the character's person may take; a tap
// chooses or unchooses one (a choice the character cannot take one more of is refused), and the
// coins the chosen mix costs show with the player's coins.
//
// The mix, in this order, where each step reads the one before:
//   1. the coins of every chosen item are paid at once through the wallet's try-spend: too few
//      coins refuse the whole mix and nothing is used or paid
//   2. the chosen reborn stars are used, then the other chosen items, each taken out of the box
//   3. the levels the experience now allows are gained (expGetAndLevelUp with no new exp)
//   4. the page shows the new-character dialog when a reborn star was used (a new star rank), the
//      learned-skill dialog when notices wait, and asks for a refresh and one local save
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
class Item;
class ItemInstance;
class User;
class UserPerson;
struct PlayerServices;
}  // namespace player

namespace Pages {

class LayoutTable;

// The items of the given cells that are of the kind T, in order.
template <class T>
std::vector<const T*> toSpecificItems(std::span<const std::shared_ptr<player::ItemInstance>> cells);

class CharPowerUp final : public KelvanePage {
 public:
  static constexpr int kItemCells = 16;
  enum class Outcome { DONE, NOTHING_CHOSEN, NOT_ENOUGH_COINS };
  struct Result {
    Outcome outcome;
    bool rebornStarUsed;
    std::int32_t coinsPaid;
  };

  struct Widgets {
    plat::TextWidget* name = nullptr;
    plat::TextWidget* level = nullptr;
    plat::TextWidget* coins = nullptr;
    plat::TextWidget* message = nullptr;
    std::array<plat::SceneObject*, kItemCells> cells{};
    std::array<plat::ImageWidget*, kItemCells> faces{};
    std::array<plat::TextWidget*, kItemCells> texts{};
  };

  static void layout(LayoutTable& t);
  static CharPowerUp& build(plat::Scene& scene, ViewManager& vm);

  explicit CharPowerUp(Widgets w) : w(w) {}
  const RPT* pageType() const override;
  void pageUpdate() override;
  std::vector<Handler> handlers() override;

  // ------------------------------------------------------------ the rules
  static std::int32_t coinCost(player::UserPerson& ups,
                               std::span<const std::shared_ptr<player::ItemInstance>> chosen);
  // Whether the character can take one more of the item beside what is chosen.
  static bool canChoose(player::UserPerson& ups, const player::Item& item,
                        std::span<const std::shared_ptr<player::ItemInstance>> chosen);
  static Result complete(player::User& user, player::UserPerson& ups,
                         std::span<const std::shared_ptr<player::ItemInstance>> chosen,
                         player::PlayerServices& ZORQ);

  // ------------------------------------------------------------ the player's taps
  void onClickItem(int i);
  void mix();
  const std::vector<std::shared_ptr<player::ItemInstance>>& chosen() const { return chosen_; }

  Widgets w;

 private:
  void refresh();
  std::vector<std::shared_ptr<player::ItemInstance>> listed_;
  std::vector<std::shared_ptr<player::ItemInstance>> chosen_;
};

}  // namespace Pages
