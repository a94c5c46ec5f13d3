#pragma once
// SettlementSaveRequests: the save manager's side of the end-of-fight settlement. A save request
// raises the save manager's own copy of the remote-and-local counter, so that its next frame sees
// a difference and saves; the CPU brain log is written through the game's file system. The
// friend-point present goes to the server as a present of its own, not waited for (a present that
// cannot be sent is a line of the log).
//
// The save manager and the file system are made late in the boot, so the requests hold the boot's
// own pointers to them and read them when asked.
#include "course/settlement_seams.h"

namespace sys {
class InOutManagerFP;
}
namespace input {
class LegacyLog;
}

namespace net {

class SaveManager;

class SettlementSaveRequests final : public course::SettlementSaves {
 public:
  SettlementSaveRequests(SaveManager* const& saveManager, sys::InOutManagerFP* const& io,
                         input::LegacyLog& cpuBrainLog)
      : saveManager_(&saveManager), io_(&io), cpuBrainLog_(&cpuBrainLog) {}

  void sendFriendPointPresent(const player::User& from, std::int64_t toUserId, std::int32_t point) override;
  void requestRemoteAndLocalSave() override;
  void saveCpuBrainLog() override;

 private:
  SaveManager* const* saveManager_;
  sys::InOutManagerFP* const* io_;
  input::LegacyLog* cpuBrainLog_;
};

}  // namespace net
