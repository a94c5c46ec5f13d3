#pragma once
// DamageDecorator: overrides the damage rate of the hit settlements of its
// parent (a guard's, an invincible action's); the rate replaces the
// settlement's, it is no factor.
#include "fight/base/decorator.h"
#include "fight/settlement/settlement_type.h"

namespace fight {

// What a damage decorator changes of a hit settlement; the settlement derives
// from it.
class DamageRateSettlement {
 public:
  double damageRate = 1.0;

 protected:
  ~DamageRateSettlement() = default;
};

class DamageDecorator final : public Decorator<DamageDecorator, DamageRateSettlement> {
 public:
  DamageDecorator(Owner* parent, double damageRate) : Decorator(parent), damageRate(damageRate) {}
  DamageDecorator& apply(DamageRateSettlement& settlement) override {
    settlement.damageRate = damageRate;
    return *this;
  }
  double damageRate;
};

}  // namespace fight
