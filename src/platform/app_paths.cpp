/*
 * Picks the data folder anew on each call, from the override, then the environment, then the
 * working directory, and joins checked relative names to it.
 */
#include "platform/app_paths.h"

#include <cstdlib>
#include <string>

namespace plat {

namespace {
// A function-local static is built on first use, so the override can be set even during static
// initialisation.
std::optional<std::filesystem::path>& overridden() {
  static std::optional<std::filesystem::path> dir;
  return dir;
}
}  // namespace

std::filesystem::path AppPaths::dataDir() {
  if (overridden()) return *overridden();
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "vopfight";
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local" / "share" / "vopfight";
  }
  return std::filesystem::path("vopfight-data");
}

void AppPaths::setDataDir(std::filesystem::path dir) {
  overridden() = std::move(dir);
}

std::optional<std::filesystem::path> AppPaths::inDataDir(std::string_view relative) {
  if (relative.find('\0') != std::string_view::npos) return std::nullopt;
  // The game writes its names with a leading "/" ("/log.txt"): that is a name
  // inside the folder, not the machine's root.
  while (!relative.empty() && relative.front() == '/') relative.remove_prefix(1);
  // Normalising first leaves ".." only where a name really climbs out: "a/../b" becomes "b" and is
  // accepted, while "a/../../b" becomes "../b" and is refused.
  const std::filesystem::path rel = std::filesystem::path(std::string(relative)).lexically_normal();
  if (rel.empty() || rel.is_absolute() || rel.has_root_name()) return std::nullopt;
  for (const auto& part : rel) {
    if (part == "..") return std::nullopt;
  }
  return dataDir() / rel;
}

}  // namespace plat
