#pragma once
// What the server's checks hand the screens, and the dialogs they open that survive page
// changes: the maintenance notice, the network failure notice and the store links.
//
// The page framework lays these dialogs out; until it exists they keep what they show and write
// it to the log when they open, so that a run without screens still shows a maintenance notice.
// The screens' hand-over state carries the messages: a dialog's refresh reads its message from
// there (the maintenance dialog also clears it).
#include <functional>
#include <optional>
#include <string>

#include "system/lstring.h"

namespace Const {
class OsType;
}

namespace net {

// The hand-over fields the save manager writes and its dialogs read.
struct ServerHandOver {
  std::optional<sys::Lstring> maintenanceMessage;
  std::optional<std::string> networkNgDialogMessage;
  // The key of the loading tip last shown; every local save keeps it ("TIPS_INDEX").
  std::string latestTipsKey;
};

class MaintenanceDialog {
 public:
  // The dialog's refresh: takes the hand-over's message, clearing it there.
  void pageUpdate(ServerHandOver& handOver);

  bool open = false;
  sys::Lstring message;
};

class NetworkNgDialog {
 public:
  // The dialog's refresh: shows the hand-over's message.
  void pageUpdate(const ServerHandOver& handOver);

  bool open = false;
  std::string message;
};

// The links to the game's store pages shown beside the maintenance notice.
struct StoreLinks {
  bool iosShown = false;
  bool androidShown = false;
  void hideAll() { iosShown = androidShown = false; }
  // The link of the system's own store: iOS's on iOS, Android's elsewhere.
  void show(const Const::OsType* os);
};

// The three dialogs of a newer server copy: its offer, and the end of its download.
enum class UserVersionDialog { OLD, UPDATE_OK, UPDATE_NG };

class ServerDialogs {
 public:
  void openMaintenanceDialog(ServerHandOver& handOver, sys::Lstring message);
  void closeMaintenanceDialog() { maintenance.open = false; }
  void openNetworkNgDialog(ServerHandOver& handOver, std::string message);
  void closeNetworkNgDialog() { networkNg.open = false; }

  // The server holds a newer copy of the player's record than this device (the remote save then
  // uploads nothing); its answer, the download of that copy, ends in the update's OK or NG dialog.
  void openUserVersionOldDialog();
  void closeUserVersionOldDialog() { show(UserVersionDialog::OLD, false); }
  void openUserVersionUpdateOkDialog() { show(UserVersionDialog::UPDATE_OK, true); }
  void closeUserVersionUpdateOkDialog() { show(UserVersionDialog::UPDATE_OK, false); }
  void openUserVersionUpdateNgDialog() { show(UserVersionDialog::UPDATE_NG, true); }
  void closeUserVersionUpdateNgDialog() { show(UserVersionDialog::UPDATE_NG, false); }

  // The window's page manager, once its scene is built, opens and closes the version dialogs it
  // lays out; without one they are the flags below alone.
  std::function<void(UserVersionDialog, bool open)> screens;

  MaintenanceDialog maintenance;
  NetworkNgDialog networkNg;
  bool userVersionOld = false;
  bool userVersionUpdateOk = false;
  bool userVersionUpdateNg = false;
  StoreLinks storeLinks;

 private:
  void show(UserVersionDialog which, bool open);
};

// The maintenance reply as the check reads it: "1", the Japanese text, the English text, the
// lowest app version it holds for, "1" to show the store link, comma-separated. Nothing when
// the server is not in maintenance for this version (a reply not beginning with "1", fewer than
// five fields, a version that is not a number or is below `appVersion`).
struct MaintenanceNotice {
  sys::Lstring message;
  bool showStoreLink = false;
};
std::optional<MaintenanceNotice> readMaintenance(const std::string& reply, int appVersion);

}  // namespace net
