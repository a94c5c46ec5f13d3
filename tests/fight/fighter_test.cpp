// The fighter: its general action map (boy variants, the air action by badges, the jump-skill
// mirror), the key state its controller kind makes, and where it stands.
#include <gtest/gtest.h>

#include "enemies/enemy_library_key.h"
#include "fight/catalog/badge_library_key.h"
#include "fight/movement/fighter_space_state.h"
#include "fighter_fixture.h"
#include "input/cpu_brain_controller.h"
#include "input/cpu_brain_controller_supplier.h"
#include "input/destination_controller.h"
#include "input/key_state.h"
#include "input/legacy_log.h"

namespace {

using namespace fightertest;
using player::PersonLibraryKey;

// The map a fighter gets here is the fixture's TMap, which logs every registration as "alias=key"
// and every merge. Comparing the whole log therefore checks the order of the calls as well as what
// was registered.
TEST(Fighter, TheGeneralActionMapRegistersEveryRowInOrderThenTheAirActionAgain) {
  FighterRig rig;
  Fighter& f = rig.add(rig.person(), rig.screen.player);
  const TMap& plane = rig.planeOf(f);
  std::vector<std::string> expected;
  for (const FighterInfo::GeneralRow& row : FighterInfo::generalRows()) {
    expected.push_back(std::string(row.alias) + "=" + std::string(row.key));
  }
  // The person's skills are merged after the general rows, and only then is the air action
  // registered again. A second registration of the same range replaces the first in the map, so
  // this later one decides what AIR and RUN_AIR play.
  expected.push_back("merge ARIA PLANE");
  expected.push_back("AIR=AIR");
  expected.push_back("RUN_AIR=AIR");
  EXPECT_EQ(plane.log, expected);
  EXPECT_EQ(FighterInfo::generalRows().size(), 37u);
  // SPECIAL holds only set skills.
  const auto& special = static_cast<const TMap&>(*f.fighterInfo()->mapOf(ActionType::SPECIAL));
  EXPECT_EQ(special.log, (std::vector<std::string>{"merge ARIA SPECIAL"}));
  // No general row covers LAND_A, so the lookup finds no candidate of range 0 and gives an empty
  // key. DEAD_AWAY shows that an alias and the action it plays can have different names.
  EXPECT_EQ(plane.generalKeyOf("LAND_A"), "");
  EXPECT_EQ(plane.generalKeyOf("DEAD_AWAY"), "BLOW_OFF");
  EXPECT_EQ(rig.aliasName(f), "INITIAL");
  EXPECT_EQ(rig.actionKey(f), "STAND");
}

// The map is built while the fighter is made, so the person chosen before add settles which
// variants are registered.
TEST(Fighter, ABoyStandsWalksRunsAndAirDashesWithTheBoyVariants) {
  FighterRig rig;
  // Flade is one of the boys.
  Fighter& f = rig.add(rig.person(PersonLibraryKey::FLADE), rig.screen.player);
  const TMap& plane = rig.planeOf(f);
  for (const FighterInfo::GeneralRow& row : FighterInfo::generalRows()) {
    SCOPED_TRACE(row.alias);
    // A row without a boy key falls back to its common key, so the loop covers both sorts of row.
    const std::string_view key = row.boyKey.empty() ? row.key : row.boyKey;
    // These two aliases are registered again after the rows, so the row's key need not be the one
    // that stays.
    if (row.alias == "AIR" || row.alias == "RUN_AIR") continue;
    EXPECT_EQ(plane.generalKeyOf(std::string(row.alias)), key);
  }
  // The loop takes its expectations from the same table the code reads. These literal keys also
  // fail if the table itself changes.
  EXPECT_EQ(plane.generalKeyOf("INITIAL"), "STAND_BOY");
  EXPECT_EQ(plane.generalKeyOf("AIR_DASH"), "AIR_DASH_WING_BOY");
  EXPECT_EQ(plane.generalKeyOf("AIR_DASH_STOP"), "AIR_DASH_STOP_WING");
}

TEST(Fighter, TheAirActionFollowsTheTwoBadges) {
  struct Case {
    bool screw, wing;
    const char* key;
  };
  for (const Case& c : {Case{false, false, "AIR"}, Case{true, false, "SCREW"},
                        Case{false, true, "HOVER_WING"}, Case{true, true, "SCREW_TO_HOVER_WING"}}) {
    SCOPED_TRACE(c.key);
    // Each case needs its own rig, and the badges must be worn before add, because the air action
    // is picked as the fighter's map is built.
    FighterRig rig;
    player::AllyPerson& p = rig.person();
    if (c.screw) rig.roster().wear(p, BadgeLibraryKey::AIR_SCREW);
    if (c.wing) rig.roster().wear(p, BadgeLibraryKey::STAY_WING);
    Fighter& f = rig.add(p, rig.screen.player);
    EXPECT_EQ(rig.planeOf(f).generalKeyOf("AIR"), c.key);
    EXPECT_EQ(rig.planeOf(f).generalKeyOf("RUN_AIR"), c.key);
  }
}

TEST(Fighter, TheJumpSkillMirrorBadgeMirrorsTheJumpAttacksInBothMaps) {
  FighterRig rig;
  player::AllyPerson& p = rig.person();
  rig.roster().wear(p, BadgeLibraryKey::JUMP_SKILL_MIRROR);
  Fighter& f = rig.add(p, rig.screen.player);
  // Takes the last two log lines, which also proves that mirroring comes after every registration
  // and merge. The log must hold at least two entries; the SPECIAL one has its merge and the two
  // mirrors.
  const auto tail = [](const std::vector<std::string>& log) {
    return std::vector<std::string>(log.end() - 2, log.end());
  };
  const std::vector<std::string> mirrors{"mirror JUMP_A DJ_A", "mirror JUMP_B DJ_B"};
  EXPECT_EQ(tail(rig.planeOf(f).log), mirrors);
  EXPECT_EQ(tail(static_cast<const TMap&>(*f.fighterInfo()->mapOf(ActionType::SPECIAL)).log), mirrors);

  FighterRig without;
  Fighter& g = without.add(without.person(), without.screen.player);
  // Searching with rfind from position 0 can match only at the start of the line, so this is a
  // starts-with check.
  for (const std::string& line : without.planeOf(g).log)
    EXPECT_EQ(line.rfind("mirror", 0), std::string::npos);
}

TEST(Fighter, AnActionTheBodysTableLacksIsLeftOut) {
  FighterRig rig;
  // Must be filled before add: the table answers null for these keys while the map is being built,
  // and an alias whose action is null is not registered.
  rig.services.missing = {"KAGAMI", "SCREW"};
  player::AllyPerson& p = rig.person();
  rig.roster().wear(p, BadgeLibraryKey::AIR_SCREW);
  Fighter& f = rig.add(p, rig.screen.player);
  EXPECT_EQ(rig.planeOf(f).generalKeyOf("KAGAMI"), "");
  // The badge's air action is missing: the general AIR stays.
  EXPECT_EQ(rig.planeOf(f).generalKeyOf("AIR"), "AIR");
  // The alias object itself still exists, since the fixture makes one for any name. What is absent
  // is a candidate for it.
  EXPECT_FALSE(f.hasAction(rig.services.aliasOf("KAGAMI")));
}

TEST(Fighter, SettingTheControllerKindMakesAFreshKeyStateSoAHeldKeyIsANewPush) {
  input::CpuBrainControllerSupplier cpu;
  input::DestinationControllerSupplier destination;
  input::LegacyLog log;
  // Declared before the rig, so these services outlive the screen and the fighters that point to
  // them.
  input::ControllerServices controllers;
  controllers.cpuBrainControllerSupplier = &cpu;
  controllers.destinationControllerSupplier = &destination;
  controllers.legacyCpuBrainLog = &log;
  FighterRig rig;
  rig.screen.services = &controllers;
  Fighter& f = rig.add(rig.screen.player);
  // add lays the test's own key state over the fighter. Passing null takes it off, so the reads
  // below come from the key state the fighter made for its controller.
  f.ssetInterceptedKeyState(nullptr);
  EXPECT_EQ(&f.fightControllerType(), &input::FightControllerType::AUTO);
  EXPECT_NE(
      dynamic_cast<input::CpuBrainController*>(static_cast<input::KeyState&>(*f.keyState).controller.get()),
      nullptr);
  // The tutorial walk heads for x 5600: from the fighter's spot it holds RIGHT.
  f.ssetFightControllerType(input::FightControllerType::TUTORIAL);
  // No step has run since the kind was set, so the new key state has seen no push: charge is 0 and
  // rest is at 9999.
  EXPECT_EQ(f.charge(KeyIndex::RIGHT), 0);
  EXPECT_EQ(f.rest(KeyIndex::RIGHT), 9999);
  rig.step(3);
  EXPECT_EQ(f.charge(KeyIndex::RIGHT), 3);
  // Setting the same kind again still replaces the key state. The count of 3 is lost, and since
  // the controller goes on holding RIGHT, the next step counts as frame 1 of a new push.
  f.ssetFightControllerType(input::FightControllerType::TUTORIAL);
  EXPECT_EQ(f.charge(KeyIndex::RIGHT), 0);
  rig.step();
  EXPECT_EQ(f.charge(KeyIndex::RIGHT), 1);
  EXPECT_EQ(&f.fightControllerType(), &input::FightControllerType::TUTORIAL);
}

TEST(Fighter, WithoutTheSystemsControllersAFighterHoldsNothingOfItsOwn) {
  FighterRig rig;
  Fighter& f = rig.add(rig.screen.player);
  EXPECT_EQ(f.keyState, nullptr);
  // With the laid-over keys gone as well, there is no key state at all. Reads must still answer as
  // for a key never pushed, charge 0 and rest 9999, instead of failing.
  f.ssetInterceptedKeyState(nullptr);
  rig.step(2);
  EXPECT_EQ(f.charge(KeyIndex::A), 0);
  EXPECT_EQ(f.rest(KeyIndex::A), 9999);
}

TEST(Fighter, StandsOnItsBodysDefaultHeight) {
  FighterRig rig;
  Fighter& f = rig.add(rig.screen.player);
  // Set directly and read back without a step, because the first step would place the fighter
  // elsewhere.
  f.spaceState->p = arithmetic::Dim3(100, 200, 30);
  using PK = body::PartsLibrary::Key;
  const body::BodySize& size = body::BodySize::ARIA_SIZE;
  // The height from the ground to the body's centre is the lower body plus both parts of one leg.
  // Only z is raised by it; x and y stay as set.
  const double adj = size.len(PK::LOWER) + size.len(PK::LEG1_L) + size.len(PK::LEG2_L);
  EXPECT_EQ(f.ggetLandFixedCoord(), arithmetic::Dim3(100, 200, 30 + adj));
  EXPECT_NE(dynamic_cast<FighterSpaceState*>(f.spaceState.get()), nullptr);
  // A fighter is its own host.
  EXPECT_FALSE(f.hasHost());
  EXPECT_EQ(f.initialHost(), &f);
}

TEST(Fighter, WalksUnderHeldKeysThroughItsActionsMove) {
  FighterRig rig;
  // The table hands out one shared object per key, so the move given here is the one the fighter
  // uses when its INITIAL alias plays STAND.
  TAction& stand = rig.services.action("STAND");
  stand.m = Move::move();
  stand.m->pressMove(1.5);
  Fighter& f = rig.add(rig.screen.player);
  rig.step();  // placed at its random spot
  // Read only after the first step; an earlier x would mix the random placement into the distance
  // walked.
  const double x0 = f.p().x();
  rig.services.hold(f, KeyIndex::RIGHT, true);
  rig.step(3);
  EXPECT_GT(f.p().x(), x0);
  EXPECT_FALSE(f.isLeft());
}

}  // namespace

