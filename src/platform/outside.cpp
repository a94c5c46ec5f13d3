/*
 * Judges an address by its text alone: scheme first, then the host's first character, then every
 * byte.
 */
#include "platform/outside.h"

#include <cctype>

namespace plat {

bool isHttpsAddress(std::string_view address) {
  constexpr std::string_view scheme = "https://";
  // The bare 8-character scheme is refused too, so the read of address[8] below stays in range.
  if (address.size() <= scheme.size()) return false;
  for (std::size_t i = 0; i < scheme.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(address[i])) != scheme[i]) return false;
  const char first = address[scheme.size()];
  if (first == '/' || first == '?' || first == '#' || first == '@' || first == ':') return false;
  for (const char c : address) {
    const auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7F) return false;
  }
  return true;
}

}  // namespace plat
