#pragma once
// SubOwner: what acts in an owner's name without being one (a particle, an
// item lying in the field). What an attacker needs of it: where it is and which
// way it faces, and the attacker it acts for. The particle and field-item
// forms implement it.
#include "core/coord_provider.h"

namespace fight {

class Attacker;

class SubOwner : public core::CoordAndDirProvider {
 public:
  virtual const Attacker& attacker() const = 0;
};

}  // namespace fight