namespace {

using namespace fightertest;

TEST(UserPerson, MakesItsFighterByItsSide) {
  // The player's character; a world-1 boss (CPU level 40); the tutorial's Navy, whose CPU level
  // is below 1.
  struct Case {
    // Null stands for the player's character, any other value for an enemy looked up in the
    // roster.
    const enemies::EnemyLibraryKey* enemy;
    const char* name;
    const input::FightControllerType* kind;
  };
  for (const Case& c :
       {Case{nullptr, "player", &input::FightControllerType::AUTO},
        Case{&enemies::EnemyLibraryKey::AIR_10, "enemy", &input::FightControllerType::AUTO},
        Case{&enemies::EnemyLibraryKey::TUTORIAL_NAVY, "enemy", &input::FightControllerType::TUTORIAL}}) {
    SCOPED_TRACE(c.name);
    FighterRig rig;
    // The two branches return different person classes, so both are cast to their common base to
    // give the conditional one type.
    player::UserPerson& p = c.enemy ? static_cast<player::UserPerson&>(rig.roster().enemy(*c.enemy))
                                    : static_cast<player::UserPerson&>(rig.person());
    // Made directly, not through add, so no team or test keys touch it. The local owner goes
    // before the rig, whose roster holds the person the fighter reads.
    const std::unique_ptr<Owner> owner = p.createOwner(rig.fight, TeamType::ZAKO);
    auto* f = dynamic_cast<Fighter*>(owner.get());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->name, c.name);
    EXPECT_EQ(&f->fightControllerType(), c.kind);
    EXPECT_EQ(rig.aliasName(*f), "INITIAL");
    EXPECT_EQ(f->userPerson(), &p);
    // The team type is the one passed in, even for the player's character, whose name above still
    // comes from the person.
    EXPECT_EQ(f->teamType, &TeamType::ZAKO);
  }
  // No enemy of the game stands at CPU level 0 or 1: the edge is the enemies' own rule.
  EXPECT_EQ(&enemies::EnemyPersons::toControllerType(0), &input::FightControllerType::TUTORIAL);
  EXPECT_EQ(&enemies::EnemyPersons::toControllerType(1), &input::FightControllerType::AUTO);
}

