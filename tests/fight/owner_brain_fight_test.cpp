/*
 * Tests the link between computer-controlled keys and the fight they act in. controllerOf makes a
 * controller for an owner, a KeyState built on it presses keys as the rig steps, and the shared
 * OwnerBrainFight instance answers questions about teams, indexes and targets. The tests put the
 * services on the screen before calling controllerOf and keep them alive longer than the key
 * states, whose end takes a controller off the supplier's list.
 */
#include "fight/owner/owner_brain_fight.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fight_fixture.h"
#include "input/cpu_brain_controller_supplier.h"
#include "input/destination_controller.h"
#include "input/fight_controller_type.h"
#include "input/key_state.h"
#include "input/legacy_log.h"

namespace fighttest {
namespace {

using input::Controller;
using input::FightControllerType;

// The system object's suppliers and log, outliving the fight's owners.
struct Services {
  // The table stores the addresses of this object's own members, so a copy of it would still point
  // into the first one.
  Services() {
    services.cpuBrainControllerSupplier = &cpu;
    services.destinationControllerSupplier = &destination;
    services.legacyCpuBrainLog = &log;
  }
  input::CpuBrainControllerSupplier cpu;
  input::DestinationControllerSupplier destination;
  input::LegacyLog log;
  input::ControllerServices services;
};

TEST(OwnerBrainFightTest, ACpuFighterTargetsTheEnemyAndAttacksAsTheyMeet) {
  // Locals are destroyed in reverse order, so declaring this before the rig keeps the suppliers
  // alive while the rig's owners go.
  Services s;
  FightRig rig;
  rig.screen.services = &s.services;
  TestOwner& me = rig.add(rig.screen.player);
  TestOwner& mate = rig.add(rig.screen.player);
  TestOwner& foe = rig.add(rig.screen.enemy);
  // The mate stands 100 away and the foe 400, so aiming at the foe shows that a nearer ally is
  // passed over.
  me.at(1000, 2000);
  mate.at(1100, 2000);
  foe.at(1400, 2000);
  auto controller = OwnerBrainFight::controllerOf(FightControllerType::AUTO, me);
  auto* brain = dynamic_cast<input::CpuBrainController*>(controller.get());
  ASSERT_NE(brain, nullptr);
  me.keyState = std::make_unique<input::KeyState>(&me, controller);
  ASSERT_EQ(s.cpu.controllers().size(), 1u);

  rig.step(2);
  EXPECT_EQ(brain->aimFob, static_cast<const input::KeyOwner*>(&foe));
  EXPECT_GE(me.charge(input::KeyIndex::A), 1);

  const OwnerBrainFight& view = OwnerBrainFight::instance();
  EXPECT_EQ(view.fighterCount(me), 3u);
  EXPECT_FALSE(view.isOtherTeam(me, mate));
  EXPECT_TRUE(view.isOtherTeam(me, foe));
  EXPECT_EQ(view.services(me), &s.services);
  EXPECT_EQ(view.ownController(me), controller.get());
  EXPECT_EQ(view.ownController(foe), nullptr);  // scripted keys, no controller
  // A fighter outside the player team gets -1, so the result needs a check before it serves as an
  // index.
  EXPECT_EQ(view.indexAsPlayer(me), 0);
  EXPECT_EQ(view.indexAsPlayer(foe), -1);
  EXPECT_EQ(view.aliasName(me), "INITIAL");

  // Giving the fighter another key state lets the supplier forget the controller.
  me.keyState.reset();
  // The local variable still holds the controller, so it is the key state's end, not the
  // controller's own, that empties the list.
  EXPECT_TRUE(s.cpu.controllers().empty());
}

TEST(OwnerBrainFightTest, TheTutorialWalkReportsItsArrivalToTheEventManager) {
  Services s;
  FightRig rig;
  rig.screen.services = &s.services;
  TestOwner& me = rig.add(rig.screen.enemy);
  me.at(5600, 3800);
  me.keyState = std::make_unique<input::KeyState>(
      &me, OwnerBrainFight::controllerOf(FightControllerType::TUTORIAL, me));
  rig.step(2);
  ASSERT_NE(rig.screen.events, nullptr);
  // Two steps give two arrivals: the report is repeated on each step, not sent once.
  EXPECT_EQ(rig.screen.events->arrivals.size(), 2u);
  EXPECT_EQ(rig.screen.events->arrivals[0], &me);
}

// The keys a CPU fighter presses over 60 frames of a fight seeded with `seed`, from a log in
// which every count is 1 to 5.
std::vector<std::int32_t> cpuKeysOver60Frames(std::uint64_t seed) {
  Services s;
  {
    // The log is filled from its own fixed seed, so calls with different fight seeds still read
    // the same counts.
    plat::Random fill(5);
    std::string text;
    for (int b = 0; b < input::LegacyLog::SITUATION_COUNT; ++b) {
      for (int i = 0; i < input::LegacyLog::COUNT_FIELDS; ++i) text += std::to_string(fill.range(1, 6)) + ",";
      text += ",,,,,,,,";
    }
    s.log.loadText(text);
  }
  FightRig rig;
  rig.screen.services = &s.services;
  // Seeded before the fighters and the controller exist, so no draw of theirs can come from
  // another seed.
  rig.screen.rng.setSeed(seed);
  TestOwner& me = rig.add(rig.screen.player);
  TestOwner& foe = rig.add(rig.screen.enemy);
  me.at(1000, 2000);
  foe.at(3000, 2600);
  me.keyState =
      std::make_unique<input::KeyState>(&me, OwnerBrainFight::controllerOf(FightControllerType::AUTO, me));
  std::vector<std::int32_t> keys;
  for (int i = 0; i < 60; ++i) {
    rig.step();
    std::int32_t bits = 0;
    // Key number k sets bit k, so a frame with keys 0 and 2 down is recorded as 1 + 4 = 5.
    for (int k = 0; k < input::KEY_COUNT; ++k)
      bits |= (me.charge(static_cast<input::KeyIndex>(k)) > 0 ? 1 : 0) << k;
    keys.push_back(bits);
  }
  return keys;
}

TEST(OwnerBrainFightTest, TheBrainDrawsFromTheFightsSeededRandomSource) {
  const std::vector<std::int32_t> first = cpuKeysOver60Frames(42);
  EXPECT_EQ(cpuKeysOver60Frames(42), first);
  // One differing frame among the 60 is enough here; it shows that the seed really reaches the
  // brain.
  EXPECT_NE(cpuKeysOver60Frames(43), first);
}

TEST(OwnerBrainFightTest, TheFightsNearestTargetIsTheOneTheQuestionsOneAtATimeChoose) {
  // The fight answers from its own lists; the common answer asks each fighter in turn. Both
  // leave out allies and the fallen, weigh depth three times and keep the first of equals.
  const Alias fallen{"DEAD_DOWN"};
  struct Case {
    const char* what;
    std::vector<std::pair<double, double>> foes;  // (x, y), in the fight's order
    int down;                                     // the foe in DEAD_DOWN, or -1
    int chosen;                                   // the foe aimed at, or -1
  };
  // Distances are from (1000, 2000). In the depth row the first foe's 200 of depth counts as 600,
  // which alone exceeds the second foe's 500 along the stage, so index 1 wins. In the row of
  // equals both are 200 away and index 0 stays.
  const std::vector<Case> cases{
      {"the nearer along the stage", {{1600, 2000}, {1300, 2000}}, -1, 1},
      {"depth weighs three times", {{1300, 2200}, {1500, 2000}}, -1, 1},
      {"equally near: the first", {{1200, 2000}, {800, 2000}}, -1, 0},
      {"the fallen are left out", {{1100, 2000}, {1900, 2000}}, 0, 1},
      {"nobody standing", {{1100, 2000}}, 0, -1},
  };
  for (const Case& c : cases) {
    FightRig rig;
    TestOwner& me = rig.add(rig.screen.player);
    TestOwner& mate = rig.add(rig.screen.player);
    std::vector<TestOwner*> foes;
    for (std::size_t i = 0; i < c.foes.size(); ++i) foes.push_back(&rig.add(rig.screen.enemy));
    // The step comes before the placing, so both queries read exactly the places set below.
    rig.step();
    me.at(1000, 2000);
    // Only 10 away, the mate is nearer than each foe in the table and would be chosen if allies
    // counted.
    mate.at(1010, 2000);
    for (std::size_t i = 0; i < c.foes.size(); ++i) foes[i]->at(c.foes[i].first, c.foes[i].second);
    // The state keeps the alias's address, which is why the alias is declared outside the loop.
    if (c.down >= 0) foes[static_cast<std::size_t>(c.down)]->state().alias = &fallen;
    const OwnerBrainFight& view = OwnerBrainFight::instance();
    const input::KeyOwner* expected =
        c.chosen < 0 ? nullptr : static_cast<const input::KeyOwner*>(foes[static_cast<std::size_t>(c.chosen)]);
    EXPECT_EQ(view.nearestOtherTeamFighter(me), expected) << c.what;
    // The qualified name bypasses the override and runs the common answer, so both ways are held
    // to one expected result.
    EXPECT_EQ(view.input::CpuBrainFight::nearestOtherTeamFighter(me), expected) << c.what;
  }
}

}  // namespace
}  // namespace fighttest
