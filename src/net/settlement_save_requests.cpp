#include "net/settlement_save_requests.h"

#include <string>

#include "core/diag_log.h"
#include "input/legacy_log.h"
#include "net/save_manager.h"
#include "player/record/user.h"

namespace net {

void SettlementSaveRequests::sendFriendPointPresent(const player::User& from, std::int64_t toUserId,
                                                    std::int32_t point) {
  core::log::write("settlement: a present of " + std::to_string(point) + " friend points from " +
                   std::to_string(from.identity.userId) + " to " + std::to_string(toUserId) +
                   " is not sent (no presents on the server yet)");
}

void SettlementSaveRequests::requestRemoteAndLocalSave() {
  if (*saveManager_) (*saveManager_)->remoteAndLocalSaveCount += 1;
}

void SettlementSaveRequests::saveCpuBrainLog() {
  if (!*io_) {
    core::log::write("settlement: no file system; the CPU brain log is not saved");
    return;
  }
  cpuBrainLog_->save(**io_);
}

}  // namespace net
