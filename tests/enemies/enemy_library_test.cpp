// The enemy rows, their registration order and what an enemy person is: its controller, drops,
// growth that never moves, and the answers it gives and refuses.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "enemy_fixture.h"
#include "fight/seams/drop_item.h"
#include "fight/stats/status.h"
#include "input/fight_controller_type.h"
#include "player/catalog/drop_item_pack_library_key.h"
#include "player/catalog/person.h"
#include "player/catalog/person_library_key.h"
#include "render/fight_material_type.h"

namespace {

using enemies::EnemyLibraryKey;
using enemies::EnemyPerson;
using player::DropItemPackLibraryKey;
using render::FightMaterialType;

// A drop table per key, told apart by its key.
struct NamedPack final : fight::DropItemPack {
  // Stays null until the fixture fills it in; dropName shows such a pack as "(none)".
  const DropItemPackLibraryKey* key = nullptr;
  // Nothing is ever drawn from this table: the tests only ask which pack an enemy holds, so a null
  // item is enough.
  const fight::DropItem* lot(bool, fight::Owner&) const override { return nullptr; }
};

// Adds a second enemy library beside the base fixture's. The inherited one is loaded without drop
// tables, this one with a named pack for each key, so tests can look at both cases over the same
// persons, skills and badges.
class EnemyRows : public enemies_test::EnemyData {
 protected:
  // The packs are named and the lookup is handed over before loadNow, so the rows can find their
  // drop tables whenever the load asks for them. The lookup returns addresses inside the map,
  // which stay valid because std::map does not move its nodes.
  EnemyRows() {
    for (const DropItemPackLibraryKey* key : DropItemPackLibraryKey::values()) packsByKey[key].key = key;
    withDrops.setDropPacks([this](const DropItemPackLibraryKey& key) { return &packsByKey[&key]; });
    withDrops.loadNow();
  }
  // A null pack, a pack of another type and a pack without a key all read as "(none)", so a row
  // with a missing table fails with a readable name instead of a crash.
  static std::string_view dropName(const fight::DropItemPack* pack) {
    const auto* named = dynamic_cast<const NamedPack*>(pack);
    return named && named->key ? named->key->name() : std::string_view("(none)");
  }
  // Declared before withDrops and so destroyed after it: the library has been given pointers to
  // these packs.
  std::map<const DropItemPackLibraryKey*, NamedPack> packsByKey;
  enemies::EnemyLibrary withDrops{&persons, &skills, &badges, nullptr};
};

TEST_F(EnemyRows, TheTellingRowsHoldTheirColumns) {
  struct Case {
    const EnemyLibraryKey* key;
    const FightMaterialType* mat;
    const char* person;
    int level, cpu;
    const char* down;
    const char* dead;
    int hpPlus, star;
  };
  // The shades' levels follow the number in their key, four levels a step from -8: LV1 is -8, LV3
  // is 0, LV7 is 4 * 7 - 12 = 16 and LV9 is 24. Levels of zero and below are therefore valid
  // values here. Their damage coin pack carries the same number, while the dead pack stays at LV1.
  const Case cases[] = {
      {&EnemyLibraryKey::TUTORIAL_NAVY, &FightMaterialType::DEFAULT, "NAVY", -1, -1, "NO_ITEM", "DEAD_TUTORIAL", 10000, 1},
      {&EnemyLibraryKey::AIR_10, &FightMaterialType::DEFAULT, "AIR", 10, 40, "DAMAGE_COIN_PACK_LV9", "DEAD_EXP_PACK_LV1", 0, 1},
      {&EnemyLibraryKey::ARIA_10, &FightMaterialType::DEFAULT, "ARIA", 10, 42, "DAMAGE_COIN_PACK_LV9", "DEAD_EXP_PACK_LV1", 0, 1},
      {&EnemyLibraryKey::WYNTHIA_20, &FightMaterialType::DEFAULT, "WYNTHIA", 20, 44, "DAMAGE_COIN_PACK_LV9", "DEAD_EXP_PACK_LV1", 0, 1},
      {&EnemyLibraryKey::RIONA_20, &FightMaterialType::DEFAULT, "RIONA", 20, 46, "DAMAGE_COIN_PACK_LV9", "DEAD_EXP_PACK_LV1", 0, 1},
      {&EnemyLibraryKey::LAIN_100, &FightMaterialType::DEFAULT, "LAIN", 100, 50, "DAMAGE_COIN_PACK_LV9", "DEAD_EXP_PACK_LV1", 0, 1},
      {&EnemyLibraryKey::STRONG_LILY_LV_13, &FightMaterialType::DEFAULT, "LILY", 100, 50, "DAMAGE_COIN_PACK_LV9", "DEAD_EXP_PACK_LV1", 0, 300},
      {&EnemyLibraryKey::STRONG_AIR_LV_7, &FightMaterialType::DEFAULT, "AIR", 100, 50, "DAMAGE_COIN_PACK_LV9", "DEAD_EXP_PACK_LV1", 0, 25},
      {&EnemyLibraryKey::STRONG_AIR_LV_9, &FightMaterialType::DEFAULT, "AIR", 100, 50, "DAMAGE_COIN_PACK_LV9", "DEAD_EXP_PACK_LV1", 0, 70},
      {&EnemyLibraryKey::STRONG_AIR_LV_11, &FightMaterialType::DEFAULT, "AIR", 100, 50, "DAMAGE_COIN_PACK_LV9", "DEAD_EXP_PACK_LV1", 0, 150},
      {&EnemyLibraryKey::LV1_FLADE_SHADE, &FightMaterialType::INV_BLUE, "FLADE", -8, 30, "DAMAGE_COIN_PACK_LV1", "DEAD_EXP_PACK_LV1", 0, 1},
      {&EnemyLibraryKey::LV2_AIR_SHADE, &FightMaterialType::INV_LIGHTBLUE, "AIR", -4, 30, "DAMAGE_COIN_PACK_LV2", "DEAD_EXP_PACK_LV1", 0, 1},
      {&EnemyLibraryKey::LV3_EARTH_SHADE, &FightMaterialType::INV_GREEN, "EARTH", 0, 30, "DAMAGE_COIN_PACK_LV3", "DEAD_EXP_PACK_LV1", 0, 1},
      {&EnemyLibraryKey::LV4_LILY_SHADE, &FightMaterialType::INV_LIGHTGREEN, "LILY", 4, 30, "DAMAGE_COIN_PACK_LV4", "DEAD_EXP_PACK_LV1", 0, 1},
      {&EnemyLibraryKey::LV7_NAVY_SHADE, &FightMaterialType::INV_RED, "NAVY", 16, 30, "DAMAGE_COIN_PACK_LV7", "DEAD_EXP_PACK_LV1", 0, 1},
      {&EnemyLibraryKey::LV9_LAINA_SHADE, &FightMaterialType::INV_BLACK, "LAINA", 24, 30, "DAMAGE_COIN_PACK_LV9", "DEAD_EXP_PACK_LV1", 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key->name());
    const EnemyPerson* e = withDrops.get(*c.key);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->key, c.key);
    EXPECT_EQ(e->enemyKey(), c.key->name());
    EXPECT_EQ(e->matType(), c.mat);
    ASSERT_NE(e->master(), nullptr);
    EXPECT_EQ(e->master()->key->name(), c.person);
    EXPECT_EQ(e->growth().level, c.level);
    EXPECT_EQ(e->growth().exp, 0.0);
    EXPECT_EQ(e->cpuLv, c.cpu);
    EXPECT_EQ(dropName(e->ggetDownDropItemPack()), c.down);
    EXPECT_EQ(dropName(e->ggetDeadDropItemPack()), c.dead);
    EXPECT_EQ(e->currentPlusNumOf(&fight::Status::HP), c.hpPlus);
    // The sum over the statuses equals the HP plus alone, so a plus that strayed into another
    // status would show here.
    EXPECT_EQ(e->plusSum(), c.hpPlus);
    EXPECT_EQ(e->starRank, c.star);
  }
}

