// Switchers exchange a fighter's action at once within the frame; killers mark it killed, and the
// transition that waits for a killed action changes it two frames later.
#include <gtest/gtest.h>

#include "fight/owner/owner_conds.h"
#include "fighter_fixture.h"

namespace {

using namespace fightertest;

// What the killer state (which runs after the switcher state) sees in each frame it runs.
struct Seen {
  std::vector<std::string> actions;
  std::vector<std::int32_t> frames;
};

OwnerPred recorder(FighterRig& rig, Seen& seen) {
  return [&rig, &seen](Owner& o) {
    auto& f = static_cast<Fighter&>(o);
    seen.actions.push_back(rig.actionKey(f));
    seen.frames.push_back(f.actionFrame());
    return false;
  };
}

TEST(Switcher, ExchangesTheActionAtOnceUnderTheSameAliasAndLaterStatesSeeItsFrameZero) {
  FighterRig rig;
  Seen seen;
  // STAND switches to HOVER from its action frame 3; HOVER's killer only watches.
  rig.services.action("STAND").sw = Switcher::switcher(Owners::IS_ELAPSED(3), "HOVER");
  rig.services.action("HOVER").k = Killer::killer({recorder(rig, seen)});
  Fighter& f = rig.add(rig.screen.player);
  rig.step(4);  // action frames 0, 1, 2, 3: the switch happens in the fourth frame
  EXPECT_EQ(rig.actionKey(f), "HOVER");
  EXPECT_EQ(rig.aliasName(f), "INITIAL");
  rig.step();
  ASSERT_EQ(seen.frames.size(), 2u);
  EXPECT_EQ(seen.actions, (std::vector<std::string>{"HOVER", "HOVER"}));
  EXPECT_EQ(seen.frames, (std::vector<std::int32_t>{0, 1}));
}

TEST(Switcher, WhenTwoPairsHoldTheSecondDecides) {
  FighterRig rig;
  const OwnerPred always = [](Owner&) { return true; };
  rig.services.action("STAND").sw = Switcher::switcher({Switcher::SwitchUnit::switcherUnit(always, "SCREW"),
                                                        Switcher::SwitchUnit::switcherUnit(always, "HOVER")});
  Fighter& f = rig.add(rig.screen.player);
  rig.step();
  EXPECT_EQ(rig.actionKey(f), "HOVER");
}

TEST(Switcher, MergedPairsLastUntilTheNextActionChange) {
  FighterRig rig;
  Fighter& f = rig.add(rig.screen.player);
  const auto hit = Switcher::switcher([](Owner& o) { return o.actionFrame() >= 2; }, "SCREW");
  f.fighterActionState()->switcherState().merge(*hit);
  rig.step(3);
  EXPECT_EQ(rig.actionKey(f), "SCREW");
  // The switch itself was an action change: the merged pair is gone, SCREW stays.
  EXPECT_TRUE(f.fighterActionState()->switcherState().switchMap.empty());
  rig.step(5);
  EXPECT_EQ(rig.actionKey(f), "SCREW");
}

TEST(Switcher, AKeyTheTableHasNoActionForIsOurMistake) {
  FighterRig rig;
  rig.services.missing.insert("NOWHERE");
  rig.services.action("STAND").sw = Switcher::switcher([](Owner&) { return true; }, "NOWHERE");
  rig.add(rig.screen.player);
  EXPECT_THROW(rig.step(), core::IllegalStateException);
}

TEST(Killer, AKillInFrameNChangesTheActionAtTheStartOfFrameNPlus2) {
  FighterRig rig;
  TAction& stand = rig.services.action("STAND");
  // INITIAL plays STAND; it is killed from action frame 3 and then leaves for the alias STAND.
  stand.k = Killer::killer({Owners::IS_ELAPSED(3)});
  stand.t = Trans::trn();
  stand.t->actionIsKilled("STAND");
  Fighter& f = rig.add(rig.screen.player);
  std::vector<bool> killed;
  std::vector<std::string> alias;
  for (int i = 0; i < 7; ++i) {
    rig.step();
    killed.push_back(f.actionState->isKilled);
    alias.push_back(rig.aliasName(f));
  }
  // Frame 4 (action frame 3) kills; frame 5 chooses STAND; frame 6 starts in it, not killed.
  EXPECT_EQ(killed, (std::vector<bool>{false, false, false, true, true, false, false}));
  EXPECT_EQ(alias, (std::vector<std::string>{"INITIAL", "INITIAL", "INITIAL", "INITIAL", "INITIAL", "STAND",
                                             "STAND"}));
}

TEST(Killer, AHitsKillerStopsApplyingOnceTheActionChanges) {
  FighterRig rig;
  Fighter& f = rig.add(rig.screen.player);
  const auto hit = Killer::killer({[](Owner&) { return true; }});
  f.fighterActionState()->killerState().merge(*hit);
  rig.step();
  EXPECT_TRUE(f.actionState->isKilled);
  f.actReset(f, rig.services.aliasOf("STAND"));
  rig.step(3);
  EXPECT_FALSE(f.actionState->isKilled);
}

TEST(SwitcherAndKiller, TheEmptyOnesChangeNothing) {
  FighterRig rig;
  Fighter& f = rig.add(rig.screen.player);
  f.fighterActionState()->switcherState().merge(Switcher::EMPTY());
  f.fighterActionState()->killerState().merge(Killer::EMPTY());
  rig.step(20);
  EXPECT_EQ(rig.actionKey(f), "STAND");
  EXPECT_FALSE(f.actionState->isKilled);
  EXPECT_EQ(f.actionFrame(), 19);
}

}  // namespace
