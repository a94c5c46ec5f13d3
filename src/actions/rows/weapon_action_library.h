#pragma once
// WeaponActionLibrary: the weapon actions of one field-object kind, one row
// (WeaponAction) per WeaponActionLibrary::Key.
//
// The kind makes its library as a loader component of the system object's
// scene object (fight::FieldObjType::load), keeps it as its
// weaponActionLibrary and runs its load. The load writes the two rows, each
// through its own registration, side by side through the loading throttle,
// and ends once both have; a key whose registration has not run yet has no
// row (nullptr).
#include <memory>
#include <string_view>

#include "actions/rows/weapon_action.h"
#include "actions/rows/weapon_action_library_key.h"
#include "fight/catalog/field_obj_type.h"
#include "system/master_library.h"

namespace actions {

class WeaponActionLibrary final
    : public Library::MasterLibrary<WeaponActionLibrary, const WeaponActionLibraryKey*, WeaponAction>,
      public fight::WeaponActionLibraryIF {
 public:
  using Key = WeaponActionLibraryKey;

  // The row of the key named so; null for a name no key has, or a row not
  // registered yet.
  const fight::WeaponAction* act(std::string_view key) const override;
  // Takes the action (a WeaponAction of this subsystem, with its key) and
  // stores it under its key, replacing; the replaced row is kept for the
  // library's life. Anything else is refused with IllegalArgumentException.
  void actReg(std::unique_ptr<fight::WeaponAction> action) override;

  // Registers STAY and T_NORMAL and ends once both have.
  plat::Task<> load() override;

  // The kind the library belongs to: set once, right after the component is
  // made, and never changed.
  const fight::FieldObjType* ft = nullptr;
};

}  // namespace actions
