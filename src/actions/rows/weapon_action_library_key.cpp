#include "actions/rows/weapon_action_library_key.h"

namespace actions {

std::string_view WeaponActionLibraryKey::nname() const {
  // The names are copied once, after every member exists; the copy is the
  // same whenever and by whichever boot it is made.
  static const bool copied = (copyNameTo(&WeaponActionLibraryKey::nname_), true);
  (void)copied;
  return nname_.get();
}

}  // namespace actions
