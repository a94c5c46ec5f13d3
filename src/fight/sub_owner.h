#pragma once
// SubOwner: what acts in an owner's name without being one (a particle, an
// item lying in the field). What an attacker needs of it: where it is, which
// way it faces and how fast it moves, the hit spots it carries, and the
// attacker it acts for. The particle and field-item forms implement it.
#include "core/coord_provider.h"
#include "fight/speed.h"
#include "fight/spots_provider.h"

namespace fight {

class Attacker;

class SubOwner : public core::CoordAndDirProvider, public SpeedAndDirProvider, public SpotsProvider {
 public:
  virtual const Attacker& attacker() const = 0;
  // One facing answers both the coordinate and the speed side.
  bool isLeft() const override = 0;
};

}  // namespace fight
