/*
 * End-of-fight requests are passed on through pointers that are read again at each call, so one
 * made before the boot has set them is dropped rather than queued. Only the CPU brain log reports
 * that in the log.
 */
#include "net/settlement_save_requests.h"

#include <string>

#include "core/diag_log.h"
#include "input/legacy_log.h"
#include "net/present_unit.h"
#include "net/save_manager.h"
#include "player/record/user.h"

namespace net {

void SettlementSaveRequests::sendFriendPointPresent(const player::User& from, std::int64_t toUserId,
                                                    std::int32_t point) {
  if (!*saveManager_) return;
  SaveManager& sm = **saveManager_;
  // The result may arrive after this method has returned, so the callback holds its own copy of
  // the points.
  sm.startTask(sm.sendPresent(from, toUserId, FriendPoint(from.identity.userId, point), [point](bool ok) {
    if (!ok) core::log::write("settlement: the present of " + std::to_string(point) + " friend points was not sent");
  }));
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
