// The CPU brain log recorded from the direct fight's scripted free battle, and the recorded
// log the game ships (assets/logSave/recorded_log.txt, written by vop_record_cpu_log).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "booted_game.h"
#include "fight/loop/fight_mode.h"
#include "input/legacy_log.h"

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

TEST(CpuBrainRecording, AWindowFightsBrainPlaysFromTheRecordedLog) {
  BootedGame game;
  ASSERT_TRUE(game.ready);
  EXPECT_EQ(readLog(game.zorq->legacyCpuBrainLog.saveText()).nonZero, 0u) << "the shipped brain is untrained";
  const plat::TaskHandle load = game.zorq->io->startTask(sys::DirectFight::loadRecordedBrain(game.zorq));
  for (int i = 0; i < 600 && !load.done(); ++i) game.engine.tick();
  ASSERT_TRUE(load.done());
  EXPECT_FALSE(load.failed());
  EXPECT_GT(readLog(game.zorq->legacyCpuBrainLog.saveText()).nonZero, 0u);
}

}  // namespace
