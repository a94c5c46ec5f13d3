#pragma once
// DropItemPackLibraryKey: the twelve drop packs an enemy row names for its down and dead drops.
// It moves to the drop-table library (src/player/) when that lands; the enemies then take the
// library's key instead of this one, with the same members in the same order.
#include <cstdint>
#include <string_view>

namespace enemies {

// clang-format off
#define VOP_DROP_ITEM_PACK_LIBRARY_KEY_MEMBERS(X) \
  X(NO_ITEM) X(DEAD_TUTORIAL) X(DEAD_EXP_PACK_LV1) \
  X(DAMAGE_COIN_PACK_LV1) X(DAMAGE_COIN_PACK_LV2) X(DAMAGE_COIN_PACK_LV3) \
  X(DAMAGE_COIN_PACK_LV4) X(DAMAGE_COIN_PACK_LV5) X(DAMAGE_COIN_PACK_LV6) \
  X(DAMAGE_COIN_PACK_LV7) X(DAMAGE_COIN_PACK_LV8) X(DAMAGE_COIN_PACK_LV9)
// clang-format on

#define VOP_DROP_ITEM_PACK_LIBRARY_KEY_ENUMERATOR(NAME) NAME,
enum class DropItemPackLibraryKey : std::int32_t {
  VOP_DROP_ITEM_PACK_LIBRARY_KEY_MEMBERS(VOP_DROP_ITEM_PACK_LIBRARY_KEY_ENUMERATOR)
};
#undef VOP_DROP_ITEM_PACK_LIBRARY_KEY_ENUMERATOR

// The member's name; "" for a value outside the enumeration.
std::string_view nameOf(DropItemPackLibraryKey key);
// DAMAGE_COIN_PACK_LV{rank} for a shade rank of 1 to 9.
DropItemPackLibraryKey damageCoinPackOf(std::int32_t rank);

}  // namespace enemies
