#pragma once
// BootSettlementSaves: the save manager's side of the end-of-fight settlement, over the system
// object. A save request raises the save manager's own copy of the remote-and-local counter, so
// that its next frame sees a difference and saves; the CPU brain log is written through the
// system object's file system. The web API sends no presents yet: the friend-point present is
// logged, and nothing comes back of it.
#include "course/settlement_seams.h"

namespace sys {

class ZorqSystem;

class BootSettlementSaves final : public course::SettlementSaves {
 public:
  explicit BootSettlementSaves(sys::ZorqSystem& zorq) : zorq_(&zorq) {}

  void sendFriendPointPresent(const player::User& from, std::int64_t toUserId, std::int32_t point) override;
  void requestRemoteAndLocalSave() override;
  void saveCpuBrainLog() override;

 private:
  sys::ZorqSystem* zorq_;
};

}  // namespace sys
