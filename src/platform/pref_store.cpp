#include "platform/pref_store.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/atomic_file.h"

namespace plat {

bool PrefStore::validKey(std::string_view key) {
  if (key.empty() || key.size() > 128 || key.front() == '.') return false;
  for (const char c : key) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                    c == '-' || c == '.';
    if (!ok) return false;
  }
  return true;
}

PrefStore::Read FolderPrefStore::read(std::string_view key) {
  Read r;
  if (!validKey(key)) {
    r.error = "not a preference key: \"" + std::string(key) + "\"";
    return r;
  }
  const std::filesystem::path file = fileOf(key);
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) {
    if (ec) r.error = "cannot read " + file.string() + " (" + ec.message() + ")";
    return r;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    r.error = "cannot read " + file.string() + " (" + std::strerror(errno) + ")";
    return r;
  }
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    r.error = "cannot read " + file.string();
    return r;
  }
  r.value = std::move(text);
  return r;
}

std::string FolderPrefStore::ensureFolder() {
  std::error_code ec;
  if (std::filesystem::is_directory(folder_, ec)) return {};
  std::filesystem::create_directories(folder_, ec);
  if (ec) return "cannot make the preference folder " + folder_.string() + " (" + ec.message() + ")";
  std::filesystem::permissions(folder_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::replace, ec);
  return {};
}

std::string FolderPrefStore::write(std::string_view key, std::string_view value) {
  if (!validKey(key)) return "not a preference key: \"" + std::string(key) + "\"";
  if (std::string why = ensureFolder(); !why.empty()) return why;
  if (std::string why = writeFileAtomically(fileOf(key), value); !why.empty()) return why;
  // The player's alone, as the folder is.
  std::error_code ec;
  std::filesystem::permissions(fileOf(key),
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::replace, ec);
  return {};
}

std::string FolderPrefStore::keepAside(std::string_view key, std::string_view asideKey) {
  if (!validKey(key)) return "not a preference key: \"" + std::string(key) + "\"";
  if (!validKey(asideKey)) return "not a preference key: \"" + std::string(asideKey) + "\"";
  std::error_code ec;
  if (!std::filesystem::exists(fileOf(key), ec)) return {};
  std::filesystem::rename(fileOf(key), fileOf(asideKey), ec);
  if (ec)
    return "cannot move " + fileOf(key).string() + " to " + fileOf(asideKey).string() + " (" + ec.message() +
           ")";
  return {};
}

}  // namespace plat
