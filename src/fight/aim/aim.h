#pragma once
// Aim: the shared, immutable description of a homing: its speed, the point it
// aims at, when it chooses its target again, how it chooses, and when it
// stops. Each use runs as an AimState of the steered owner; an aim may be
// shared by any number of states and never changes.
//
// Every aim ends, besides its own end predicates, once it has no target or
// its lifted aim point is within 200 of the steered owner.
#include <functional>
#include <memory>
#include <vector>

#include "fight/aim/aim_selection_type.h"

namespace fight {

class AimState;

using AimWhen = std::function<bool(const AimState& state, const AimOwner& me)>;
using AimEndPredicate = std::function<bool(const AimState& state)>;

class Aim {
 public:
  static constexpr double DEFAULT_END_DISTANCE = 200.0;

  // The end predicates given, then "no target", then "within 200".
  Aim(double relV, AimPointFunc aimPosFunc, AimWhen aimWhen, const AimSelectionType* selectionType,
      std::vector<AimEndPredicate> endPredicates);
  virtual ~Aim() = default;

  // The state's target chosen anew among its candidates.
  const AimOwner* selection(const AimState& state) const;

  // Speed units (56.0 world units per frame each).
  double relV;
  AimPointFunc aimPosFunc;
  AimWhen aimWhen;
  const AimSelectionType* selectionType;
  std::vector<AimEndPredicate> endPredicates;
};

// An aim at a moving point, the base of owner aims.
class MovingPointAim : public Aim {
 public:
  using Aim::Aim;
};

}  // namespace fight
