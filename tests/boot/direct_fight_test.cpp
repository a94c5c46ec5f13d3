// The direct fight in each of the four modes: two sides of sample fighters
// standing, walking and jumping under their key scripts, and the same seed
// giving the same fight frame for frame.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "boot/direct_fight.h"
#include "fight/challenge_mode_manager.h"
#include "fight/fight.h"
#include "fight/owner.h"
#include "fight/team.h"
#include "fight/team_state.h"
#include "platform/headless/headless_engine.h"

namespace {

using fight::FightMode;
using fight::Owner;

// What one call of watch gathers. The flags latch: bothSides turns true on the first step that
// shows two sides, insideStage turns false on the first stray, and neither goes back.
struct Seen {
  std::set<std::string> actions;
  double highest = 0;
  bool bothSides = false;
  bool insideStage = true;
};

// Stops early once the fight has ended, so frames is an upper bound. The fight keeps its state
// between calls, so a second call carries on where the first stopped, but with a fresh Seen.
Seen watch(sys::DirectFight& df, int frames) {
  Seen seen;
  for (int i = 0; i < frames && !df.ended(); ++i) {
    df.step();
    // Built anew for each step, so two sides count only when they are on stage in the same step,
    // not one after the other.
    std::set<std::int32_t> sides;
    const auto& world = *df.fight().worldState;
    for (const Owner* o : df.ownersOnStage()) {
      sides.insert(o->team->teamGroupNo);
      if (const auto* alias = o->actionAlias()) seen.actions.emplace(alias->nname());
      seen.highest = std::max(seen.highest, o->p().z());
      // Owners still at frame 0 are exempt from the check. Standing exactly on a limit counts as
      // inside, and height (z) is not bounded here.
      if (o->frame > 0 && (o->p().x() < world.leftLimit() || o->p().x() > world.rightLimit() ||
                           o->p().y() < world.topLimit() || o->p().y() > world.bottomLimit()))
        seen.insideStage = false;
    }
    if (sides.size() >= 2) seen.bothSides = true;
  }
  return seen;
}

TEST(FourModeFightTest, EachModeFightsTwoSidesThatStandWalkAndJump) {
  struct Case {
    const FightMode* mode;
    std::size_t playerTeams;
  };
  for (const Case& c : {Case{&FightMode::QUEST, 2}, Case{&FightMode::FREE_BATTLE, 2},
                        Case{&FightMode::CHALLENGE_MODE, 1}, Case{&FightMode::TUTORIAL_DEMO, 1}}) {
    // Declared before the fight, so it is destroyed after it; each mode gets a fresh engine.
    plat::headless::HeadlessEngine engine;
    sys::DirectFight df(*c.mode, 42);
    const Seen seen = watch(df, 900);
    const auto players = df.fight().worldState->playerTeamStates();
    EXPECT_EQ(players.size(), c.playerTeams) << c.mode->name();
    EXPECT_TRUE(seen.bothSides) << c.mode->name();
    // Compares whole sets: an action that is missing fails, and so does any fifth one.
    EXPECT_EQ(seen.actions, (std::set<std::string>{"INITIAL", "STAND", "WALK", "JUMP"})) << c.mode->name();
    EXPECT_GT(seen.highest, 300) << c.mode->name();
    EXPECT_TRUE(seen.insideStage) << c.mode->name();
    EXPECT_FALSE(df.ended()) << c.mode->name();
    // One less than the 900 steps asked for. A fight that ended early would also show up here, as
    // watch would have stopped stepping.
    EXPECT_EQ(df.fight().frame, 899) << c.mode->name();
  }
}

TEST(FourModeFightTest, TheQuestFriendStandsBesideThePlayerOffStage) {
  plat::headless::HeadlessEngine engine;
  sys::DirectFight df(FightMode::QUEST, 1);
  const auto players = df.fight().worldState->playerTeamStates();
  ASSERT_EQ(players.size(), 2u);
  EXPECT_EQ(players[1]->team->teamType, &fight::TeamType::QUEST_FRIEND);
  EXPECT_EQ(players[1]->team->tagNum, 0);
  EXPECT_EQ(players[1]->team->teamGroupNo, players[0]->team->teamGroupNo);
  // The cast is unchecked and relies on the direct fight's cast being SampleFighter objects.
  EXPECT_TRUE(static_cast<sys::SampleFighter*>(players[1]->all.at(0))->autoController);
  watch(df, 300);
  EXPECT_TRUE(players[1]->stagings.empty());
  EXPECT_EQ(players[0]->stagings.size(), 2u);
}

TEST(FourModeFightTest, TheBossComesWithItsMusicOnceTheMinorEnemiesAreBeaten) {
  plat::headless::HeadlessEngine engine;
  sys::DirectFight df(FightMode::QUEST, 3);
  watch(df, 30);
  fight::TeamState& zakos = *df.fight().worldState->currentZakoTeamStates()[0];
  ASSERT_EQ(zakos.stagings.size(), 2u);
  // Walks a copy, so the loop stays valid even if dead() changes stagings.
  for (Owner* o : std::vector<Owner*>(zakos.stagings)) zakos.dead(o);
  // Beating the enemies switches no music by itself; the switch comes during the steps that
  // follow.
  EXPECT_TRUE(df.musicSwitches().empty());
  watch(df, 10);
  EXPECT_EQ(df.musicSwitches(), (std::vector<std::string>{"WYNTHIA_THEME"}));
  fight::TeamState& boss = *df.fight().worldState->currentBossTeamStates()[0];
  EXPECT_EQ(boss.stagings.size(), 1u);
}

TEST(FourModeFightTest, AChallengeEndsAtItsTimeLimit) {
  plat::headless::HeadlessEngine engine;
  sys::DirectFight df(FightMode::CHALLENGE_MODE, 5);
  watch(df, 5430);
  // At this point the clock has run down to 0 but no outcome is set yet. The end must fall within
  // the next ten steps, so both step counts depend on the challenge's time limit.
  EXPECT_EQ(df.outcome(), nullptr);
  EXPECT_EQ(df.facilitator().challengeModeManager->restSec(), 0);
  watch(df, 10);
  EXPECT_TRUE(df.ended());
  EXPECT_EQ(df.outcome(), &fight::WinOrLose::CHALLENGE_END);
}

TEST(FourModeFightTest, AQuestWhosePlayersAreAllOutEndsInDefeat) {
  plat::headless::HeadlessEngine engine;
  sys::DirectFight df(FightMode::QUEST, 9);
  watch(df, 30);
  fight::TeamState& players = *df.fight().worldState->playerTeamStates()[0];
  // Only the first player team is beaten. The quest's second one, the friend, does not keep the
  // fight going.
  for (Owner* o : std::vector<Owner*>(players.stagings)) players.dead(o);
  watch(df, 5);
  EXPECT_TRUE(df.ended());
  EXPECT_EQ(df.outcome(), &fight::WinOrLose::LOSE);
}

// Unlike watch, this steps on without asking whether the fight has ended, so the result always
// holds exactly one hash per frame asked for.
std::vector<std::uint64_t> hashes(const FightMode& mode, std::uint64_t seed, int frames) {
  plat::headless::HeadlessEngine engine;
  sys::DirectFight df(mode, seed);
  std::vector<std::uint64_t> out;
  for (int i = 0; i < frames; ++i) {
    df.step();
    out.push_back(df.frameHash());
  }
  return out;
}

TEST(FourModeFightTest, TheSameInputsAndSeedGiveTheSameFightFrameForFrame) {
  for (const FightMode* mode : FightMode::values()) {
    // Each call builds its own engine and fight, so equal lists also show that nothing left over
    // from the first run affects the second.
    const auto first = hashes(*mode, 2024, 3000);
    const auto second = hashes(*mode, 2024, 3000);
    ASSERT_EQ(first.size(), 3000u);
    EXPECT_EQ(first, second) << mode->name();
    // The hash follows the fight: another seed places everybody elsewhere
    // (but the free-battle players, whose places are fixed).
    if (mode != &FightMode::FREE_BATTLE) {
      // The lists differ as soon as one of the 60 hashes does, so this does not demand a
      // difference in every frame.
      EXPECT_NE(hashes(*mode, 2025, 60), std::vector<std::uint64_t>(first.begin(), first.begin() + 60))
          << mode->name();
    }
  }
}

}  // namespace
