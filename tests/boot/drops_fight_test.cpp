// Drops in fights of the direct fight: knocked-down and defeated enemies drop the catalogue's coins
// and hearts, the fighters pick them up, a heart heals its toucher with a heal figure, and coins
// reach the fight's transaction user.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "booted_game.h"
#include "course/course.h"
#include "course/dungeon.h"
#include "enemies/enemy_person.h"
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
  // The items lying after the step before: the fight's pool makes a new item in the memory of
  // one gone, so an item is new when it was not lying then.
  std::vector<const fight::FieldItemSubOwner*> seen;
  std::vector<const fight::FieldItemSubOwner*> lying;
  for (int i = 0; i < steps && !df.ended(); ++i) {
    std::vector<std::pair<Owner*, double>> before;
    for (Owner* o : df.ownersOnStage())
      if (isPlayerSide(*o)) before.emplace_back(o, o->changedValueOf(fight::OwnerStatus::HP));
    df.step();
    seen.swap(lying);
    lying.clear();
    if (fight::FieldItemStates* field = df.fight().fieldItemStates()) {
      for (const auto& state : field->list()) {
        const auto* item = dynamic_cast<const fight::FieldItemSubOwner*>(state.get());
        if (!item) continue;
        lying.push_back(item);
        if (std::find(seen.begin(), seen.end(), item) != seen.end()) continue;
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

// Every enemy of the quest's course drops from `down` when knocked down and nothing when defeated
// (the catalogue's enemy persons are this booted game's own).
void dropFromEveryEnemyOfTheQuest(BootedGame& game, const fight::DropItemPack* down) {
  const course::Course* quest = game.zorq->courseOf(std::string(sys::DirectFight::kQuestCourse));
  ASSERT_NE(quest, nullptr);
  int enemies = 0;
  for (const course::Course::CourseStep& step : quest->steps) {
    for (fight::FighterTeamProvider* team : step.dungeon->enemyTeamProviders()) {
      for (fight::TeamMember* member : team->providers()) {
        auto* enemy = dynamic_cast<enemies::EnemyPerson*>(member);
        ASSERT_NE(enemy, nullptr);
        enemy->downDropItemPack = down;
        enemy->deadDropItemPack = nullptr;
        ++enemies;
      }
    }
  }
  ASSERT_GT(enemies, 0);
}

TEST(DropsInFights, DefeatedEnemiesDropTheCataloguesCoinsAndHeartsThatFightersPickUp) {
  BootedGame game;
  ASSERT_TRUE(game.ready);
  auto df = game.fight(FightMode::QUEST, 11);
  const std::int32_t coinsBefore = df->playerRecord().asset.money;
  const Watch w = run(*df, 3000, df->graphicOf("figures_heal"));
  EXPECT_GT(w.drops, 0);
  EXPECT_GT(w.coins, 0);
  auto* tx = dynamic_cast<player::User*>(df->fight().txUser());
  ASSERT_NE(tx, nullptr);
  EXPECT_GT(tx->asset.money, 0) << "coins picked up go to the transaction user";
  EXPECT_DOUBLE_EQ(tx->history.r_getCoin, tx->asset.money);
  EXPECT_EQ(df->playerRecord().asset.money, coinsBefore + (df->ended() ? tx->asset.money : 0))
      << "the player's own record takes the coins at the settlement, not before";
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
  dropFromEveryEnemyOfTheQuest(game, pack.get());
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

TEST(DropsInFights, AnItemMadeAgainInAGoneItemsMemoryLiesAndIsPickedUpAsANewOne) {
  BootedGame game;
  ASSERT_TRUE(game.ready);
  auto df = game.fight(FightMode::QUEST, 5);
  const player::DropItemLibrary& drops = *game.zorq->dropItemLibrary;
  const auto pack = player::DropItemPack::dropItemPack(
      "COINS", {{drops.get(player::ItemKey(EK::COIN_10)), 100.0}}, game.zorq->dropItemPackLibrary);
  dropFromEveryEnemyOfTheQuest(game, pack.get());
  // Each life of an item: where it lay (its memory) and whether it has made its pick-up spot.
  struct Life {
    const fight::FieldItemSubOwner* item;
    bool spotMade = false;
    bool gone = false;
  };
  std::vector<Life> lives;
  std::vector<const fight::FieldItemSubOwner*> lying;
  for (int i = 0; i < 4000 && !df->ended(); ++i) {
    df->step();
    std::vector<const fight::FieldItemSubOwner*> now;
    for (const auto& state : df->fight().fieldItemStates()->list())
      if (const auto* item = dynamic_cast<const fight::FieldItemSubOwner*>(state.get())) now.push_back(item);
    for (Life& life : lives) {
      if (life.gone) continue;
      if (std::find(now.begin(), now.end(), life.item) == now.end()) {
        life.gone = true;
        continue;
      }
      for (const auto& spot : life.item->itemGetSpots.list())
        if (spot && spot->fieldItem == life.item && spot->attacker.SubOwner == life.item)
          life.spotMade = true;
    }
    for (const fight::FieldItemSubOwner* item : now)
      if (std::find(lying.begin(), lying.end(), item) == lying.end()) lives.push_back({item});
    lying = std::move(now);
  }
  int again = 0;
  for (std::size_t i = 0; i < lives.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j)
      if (lives[j].item == lives[i].item) {
        ++again;
        break;
      }
  }
  ASSERT_GT(again, 0) << "the fight's pool made an item in the memory of one picked up";
  int gone = 0;
  for (const Life& life : lives) {
    EXPECT_TRUE(life.spotMade) << "every life, first or later, makes its pick-up spot";
    gone += life.gone ? 1 : 0;
  }
  auto* tx = dynamic_cast<player::User*>(df->fight().txUser());
  ASSERT_NE(tx, nullptr);
  EXPECT_GT(gone, again);
  EXPECT_EQ(tx->asset.money, 100 * gone) << "each item gone from the field was picked up once";
}

}  // namespace
