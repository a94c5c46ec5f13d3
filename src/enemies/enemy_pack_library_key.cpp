/*
 * Turns pack keys into names and back through one array built from the header's member list, so a
 * key's number is its index there.
 */
#include "enemies/enemy_pack_library_key.h"

#include <iterator>

namespace enemies {

namespace {
#define VOP_ENEMY_PACK_LIBRARY_KEY_NAME(NAME) #NAME,
constexpr std::string_view kNames[] = {VOP_ENEMY_PACK_LIBRARY_KEY_MEMBERS(VOP_ENEMY_PACK_LIBRARY_KEY_NAME)};
// Stops the build if the member list and kCount disagree, since kCount bounds the index in both
// lookups.
static_assert(std::size(kNames) == EnemyPackLibraryKeys::kCount);
#undef VOP_ENEMY_PACK_LIBRARY_KEY_NAME
}  // namespace

std::string_view EnemyPackLibraryKeys::nameOf(EnemyPackLibraryKey key) {
  const auto i = static_cast<std::int32_t>(key);
  return i >= 0 && i < kCount ? kNames[static_cast<std::size_t>(i)] : std::string_view();
}

std::optional<EnemyPackLibraryKey> EnemyPackLibraryKeys::valueOf(std::string_view name) {
  for (std::int32_t i = 0; i < kCount; ++i)
    if (kNames[static_cast<std::size_t>(i)] == name) return static_cast<EnemyPackLibraryKey>(i);
  return std::nullopt;
}

}  // namespace enemies
