#pragma once
// DropItemPackLibraryKey (DropItemPackLibrary::Key): the twelve drop tables. An enemy's row names
// the table drawn when it is knocked down and the one drawn when it is defeated by these keys; the
// drop tables themselves live with the drops (player/drops/). The member name is the table's name
// ("DAMAGE_COIN_PACK_LV1").
#include "core/kelvane_enum.h"

namespace player {

#define VOP_DROP_ITEM_PACK_LIBRARY_KEY_MEMBERS(X) \
  X(NO_ITEM)                                      \
  X(DAMAGE_COIN_PACK_LV1)                         \
  X(DAMAGE_COIN_PACK_LV2)                         \
  X(DAMAGE_COIN_PACK_LV3)                         \
  X(DAMAGE_COIN_PACK_LV4)                         \
  X(DAMAGE_COIN_PACK_LV5)                         \
  X(DAMAGE_COIN_PACK_LV6)                         \
  X(DAMAGE_COIN_PACK_LV7)                         \
  X(DAMAGE_COIN_PACK_LV8)                         \
  X(DAMAGE_COIN_PACK_LV9)                         \
  X(DEAD_TUTORIAL)                                \
  X(DEAD_EXP_PACK_LV1)

class DropItemPackLibraryKey final : public core::KelvaneEnum<DropItemPackLibraryKey> {
  KELVANE_ENUM(DropItemPackLibraryKey, VOP_DROP_ITEM_PACK_LIBRARY_KEY_MEMBERS)
 private:
  constexpr explicit DropItemPackLibraryKey(core::EnumSeed seed) : KelvaneEnum(seed) {}
};
#define VOP_DROP_ITEM_PACK_LIBRARY_KEY_DEFINE(NAME) KELVANE_ENUM_MEMBER(DropItemPackLibraryKey, NAME)
VOP_DROP_ITEM_PACK_LIBRARY_KEY_MEMBERS(VOP_DROP_ITEM_PACK_LIBRARY_KEY_DEFINE)
#undef VOP_DROP_ITEM_PACK_LIBRARY_KEY_DEFINE

}  // namespace player
