/*
 * Converts dungeon keys to their member names and back through one name table, indexed by the
 * key's numeric value.
 */
#include "course/dungeon_library_key.h"

#include <iterator>

namespace course {

namespace {
#define VOP_DUNGEON_LIBRARY_KEY_NAME(NAME) #NAME,
constexpr std::string_view kNames[] = {VOP_DUNGEON_LIBRARY_KEY_MEMBERS(VOP_DUNGEON_LIBRARY_KEY_NAME)};
#undef VOP_DUNGEON_LIBRARY_KEY_NAME
static_assert(std::size(kNames) == DungeonLibraryKeys::kCount);
}  // namespace

std::string_view DungeonLibraryKeys::nameOf(DungeonLibraryKey key) {
  const auto i = static_cast<std::int32_t>(key);
  // The range check keeps an invalid cast key from reading outside the table; it gets an empty
  // view instead.
  return i >= 0 && i < kCount ? kNames[static_cast<std::size_t>(i)] : std::string_view();
}

std::optional<DungeonLibraryKey> DungeonLibraryKeys::valueOf(std::string_view name) {
  for (std::int32_t i = 0; i < kCount; ++i)
    if (kNames[static_cast<std::size_t>(i)] == name) return static_cast<DungeonLibraryKey>(i);
  return std::nullopt;
}

}  // namespace course
