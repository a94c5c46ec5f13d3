/*
 * Checks an address by its characters and path components alone, without touching the disk.
 */
#include "platform/asset_store.h"

namespace plat {

std::string_view AssetStore::unsafeReason(std::string_view address) {
  if (address.find('\0') != std::string_view::npos) return "holds a NUL";
  if (address.find('\\') != std::string_view::npos) return "holds a backslash";
  if (address.starts_with('/')) return "begins with \"/\"";
  std::size_t start = 0;
  for (;;) {
    const std::size_t slash = address.find('/', start);
    const std::string_view component = address.substr(start, slash - start);
    // Whole components are compared, so "a/../b" is refused while "a..b" passes.
    if (component == "..") return "climbs out with \"..\"";
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return {};
}

}  // namespace plat
