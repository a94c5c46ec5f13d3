#pragma once
// SavedLibraries: the tables that the after-load hooks of the skill and badge
// boxes resolve saved names through (a saved name becomes the table's shared
// object again). The system object binds them for its boot when it has made
// the libraries, beside core::Savables; a hook that finds no table resolves
// nothing.
#include "core/per_boot.h"

namespace actions {

class BadgeLibrary;
class SkillLibrary;

struct SavedLibraries {
  const BadgeLibrary* badgeLibrary = nullptr;
  const SkillLibrary* skillLibrary = nullptr;

  static SavedLibraries& current() { return core::PerBoot::current().get<SavedLibraries>(); }
};

}  // namespace actions
