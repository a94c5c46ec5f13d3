// The scripted fights pinned to exact results. Each fight below runs from a fixed seed and key
// script, and the fold of its frame hashes over the whole run is written here. A change that
// moves one of them changes how the fight plays: such a change says so in its commit message,
// with why, and writes the new value here. The values are the same in the Debug, Release and
// sanitizer builds (no fused multiply-adds, no fast maths).
#include <gtest/gtest.h>

#include <cstdint>

#include "booted_game.h"
#include "six_a_side.h"
#include "fight/base/field_item_states.h"
#include "fight/loop/fight.h"
#include "fight/loop/win_or_lose.h"
#include "fight/owner/owner.h"

namespace {

using boottest::BootedGame;
using fight::FightMode;

// Folds each frame's hash into one value, order included.
struct HashFold {
  std::uint64_t value = 1469598103934665603ull;
  void add(std::uint64_t h) {
    value ^= h;
    value *= 1099511628211ull;
  }
};

std::uint64_t scriptedFight(BootedGame& game, const FightMode& mode) {
  auto df = game.fight(mode, 2024);
  HashFold fold;
  for (int i = 0; i < 3000; ++i) {
    df->step();
    fold.add(df->frameHash());
  }
  return fold.value;
}

TEST(PinnedHash, EachModesScriptedFightPlaysExactlyAsPinned) {
  BootedGame game;
  ASSERT_TRUE(game.ready);
  const struct {
    const FightMode* mode;
    std::uint64_t expected;
  } cases[] = {
      {&FightMode::QUEST, 0xe753204ad5ae13edull},
      {&FightMode::FREE_BATTLE, 0x68a2632d5acf621dull},
      {&FightMode::CHALLENGE_MODE, 0x3cc972cbe991879cull},
      {&FightMode::TUTORIAL_DEMO, 0xe762722197d8922full},
  };
  for (const auto& c : cases) {
    const std::uint64_t got = scriptedFight(game, *c.mode);
    EXPECT_EQ(got, c.expected) << c.mode->name() << ": 0x" << std::hex << got;
  }
}

TEST(PinnedHash, TheSixASideCpuFightPlaysExactlyAsPinned) {
  BootedGame game;
  ASSERT_TRUE(game.ready);
  ASSERT_TRUE(boottest::trainCpuBrain(game));
  auto cpu = boottest::sixASide(game, 29);
  HashFold fold;
  for (int i = 0; i < 1500 && !cpu->ended(); ++i) {
    if (i == 60) boottest::faceToFace(*cpu);
    cpu->step();
    fold.add(cpu->frameHash());
  }
  EXPECT_EQ(fold.value, 0xb51d1ac106025e61ull) << "0x" << std::hex << fold.value;
}

// The quest course played to its end: the catalogue's enemies' drops on all three steps, the
// boss's opening conversation on the event manager, and the fight end.
TEST(PinnedHash, TheCourseFightWithDropsAndEventsPlaysExactlyAsPinned) {
  BootedGame game;
  ASSERT_TRUE(game.ready);
  sys::DirectFight df(FightMode::QUEST, 2024, *game.zorq);
  HashFold fold;
  bool dropped = false, scene = false;
  for (int i = 0; i < 9000 && !df.ended(); ++i) {
    df.step();
    fold.add(df.frameHash());
    const fight::FieldItemStates* field = df.fight().fieldItemStates();
    dropped = dropped || (field && !field->list().empty());
    for (const fight::Owner* o : df.ownersOnStage()) scene = scene || o->interceptedKeyState != nullptr;
  }
  EXPECT_TRUE(dropped) << "the pin covers dropped items";
  EXPECT_TRUE(scene) << "the pin covers the boss's opening conversation";
  EXPECT_EQ(df.outcome(), &fight::WinOrLose::WIN) << "the pin covers the course's end";
  EXPECT_EQ(fold.value, 0x8be68056c749fe42ull) << "0x" << std::hex << fold.value;
}

}  // namespace
