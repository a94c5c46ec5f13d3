#pragma once
// WeaponActionLibraryKey: the actions a field object (a weapon) can perform,
// one row of a field-object kind's weapon action library each
// (WeaponActionLibrary::Key): lying still (STAY) and the thrown strike
// (T_NORMAL).
//
// nname is filled from the member names the first time any key's nname is
// read (copyNameTo), so it never depends on the order in which files are
// initialised.
#include <string_view>

#include "actions/pieces/action_library_key.h"
#include "core/kelvane_enum.h"

namespace actions {

#define VOP_WEAPON_ACTION_KEY_MEMBERS(X) \
  X(STAY)                                \
  X(T_NORMAL)

class WeaponActionLibraryKey final : public core::KelvaneEnum<WeaponActionLibraryKey>,
                                     public ActionLibraryKey {
  KELVANE_ENUM(WeaponActionLibraryKey, VOP_WEAPON_ACTION_KEY_MEMBERS)
 public:
  // The member's name, copied in once every member exists.
  std::string_view nname() const;
  // The name the action tables know the key by.
  std::string_view keyName() const override { return name(); }

 private:
  constexpr explicit WeaponActionLibraryKey(core::EnumSeed seed) : KelvaneEnum(seed) {}

  core::NameCopy nname_;
};

#define VOP_WEAPON_ACTION_KEY_DEFINE(NAME) KELVANE_ENUM_MEMBER(WeaponActionLibraryKey, NAME)
VOP_WEAPON_ACTION_KEY_MEMBERS(VOP_WEAPON_ACTION_KEY_DEFINE)
#undef VOP_WEAPON_ACTION_KEY_DEFINE

}  // namespace actions
