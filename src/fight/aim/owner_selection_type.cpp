#include "fight/aim/owner_selection_type.h"

#include <vector>

#include "fight/aim/aim_selection_type.h"
#include "fight/aim/aim_target_type.h"

namespace fight {

namespace detail {

// The aim selections with the target's own position as aim point give
// exactly the plain distance between the two owners.
const AimOwner* selectOwnerRandom(const AimOwner& me, std::span<const AimOwner* const> candidates) {
  return selectRandom(me, candidates, landFixedAimPoint());
}
const AimOwner* selectOwnerNearest(const AimOwner& me, std::span<const AimOwner* const> candidates) {
  return selectNearest(me, candidates, landFixedAimPoint());
}
const AimOwner* selectOwnerFarthest(const AimOwner& me, std::span<const AimOwner* const> candidates) {
  return selectFarthest(me, candidates, landFixedAimPoint());
}

}  // namespace detail

const AimOwner* OwnerSelectionType::selection(const AimOwner& me, const AimTargetType& targetType) const {
  const std::vector<const AimOwner*> targets = targetType.search(AimAwayStockholder::of(&me, &me, &me));
  return selection(me, targets);
}

}  // namespace fight
