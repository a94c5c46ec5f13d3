// The tutorial demo's one-fighter side: a fresh level-100 copy with its person's demo set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/aliases/fighter_action_alias.h"
#include "actions/skills/badge.h"
#include "actions/skills/skill.h"
#include "fight/base/action_type.h"
#include "fight/base/team_type.h"
#include "player/record/tutorial_demo_ups_unit.h"
#include "player_fixture.h"

namespace {

using player::TutorialDemoUpsUnit;
using player_test::PlayerData;
using K = player::PersonLibraryKey;

// The slots of one map in the order they entered it, as "ALIAS=SKILL".
std::vector<std::string> slotsInOrder(player::AllyPerson& ups, const fight::ActionType& type) {
  // Walks the inner map in its own order without sorting, so the expected lists below fix the
  // order of entry as well as the pairs.
  std::vector<std::string> out;
  for (const auto& [alias, skill] : ups.skillBox().setSkillMap.map[&type])
    out.push_back(std::string(alias->nname()) + "=" + std::string(skill->key->name()));
  return out;
}

TEST_F(PlayerData, TheDemoCopyIsAFreshLevel100CopyThatTheUserDoesNotOwn) {
  player::User& me = playerAfterTutorial();
  player::AllyPerson& mine = own(me, K::FLADE);
  // The owned character gets 100 exp so that it cannot be mistaken for the copy. Level and exp are
  // separate fields, and the level has to be worked out from the exp by hand.
  mine.growth().exp = 100;
  mine.growth().level = mine.growth().levelOfExp(100);

  // The unit makes its own character from the person's key: 30000 exp and level 100, with nothing
  // taken from the owned one, which still has its 100 exp afterwards.
  TutorialDemoUpsUnit unit(services(), K::FLADE);
  ASSERT_NE(unit.ups, nullptr);
  EXPECT_NE(unit.ups.get(), &mine);
  EXPECT_EQ(unit.ups->growth().exp, 30000.0);
  EXPECT_EQ(unit.ups->growth().level, 100);
  EXPECT_EQ(mine.growth().exp, 100.0);
  // The character box still answers with the user's own character, so building the unit has not
  // registered the copy there.
  EXPECT_EQ(me.characterBox.get(K::FLADE), &mine);
  EXPECT_EQ(unit.tagNum(), 1);
  EXPECT_EQ(&unit.teamType(), &fight::TeamType::TUTORIAL_DEMO_PLAYER);
  // The same list on every read, holding the copy alone.
  EXPECT_EQ(&unit.providerList(), &unit.providerList());
  ASSERT_EQ(unit.providers().size(), 1u);
  EXPECT_EQ(unit.providers()[0], unit.ups.get());
}

TEST_F(PlayerData, TheDemoSetsEnterTheirMapsInTheTablesOrder) {
  // Called for its effect: it makes the record the current user that the services hand out. The
  // returned reference is not needed.
  playerAfterTutorial();
  TutorialDemoUpsUnit flade(services(), K::FLADE);
  // The order of these entries is part of what is tested, so rearranging the demo table breaks the
  // test even if every slot keeps its skill.
  EXPECT_EQ(slotsInOrder(*flade.ups, fight::ActionType::PLANE),
            (std::vector<std::string>{"JUMP_B=MOONSAULT_KICK", "JUMP_A=DARK_SWORD", "DJ_B=MOONSAULT_KICK",
                                      "FINISH_A=FLAME_SWORD", "DJ_A=DARK_SWORD", "DASH_B=FIRE_KICK_RUSH",
                                      "DASH_A=FLAME_SWORD", "FINISH_B=TURNING_KICK", "LAND_B=MOONSAULT_KICK",
                                      "B=FIRE_KICK_RUSH", "A=PUNCH_RUSH", "LAND_A=FLYING_SPIN"}));
  TutorialDemoUpsUnit navy(services(), K::NAVY);
  // Eleven entries and not twelve, because this person's set leaves LAND_B unfilled.
  EXPECT_EQ(slotsInOrder(*navy.ups, fight::ActionType::SPECIAL),
            (std::vector<std::string>{"JUMP_A=CRYSTAL_FREEZE", "LAND_A=CRYSTAL_FREEZE", "JUMP_B=WATER_BALL",
                                      "DJ_A=CRYSTAL_FREEZE", "FINISH_A=THUNDERBOLT", "DJ_B=LIGHTNING_BALL",
                                      "DASH_A=THUNDERBOLT", "B=ENERGY_CHARGE", "DASH_B=WATER_BALL",
                                      "FINISH_B=LIGHTNING_BALL", "A=ENERGY_CHARGE"}));
}

TEST_F(PlayerData, DemoSetsFillTwelveSlotsExceptLandBOfThreePersons) {
  playerAfterTutorial();
  const struct {
    const K* person;
    // A count of 11 stands for every slot but LAND_B. EARTH and LILY have no demo set, yet a unit
    // is still built for them, with empty skill maps.
    int slots;
  } cases[] = {{&K::FLADE, 12},   {&K::FLARE, 12}, {&K::AIR, 12},  {&K::ARIA, 11}, {&K::RIONA, 11},
               {&K::WYNTHIA, 12}, {&K::NAVY, 11},  {&K::EARTH, 0}, {&K::LILY, 0}};
  for (const auto& c : cases) {
    TutorialDemoUpsUnit unit(services(), *c.person);
    ASSERT_NE(unit.ups, nullptr) << c.person->name();
    // Both maps are held to the same count, so a person's plane and special sets must be filled to
    // the same extent.
    for (const fight::ActionType* type : {&fight::ActionType::PLANE, &fight::ActionType::SPECIAL}) {
      EXPECT_EQ(static_cast<int>(slotsInOrder(*unit.ups, *type).size()), c.slots) << c.person->name();
      const bool landB =
          unit.ups->skillBox().setSkillMap.currentSkill(type, &actions::FighterActionAlias::LAND_B);
      // LAND_B is filled exactly when all twelve slots are. This ties the count to the slot: with
      // 11, the missing one must be LAND_B and no other, and with 0 it is empty like the rest.
      EXPECT_EQ(landB, c.slots == 12) << c.person->name();
    }
    // Every demo copy wears the seven badges, in their order, even without a skill set.
    std::vector<std::string> badges;
    for (const actions::Badge* b : unit.ups->badgeBox().setBadges.list)
      badges.push_back(std::string(b->key().name()));
    EXPECT_EQ(badges, (std::vector<std::string>{"HP_UP", "PP_UP", "KP_UP", "EP_UP", "SP_UP", "AIR_SCREW",
                                                "CARTWHEEL"}))
        << c.person->name();
    // The level does not depend on a demo set either, so the persons with no skills set are also
    // at 100.
    EXPECT_EQ(unit.ups->growth().level, 100);
  }
}

}  // namespace
