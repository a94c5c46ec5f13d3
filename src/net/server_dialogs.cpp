/*
 * Server check results become dialog state here. Opening a message dialog stores the text in the
 * hand-over, raises the open flag, then runs the refresh that reads the text back, so it must be
 * stored first. A maintenance reply is parsed separately, without touching any dialog. The version
 * dialogs share one path that sets a flag and passes the change on.
 */
#include "net/server_dialogs.h"

#include "core/checked_number.h"
#include "core/diag_log.h"
#include "core/kelvanes_text.h"
#include "system/const.h"

namespace net {

void MaintenanceDialog::pageUpdate(ServerHandOver& handOver) {
  // Once the message is taken, a later refresh finds none here and keeps the text already held.
  if (handOver.maintenanceMessage) {
    message = *handOver.maintenanceMessage;
    handOver.maintenanceMessage.reset();
  }
  core::log::write("maintenance notice: " + message.loc());
}

void NetworkNgDialog::pageUpdate(const ServerHandOver& handOver) {
  // Without a hand-over message the text becomes empty, replacing any shown earlier.
  message = handOver.networkNgDialogMessage.value_or(std::string());
  core::log::write("network failure notice: " + message);
}

void StoreLinks::show(const Const::OsType* os) {
  // Types are compared by address, so null also selects Android; a link already shown stays shown.
  if (os == &Const::OsType::IOS) {
    iosShown = true;
  } else {
    androidShown = true;
  }
}

void ServerDialogs::openMaintenanceDialog(ServerHandOver& handOver, sys::Lstring message) {
  handOver.maintenanceMessage = std::move(message);
  maintenance.open = true;
  maintenance.pageUpdate(handOver);
}

void ServerDialogs::openNetworkNgDialog(ServerHandOver& handOver, std::string message) {
  handOver.networkNgDialogMessage = std::move(message);
  networkNg.open = true;
  networkNg.pageUpdate(handOver);
}

std::optional<MaintenanceNotice> readMaintenance(const std::string& reply, int appVersion) {
  if (!reply.starts_with("1")) return std::nullopt;
  const std::vector<std::string> fields = core::split(reply, ",");
  if (fields.size() <= 4) return std::nullopt;
  const auto version = core::checked::parseFiniteDouble(core::trim(fields[3]));
  // A notice for version 120 reaches apps 120 and below; app 121 gets nothing.
  if (!version || *version < appVersion) return std::nullopt;
  MaintenanceNotice notice;
  notice.message = sys::Lstring(fields[1], fields[2]);
  notice.showStoreLink = core::trim(fields[4]) == "1";
  return notice;
}

void ServerDialogs::openUserVersionOldDialog() {
  core::log::write("remote save: the server holds a newer copy of this player's record; nothing uploaded");
  show(UserVersionDialog::OLD, true);
}

void ServerDialogs::show(UserVersionDialog which, bool open) {
  bool& flag = which == UserVersionDialog::OLD         ? userVersionOld
               : which == UserVersionDialog::UPDATE_OK ? userVersionUpdateOk
                                                       : userVersionUpdateNg;
  // Set before the callback, so screens reading the flag see the new state.
  flag = open;
  if (screens) screens(which, open);
}

}  // namespace net