TEST(UserPerson, ItsFightersHpFollowsTheCharactersLevelPlusValuesAndWornBadges) {
  struct Case {
    const char* what;
    std::int32_t level;
    std::int32_t hpPlus;
    bool hpBadge;
  };
  // Builds a fresh rig per case and finishes every change to the character before the fighter is
  // made. The result is a plain number, so nothing refers to the rig once it is gone.
  const auto hpMaxOf = [](const Case& c) {
    FighterRig rig;
    player::AllyPerson& p = rig.person();
    rig.roster().growTo(p, c.level);
    fighttest::Roster::plus(p, Status::HP, c.hpPlus);
    if (c.hpBadge) rig.roster().wear(p, BadgeLibraryKey::HP_UP);
    return rig.add(p, rig.screen.player).hpMax();
  };
  const double fresh = hpMaxOf({"level 1", 1, 0, false});
  EXPECT_GT(fresh, 0);
  for (const Case& c : {Case{"level 20", 20, 0, false}, Case{"ten HP jewels", 1, 10, false},
                        Case{"the HP badge", 1, 0, true}}) {
    SCOPED_TRACE(c.what);
    // Only a rise over the level 1 value is asked for, so retuning the HP numbers does not break
    // this test.
    EXPECT_GT(hpMaxOf(c), fresh);
  }
}

