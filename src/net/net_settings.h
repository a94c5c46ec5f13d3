#pragma once
// The web API's and the save's settings, read once at start:
//
//   API_ROOT               the web API's root ("https://api.example/game"); empty: no server,
//                          the game runs on its defaults. Only http and https roots are used.
//   HTTP_TIMEOUT_SECONDS   each call's time-out (default 10)
//   SAVE_PASSWORD          the local save's password
//
// They come from the build (VOP_API_ROOT, VOP_HTTP_TIMEOUT_SECONDS), then from the settings file
// "vopfight.cfg" in the preference folder, one "KEY==>value" a line, which wins. The save
// password is never built in: without one in the settings file the game uses the install's own,
// a random one made at the first start and kept in the preference store ("SAVE_PASSWORD"), so
// that no two installs share a key and the password is in no binary.
#include <optional>
#include <string>
#include <string_view>

namespace plat {
class PrefStore;
}

namespace net {

struct NetSettings {
  std::string apiRoot;
  double httpTimeoutSeconds = 10.0;
  std::string savePassword;
  // The install's own password was made by this start (there was none, or an empty one).
  bool madeInstallPassword = false;

  // The build's defaults: the API root and time-out; no password.
  static NetSettings built();
  // Lays "KEY==>value" lines over these settings; a line of another key, or one without
  // "==>", is skipped and logged, an unusable value keeps the setting and is logged (never the
  // password's value).
  void apply(std::string_view text, std::string_view source);
  // The settings of a start: the build's, the settings file's (when `settingsText` has one),
  // and a password (the file's, else the install's own from `prefs`, made when missing or
  // empty; a line break at its end is not part of it). Without a store and a password,
  // `savePassword` stays empty and the game does not save. Call it while holding the folder's
  // lock (net/save_folder.h): the password is made once, and what this start uses is what the
  // store holds afterwards, never a password another game threw away.
  static NetSettings atStart(const std::optional<std::string>& settingsText, plat::PrefStore* prefs);

  // The root as the log may show it: a user and password in it ("https://user:pass@host/")
  // become "***:***@", so that no credential reaches a log or a terminal.
  static std::string shownRoot(std::string_view root);

  static constexpr std::string_view kSettingsFile = "vopfight.cfg";
  static constexpr std::string_view kInstallPasswordKey = "SAVE_PASSWORD";
};

}  // namespace net
