// Fights that go on to their end: while both sides stand on stage blows keep landing, and a
// fight ends (a quest by its party walking off each cleared step at the right wall, out of the
// last once the boss is beaten, or
// by its defeat), in a scripted fight and in one of CPU fighters playing from the recorded log.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "booted_game.h"
#include "course/course_state.h"
#include "fight/loop/course_state.h"
#include "fight/loop/challenge_mode_manager.h"
#include "fight/loop/fight.h"
#include "fight/loop/team.h"
#include "fight/loop/win_or_lose.h"
#include "fight/owner/owner.h"
#include "six_a_side.h"

namespace {

using boottest::BootedGame;
using fight::FightMode;
using fight::Owner;

// The longest blows may pause while both sides stand (a knockdown and its getting up, a walk
// to the other lane): ten seconds.
constexpr int kLongestLull = 300;

struct Flow {
  // The most frames in a row, while fighters of two sides stood on stage (not lying
  // defeated), in which nobody lost HP.
  int longestLull = 0;
  int blows = 0;
  int frames = 0;
  // The most frames from a course step standing won (its bosses beaten, nobody of theirs
  // standing) to the party's walking off it: onto the next step, or out of the course.
  int longestWalkOff = 0;
  // Whether a step stood won at all.
  bool won = false;
};

std::int32_t currentStep(sys::DirectFight& df) {
  auto* world = dynamic_cast<fight::CourseWorldState*>(df.fight().worldState.get());
  auto* course = world ? dynamic_cast<course::CourseState*>(world->courseState.get()) : nullptr;
  return course ? course->currentStepIndex : 0;
}

Flow play(sys::DirectFight& df, int limit) {
  Flow flow;
  std::map<const Owner*, double> hp;
  int lull = 0;
  int wonAt = -1;
  std::int32_t step = currentStep(df);
  for (; flow.frames < limit && !df.ended(); ++flow.frames) {
    df.step();
    if (df.ended() || currentStep(df) != step) {
      if (wonAt >= 0) flow.longestWalkOff = std::max(flow.longestWalkOff, flow.frames - wonAt);
      wonAt = -1;
      if (df.ended()) break;
      step = currentStep(df);
    }
    bool blow = false;
    std::set<std::int32_t> standing;
    for (const Owner* o : df.ownersOnStage()) {
      const auto [at, fresh] = hp.try_emplace(o, o->hp());
      if (!fresh && o->hp() < at->second) blow = true;
      at->second = o->hp();
      const fight::ActionAlias* alias = o->actionAlias();
      if (!alias || alias->nname() != "DEAD_DOWN") standing.insert(o->team->teamGroupNo);
    }
    flow.blows += blow ? 1 : 0;
    if (wonAt < 0 && standing.size() < 2 && df.fight().worldState->bossCompleted()) {
      wonAt = flow.frames;
      flow.won = true;
    }
    lull = blow || standing.size() < 2 ? 0 : lull + 1;
    flow.longestLull = std::max(flow.longestLull, lull);
  }
  return flow;
}

TEST(FightFlow, BlowsKeepLandingInAQuestUntilItEnds) {
  BootedGame game;
  ASSERT_TRUE(game.ready);
  ASSERT_TRUE(boottest::trainCpuBrain(game));
  const struct {
    sys::FightControl control;
    std::uint64_t seed;
  } cases[] = {{sys::FightControl::SCRIPTED, 2024},
               {sys::FightControl::SCRIPTED, 7},
               {sys::FightControl::CPU, 2024},
               {sys::FightControl::CPU, 7}};
  for (const auto& c : cases) {
    const std::string label = std::string(c.control == sys::FightControl::CPU ? "CPU" : "scripted") +
                              " seed " + std::to_string(c.seed);
    auto df = game.fight(FightMode::QUEST, c.seed, c.control);
    // Five minutes: a quest of three steps of minor enemies and a boss is long over by then.
    const Flow flow = play(*df, 9000);
    EXPECT_TRUE(df->ended()) << label << ": " << flow.blows << " blows";
    EXPECT_LT(flow.longestLull, kLongestLull) << label;
    EXPECT_GT(flow.blows, 20) << label;
    // The scripted party beats the course and walks out at the right wall.
    if (c.control == sys::FightControl::SCRIPTED) {
      EXPECT_EQ(df->outcome(), &fight::WinOrLose::WIN) << label;
    }
    // Once a step is won, the party walks off it at the right wall: fifteen seconds cross the
    // widest stage.
    if (c.control == sys::FightControl::SCRIPTED) {
      EXPECT_TRUE(flow.won) << label;
    }
    EXPECT_LT(flow.longestWalkOff, 450) << label;
  }
}

TEST(FightFlow, EveryModesCpuFightEndsWithinItsTime) {
  BootedGame game;
  ASSERT_TRUE(game.ready);
  ASSERT_TRUE(boottest::trainCpuBrain(game));
  const struct {
    const FightMode* mode;
    // Within this many frames; a challenge's own time is up at its referee's time-up frame, and
    // its end follows within a second.
    int time;
  } cases[] = {
      {&FightMode::QUEST, 3 * 60 * 30},
      {&FightMode::FREE_BATTLE, 2 * 60 * 30},
      {&FightMode::CHALLENGE_MODE, fight::ChallengeModeManager::TIME_UP_FRAME + 30},
      // The demo's three steps of world 7 against its one level-100 character.
      {&FightMode::TUTORIAL_DEMO, 8 * 60 * 30},
  };
  for (const auto& c : cases) {
    for (const std::uint64_t seed : {2024u, 7u}) {
      const std::string label = std::string(c.mode->name()) + " seed " + std::to_string(seed);
      auto df = game.fight(*c.mode, seed, sys::FightControl::CPU);
      const Flow flow = play(*df, c.time);
      EXPECT_TRUE(df->ended()) << label << ": " << flow.blows << " blows";
      EXPECT_NE(df->outcome(), nullptr) << label;
      EXPECT_LT(flow.longestLull, kLongestLull) << label;
    }
  }
}

}  // namespace
