/*
 * Expands the member list into a table of names, so an enumerator's value is also its name's
 * index.
 */
#include "enemies/drop_item_pack_library_key.h"

#include <algorithm>
#include <iterator>

namespace enemies {

namespace {
#define VOP_DROP_ITEM_PACK_LIBRARY_KEY_NAME(NAME) #NAME,
constexpr std::string_view kNames[] = {VOP_DROP_ITEM_PACK_LIBRARY_KEY_MEMBERS(VOP_DROP_ITEM_PACK_LIBRARY_KEY_NAME)};
#undef VOP_DROP_ITEM_PACK_LIBRARY_KEY_NAME
}  // namespace

std::string_view nameOf(DropItemPackLibraryKey key) {
  const auto i = static_cast<std::size_t>(key);
  return i < std::size(kNames) ? kNames[i] : std::string_view();
}

DropItemPackLibraryKey damageCoinPackOf(std::int32_t rank) {
  const std::int32_t first = static_cast<std::int32_t>(DropItemPackLibraryKey::DAMAGE_COIN_PACK_LV1);
  // Out-of-range ranks are clamped: 0 gives LV1 and 12 gives LV9. The nine coin packs must stay
  // consecutive in the list.
  return static_cast<DropItemPackLibraryKey>(first + std::clamp(rank, 1, 9) - 1);
}

}  // namespace enemies
