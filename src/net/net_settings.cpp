#include "net/net_settings.h"

#include <openssl/rand.h>

#include <charconv>
#include <cmath>

#include "core/diag_log.h"
#include "core/kelvanes_text.h"
#include "platform/pref_store.h"

#ifndef VOP_API_ROOT
#define VOP_API_ROOT ""
#endif
#ifndef VOP_HTTP_TIMEOUT_SECONDS
#define VOP_HTTP_TIMEOUT_SECONDS 10.0
#endif

namespace net {

namespace {

bool usableRoot(std::string_view root) {
  return root.starts_with("http://") || root.starts_with("https://");
}

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// A fresh install's password: 32 random bytes as hex.
std::optional<std::string> randomPassword() {
  unsigned char bytes[32];
  if (RAND_bytes(bytes, sizeof bytes) != 1) return std::nullopt;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (const unsigned char b : bytes) {
    out += kHex[b >> 4];
    out += kHex[b & 15];
  }
  return out;
}

}  // namespace

std::string NetSettings::shownRoot(std::string_view root) {
  const std::size_t scheme = root.find("://");
  if (scheme == std::string_view::npos) return std::string(root);
  const std::size_t start = scheme + 3;
  const std::size_t end = root.find_first_of("/?#", start);
  const std::string_view authority = root.substr(start, end == std::string_view::npos ? end : end - start);
  const std::size_t at = authority.rfind('@');
  if (at == std::string_view::npos) return std::string(root);
  const bool withPassword = authority.substr(0, at).find(':') != std::string_view::npos;
  return std::string(root.substr(0, start)) + (withPassword ? "***:***@" : "***@") +
         std::string(root.substr(start + at + 1));
}

NetSettings NetSettings::built() {
  NetSettings s;
  s.apiRoot = VOP_API_ROOT;
  s.httpTimeoutSeconds = VOP_HTTP_TIMEOUT_SECONDS;
  if (!s.apiRoot.empty() && !usableRoot(s.apiRoot)) {
    core::log::write("settings: the built API root is not an http or https address; no server is used");
    s.apiRoot.clear();
  }
  return s;
}

void NetSettings::apply(std::string_view text, std::string_view source) {
  int lineNumber = 0;
  for (std::string_view line : core::detail::splitViews(text, "\n")) {
    ++lineNumber;
    line = trimmed(line);
    if (line.empty() || line.front() == '#') continue;
    const std::string where = std::string(source) + ":" + std::to_string(lineNumber);
    const std::size_t cut = line.find("==>");
    if (cut == std::string_view::npos) {
      core::log::write(where + ": not a KEY==>value line; skipped");
      continue;
    }
    const std::string_view key = trimmed(line.substr(0, cut));
    const std::string_view value = trimmed(line.substr(cut + 3));
    if (key == "API_ROOT") {
      if (!value.empty() && !usableRoot(value)) {
        core::log::write(where + ": API_ROOT is not an http or https address; no server is used");
        apiRoot.clear();
      } else {
        apiRoot = std::string(value);
      }
    } else if (key == "HTTP_TIMEOUT_SECONDS") {
      double seconds = 0;
      const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seconds);
      if (ec != std::errc() || end != value.data() + value.size() || !(seconds > 0) || seconds > 600) {
        core::log::write(where + ": HTTP_TIMEOUT_SECONDS wants seconds from 0 to 600; kept at " +
                         std::to_string(httpTimeoutSeconds));
      } else {
        httpTimeoutSeconds = seconds;
      }
    } else if (key == "SAVE_PASSWORD") {
      if (value.empty()) {
        core::log::write(where + ": SAVE_PASSWORD is empty; not used");
      } else {
        savePassword = std::string(value);
      }
    } else {
      core::log::write(where + ": unknown setting " + std::string(key) + "; skipped");
    }
  }
}

NetSettings NetSettings::atStart(const std::optional<std::string>& settingsText, plat::PrefStore* prefs) {
  NetSettings s = built();
  if (settingsText) s.apply(*settingsText, kSettingsFile);
  if (!s.savePassword.empty() || !prefs) return s;
  plat::PrefStore::Read own = prefs->read(kInstallPasswordKey);
  // Written by hand or by an editor, it may end in a line break that the password never had.
  if (own.value)
    while (!own.value->empty() && (own.value->back() == '\n' || own.value->back() == '\r'))
      own.value->pop_back();
  if (own.value && !own.value->empty()) {
    s.savePassword = *own.value;
    return s;
  }
  if (!own.error.empty()) {
    // Making a new one would leave the save that the old one locks unreadable.
    core::log::write("settings: the install's save password cannot be read (" + own.error +
                     "); the game does not save this run");
    return s;
  }
  std::optional<std::string> made = randomPassword();
  if (!made) {
    core::log::write(
        "settings: no random source for the install's save password; the game does not save this run");
    return s;
  }
  if (const std::string why = prefs->write(kInstallPasswordKey, *made); !why.empty()) {
    core::log::write("settings: the install's save password cannot be kept (" + why +
                     "); the game does not save this run");
    return s;
  }
  // What the store holds now is the password of every later save.
  const plat::PrefStore::Read kept = prefs->read(kInstallPasswordKey);
  if (!kept.value || *kept.value != *made) {
    core::log::write(
        "settings: the install's save password did not read back as written; the game does not "
        "save this run");
    return s;
  }
  s.savePassword = std::move(*made);
  s.madeInstallPassword = true;
  return s;
}

}  // namespace net
