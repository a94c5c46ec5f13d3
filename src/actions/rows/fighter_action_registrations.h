#pragma once
// The order in which a fighter action library registers its 109 rows, with
// the motion of each row that does not play the one named like its key.
//
// The order is not the key's declaration order (DIVING_KICK, declared last,
// registers at 61); nothing depends on either, since rows are looked up by
// key, but the load keeps this one so that its log reads the same each run.
#include <span>
#include <string>
#include <string_view>

#include "actions/rows/fighter_action_library_key.h"

namespace actions {

struct FighterActionRegistration {
  const FighterActionLibraryKey* key;
  // The motion the row names, or empty for the key's own.
  std::string_view motionName;
  // A row that plays another key's default motion names that key (DEAD_DOWN
  // plays DOWN's); the name is read when the row is built.
  const FighterActionLibraryKey* motionOfKey = nullptr;

  // The name of the motion the row plays.
  std::string motion() const {
    if (motionOfKey) return std::string(motionOfKey->nname());
    if (!motionName.empty()) return std::string(motionName);
    return std::string(key->nname());
  }
  // True when the row names its motion (by name or through another key).
  bool namesMotion() const { return motionOfKey != nullptr || !motionName.empty(); }
};

// All 109, in registration order; one entry per key.
std::span<const FighterActionRegistration> fighterActionRegistrations();

}  // namespace actions
