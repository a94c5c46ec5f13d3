// A scripted quest against the catalogue's enemies on the course fight's event manager: the
// world-1 boss's opening conversation holds everybody, types its announcement and lets them go
// again; the fight then ends through its fight end, whose settlement asks for one save.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "booted_game.h"
#include "course/event_manager.h"
#include "fight/loop/fight.h"
#include "fight/loop/fight_mode.h"
#include "fight/loop/win_or_lose.h"
#include "fight/owner/owner.h"
#include "net/save_manager.h"

namespace {

using fight::FightMode;

bool logged(const boottest::BootedGame& game, const std::string& start) {
  const auto& lines = game.log->lines();
  return std::any_of(lines.begin(), lines.end(),
                     [&start](const std::string& line) { return line.find(start) != std::string::npos; });
}

TEST(CourseEvents, TheBossesOpeningConversationHoldsTheFieldThenTheFightEndsThroughItsFightEnd) {
  boottest::BootedGame game(boottest::BootedGame::kCaptureLog);
  ASSERT_TRUE(game.ready);
  sys::DirectFight df(FightMode::QUEST, 2024, *game.zorq, sys::FightControl::SCRIPTED);
  auto* events = dynamic_cast<course::EventManager*>(df.facilitator().eventManager.get());
  ASSERT_NE(events, nullptr);
  ASSERT_NE(game.zorq->saveManager, nullptr);
  const std::int64_t saves = game.zorq->saveManager->remoteAndLocalSaveCount;
  bool held = false, requestsRan = false;
  int frames = 0;
  for (; frames < 9000 && !df.ended(); ++frames) {
    df.step();
    if (!events->eventRequests.list().empty()) requestsRan = true;
    for (const fight::Owner* o : df.ownersOnStage())
      if (o->interceptedKeyState) held = true;
  }
  EXPECT_TRUE(requestsRan);
  EXPECT_TRUE(held) << "the conversation laid its controllers over the fighters";
  // The boss team's announcement under its boss's picture, typed out whole before the picture
  // goes.
  EXPECT_TRUE(logged(game, "conversation: pictures CENTER: AIR"));
  EXPECT_TRUE(logged(game, "conversation: pictures CENTER off"));
  EXPECT_EQ(game.log->count("conversation: Air has appeared! Let's do your best to defeat!"), 1);
  ASSERT_TRUE(df.ended()) << "after " << frames << " frames";
  ASSERT_NE(df.outcome(), nullptr);
  EXPECT_EQ(game.zorq->saveManager->remoteAndLocalSaveCount - saves, 1) << "settled once";
  for (const fight::Owner* o : df.ownersOnStage())
    EXPECT_EQ(o->interceptedKeyState, nullptr) << "everybody moved on their own again";
}

}  // namespace