TEST(UserPerson, MakingItsFighterBuildsWhatItsWornBadgesAdd) {
  FighterRig rig;
  // The enemy library writes an enemy's badges from its table without building their effect;
  // this one wears HP_UP among others.
  enemies::EnemyPerson& enemy = rig.roster().enemy(enemies::EnemyLibraryKey::STRONG_FLADE_LV_11);
  ASSERT_TRUE(enemy.hasBadge(BadgeLibraryKey::HP_UP));
  EXPECT_EQ(enemy.badgeEffect().statusUpMap.get(&Status::HP), 0);
  // add calls the person's createOwner, and that call builds the badge effect: the HP bonus goes
  // from 0 to at least 200 without anyone wearing a badge anew.
  rig.add(enemy, rig.screen.enemy, &TeamType::ZAKO);
  EXPECT_GE(enemy.badgeEffect().statusUpMap.get(&Status::HP), 200);
}

}  // namespace

namespace {

using namespace fightertest;

TEST(Fighter, AnswersForItsPersonItselfAndNothingElse) {
  FighterRig rig;
  player::AllyPerson& p = rig.person();
  rig.roster().wear(p, BadgeLibraryKey::EXP_BONUS);
  Fighter& f = rig.add(p, rig.screen.player);
  EXPECT_EQ(f.asClassOf(core::Class<UserPerson>{}), static_cast<UserPerson*>(&p));
  EXPECT_EQ(f.asClassOf(core::Class<Fighter>{}), &f);
  EXPECT_EQ(f.asClassOf(core::Class<Owner>{}), &f);
  // Any other class is the person's to answer: itself as a character, its record as the user.
  EXPECT_EQ(f.asClassOf(core::Class<player::AllyPerson>{}), &p);
  EXPECT_EQ(f.asClassOf(core::Class<player::User>{}), &rig.roster().record);
  // A class that neither the fighter nor its person can answer for gives null, so callers must
  // check the result.
  EXPECT_EQ(f.asClassOf(core::Class<enemies::EnemyPerson>{}), nullptr);
  EXPECT_TRUE(f.hasBadge(BadgeLibraryKey::EXP_BONUS));
  EXPECT_FALSE(f.hasBadge(BadgeLibraryKey::AIR_SCREW));
  // Without a motion the body box is a point at its land-fixed position.
  const CuboidArea box = f.area();
  // The table's actions return no motion, so the expected box is one of zero size moved to the
  // fighter's position.
  EXPECT_EQ(box,
            CuboidArea(CuboidArea(arithmetic::Dim3::ZERO, arithmetic::Dim3::ZERO), f.ggetLandFixedCoord()));
}

}  // namespace

namespace {

using namespace fightertest;

TEST(FighterActionState, TheMashCounterGainsAFramePlusHalfAFrameForEachKeyPushed) {
  FighterRig rig;
  Fighter& f = rig.add(rig.screen.player);
  rig.step();
  // Both keys are set between two steps, so they go down in the same frame and each adds its half:
  // that frame is worth 2, and the total is 1 + 2 + 1 = 4.
  rig.services.hold(f, KeyIndex::A, true);
  rig.services.hold(f, KeyIndex::UP, true);
  rig.step();  // A and UP go down
  rig.step();  // still held: no new push
  rig.step();
  // Advanced after each of the first three steps: 1, then 1 + 0.5 + 0.5, then 1.
  EXPECT_FLOAT_EQ(f.actionState->rebagachableFrame, 4.0f);
  // Starting another action begins the count again from zero, so mashing does not carry over
  // between actions.
  f.actReset(f, rig.services.aliasOf("STAND"));
  EXPECT_FLOAT_EQ(f.actionState->rebagachableFrame, 0.0f);
}

}  // namespace
