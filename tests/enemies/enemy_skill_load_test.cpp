// What skillLoad leaves on the enemies: the designers' own blocks entry by entry and in order
// (read back in outputSkillBadge's lines, the form the generator prints the frozen table in),
// a second run that changes nothing, the order of application, no learnt skill, and the
// enemies that share a block.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/aliases/fighter_action_alias.h"
#include "actions/skills/badge.h"
#include "actions/skills/skill_library_key.h"
#include "actions/skills/skill.h"
#include "core/exceptions.h"
#include "enemies/enemy_skill_badge_table.h"
#include "enemy_fixture.h"
#include "fight/base/action_type.h"
#include "fight/catalog/badge_library_key.h"

namespace {

using enemies::EnemyLibraryKey;
using Lines = std::vector<std::string>;

// A block in outputSkillBadge's lines; each setting "SLOT SKILL".
Lines block(std::string_view key, std::vector<std::string> plane, std::vector<std::string> special,
            std::vector<std::string> badges) {
  // A string_view cannot be joined to string literals with +, so the key is copied into a string
  // first.
  const std::string k(key);
  // The map line, the two actionType lines and the bmap line are written even when a list is
  // empty, so the shortest block has four lines.
  Lines out{"map = ZORQ.enemyLibrary[Key." + k + "].skillBox.setSkillMap;", "actionType = PLANE;"};
  // Shared by both action types; the caller pushes the actionType line that the settings belong
  // under.
  auto settings = [&out](const std::vector<std::string>& list) {
    for (const std::string& s : list) {
      // Splits at the first space: "DASH_A THUNDER_RAPIER" becomes "map.regist(ZORQ, actionType,
      // DASH_A, THUNDER_RAPIER);". An entry without a space would put its whole text in both
      // places, as npos + 1 wraps to 0.
      const auto space = s.find(' ');
      out.push_back("map.regist(ZORQ, actionType, " + s.substr(0, space) + ", " + s.substr(space + 1) + ");");
    }
  };
  settings(plane);
  out.push_back("actionType = SPECIAL;");
  settings(special);
  out.push_back("bmap = ZORQ.enemyLibrary[Key." + k + "].badgeBox.setBadges;");
  for (const std::string& b : badges) out.push_back("bmap.regist(ZORQ, " + b + ");");
  return out;
}

// Expected of both AIR_100 and STRONG_AIR_LV_5, which share a block. The sequence is part of the
// expectation, so do not sort it by slot.
const std::vector<std::string> kAir100Plane = {
    "JUMP_A FLAME_SWORD", "JUMP_B DIVING_KICK",   "FINISH_A FLAME_SWORD", "DASH_B TURNING_KICK",
    "DJ_A FLAME_SWORD",   "DASH_A WATER_PUNCH_RUSH", "FINISH_B TURNING_KICK", "DJ_B DIVING_KICK",
    "A WATER_PUNCH_RUSH", "LAND_A SPLASH_SPIN",   "B KICK_RUSH",          "LAND_B BLAST_KICK"};
const std::vector<std::string> kAir100Special = {
    "LAND_B BLAZING_INFERNO", "LAND_A CRYSTAL_FREEZE",   "JUMP_A FIRE_BALL",       "DJ_A CRYSTAL_FREEZE",
    "FINISH_B BLAZING_INFERNO", "DJ_B BLAZING_INFERNO", "DASH_A FIRE_BALL",       "FINISH_A CRYSTAL_FREEZE",
    "B FREEZE_BARRIER",       "DASH_B WATER_BALL",       "A VOLTAGE_EXPROSION",    "JUMP_B WATER_BALL"};
// Expected of both WYNTHIA_20 and LV8_WYNTHIA_SHADE.
const std::vector<std::string> kWynthia20Plane = {"FINISH_A HARD_BRANCH", "DJ_A POWER_WHIP",   "LAND_A LAND_WHIP",
                                                  "A MACH_SLAPPING",      "LAND_B FLYING_SPIN", "DASH_A MACH_SLAPPING"};
const std::vector<std::string> kWynthia20Special = {"B DOPING",         "FINISH_B TORNADO_TRAP", "DASH_B TORNADO_TRAP",
                                                    "DASH_A TEMPTATION_THROW", "A PHOTOSYNTHESIS", "FINISH_A GREEN_FLASH"};
const std::vector<std::string> kAllBadges = {"HP_UP",  "MP_UP",  "PP_UP",     "KP_UP",     "EP_UP",
                                             "DP_UP",  "EDP_UP", "SP_UP",     "ALL_UP",    "CARTWHEEL",
                                             "AIR_SCREW", "STAY_WING", "JUMP_SKILL_MIRROR"};

// Needs no set-up of its own: the inherited libraries already hold the settings when a test
// starts, and the inherited lines() reads one enemy back in the form that block() writes.
class SkillLoad : public enemies_test::EnemyData {};

TEST_F(SkillLoad, HoldsTheDesignersBlocksEntryByEntryInOrder) {
  struct Case {
    const EnemyLibraryKey* key;
    Lines want;
  };
  // Order matters as much as content. STRONG_AIR_LV_13 has the same twelve PLANE settings as
  // AIR_100 in another sequence, so a comparison that ignored order could not tell those two
  // apart.
  const Case cases[] = {
      {&EnemyLibraryKey::TUTORIAL_NAVY,
       block("TUTORIAL_NAVY",
             {"DASH_A THUNDER_RAPIER", "FINISH_A POWER_BINTA", "DJ_B WATER_SLIDER", "A WATER_PUNCH_RUSH",
              "LAND_A DENJIYUDO_SPIN"},
             {"DASH_A SHOOTING_STAR", "DASH_B WATER_BALL", "FINISH_B LIGHTNING_BALL", "A ENERGY_CHARGE"}, {})},
      {&EnemyLibraryKey::AIR_10,
       block("AIR_10",
             {"DASH_B KICK_RUSH", "FINISH_A ICE_BREAK_PUNCH", "FINISH_B TURNING_KICK", "DASH_A PUNCH_RUSH",
              "DJ_B DIVING_KICK", "A WATER_PUNCH_RUSH", "B KICK_RUSH", "LAND_A SPLASH_SPIN", "LAND_B BLAST_KICK"},
             {"FINISH_B WATER_BALL", "A VOLTAGE_EXPROSION", "FINISH_A FLAME_SWORD"}, {})},
      {&EnemyLibraryKey::AIR_100, block("AIR_100", kAir100Plane, kAir100Special, {"CARTWHEEL", "AIR_SCREW"})},
      {&EnemyLibraryKey::STRONG_AIR_LV_5,
       block("STRONG_AIR_LV_5", kAir100Plane, kAir100Special, {"CARTWHEEL", "AIR_SCREW"})},
      {&EnemyLibraryKey::STRONG_AIR_LV_13,
       block("STRONG_AIR_LV_13",
             {"A WATER_PUNCH_RUSH", "DASH_A WATER_PUNCH_RUSH", "JUMP_A FLAME_SWORD", "DJ_A FLAME_SWORD",
              "LAND_A SPLASH_SPIN", "FINISH_A FLAME_SWORD", "B KICK_RUSH", "DASH_B TURNING_KICK",
              "JUMP_B DIVING_KICK", "DJ_B DIVING_KICK", "LAND_B BLAST_KICK", "FINISH_B TURNING_KICK"},
             {"A VOLTAGE_EXPROSION", "DASH_A FIRE_BALL", "JUMP_A CRYSTAL_FREEZE", "DJ_A CRYSTAL_FREEZE",
              "LAND_A CRYSTAL_FREEZE", "FINISH_A CRYSTAL_FREEZE", "B FREEZE_BARRIER", "DASH_B WATER_BALL",
              "JUMP_B BLAZING_INFERNO", "DJ_B BLAZING_INFERNO", "LAND_B BLAZING_INFERNO", "FINISH_B BLAZING_INFERNO"},
             kAllBadges)},
      {&EnemyLibraryKey::WYNTHIA_20, block("WYNTHIA_20", kWynthia20Plane, kWynthia20Special, {"AIR_SCREW"})},
      {&EnemyLibraryKey::LV8_WYNTHIA_SHADE,
       block("LV8_WYNTHIA_SHADE", kWynthia20Plane, kWynthia20Special, {"AIR_SCREW"})},
      {&EnemyLibraryKey::LV1_AIR_SHADE,
       block("LV1_AIR_SHADE",
             {"FINISH_A ICE_BREAK_PUNCH", "DASH_A PUNCH_RUSH", "DJ_B DIVING_KICK", "A WATER_PUNCH_RUSH",
              "B KICK_RUSH", "LAND_A SPLASH_SPIN", "LAND_B BLAST_KICK"},
             {"A VOLTAGE_EXPROSION"}, {})},
      {&EnemyLibraryKey::LV9_AIR_SHADE,
       block("LV9_AIR_SHADE",
             {"JUMP_A PUNCH_RUSH", "DASH_A FLAME_SWORD", "DASH_B KICK_RUSH", "FINISH_B TURNING_KICK",
              "FINISH_A ICE_BREAK_PUNCH", "DJ_B DIVING_KICK", "A WATER_PUNCH_RUSH", "B KICK_RUSH",
              "LAND_A SPLASH_SPIN", "LAND_B BLAST_KICK"},
             {"B FREEZE_BARRIER", "FINISH_A FIRE_BALL", "FINISH_B WATER_BALL", "A VOLTAGE_EXPROSION"}, {})},
      {&EnemyLibraryKey::LV9_LAINA_SHADE,
       block("LV9_LAINA_SHADE",
             {"DASH_A THUNDER_RAPIER", "DASH_B KICK_RUSH", "DJ_B MOTOR_SENPUKYAKU", "FINISH_A JIGOKU_TSUKI",
              "A DARK_MACH_SLAPPING", "DJ_A GLIDE_PRESS", "B KICK_RUSH", "LAND_A DENJIYUDO_SPIN"},
             {"DASH_B LIGHTNING_BALL", "B DOPING", "DJ_A GLIDE_PRESS", "FINISH_A TEMPTATION_THROW",
              "DASH_A DEAD_BOMB", "A ULTRA_HIGHSPEED"},
             {"AIR_SCREW"})},
  };
  for (const Case& c : cases) EXPECT_EQ(lines(*c.key), c.want) << c.key->name();
}

TEST_F(SkillLoad, ASecondRunChangesNoEnemy) {
  // Filled in the order of values(), so index i below refers to the same enemy in both lists.
  std::vector<Lines> before;
  for (const EnemyLibraryKey* key : EnemyLibraryKey::values()) before.push_back(lines(*key));
  // The settings were applied once while the fixture loaded. A run that appended instead of
  // replacing would lengthen the lists and show up below.
  enemies.skillLoad();
  for (std::size_t i = 0; i < before.size(); ++i)
    EXPECT_EQ(lines(*EnemyLibraryKey::values()[i]), before[i]) << EnemyLibraryKey::values()[i]->name();
}

TEST_F(SkillLoad, AppliesBlockByBlockInKeyOrderEndingWithTheLastShadesBadge) {
  const auto table = enemies::enemySkillBadgeTable();
  ASSERT_FALSE(table.empty());
  // A block begins wherever the enemy differs from the one in the row before; null stands for "no
  // row yet".
  const EnemyLibraryKey* previous = nullptr;
  std::size_t blocks = 0;
  for (const auto& s : table) {
    if (s.enemy != previous) {
      ++blocks;
      if (previous) {
        // Strictly less: if an enemy's rows were split by another's, its second part would come
        // after a higher ordinal and fail here.
        EXPECT_LT(previous->ordinal(), s.enemy->ordinal()) << s.enemy->name();
      }
      previous = s.enemy;
    }
  }
  // With the ordinals strictly rising, an equal count means that each key has exactly one block.
  EXPECT_EQ(blocks, EnemyLibraryKey::values().size());
  EXPECT_EQ(table.back().enemy, &EnemyLibraryKey::LV9_LAINA_SHADE);
  EXPECT_EQ(table.back().badge, &fight::BadgeLibraryKey::AIR_SCREW);
  EXPECT_EQ(table.front().enemy, &EnemyLibraryKey::TUTORIAL_NAVY);
  // Within an enemy, its set slots keep the order the table gave them (a slot map keeps its
  // first-set order), PLANE before SPECIAL before badges as the lines above show.
  const Lines navy = lines(EnemyLibraryKey::TUTORIAL_NAVY);
  EXPECT_EQ(navy[2], "map.regist(ZORQ, actionType, DASH_A, THUNDER_RAPIER);");
  EXPECT_EQ(navy[7], "actionType = SPECIAL;");
}

TEST_F(SkillLoad, AFreshEnemyFillsOnlyFromTheTableAndLearnsNothing) {
  for (const EnemyLibraryKey* key : EnemyLibraryKey::values()) {
    const enemies::EnemyPerson& e = enemy(*key);
    // Loading fills the set skills and leaves the learnt ones alone, even for a skill that is set.
    EXPECT_TRUE(e.skillBox().learnedSkills.empty()) << key->name();
    EXPECT_FALSE(e.skillBox().setSkillMap.map.get(&fight::ActionType::PLANE).empty()) << key->name();
    EXPECT_FALSE(e.skillBox().setSkillMap.map.get(&fight::ActionType::SPECIAL).empty()) << key->name();
  }
  // Without the skill and badge tables nothing is set at all.
  enemies::EnemyLibrary bare{&persons, nullptr, nullptr, nullptr};
  // The enemies themselves are still created, just without settings.
  bare.loadNow();
  const enemies::EnemyPerson* navy = bare.get(EnemyLibraryKey::TUTORIAL_NAVY);
  // Shows that the enemy exists, so the empty maps below mean "nothing set" and not "nothing
  // loaded".
  ASSERT_NE(navy, nullptr);
  EXPECT_TRUE(navy->skillBox().setSkillMap.map.get(&fight::ActionType::PLANE).empty());
  EXPECT_TRUE(navy->badgeBox().setBadges.list.empty());
}

TEST_F(SkillLoad, EnemiesOfOnePersonLevelAndStarRankHoldEqualBlocks) {
  // The settings alone: the two lines that name the enemy are left out.
  auto settings = [this](const std::string& key) {
    Lines out;
    // Drops the lines that differ by enemy name alone. "bmap = " does not begin with "map = ",
    // hence the second test; the regist lines stay.
    for (const std::string& line : lines(*EnemyLibraryKey::valueOf(key)))
      if (line.rfind("map = ", 0) != 0 && line.rfind("bmap = ", 0) != 0) out.push_back(line);
    return out;
  };
  // Both pairs join a boss of level 20 to the LV8 shade of the same person.
  std::vector<std::pair<std::string, std::string>> pairs{{"WYNTHIA_20", "LV8_WYNTHIA_SHADE"},
                                                         {"RIONA_20", "LV8_RIONA_SHADE"}};
  // Adds twelve pairs such as AIR_100 with STRONG_AIR_LV_5, which makes fourteen in all.
  for (const char* p : {"FLADE", "FLARE", "AIR", "ARIA", "RIONA", "WYNTHIA", "EARTH", "NAVY", "LIGHTPEL", "LILY",
                        "LAIN", "LAINA"})
    pairs.emplace_back(std::string(p) + "_100", "STRONG_" + std::string(p) + "_LV_5");
  for (const auto& [a, b] : pairs) {
    const Lines first = settings(a);
    // The two actionType lines survive the filter even in an empty block, so more than two lines
    // proves at least one setting. Otherwise two empty blocks would pass as equal.
    EXPECT_GT(first.size(), 2u) << a;
    EXPECT_EQ(first, settings(b)) << a << " and " << b;
  }
  // A neighbour of another star rank does not share it.
  EXPECT_NE(settings("STRONG_AIR_LV_5"), settings("STRONG_AIR_LV_7"));
}

TEST_F(SkillLoad, ASettingTheSkillCannotTakeStopsTheRunThere) {
  // Set by hand, as the table's operation does: a slot outside the skill's branches is refused
  // with the skill's name and the slot, and the enemy keeps what it had.
  enemies::EnemyPerson& navy = enemy(EnemyLibraryKey::TUTORIAL_NAVY);
  const Lines before = lines(EnemyLibraryKey::TUTORIAL_NAVY);
  // Caught by hand rather than with EXPECT_THROW, because the text of the message is checked too.
  try {
    navy.skillBox().setSkillMap.regist(skills, &fight::ActionType::PLANE, &actions::FighterActionAlias::JUMP_B,
                                       &actions::SkillLibraryKey::PUNCH_RUSH);
    // FAIL records the failure and returns from the test, so it does not end up in the catch
    // below.
    FAIL() << "a slot outside the branches was taken";
  } catch (const std::exception& e) {
    // Looks for the fixed part of the message, which says that the setting cannot be made.
    EXPECT_NE(std::string(e.what()).find(" に Set することはできません"), std::string::npos) << e.what();
  }
  // The refusal must come before any change: a slot added and then rejected would appear as an
  // extra line.
  EXPECT_EQ(lines(EnemyLibraryKey::TUTORIAL_NAVY), before);
}

}  // namespace
