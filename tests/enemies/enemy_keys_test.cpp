// The enemies' keys as courses name them: counts, order and the names that saves and tables use.
#include <gtest/gtest.h>

#include "enemies/boss_pack_library_key.h"
#include "enemies/enemy_library_key.h"
#include "enemies/enemy_pack_library_key.h"

namespace {

using enemies::BossPackLibraryKey;
using enemies::EnemyLibraryKey;
using enemies::EnemyPackLibraryKey;
using enemies::EnemyPackLibraryKeys;

// Keys are compared by address, so a key must be the one static object, not an equal copy. The
// size is asserted first because the indexes below would read past the end of a shorter list.
// Positions 37 and 97 pin where the strong bosses and the shades start.
TEST(EnemyKeys, ListTheEnemiesInTheirDeclaredOrder) {
  const auto& keys = EnemyLibraryKey::values();
  ASSERT_EQ(keys.size(), 205u);
  EXPECT_EQ(keys.front(), &EnemyLibraryKey::TUTORIAL_NAVY);
  EXPECT_EQ(keys[13], &EnemyLibraryKey::FLADE_70);  // FLADE_70 before FLARE_70
  EXPECT_EQ(keys[25], &EnemyLibraryKey::FLADE_100);
  EXPECT_EQ(keys[37], &EnemyLibraryKey::STRONG_FLADE_LV_5);
  EXPECT_EQ(keys[97], &EnemyLibraryKey::LV1_FLADE_SHADE);
  EXPECT_EQ(keys.back(), &EnemyLibraryKey::LV9_LAINA_SHADE);
}

TEST(EnemyPackKeys, AreNumberedZeroToThirtyThreeAndNamed) {
  EXPECT_EQ(static_cast<int>(EnemyPackLibraryKey::ZAKO_A12), 0);
  EXPECT_EQ(static_cast<int>(EnemyPackLibraryKey::ZAKO_C9D3), 9);
  EXPECT_EQ(static_cast<int>(EnemyPackLibraryKey::ZAKO_I12), 32);
  EXPECT_EQ(static_cast<int>(EnemyPackLibraryKey::CHALLENGE_MODE_ZAKO), 33);
  EXPECT_EQ(EnemyPackLibraryKeys::nameOf(EnemyPackLibraryKey::ZAKO_H6I6), "ZAKO_H6I6");
  // 34 is one past the last key, CHALLENGE_MODE_ZAKO at 33: a number outside the enum must give an
  // empty name.
  EXPECT_EQ(EnemyPackLibraryKeys::nameOf(static_cast<EnemyPackLibraryKey>(34)), "");
  EXPECT_EQ(EnemyPackLibraryKeys::valueOf("ZAKO_B3C9"), EnemyPackLibraryKey::ZAKO_B3C9);
  // Lookup by name is case-sensitive, and an unknown name gives an empty result, not the key
  // numbered 0.
  EXPECT_FALSE(EnemyPackLibraryKeys::valueOf("zako_b3c9"));
}

TEST(BossPackKeys, ListTheBossPacksInTheirLoadOrder) {
  const auto& keys = BossPackLibraryKey::values();
  ASSERT_EQ(keys.size(), 145u);
  EXPECT_EQ(keys.front(), &BossPackLibraryKey::P1_TUTORIAL_NAVY);
  // Positions 54 and 55 pin both sides of the seam where the strong packs begin. The strong pairs
  // start at 115, which leaves 145 - 115 = 30 places to the end.
  EXPECT_EQ(keys[54], &BossPackLibraryKey::P2_LAIN_100_LAINA_100);
  EXPECT_EQ(keys[55], &BossPackLibraryKey::P1_STRONG_FLADE_LV_5);
  EXPECT_EQ(keys[115], &BossPackLibraryKey::P2_STRONG_FLADE_LV5_FLARE_LV5);
  EXPECT_EQ(keys.back(), &BossPackLibraryKey::P2_STRONG_LAIN_LV13_LAINA_LV13);
  // Pairs of strong bosses carry no underscore before their level, single ones do.
  EXPECT_NE(BossPackLibraryKey::valueOf("P2_STRONG_NAVY_LV7_EARTH_LV7"), nullptr);
  EXPECT_EQ(BossPackLibraryKey::valueOf("P2_STRONG_NAVY_LV_7_EARTH_LV_7"), nullptr);
  EXPECT_NE(BossPackLibraryKey::valueOf("P1_STRONG_NAVY_LV_7"), nullptr);
}

}  // namespace