// Person, level, controller level and material are checked equal first, so that the gap in maximum
// cost, 1345 - 400 = 945, goes with star rank 300 against 1.
TEST_F(EnemyRows, StrongBossesOfOnePersonDifferOnlyInStarRank) {
  const EnemyPerson& lv5 = enemy(EnemyLibraryKey::STRONG_AIR_LV_5);
  const EnemyPerson& lv13 = enemy(EnemyLibraryKey::STRONG_AIR_LV_13);
  EXPECT_EQ(lv5.master(), lv13.master());
  EXPECT_EQ(lv5.growth().level, lv13.growth().level);
  EXPECT_EQ(lv5.cpuLv, lv13.cpuLv);
  EXPECT_EQ(lv5.matType(), lv13.matType());
  EXPECT_EQ(lv5.starRank, 1);
  EXPECT_EQ(lv13.starRank, 300);
  EXPECT_EQ(lv5.calcMaxCost(), 400);
  EXPECT_EQ(lv13.calcMaxCost(), 1345);
}

TEST_F(EnemyRows, RegistrationOrderIsTheProvidersOrder) {
  const std::vector<EnemyPerson*> all = enemies.providers();
  ASSERT_EQ(all.size(), 205u);
  EXPECT_EQ(all.front()->key, &EnemyLibraryKey::TUTORIAL_NAVY);
  EXPECT_EQ(all.back()->key, &EnemyLibraryKey::LV9_LAINA_SHADE);
  // Registration, not key order: FLARE_70 before FLADE_70, the strong bosses person by person
  // (WYNTHIA before RIONA), the shades in key order.
  auto at = [&](const EnemyLibraryKey& key) {
    // An unregistered key gives the list's size, 205. On the right of a less-than check that would
    // still pass, so the loop at the end makes sure that each key has its person.
    return std::find_if(all.begin(), all.end(), [&](EnemyPerson* e) { return e->key == &key; }) - all.begin();
  };
  EXPECT_LT(at(EnemyLibraryKey::FLARE_70), at(EnemyLibraryKey::FLADE_70));
  EXPECT_LT(at(EnemyLibraryKey::AIR_10), at(EnemyLibraryKey::ARIA_10));
  EXPECT_LT(at(EnemyLibraryKey::STRONG_WYNTHIA_LV_13), at(EnemyLibraryKey::STRONG_RIONA_LV_5));
  // The strong bosses and the shades start at 37 and 97 in the key list too: the two orders part
  // inside the blocks, not at these starts.
  EXPECT_EQ(at(EnemyLibraryKey::STRONG_FLADE_LV_5), 37);
  EXPECT_EQ(at(EnemyLibraryKey::LV1_FLADE_SHADE), 97);
  for (const EnemyLibraryKey* key : EnemyLibraryKey::values()) {
    const EnemyPerson* e = enemies.get(*key);
    ASSERT_NE(e, nullptr) << key->name();
    EXPECT_EQ(e->key, key);
  }
}

