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

  // The build's defaults: the API root and time-out; no password.
  static NetSettings built();
  // Lays "KEY==>value" lines over these settings; a line of another key, or one without
  // "==>", is skipped and logged, an unusable value keeps the setting and is logged (never the
  // password's value).
  void apply(std::string_view text, std::string_view source);
  // The settings of a start: the build's, the settings file's (when `settingsText` has one),
  // and a password (the file's, else the install's own from `prefs`, made when missing). Without
  // a store and a password, `savePassword` stays empty and the game does not save.
  static NetSettings atStart(const std::optional<std::string>& settingsText, plat::PrefStore* prefs);

  static constexpr std::string_view kSettingsFile = "vopfight.cfg";
  static constexpr std::string_view kInstallPasswordKey = "SAVE_PASSWORD";
};

}  // namespace net
