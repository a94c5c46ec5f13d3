// The rows' option flags, switchers, killers, droppers and action effects:
// which rows hold them, and what they do to a fighter playing them, frame by
// frame, in the small fighter fight.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../fight/fighter_fixture.h"
#include "actions/rows/fighter_action.h"
#include "actions/rows/fighter_action_registrations.h"
#include "actions/rows/fighter_action_rows.h"
#include "fight/owner/flag_manager.h"
#include "fight/movement/space_state.h"

namespace {

using actions::FighterActionArgs;
using fightertest::FighterRig;
using K = actions::FighterActionLibraryKey;

// The reference points into the shared row table, so the tests see the very pieces the actions use
// and must leave them unchanged.
const FighterActionArgs& row(const K& key) {
  return *actions::FighterActionRows::current().of(&key);
}

// The rows of the movement, wing, reaction, normal attack, guard, skill attack, rush and throw
// families: registrations 0 to 58, 62, 65 and 66.
std::vector<const K*> familyKeys() {
  std::vector<const K*> keys;
  const auto regs = actions::fighterActionRegistrations();
  // The numbers are places in registration order, not key ordinals. Places 0 to 58 give 59 keys,
  // and 62, 65 and 66 bring them to 62. Registering a row earlier in the list shifts these places
  // and changes which rows the tests cover.
  for (std::size_t i = 0; i < regs.size(); ++i)
    if (i <= 58 || i == 62 || i == 65 || i == 66) keys.push_back(regs[i].key);
  return keys;
}

// Each row is matched against the three sets below, and a row in none of them must have no pack at
// all, not an empty one. Only the family keys are walked, so a key listed in a set but outside the
// families would go unchecked.
TEST(RowFlags, EachRowHoldsItsOneFlagForTheWholeActionOrNone) {
  const std::set<const K*> muteki{&K::DEAD_DOWN, &K::REVERSE_SPIN};
  const std::set<const K*> wings{&K::HOVER_WING, &K::AIR_DASH_WING, &K::AIR_DASH_WING_BOY,
                                 &K::AIR_DASH_STOP_WING};
  const std::set<const K*> noLand{&K::PUNCH,
                                  &K::DASH_PUNCH,
                                  &K::JUMP_PUNCH,
                                  &K::KICK,
                                  &K::DASH_KICK,
                                  &K::JUMP_KICK,
                                  &K::FINISH_PUNCH,
                                  &K::FINISH_KICK,
                                  &K::BURNING_ARROW,
                                  &K::OVER_HEAD,
                                  &K::SACRED_RUSH,
                                  &K::DARK_RUSH,
                                  &K::BALLERINA_SPIN,
                                  &K::ABSORPTION,
                                  &K::CLAW,
                                  &K::MACH_PUNCH,
                                  &K::WATER_MACH_PUNCH,
                                  &K::MACH_KICK,
                                  &K::FIRE_MACH_KICK,
                                  &K::BREAK_SHOT,
                                  &K::FLOST_BITE,
                                  &K::THUNDER_BALL_THROW,
                                  &K::WATER_BALL_THROW,
                                  &K::BOMB_THROW,
                                  &K::LAND_BOMB_THROW,
                                  &K::SAKURA_LEAF_BLOW,
                                  &K::TORNADO_TRAP,
                                  &K::TEMPTATION_THROW,
                                  &K::SHOOTING_STAR,
                                  &K::CRYSTAL_SCALL,
                                  &K::LAND_CRYSTAL_SCALL};
  const auto keys = familyKeys();
  ASSERT_EQ(keys.size(), 62u);
  // A state with neither of its two parts is enough, because these flags must answer the same
  // whatever the fighter is doing. A flag whose condition read the fighter could not be asked this
  // way.
  const fight::FlagState asked(nullptr, nullptr);
  for (const K* key : keys) {
    // The first matching set wins, so a key must stand in one set only.
    const fight::FlagType* expected = muteki.count(key)   ? &fight::FlagType::MUTEKI
                                      : wings.count(key)  ? &fight::FlagType::WINGDRAW
                                      : noLand.count(key) ? &fight::FlagType::NO_LAND
                                                          : nullptr;
    const auto& pack = row(*key).optionPack;
    if (!expected) {
      EXPECT_EQ(pack, nullptr) << key->name();
      continue;
    }
    ASSERT_NE(pack, nullptr) << key->name();
    ASSERT_EQ(pack->flags.size(), 1u) << key->name();
    const fight::Flag& flag = *pack->flags[0];
    EXPECT_EQ(flag.type, expected) << key->name();
    // Applying at once and never dying is what makes the flag last for the whole action.
    EXPECT_TRUE(flag.applyWhen(asked)) << key->name();
    EXPECT_FALSE(flag.deadWhen(asked)) << key->name();
    EXPECT_EQ(flag.strArg, "") << key->name();
    // The limit stays below 1 for these flags, and the flagged rows played in the next test still
    // hold theirs on all twelve frames.
    EXPECT_LT(flag.applyNumMax, 1) << key->name();
  }
}

// A fighter of the fighter fight whose standing action carries the row's pieces of those kinds.
struct Playing {
  // The pieces are put on the STAND action before the fighter is added, so its first step already
  // plays them. Only options, switcher and killer are taken from the row; the action still answers
  // to the key "STAND", which the switcher test relies on.
  explicit Playing(const K& key) {
    fightertest::TAction& stand = rig.services.action("STAND");
    stand.opt = row(key).optionPack;
    stand.sw = row(key).switcher;
    stand.k = row(key).killer;
    f = &rig.add(rig.screen.player);
  }
  FighterRig rig;
  // Points at the fighter added to the rig above, so it is valid only as long as that rig.
  fight::Fighter* f = nullptr;
};

TEST(RowFlags, FlaggedRowsKeepTheFighterUnhittableWingedOrOffTheGroundInEveryFrame) {
  struct Case {
    const K* key;
    bool muteki, wings, noLand;
  };
  // Rows without a flag are mixed in as controls, such as REVERSE beside REVERSE_SPIN, to show
  // that the flags come from the row and not from the rig.
  for (const Case& c :
       {Case{&K::DEAD_DOWN, true, false, false}, Case{&K::REVERSE_SPIN, true, false, false},
        Case{&K::REVERSE, false, false, false}, Case{&K::HOVER_WING, false, true, false},
        Case{&K::SCREW_TO_HOVER_WING, false, false, false}, Case{&K::PUNCH, false, false, true},
        Case{&K::DASH_JUMP_PUNCH, false, false, false}, Case{&K::SPIN_ATTACK, false, false, false},
        Case{&K::BOMB_THROW, false, false, true}}) {
    Playing p(*c.key);
    for (int frame = 0; frame < 12; ++frame) {
      // The step comes before the reading, so frame 0 already has to show the flag; one that began
      // a frame late would fail here.
      p.rig.step();
      const fight::FlagManager& flags = *p.f->flagManager;
      EXPECT_EQ(flags.oneFrameMuteki, c.muteki) << c.key->name() << " " << frame;
      EXPECT_EQ(flags.wingDraw, c.wings) << c.key->name() << " " << frame;
      EXPECT_EQ(flags.noLand, c.noLand) << c.key->name() << " " << frame;
    }
  }
}

// The bound belongs to the falling side: exactly -28 switches and -27.9 does not, while 28 upward
// has the same size but the wrong sign.
TEST(RowSwitchers, TheRisingScrewTurnsIntoTheHoverOnceItFallsAtTwentyEightAFrame) {
  const auto& sw = row(K::SCREW_TO_HOVER_WING).switcher;
  ASSERT_NE(sw, nullptr);
  ASSERT_EQ(sw->switchMap.size(), 1u);
  EXPECT_EQ(sw->switchMap[0].actionKey, "HOVER_WING");
  {
    Playing p(K::SCREW_TO_HOVER_WING);
    p.rig.step();
    struct Case {
      double vz;
      bool switches;
    };
    for (const Case& c :
         {Case{-28, true}, Case{-27.9, false}, Case{-200, true}, Case{0, false}, Case{28, false}}) {
      // The speed is written straight into the state and the predicate asked without another step,
      // so gravity cannot shift the value being tested.
      p.f->spaceState->v.xyz_z = c.vz;
      EXPECT_EQ(sw->switchMap[0].predicate(*p.f), c.switches) << c.vz;
    }
  }
  // Only that row switches.
  for (const K* key : familyKeys()) {
    // The other rows must have no switcher at all, so a new switching row in these families needs
    // its own exception here.
    if (key != &K::SCREW_TO_HOVER_WING) {
      EXPECT_EQ(row(*key).switcher, nullptr) << key->name();
    }
  }
}

TEST(RowSwitchers, AFallingScrewBecomesTheHoverUnderTheSameAliasAndStaysIt) {
  Playing p(K::SCREW_TO_HOVER_WING);
  p.rig.step();
  // Rising: no switch, however long it rises.
  p.f->spaceState->p = arithmetic::Dim3(2000, 2000, 100000);
  // Three frames of gravity take 51 from 200 and leave 149, so the fighter is still rising when
  // the key is checked.
  p.f->spaceState->v.xyz_z = 200;
  p.rig.step(3);
  EXPECT_EQ(p.rig.actionKey(*p.f), "STAND");
  // Gravity takes 17 a frame: from 3 upward, the second frame down passes -28.
  p.f->spaceState->v.xyz_z = 3;
  // Starting from 3, the speed is -14 after the first step and -31 after the second. Only the
  // second is past -28, so the key changes there and the third step shows that it stays.
  std::vector<std::string> keys;
  for (int i = 0; i < 3; ++i) {
    p.rig.step();
    keys.push_back(p.rig.actionKey(*p.f));
  }
  EXPECT_EQ(keys, (std::vector<std::string>{"STAND", "HOVER_WING", "HOVER_WING"}));
  // The switch replaces the action under the alias and leaves the alias itself alone.
  EXPECT_EQ(p.rig.aliasName(*p.f), "INITIAL");
  // The frame count starts again at the switch: it is 0 on the second of the three steps and 1 on
  // the third. Without the restart it would have counted on from the earlier steps.
  EXPECT_EQ(p.f->actionFrame(), 1);
}

TEST(RowKillers, TheSpinsEndAtTheirActionFrames) {
  struct Case {
    const K* key;
    std::int32_t killedFrom;
  };
  for (const Case& c : {Case{&K::SPIN_ATTACK, 10}, Case{&K::SPLASH_SPIN, 6}, Case{&K::DENJIYUDO_SPIN, 8}}) {
    Playing p(*c.key);
    // Stays at -1 if no kill comes within the 20 steps, which then fails the comparison instead of
    // passing unnoticed.
    std::int32_t firstKilled = -1;
    for (int i = 0; i < 20 && firstKilled < 0; ++i) {
      p.rig.step();
      // Records the action frame, which counts from 0, and not the number of steps: a kill at
      // frame 10 is seen on the eleventh step.
      if (p.f->actionState->isKilled) firstKilled = p.f->actionFrame();
    }
    EXPECT_EQ(firstKilled, c.killedFrom) << c.key->name();
  }
  for (const K* key : familyKeys()) {
    if (key != &K::SPIN_ATTACK && key != &K::SPLASH_SPIN && key != &K::DENJIYUDO_SPIN) {
      EXPECT_EQ(row(*key).killer, nullptr) << key->name();
    }
  }
  // The repeating attacks that are no spins run for as long as their alias lets them.
  Playing rush(K::DARK_RUSH);
  // Forty steps is twice the span searched for the spins and four times the latest of their kill
  // frames.
  rush.rig.step(40);
  EXPECT_FALSE(rush.f->actionState->isKilled);
}

// An action whose row lacks a piece answers with the shared EMPTY object of that kind. Comparing
// addresses therefore tells a row with no piece from one that holds a piece of its own with
// nothing in it.
TEST(RowPieces, OnlyTheFinishingBlowsVictimHasADropperAndOnlyTwoRowsAnEmptyEffectPack) {
  const auto& rows = actions::FighterActionRows::current();
  for (const K* key : familyKeys()) {
    // The motion is left null because only the pieces taken from the row are asked for.
    const actions::FighterAction action(key, rows.of(key), nullptr);
    // No row of these families has render effectors of its own.
    EXPECT_EQ(&action.effectorPack(), &render::EffectorPack::EMPTY) << key->name();
    if (key == &K::FINISH_AWAY) {
      ASSERT_NE(row(*key).dropper, nullptr);
      EXPECT_EQ(&action.dropper(), row(*key).dropper.get());
      // The dropper has no judgers, yet it must be the row's own object, so comparing contents
      // alone would miss the difference.
      EXPECT_NE(&action.dropper(), &actions::Dropper::EMPTY());
      // Empty: the victim drops by its alias's rules only.
      EXPECT_TRUE(action.dropper().downDropJudgers.empty());
      EXPECT_TRUE(action.dropper().deadDropJudgers.empty());
    } else {
      EXPECT_EQ(&action.dropper(), &actions::Dropper::EMPTY()) << key->name();
    }
    if (key == &K::MACH_PUNCH || key == &K::OVER_HEAD) {
      ASSERT_NE(row(*key).effectOfAction, nullptr) << key->name();
      EXPECT_EQ(&action.effectOfAction(), row(*key).effectOfAction.get());
      EXPECT_TRUE(action.effectOfAction().effectCreators.empty()) << key->name();
    } else {
      EXPECT_EQ(&action.effectOfAction(), &Aura::EffectCreatorPack::EMPTY()) << key->name();
    }
  }
  // The action answers the fight with the row's flags, switcher and killer.
  const actions::FighterAction screw(&K::SCREW_TO_HOVER_WING, rows.of(&K::SCREW_TO_HOVER_WING), nullptr);
  EXPECT_EQ(&screw.switcher(), row(K::SCREW_TO_HOVER_WING).switcher.get());
  // This row has a switcher but no flags, so the missing pack comes back as EMPTY and callers get
  // a usable reference.
  EXPECT_EQ(&screw.optionPack(), &fight::OptionPack::EMPTY());
  const actions::FighterAction spin(&K::SPIN_ATTACK, rows.of(&K::SPIN_ATTACK), nullptr);
  EXPECT_EQ(&spin.killer(), row(K::SPIN_ATTACK).killer.get());
  const actions::FighterAction dead(&K::DEAD_DOWN, rows.of(&K::DEAD_DOWN), nullptr);
  EXPECT_EQ(&dead.optionPack(), row(K::DEAD_DOWN).optionPack.get());
}

}  // namespace
