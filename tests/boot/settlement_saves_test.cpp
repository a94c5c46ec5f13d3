// The settlement's save request over the booted game: the next frame's save manager starts one
// remote-and-local save, and the friend-point present goes to the server (with none configured,
// a line of the log says it was not sent).
#include <gtest/gtest.h>

#include "booted_game.h"
#include "net/save_manager.h"
#include "net/settlement_save_requests.h"
#include "player/record/user.h"

namespace boottest {
namespace {

TEST(SettlementSaves, ASaveRequestStartsOneSaveOnTheSaveManagersNextFrame) {
  BootedGame game(BootedGame::kCaptureLog);
  ASSERT_TRUE(game.ready);
  ASSERT_NE(game.zorq->saveManager, nullptr);
  net::SettlementSaveRequests saves(game.zorq->saveManager, game.zorq->io, game.zorq->legacyCpuBrainLog);
  net::SaveManager& sm = *game.zorq->saveManager;
  game.engine.tick();
  const int before = sm.remoteAndLocalSavesStarted;
  saves.requestRemoteAndLocalSave();
  game.engine.tick();
  EXPECT_EQ(sm.remoteAndLocalSavesStarted - before, 1);
  game.engine.tick();
  EXPECT_EQ(sm.remoteAndLocalSavesStarted - before, 1) << "one request, one save";

  player::User from;
  from.identity.userId = 5;
  saves.sendFriendPointPresent(from, 9, 20);
  EXPECT_TRUE(game.log->contains("the present of 20 friend points was not sent"));
}

}  // namespace
}  // namespace boottest
