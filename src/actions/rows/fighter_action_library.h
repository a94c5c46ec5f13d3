#pragma once
// FighterActionLibrary: the fighter actions of one body type and size, one
// row (FighterAction) per FighterActionLibrary::Key.
//
// The body type makes its size's library once that size's poses and motions
// are loaded (BodyType::loadIfNotLoaded through the installed hook), keeps it
// for the run in fighterActionLibrary[size], and the library is a component of
// the system object's scene object. Its load builds every row's registration
// at once (the arguments come from FighterActionRows, shared by every library)
// and runs them through the loading throttle; rows appear one by one as their
// registrations finish, so a key whose registration has not finished has no
// row (nullptr).
#include "actions/rows/fighter_action.h"
#include "actions/rows/fighter_action_library_key.h"
#include "actions/skills/skill.h"
#include "system/master_library.h"

namespace body {
struct BodyTypeLoaders;
}
namespace Aura {
struct AuraContext;
}

namespace actions {

class FighterActionLibrary final
    : public Library::MasterLibrary<FighterActionLibrary, const FighterActionLibraryKey*, FighterAction>,
      public FighterActionTable {
 public:
  using Key = FighterActionLibraryKey;

  // The row of the key named so; null for a name no key has, or a row not registered yet.
  const ActionR* fighterActionOf(std::string_view actionKeyName) const override;

  // Set once, right after the component is made, and never changed.
  body::BodyType* bt = nullptr;
  const body::BodySize* bs = nullptr;
  // Where the registrations run: the system object's asset file system
  // (nullptr: this component).
  plat::Component* registrationHost = nullptr;
  // What the rows' hit effects are looked up in (nullptr: nothing).
  const Aura::AuraContext* aura = nullptr;

  // Registers the 109 rows in registration order and ends once all have.
  plat::Task<> load() override;

  // Installs the hook with which body types make and load their sizes'
  // libraries as components of host's scene object; the registrations run on
  // host; aura resolves the rows' hit effects. host, zorq and aura must
  // outlive every body type using the hook.
  static void installInto(body::BodyTypeLoaders& loaders, plat::Component* host, sys::ZorqSystem* zorq,
                          const Aura::AuraContext* aura);
};

}  // namespace actions
