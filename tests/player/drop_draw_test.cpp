// The drop tables' draws under a scripted source: closed intervals at and between their ends,
// rows of rate 0, drop-up badges of the characters on stage, the tutorial row for the player's own
// record, and a boss's extra drops.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

// The fight fixture before the movers' headers: it names fight::SpaceState unqualified.
#include "../fight/fight_fixture.h"

#include "actions/skills/skill_library_key.h"
#include "catalogue_fixture.h"
#include "fight/base/team_type.h"
#include "fight/catalog/badge_library_key.h"
#include "player/catalog/remote_property.h"
#include "player/drops/boss_drop_enemy.h"
#include "player/drops/drop_up_type.h"
#include "player/drops/item_lot_types.h"

namespace {

using player::DropItem;
using player::DropItemPackLibraryKey;
using player::ItemKey;
using player::ItemLibrary;
using player::PersonLibraryKey;
using EK = player::ItemLibraryEnumKey;
using SK = actions::SkillLibraryKey;
using BK = fight::BadgeLibraryKey;
using PK = DropItemPackLibraryKey;

float above(float f) {
  return std::nextafter(f, 101.0f);
}

// An enemy person as the boss drops read it.
struct TestBoss final : fight::OwnerProvider, player::BossDropEnemy {
  const fight::StatusPack& ggetBaseStatus() const override { return pack; }
  std::int32_t growthLevel() const override { return level.value_or(1); }
  std::optional<std::int32_t> userPersonStarRank() const override { return starRank; }
  fight::StatusPack additionalStatusPack() const override { return pack; }
  fight::StatusPack additionalStatusPackOfPlusMapOf(const fight::PlusMap&) const override { return pack; }
  std::int32_t expGetAndLevelUp(double, fight::Owner*) override { return 0; }
  bool allyPersonWearsBadge(const fight::BadgeLibraryKey&) const override { return false; }

  std::optional<std::int32_t> bossDropLevel() const override { return level; }
  std::int32_t bossDropStarRank() const override { return starRank; }
  const PersonLibraryKey* bossDropPersonKey() const override { return person; }
  bool bossDropHasSetSkill(const SK& key) const override { return &key == setSkill; }

  fight::StatusPack pack;
  std::optional<std::int32_t> level = 50;
  std::int32_t starRank = 1;
  const PersonLibraryKey* person = &PersonLibraryKey::ARIA;
  const SK* setSkill = &SK::FIRE_BALL;
};

class Draws : public player_test::Catalogue {
 protected:
  Draws() { bindBoot(); }
  // The fight's engine is a boot of its own; the player's services and settings go with it.
  void bindBoot() {
    core::PerBoot& boot = rig->engine.perBoot();
    boot.get<player::PlayerServices>() = boot_.get<player::PlayerServices>();
    boot.get<actions::SavedLibraries>() = boot_.get<actions::SavedLibraries>();
    currentUser = &me;
  }
  void newFight() {
    rig.reset();
    rig = std::make_unique<fighttest::FightRig>();
    enemy = &rig->add(rig->screen.enemy);
    bindBoot();
  }
  const DropItem* draw(const PK& key, bool dead, float r, fight::Owner* owner = nullptr) {
    draws.percents = {r};
    return packs.get(key)->lot(dead, owner ? *owner : *enemy, draws);
  }
  const DropItem* own(const ItemKey& key) { return dropOf(key); }
  // A character of the player's team, on stage or waiting, wearing the badges.
  fight::Owner& ally(std::vector<const BK*> worn, bool onStage = true) {
    auto ups = player::AllyPerson::allyPerson(&me, person(PersonLibraryKey::FLADE));
    for (const BK* b : worn) ups->badgeBox().setBadges.regist(badges, *b);
    fighttest::TestOwner& o = rig->add(rig->screen.player, {}, onStage);
    if (!onStage) rig->screen.player.remainings.push_back(&o);
    o.provider = ups.get();
    allies.push_back(std::move(ups));
    return o;
  }
  std::vector<double> rates(const PK& key, bool dead, fight::Owner& owner) {
    std::vector<double> out;
    for (const auto& row : packs.get(key)->rowsFor(dead, owner)) out.push_back(row.dropRate);
    return out;
  }

