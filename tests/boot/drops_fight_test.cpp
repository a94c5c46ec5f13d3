// Drops in fights of the direct fight: knocked-down and defeated enemies drop the catalogue's coins
// and hearts, the fighters pick them up, a heart heals its toucher with a heal figure, and coins
// reach the fight's transaction user.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "booted_game.h"
#include "fight/gauges/pop_figure.h"
#include "fight/items/field_item_sub_owner.h"
#include "fight/loop/fight.h"
#include "fight/owner/fighter.h"
#include "fight/owner/owner.h"
#include "player/catalog/item_library_enum_key.h"
#include "player/drops/drop_item_library.h"
#include "player/drops/drop_item_pack.h"
#include "player/drops/drop_item_pack_library.h"
#include "player/items/item.h"
#include "player/kinds/heart_item.h"
#include "player/kinds/money_item.h"
#include "player/record/user.h"

namespace {

using boottest::BootedGame;
using fight::FightMode;
using fight::Owner;
using EK = player::ItemLibraryEnumKey;

struct Watch {
  int drops = 0;
  int hearts = 0;
  int coins = 0;
  int heals = 0;
  // Heals whose toucher's HP rose by the heart's value, or up to its full HP.
  int fullHeals = 0;
};

bool isPlayerSide(const Owner& o) {
  const auto* f = dynamic_cast<const fight::Fighter*>(&o);
  return f && f->teamType && f->teamType->isQuestOrChallengePlayer();
}

// Steps the fight until it ends or `steps` have run, noting drops and heals.
Watch run(sys::DirectFight& df, int steps, const sys::Graphic* healSheet) {
  Watch w;
  std::vector<const fight::FieldItemSubOwner*> seen;
  for (int i = 0; i < steps && !df.ended(); ++i) {
    std::vector<std::pair<Owner*, double>> before;
    for (Owner* o : df.ownersOnStage())
      if (isPlayerSide(*o)) before.emplace_back(o, o->changedValueOf(fight::OwnerStatus::HP));
    df.step();
    if (fight::FieldItemStates* field = df.fight().fieldItemStates()) {
      for (const auto& state : field->list()) {
        const auto* item = dynamic_cast<const fight::FieldItemSubOwner*>(state.get());
        if (!item || std::find(seen.begin(), seen.end(), item) != seen.end()) continue;
        seen.push_back(item);
        ++w.drops;
        const fight::ItemView* view = item->dropItem->item();
        if (dynamic_cast<const player::HeartItem*>(view)) ++w.hearts;
        if (dynamic_cast<const player::MoneyItem*>(view)) ++w.coins;
      }
    }
    for (const auto& [o, hp] : before) {
      for (const auto& pop : o->popFigures.list()) {
        if (!pop || pop->frame != 0 || pop->graphic != healSheet || healSheet == nullptr) continue;
        ++w.heals;
        const double rise = o->changedValueOf(fight::OwnerStatus::HP) - hp;
        const double room = o->defaultValueOf(fight::OwnerStatus::HP) - hp;
        if (rise > 0 && (rise == pop->value || rise == room)) ++w.fullHeals;
      }
    }
  }
  return w;
}

TEST(DropsInFights, DefeatedEnemiesDropTheCataloguesCoinsAndHeartsThatFightersPickUp) {
  BootedGame game;
  ASSERT_TRUE(game.ready);
  auto df = game.fight(FightMode::QUEST, 11);
  ASSERT_NE(df->enemyDownDrops, nullptr);
  EXPECT_EQ(df->enemyDownDrops,
            game.zorq->dropItemPackLibrary->get(player::DropItemPackLibraryKey::DAMAGE_COIN_PACK_LV9));
  const Watch w = run(*df, 3000, df->graphicOf("figures_heal"));
  EXPECT_GT(w.drops, 0);
  EXPECT_GT(w.coins, 0);
  auto* tx = dynamic_cast<player::User*>(df->fight().txUser());
  ASSERT_NE(tx, nullptr);
  EXPECT_GT(tx->asset.money, 0) << "coins picked up go to the transaction user";
  EXPECT_DOUBLE_EQ(tx->history.r_getCoin, tx->asset.money);
  EXPECT_EQ(df->playerRecord().asset.money, 0) << "the player's own record waits for the settlement";
}

TEST(DropsInFights, AHeartPickedUpHealsItsTouchersAndACoinReachesTheTransactionUser) {
  BootedGame game;
  ASSERT_TRUE(game.ready);
  auto df = game.fight(FightMode::QUEST, 5);
  // Enemies that drop a heart or coins every time they are knocked down.
  const player::DropItemLibrary& drops = *game.zorq->dropItemLibrary;
  const auto pack = player::DropItemPack::dropItemPack(
      "HEARTS_AND_COINS",
      {{drops.get(player::ItemKey(EK::HEART_100)), 50.0}, {drops.get(player::ItemKey(EK::COIN_10)), 50.0}},
      game.zorq->dropItemPackLibrary);
  df->enemyDownDrops = pack.get();
  df->enemyDeadDrops = nullptr;
  const Watch w = run(*df, 4000, df->graphicOf("figures_heal"));
  EXPECT_GT(w.hearts, 0);
  EXPECT_GT(w.heals, 0) << "a heart was picked up";
  EXPECT_GT(w.fullHeals, 0) << "and healed its toucher by its value (or to full HP)";
  auto* tx = dynamic_cast<player::User*>(df->fight().txUser());
  ASSERT_NE(tx, nullptr);
  EXPECT_GT(w.coins, 0);
  EXPECT_GE(tx->asset.money, 100) << "a COIN_10 is worth 100";
  EXPECT_EQ(tx->asset.money % 100, 0);
}

}  // namespace
