/*
 * Turns the settlement's requests into a log line, a raised counter or a log save, looking up the
 * system object's members afresh on each call.
 */
#include "boot/boot_settlement.h"

#include <string>

#include "boot/zorq_system.h"
#include "core/diag_log.h"
#include "net/save_manager.h"
#include "player/record/user.h"

namespace sys {

void BootSettlementSaves::sendFriendPointPresent(const player::User& from, std::int64_t toUserId,
                                                 std::int32_t point) {
  core::log::write("settlement: a present of " + std::to_string(point) + " friend points from " +
                   std::to_string(from.identity.userId) + " to " + std::to_string(toUserId) +
                   " is not sent (no presents on the server yet)");
}

void BootSettlementSaves::requestRemoteAndLocalSave() {
  // Added to rather than set, so requests made before the next save pile up; with no save manager
  // the request is dropped.
  if (zorq_->saveManager) zorq_->saveManager->remoteAndLocalSaveCount += 1;
}

void BootSettlementSaves::saveCpuBrainLog() {
  // The save below dereferences io, so this check must stay ahead of it.
  if (!zorq_->io) {
    core::log::write("settlement: no file system; the CPU brain log is not saved");
    return;
  }
  zorq_->legacyCpuBrainLog.save(*zorq_->io);
}

}  // namespace sys
