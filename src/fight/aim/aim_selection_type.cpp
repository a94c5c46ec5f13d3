/*
 * Chooses one target among candidates, at random or by distance. Both selection overloads end in
 * selectionFunc; the one given a target type searches for the candidates first. Distance runs from
 * the owner to the aim point, not to the target itself, so another aim function can change the
 * choice.
 */
#include "fight/aim/aim_selection_type.h"

#include <vector>

#include "core/dim3_ext.h"
#include "core/kelvanes_sequences.h"
#include "fight/aim/aim_target_type.h"

namespace fight {

namespace detail {

namespace {
double distanceTo(const AimOwner& me, const AimOwner& target, const AimPointFunc& f) {
  return arithmetic::Dim3Ext::ggetLength(arithmetic::Dim3Ext::sub(f(me, target), me.ggetLandFixedCoord()));
}
}  // namespace

// The function is static, so the returned reference stays valid after the call.
const AimPointFunc& landFixedAimPoint() {
  static const AimPointFunc f = [](const AimOwner&, const AimOwner& target) {
    return target.ggetLandFixedCoord();
  };
  return f;
}

const AimOwner* selectRandom(const AimOwner& me, std::span<const AimOwner* const> candidates,
                             const AimPointFunc&) {
  // Returns before the random source is asked for.
  if (candidates.empty()) return nullptr;
  const std::vector<const AimOwner*> list(candidates.begin(), candidates.end());
  for (const AimOwner* first : core::shuffled(list, me.aimRandom())) return first;
  return nullptr;
}

const AimOwner* selectNearest(const AimOwner& me, std::span<const AimOwner* const> candidates,
                              const AimPointFunc& f) {
  const AimOwner* best = nullptr;
  // Also the upper limit: a candidate this far away or farther is not chosen.
  double bestDistance = 999999.0;
  for (const AimOwner* c : candidates) {
    if (!c) continue;
    const double d = distanceTo(me, *c, f);
    // Strict, so the earlier candidate wins a tie: of distances 300, 120 and 120 the second is
    // chosen.
    if (d < bestDistance) {
      best = c;
      bestDistance = d;
    }
  }
  return best;
}

const AimOwner* selectFarthest(const AimOwner& me, std::span<const AimOwner* const> candidates,
                               const AimPointFunc& f) {
  const AimOwner* best = nullptr;
  // A length is never negative, so a first candidate at distance 0 still replaces this start
  // value.
  double bestDistance = -9999.0;
  for (const AimOwner* c : candidates) {
    if (!c) continue;
    const double d = distanceTo(me, *c, f);
    if (d > bestDistance) {
      best = c;
      bestDistance = d;
    }
  }
  return best;
}

}  // namespace detail

const AimOwner* AimSelectionType::selection(const AimOwner& me, std::span<const AimOwner* const> targets,
                                            const AimPointFunc& aimPoint) const {
  // Calling an empty std::function would throw, so a missing aim point falls back to the target's
  // own position.
  return selectionFunc(me, targets, aimPoint ? aimPoint : detail::landFixedAimPoint());
}

const AimOwner* AimSelectionType::selection(const AimOwner& me, const AimTargetType& targetType,
                                            const AimPointFunc& aimPoint) const {
  // The searching owner fills all three places of the search argument.
  const std::vector<const AimOwner*> targets = targetType.search(AimAwayStockholder::of(&me, &me, &me));
  return selection(me, targets, aimPoint);
}

}  // namespace fight