// Both sides of the threshold are tried: 0 is the last level that walks the tutorial and 1 the
// first that fights by itself. TUTORIAL_NAVY, with -1, falls on the tutorial side, the shades,
// with 30, on the other.
TEST_F(EnemyRows, CpuLevelBelowOneTakesTheTutorialWalk) {
  struct Case {
    int cpu;
    const input::FightControllerType* kind;
  };
  for (const Case& c : {Case{-1, &input::FightControllerType::TUTORIAL}, Case{0, &input::FightControllerType::TUTORIAL},
                        Case{1, &input::FightControllerType::AUTO}, Case{50, &input::FightControllerType::AUTO}})
    EXPECT_EQ(&enemies::EnemyPersons::toControllerType(c.cpu), c.kind) << c.cpu;
}

// Both overloads get far more experience than a level should need and must report no level gained.
// The star is used before the growth is read, so the values checked below, level 10, no experience
// and star rank 1, are those after all three attempts.
TEST_F(EnemyRows, AnEnemyNeverGrowsNorBelongsToAUser) {
  EnemyPerson& boss = enemy(EnemyLibraryKey::AIR_10);
  EXPECT_EQ(boss.expGetAndLevelUp(services(), 1.0e9, nullptr), 0);
  EXPECT_EQ(boss.expGetAndLevelUp(1.0e9, nullptr), 0);
  boss.usePowerUpStar();
  EXPECT_EQ(boss.growth().level, 10);
  EXPECT_EQ(boss.growth().exp, 0.0);
  EXPECT_EQ(boss.starRank, 1);
  EXPECT_EQ(boss.getUser(), nullptr);
  EXPECT_TRUE(boss.isEnemyPerson());
  // No user and no owned character answers for it; its person views do, for the fight's action
  // map to read its set skills.
  EXPECT_EQ(boss.asClassOf(typeid(player::User)).as<player::User>(), nullptr);
  EXPECT_EQ(boss.asClassOf(typeid(player::AllyPerson)).as<player::AllyPerson>(), nullptr);
  // The person view must be the boss itself, not a copy or a wrapper, so what the action map reads
  // through it are this enemy's own skills.
  EXPECT_EQ(boss.asClassOf(typeid(actions::UserPersonIF)).as<actions::UserPersonIF>(), &boss);
  // What a boss's extra drops read.
  EXPECT_EQ(boss.bossDropLevel(), 10);
  EXPECT_EQ(boss.bossDropStarRank(), 1);
  // The drop rules get the key of the person behind the enemy, AIR, and not the enemy's own key
  // AIR_10.
  EXPECT_EQ(boss.bossDropPersonKey(), &player::PersonLibraryKey::AIR);
  // One skill that is set and one that is not, so an answer that ignored the skill asked for would
  // fail one of the two.
  EXPECT_TRUE(boss.bossDropHasSetSkill(actions::SkillLibraryKey::ICE_BREAK_PUNCH));
  EXPECT_FALSE(boss.bossDropHasSetSkill(actions::SkillLibraryKey::HADOHKEN));
}

// Uses the inherited library, which this fixture gives no drop tables. Null here differs from
// TUTORIAL_NAVY's NO_ITEM above, which is a real pack with a key of its own.
TEST_F(EnemyRows, WithoutDropTablesAnEnemyDropsNothing) {
  EXPECT_EQ(enemy(EnemyLibraryKey::AIR_10).ggetDownDropItemPack(), nullptr);
  EXPECT_EQ(enemy(EnemyLibraryKey::AIR_10).ggetDeadDropItemPack(), nullptr);
}

}  // namespace
