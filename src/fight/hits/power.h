#pragma once
// Power: the punch, kick and magic of one attack. Every hit definition holds
// one; the settlement reads the three parts for damage, and powerUnitsSum
// gives the single number (scaled by the skill's level and by how well its
// element suits the attacker) that clash priority and gauge gain use.
//
// A power always holds the three units PP, KP, EP (zeros included) and never
// changes once built, so any number of hits can share it.
#include <array>
#include <cstdint>

#include "fight/stats/status.h"

namespace fight {

class Element;
class PersonElements;

class Power {
 public:
  struct PowerUnit {
    double value = 0.0;
  };

  // Punch, kick and magic all 0.
  static const Power& EMPTY();

  static Power pow(std::int32_t punch, std::int32_t kick, std::int32_t magic) {
    return Power(static_cast<double>(punch), static_cast<double>(kick), static_cast<double>(magic));
  }
  static Power pow(double punch, double kick, double magic) { return Power(punch, kick, magic); }

  const Power& peek() const { return *this; }

  // The unit of PP, KP or EP; nullptr for any other status (and for none).
  const PowerUnit* powerUnits(const Status* status) const;

  // For each unit (punch, kick, magic): element factor x (value x level rate).
  // The factor is 1.2 when the person's first element is the skill's, else
  // 1.1 when its second is, else 1; a missing person or element counts as
  // NORMAL.
  double powerUnitsSum(std::int32_t skillLevel, const Element* skillElem, const PersonElements* person) const;

 private:
  Power(double punch, double kick, double magic) : units_{{{punch}, {kick}, {magic}}} {}
  std::array<PowerUnit, 3> units_;  // PP, KP, EP
};

}  // namespace fight
