// The CPU brain log recorded from the direct fight's scripted free battles, and the recorded
// log the game ships (assets/logSave/recorded_log.txt, written by vop_record_cpu_log): what it
// covers, and a CPU fighter playing from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "booted_game.h"
#include "fight/loop/fight.h"
#include "fight/loop/fight_mode.h"
#include "fight/loop/team_state.h"
#include "fight/loop/world_state.h"
#include "fight/movement/space_state.h"
#include "fight/owner/fighter.h"
#include "fight/owner/owner.h"
#include "input/cpu_brain_register.h"
#include "input/fight_controller_type.h"
#include "input/legacy_log.h"
#include "six_a_side.h"
#include "ui/fight/cpu_brain_recording.h"

namespace {

using boottest::BootedGame;

// The number of fields the text held and how many of its counts are not 0.
struct Read {
  std::size_t fields = 0;
  std::size_t nonZero = 0;
};

Read readLog(const std::string& text) {
  input::LegacyLog log;
  Read r;
  r.fields = log.loadText(text);
  const std::string saved = log.saveText();
  std::istringstream in(saved);
  for (std::string field; std::getline(in, field, ',');) {
    if (!field.empty() && field != "0") ++r.nonZero;
  }
  return r;
}

TEST(CpuBrainRecording, AScriptedFreeBattleFillsTheRecordedLogAndLeavesTheGamesOwnAlone) {
  BootedGame game;
  ASSERT_TRUE(game.ready);
  const std::string before = game.zorq->legacyCpuBrainLog.saveText();
  auto df = game.fight(fight::FightMode::FREE_BATTLE, 20);
  df->recordCpuBrain();
  for (int i = 0; i < 600; ++i) df->step();
  ASSERT_TRUE(df->recordingCpuBrain());
  const Read recorded = readLog(df->recordedLog().saveText());
  EXPECT_EQ(recorded.fields, static_cast<std::size_t>(input::LegacyLog::TEXT_FIELDS));
  EXPECT_GT(recorded.nonZero, 0u);
  EXPECT_EQ(game.zorq->legacyCpuBrainLog.saveText(), before);
  // Recording goes on frame by frame.
  const std::string at600 = df->recordedLog().saveText();
  for (int i = 0; i < 60; ++i) df->step();
  EXPECT_NE(df->recordedLog().saveText(), at600);
}

TEST(CpuBrainRecording, TheShippedRecordedLogLoadsAndHoldsCounts) {
  std::ifstream in(std::filesystem::path(VOP_SOURCE_DIR) / "assets" / "logSave" / "recorded_log.txt");
  ASSERT_TRUE(in);
  std::stringstream text;
  text << in.rdbuf();
  // The game joins a text file's lines with nothing between them before it reads the fields.
  std::string joined;
  for (char c : text.str())
    if (c != '\n') joined += c;
  const Read shipped = readLog(joined);
  EXPECT_EQ(shipped.fields, static_cast<std::size_t>(input::LegacyLog::TEXT_FIELDS));
  EXPECT_GT(shipped.nonZero, 0u);
}

// The brain stands still in a situation its log holds nothing for: the shipped log holds, for a
// fighter on its feet at its target's height, every distance along the lane its buckets tell
// apart, each with the target on the same lane and on every farther one.
TEST(CpuBrainRecording, TheShippedRecordedLogCoversEveryDistanceAndLaneOfAFighterOnItsFeet) {
  std::ifstream in(std::filesystem::path(VOP_SOURCE_DIR) / "assets" / "logSave" / "recorded_log.txt");
  ASSERT_TRUE(in);
  std::stringstream text;
  text << in.rdbuf();
  input::LegacyLog log;
  log.loadText(text.str());
  constexpr std::int32_t kStanding = 0, kSameHeight = 1, kDirectionGroup = 2;
  for (std::int32_t xxx = 0; xxx <= 6; ++xxx) {
    for (std::int32_t yyy = 0; yyy < input::LegacyLog::YYY_CAPA; ++yyy) {
      std::int32_t directions = 0;
      for (std::int32_t forward = 0; forward < input::LegacyLog::FORWARD_CAPA; ++forward) {
        directions += log.sumValue(
            input::LegacyLogSumKey::sumKey(kStanding, xxx, yyy, kSameHeight, kDirectionGroup, forward));
      }
      EXPECT_GT(directions, 0) << "along bucket " << xxx << ", across bucket " << yyy;
    }
  }
}

// A CPU fighter against a target that stands still (the keyboard's player, nothing pressed),
// stood apart from it by a step, half the stage and nearly the whole stage, each farther across
// the lane: within ten seconds it has closed in and landed a blow. Closed in: it has stood
// within a step of its target on the way (from a step apart it may strike at once, and a
// skill's blow can carry it off as it lands).
TEST(CpuBrainRecording, ACpuFighterClosesInAndLandsABlowWithinTenSecondsFromEachDistance) {
  BootedGame game;
  ASSERT_TRUE(game.ready);
  ASSERT_TRUE(boottest::trainCpuBrain(game));
  // A `wide` distance is the floor's width less a step (200).
  const struct {
    double along, across;
    bool wide;
  } distances[] = {{700, 0, false}, {3000, 500, false}, {0, 1200, true}};
  for (const auto& dd : distances) {
    for (const double side : {1.0, -1.0}) {
      auto df = game.fight(fight::FightMode::FREE_BATTLE, 11, sys::FightControl::PLAYED);
      for (int i = 0; i < 30 && df->ownersOnStage().size() < 2; ++i) df->step();
      ASSERT_EQ(df->ownersOnStage().size(), 2u);
      fight::Owner* target = df->ownersOnStage()[0];
      fight::Owner* cpu = df->ownersOnStage()[1];
      ASSERT_EQ(&dynamic_cast<fight::Fighter&>(*cpu).fightControllerType(),
                &input::FightControllerType::AUTO);
      const fight::WorldState& world = *df->fight().worldState;
      const double along = dd.wide ? world.rightLimit() - world.leftLimit() - 200 : dd.along;
      const double across = dd.across;
      const std::string label = std::to_string(side * along) + " along, " + std::to_string(across) + " across";
      const double midX = (world.leftLimit() + world.rightLimit()) / 2;
      target->spaceState->moveState.reserveCoord =
          arithmetic::Dim3(midX - side * along / 2, world.topLimit(), 0);
      cpu->spaceState->moveState.reserveCoord =
          arithmetic::Dim3(midX + side * along / 2, world.topLimit() + across, 0);
      cpu->spaceState->moveState.reserveDir = fight::Direction(side > 0);
      df->step();
      ASSERT_EQ(std::abs(cpu->p().x() - target->p().x()), along) << label;
      const double full = target->hp();
      double closest = along;
      for (int frames = 0; frames < 300 && target->hp() == full; ++frames) {
        df->step();
        closest = std::min(closest, std::abs(cpu->p().x() - target->p().x()));
      }
      EXPECT_LT(target->hp(), full) << label;
      EXPECT_LE(closest, 700) << label;
    }
  }
}

TEST(CpuBrainRecording, AWindowFightsBrainPlaysFromTheRecordedLog) {
  BootedGame game;
  ASSERT_TRUE(game.ready);
  EXPECT_EQ(readLog(game.zorq->legacyCpuBrainLog.saveText()).nonZero, 0u) << "the shipped brain is untrained";
  const plat::TaskHandle load = game.zorq->io->startTask(sys::FightCast::loadRecordedBrain(game.zorq));
  for (int i = 0; i < 600 && !load.done(); ++i) game.engine.tick();
  ASSERT_TRUE(load.done());
  EXPECT_FALSE(load.failed());
  EXPECT_GT(readLog(game.zorq->legacyCpuBrainLog.saveText()).nonZero, 0u);
}

// Whom a free battle records and when, as every fight screen sets it up: the first slot's
// fighter against the second's, a fresh recorder at each check that finds the two slots changed
// and both held, none while one is empty.
TEST(CpuBrainRecording, TheFirstSlotIsRecordedAgainstTheSecondAfreshWheneverTheSlotsChange) {
  BootedGame game;
  ASSERT_TRUE(game.ready);
  // Made before the fight, so that it outlives the fighters it attaches to.
  Pages::CpuBrainRecording recording;
  auto df = game.fight(fight::FightMode::FREE_BATTLE, 20);
  for (int i = 0; i < 30 && df->ownersOnStage().size() < 2; ++i) df->step();
  const Pages::CpuBrainRecording::Slots slots = Pages::CpuBrainRecording::slotsOf(df->fight());
  ASSERT_NE(slots.first, nullptr);
  ASSERT_NE(slots.second, nullptr);
  EXPECT_FALSE(slots.firstDead || slots.secondDead);
  // The first slot is the free battle's first team's.
  for (fight::TeamState* ts : df->fight().worldState->playerTeamStates()) {
    if (ts->teamIndexForFreeBattle == 1) {
      EXPECT_EQ(ts->stagings.front(), slots.first);
    }
    if (ts->teamIndexForFreeBattle == 2) {
      EXPECT_EQ(ts->stagings.front(), slots.second);
    }
  }
  fight::Owner* a = slots.first;
  fight::Owner* b = slots.second;
  const struct {
    const char* label;
    Pages::CpuBrainRecording::Slots now;
    bool joins;
  } checks[] = {
      {"both slots held", {a, false, b, false}, true},
      {"the same slots again", {a, false, b, false}, false},
      {"the first one fell", {a, true, b, false}, true},
      {"the second slot emptied", {a, true, nullptr, false}, false},
      {"the slots swapped", {b, false, a, false}, true},
  };
  for (const auto& c : checks) {
    const input::CpuBrainRegister* before = recording.recorder();
    EXPECT_EQ(recording.check(df->fight(), c.now), c.joins) << c.label;
    EXPECT_EQ(recording.slots(), c.now) << c.label;
    const input::CpuBrainRegister* now = recording.recorder();
    ASSERT_NE(now, nullptr) << c.label;
    if (!c.joins) {
      EXPECT_EQ(now, before) << c.label;
      continue;
    }
    EXPECT_EQ(now->owner, static_cast<const input::KeyOwner*>(c.now.first)) << c.label;
    EXPECT_EQ(now->aimFob, static_cast<const input::KeyOwner*>(c.now.second)) << c.label;
    EXPECT_EQ(c.now.first->cpuBrainRegister, now) << c.label;
  }
  // The fighter that left the first slot lets go of the recorder that replaced its own.
  EXPECT_EQ(a->cpuBrainRegister, nullptr);
  // A new fight forgets the slots: the same ones join again.
  recording.forget();
  EXPECT_EQ(recording.recorder(), nullptr);
  EXPECT_TRUE(recording.check(df->fight(), {b, false, a, false}));
}

}  // namespace