  player::User me;
  std::vector<std::shared_ptr<player::AllyPerson>> allies;
  std::unique_ptr<fighttest::FightRig> rig = std::make_unique<fighttest::FightRig>();
  fighttest::TestOwner* enemy = &rig->add(rig->screen.enemy);
};

TEST_F(Draws, IntervalsAreClosedAndTheFirstMatchWins) {
  struct Case {
    float r;
    const DropItem* expected;
  };
  // DAMAGE_COIN_PACK_LV1: HEART_100 0.4, HEART_50 0.8, HEART_10 1.2, COIN_10 1, COIN_5 5, COIN_1 25.
  const Case cases[] = {
      {0.0f, own(ItemKey(EK::HEART_100))},
      {0.2f, own(ItemKey(EK::HEART_100))},
      {0.4f, own(ItemKey(EK::HEART_100))},
      {above(0.4f), own(ItemKey(EK::HEART_50))},
      {1.2f, own(ItemKey(EK::HEART_50))},
      {above(1.2f), own(ItemKey(EK::HEART_10))},
      {2.4f, own(ItemKey(EK::HEART_10))},
      {3.4f, own(ItemKey(EK::COIN_10))},
      {8.4f, own(ItemKey(EK::COIN_5))},
      {above(8.4f), own(ItemKey(EK::COIN_1))},
      {33.4f, own(ItemKey(EK::COIN_1))},
      {above(33.4f), nullptr},
      {50.0f, nullptr},
      {100.0f, nullptr},
  };
  for (const Case& c : cases) EXPECT_EQ(draw(PK::DAMAGE_COIN_PACK_LV1, false, c.r), c.expected) << c.r;
  EXPECT_EQ(draws.percentCount, static_cast<int>(std::size(cases))) << "one draw each";
  EXPECT_NE(own(ItemKey(EK::HEART_100)), nullptr);
}

TEST_F(Draws, ARowOfRateZeroIsDrawnOnlyAtItsStart) {
  EXPECT_EQ(draw(PK::NO_ITEM, false, 0.0f), own(ItemKey(EK::COIN_1)));
  EXPECT_EQ(draw(PK::NO_ITEM, false, above(0.0f)), nullptr);
  EXPECT_EQ(draw(PK::NO_ITEM, true, 0.0f), own(ItemKey(EK::COIN_1)));
  // The exp pack's jewels go through their senders.
  EXPECT_EQ(draw(PK::DEAD_EXP_PACK_LV1, true, 0.01f), own(ItemKey(fight::Status::HP)));
  EXPECT_EQ(draw(PK::DEAD_EXP_PACK_LV1, true, 1.24f), own(ItemKey(EK::EXP_2000)));
  EXPECT_EQ(draw(PK::DEAD_EXP_PACK_LV1, true, above(1.24f)), nullptr);
}

TEST_F(Draws, ADropUpBadgeCountsOnceHoweverManyOnStageWearIt) {
  ally({&BK::COIN_HEART_DROPUP});
  ally({&BK::COIN_HEART_DROPUP, &BK::POWERUP_DROPUP});
  const std::vector<double> doubled{0.8, 1.6, 2.4, 20, 50, 100};
  EXPECT_EQ(rates(PK::DAMAGE_COIN_PACK_LV9, false, *enemy), doubled);
  // Every draw now yields something; the last row's part past 100 is never reached.
  EXPECT_EQ(draw(PK::DAMAGE_COIN_PACK_LV9, false, 100.0f), own(ItemKey(EK::COIN_1)));
  EXPECT_EQ(draw(PK::DAMAGE_COIN_PACK_LV9, false, 74.8f), own(ItemKey(EK::COIN_5)));
  // The power-up badge doubles the exp pack's rows, not the coins'.
  std::vector<double> exp = rates(PK::DEAD_EXP_PACK_LV1, true, *enemy);
  ASSERT_EQ(exp.size(), 12u);
  EXPECT_DOUBLE_EQ(exp[0], 0.04);
  EXPECT_DOUBLE_EQ(exp[11], 0.06);
  // The master table is as it was made.
  EXPECT_DOUBLE_EQ(packs.get(PK::DAMAGE_COIN_PACK_LV9)->itemAndRates[5].dropRate, 50.0);
}

TEST_F(Draws, OnlyCharactersOnStageLendTheirBadges) {
  ally({}, true);
  ally({&BK::COIN_HEART_DROPUP}, false);
  EXPECT_EQ(rates(PK::DAMAGE_COIN_PACK_LV9, false, *enemy), (std::vector<double>{0.4, 0.8, 1.2, 10, 25, 50}));
  EXPECT_EQ(player::DropItemPacks::stagingPlayerUpses(*enemy).size(), 1u);
}

TEST_F(Draws, TheTutorialRowFollowsThePlayersFirstCharacterAndClearedStage) {
  const DropItem* binta = drops.get(ItemLibrary::senderKey(ItemKey(SK::POWER_BINTA)));
  const DropItem* sword = drops.get(ItemLibrary::senderKey(ItemKey(SK::FLAME_SWORD)));
  ASSERT_NE(binta, nullptr);
  ASSERT_NE(sword, nullptr);
  struct Case {
    const PersonLibraryKey* first;
    bool cleared;
    float r;
    const DropItem* expected;
  };
  const Case cases[] = {
      {&PersonLibraryKey::ARIA, false, 50.0f, binta},   {&PersonLibraryKey::FLADE, false, 50.0f, sword},
      {&PersonLibraryKey::AIR, false, 100.0f, sword},   {&PersonLibraryKey::LILY, false, 100.0f, binta},
      {&PersonLibraryKey::FLADE, true, 50.0f, nullptr}, {&PersonLibraryKey::FLADE, true, 0.0f, sword},
      {&PersonLibraryKey::ARIA, true, 0.0f, binta},     {&PersonLibraryKey::ARIA, false, 20.0f, binta},
  };
  for (const Case& c : cases) {
    me.history.firstSelectedPersonKey = c.first;
    me.history.tutorialStageCleared = c.cleared;
    EXPECT_EQ(draw(PK::DEAD_TUTORIAL, true, c.r), c.expected) << c.first->name() << " cleared " << c.cleared;
  }
  // The table never changes.
  const auto& row = packs.get(PK::DEAD_TUTORIAL)->itemAndRates[0];
  EXPECT_EQ(row.item, binta);
  EXPECT_DOUBLE_EQ(row.dropRate, 100.0);
  EXPECT_TRUE(row.isTutorial(drops));
  // A down draw of the tutorial table is an ordinary draw of its rows.
  me.history.firstSelectedPersonKey = &PersonLibraryKey::FLADE;
  me.history.tutorialStageCleared = false;
  EXPECT_EQ(draw(PK::DEAD_TUTORIAL, false, 50.0f), binta);
}

TEST_F(Draws, TwoFightsForTwoPlayersEachDrawTheirOwnTutorialPlate) {
  const DropItem* binta = drops.get(ItemLibrary::senderKey(ItemKey(SK::POWER_BINTA)));
  const DropItem* sword = drops.get(ItemLibrary::senderKey(ItemKey(SK::FLAME_SWORD)));
  player::User other;
  me.history.firstSelectedPersonKey = &PersonLibraryKey::FLADE;
  other.history.firstSelectedPersonKey = &PersonLibraryKey::ARIA;
  // The fights' own seeded draws, each with the player current then.
  EXPECT_EQ(packs.get(PK::DEAD_TUTORIAL)->lot(true, *enemy), sword);
  newFight();
  currentUser = &other;
  EXPECT_EQ(packs.get(PK::DEAD_TUTORIAL)->lot(true, *enemy), binta);
  newFight();
  EXPECT_EQ(packs.get(PK::DEAD_TUTORIAL)->lot(true, *enemy), sword) << "the first player again";
}

TEST_F(Draws, ABossTeamsDeadDrawTakesTheBossListAndItsDownDrawItsTable) {
  TestBoss boss;
  rig->screen.bossTeam.teamType = &fight::TeamType::BOSS;
  fighttest::TestOwner& b = rig->add(rig->screen.boss);
  b.provider = &boss;
  // Level 50: every base rate x 2. Only ELEMENT_1 has one (0.001), behind the rate-0 rows of
  // the groups declared before it, which r = 0 alone reaches.
  const DropItem* element = own(ItemKey(EK::ELEMENT_1));
  EXPECT_EQ(draw(PK::DEAD_EXP_PACK_LV1, true, 0.001f, &b), element);
  EXPECT_EQ(draw(PK::DEAD_EXP_PACK_LV1, true, 0.0f, &b), own(ItemKey(EK::FEE_ELEMENT_1)));
  EXPECT_EQ(draw(PK::DEAD_EXP_PACK_LV1, true, 0.0021f, &b), nullptr);
  EXPECT_EQ(draw(PK::DEAD_EXP_PACK_LV1, true, 0.5f, &b), nullptr) << "not the table's own rows";
  EXPECT_EQ(draw(PK::DAMAGE_COIN_PACK_LV9, false, 0.1f, &b), own(ItemKey(EK::HEART_100))) << "a down draw";
  // With the element badge on stage, ELEMENT_1 rises to 2 percent.
  ally({&BK::ELEMENT_DROPUP});
  EXPECT_EQ(draw(PK::DEAD_EXP_PACK_LV1, true, 1.5f, &b), element);
  // The tutorial table keeps its row, boss or not.
  EXPECT_EQ(draw(PK::DEAD_TUTORIAL, true, 50.0f, &b),
            drops.get(ItemLibrary::senderKey(ItemKey(SK::POWER_BINTA))));
  // A boss whose provider is no enemy person has no extra drops.
  b.provider = nullptr;
  EXPECT_EQ(draw(PK::DEAD_EXP_PACK_LV1, true, 0.0f, &b), nullptr);
}

TEST_F(Draws, ABossListIsAdjustedForItsEnemyPerson) {
  player::RemoteProperty::current().dropRateWithStarRank = 0.5;
  me.badgeBox.regist(badges, BK::PP_UP);
  TestBoss boss;
  boss.level = 100;
  boss.starRank = 25;
  const std::vector<ItemKey> keys{ItemKey(PersonLibraryKey::ARIA),
                                  ItemKey(PersonLibraryKey::FLADE),
                                  ItemKey(SK::FIRE_BALL),
                                  ItemKey(SK::WATER_BALL),
                                  ItemKey(BK::PP_UP),
                                  ItemKey(BK::KP_UP),
                                  ItemKey(EK::ELEMENT_1),
                                  ItemKey(EK::EXP_200)};
  player::ItemRateMap base;
  for (const ItemKey& k : keys) base.push_back({&item(k), 1.0});
  // Level 100: x 3; star rank 25 at 0.5: x 1.3 for all but elements.
  const std::vector<double> expected{3.9, 0, 3.9, 0, 0, 3.9, 3.0, 3.9};
  const player::ItemRateMap specific = player::ItemLotTypes::toSpecificBossLotteryRate(base, &boss, &me);
  ASSERT_EQ(specific.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(specific[i].item, base[i].item);
    EXPECT_NEAR(specific[i].rate, expected[i], 1e-12) << keys[i].toString();
  }
  boss.level.reset();
  EXPECT_NEAR(player::ItemLotTypes::toSpecificBossLotteryRate(base, &boss, &me)[6].rate, 1.0, 1e-12);
  EXPECT_TRUE(player::ItemLotTypes::toSpecificBossLotteryRate(base, nullptr, &me).empty());
  // As rows: each item's own drop, else its sender's.
  const auto rows = player::ItemLotTypes::toDropItemAndRates(specific, drops);
  EXPECT_EQ(rows[0].item, own(ItemKey(PersonLibraryKey::ARIA)));
  EXPECT_EQ(rows[2].item, drops.get(ItemLibrary::senderKey(ItemKey(SK::FIRE_BALL))));
  // The base holds every catalogue item once, in group order.
  const player::ItemRateMap& all = packs.bossDropBase();
  EXPECT_EQ(static_cast<int>(all.size()), items.count());
  EXPECT_EQ(all.front().item, &item(ItemKey(EK::FEE_ELEMENT_1)));
  EXPECT_EQ(&packs.bossDropBase(), &all) << "built once";
}

}  // namespace
