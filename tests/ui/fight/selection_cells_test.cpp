// The list cells' icons and long taps: every catalogue item's icon is a picture that exists (a skill
// plate is its rarity's colour), a long tap opens the item's detail or the character's portfolio
// once a press, a press let go early opens nothing, and the free-battle slot's release after a
// long tap does not also open the slot's choices; the portfolio route shows the character given.
#include "ui/fight/selection_cells.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "fight_rig.h"
#include "player/items/item.h"
#include "player/items/item_box.h"
#include "player/items/item_library.h"
#include "player/record/ally_person.h"
#include "ui/fight/selection_seams.h"
#include "ui/framework/view_manager.h"
#include "ui/framework/view_param.h"

namespace Pages::fighttest {
namespace {

using PK = player::PersonLibraryKey;

class Cells : public FightRig {
 protected:
  // Holds the press for `seconds` of the window's time, then lets go.
  void press(CellBase& cell, double seconds) {
    LongTap* tap = cell.object().getComponent<LongTap>();
    ASSERT_NE(tap, nullptr);
    tap->onPointerDown({});
    engine.runFrames(static_cast<int>(seconds * 30) + 1);
    tap->onPointerUp({});
  }
  std::size_t count(const std::string& route) const {
    return static_cast<std::size_t>(std::count(routes.calls.begin(), routes.calls.end(), route));
  }
};

TEST_F(Cells, EveryItemsIconIsAPictureOfTheGameOrASkillPlatesColour) {
  int pictures = 0;
  for (const auto& [name, key] : items.uniqueNameToItemKey) {
    const player::Item* item = items.get(key);
    ASSERT_NE(item, nullptr) << name;
    const std::string sprite = CellBase::itemIconSprite(*item);
    if (sprite.empty()) {
      // A skill plate: a plain rectangle, which must not be invisible.
      EXPECT_GT(CellBase::itemIconColor(*item).a, 0.3f) << item->key().toString();
      continue;
    }
    ++pictures;
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(VOP_SOURCE_DIR) / "assets" / sprite))
        << item->key().toString() << " -> " << sprite;
  }
  EXPECT_GT(pictures, 40);
}

TEST_F(Cells, ALongTapOpensTheItemsDetailOnceAPressAndAShortPressNothing) {
  player::ItemInstance instance;
  instance.item = items.get(player::ItemKey(player::ItemLibraryEnumKey::ELEMENT_1));
  ASSERT_NE(instance.item, nullptr);
  auto& cell = *this->cell<ItemOfFightResultPrefab>("resultItem");
  cell.bindItem(instance, &routes);
  EXPECT_EQ(cell.picture("icon", {}).sprite(), CellBase::itemIconSprite(*instance.item));
  press(cell, 0.2);
  EXPECT_EQ(count("openItemDetailDialog"), 0u);
  press(cell, 2.0);  // held on: still once
  EXPECT_EQ(count("openItemDetailDialog"), 1u);
  // Bound without the routes (a screen that shows no detail): the press does nothing.
  cell.bindItem(instance, nullptr);
  press(cell, 1.0);
  EXPECT_EQ(count("openItemDetailDialog"), 1u);
}

TEST_F(Cells, TheSlotsLongTapOpensThePortfolioAndItsReleaseIsNoTap) {
  player::User& user = playerAfterTutorial();
  own(user, PK::FLARE);
  auto& slot = *cell<UpsOfFreeBattlePreparePrefab>("slot");
  slot.portfolioRoutes = &routes;
  slot.initialize(nullptr, 1, false);
  slot.bindMyChar(user, PK::FLARE);
  EXPECT_TRUE(slot.marked("icon"));
  press(slot, 0.8);
  EXPECT_EQ(count("openUpsPortfolioDialog"), 1u);
  slot.onClick(routes);  // the release that ended the long tap
  EXPECT_EQ(count("openFreeBattleUpsSelectDialog"), 0u);
  slot.onClick(routes);  // a tap of its own
  EXPECT_EQ(count("openFreeBattleUpsSelectDialog"), 1u);
  // An empty slot has no portfolio to open.
  slot.bindNull();
  EXPECT_FALSE(slot.marked("icon"));
  press(slot, 0.8);
  EXPECT_EQ(count("openUpsPortfolioDialog"), 1u);
}

TEST_F(Cells, ThePortfolioRouteShowsTheCharacterItIsGiven) {
  player::User& user = playerAfterTutorial();
  player::AllyPerson& aria = own(user, PK::ARIA);
  player::AllyPerson& lily = own(user, PK::LILY);
  PageManagerRoutes pageManager(vm, data);
  const std::int64_t before = vm.upsPortfolioUpdateCount;
  pageManager.openUpsPortfolioDialog(aria);
  EXPECT_EQ(vp.portfolioUps, &aria);
  pageManager.openUpsPortfolioDialog(lily);
  EXPECT_EQ(vp.portfolioUps, &lily);
  // Each opening asks the portfolio to rebuild.
  EXPECT_EQ(vm.upsPortfolioUpdateCount, before + 2);
}

}  // namespace
}  // namespace Pages::fighttest
