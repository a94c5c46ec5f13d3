#pragma once
// How an aim chooses its target among candidates: RANDOM (the first of a fresh
// permutation drawn from the fight's random source), NEAREST, FARTHEST.
// Distances run from the steered owner to each candidate's aim point. Ties
// keep the earlier candidate; NEAREST never takes a candidate at 999999 or
// farther, FARTHEST none at -9999 or nearer.
#include <functional>
#include <span>

#include "core/kelvane_enum.h"
#include "fight/aim/aim_owner.h"

namespace fight {

class AimTargetType;

// The point to aim at for a target.
using AimPointFunc = std::function<arithmetic::Dim3(const AimOwner& me, const AimOwner& target)>;

using AimSelectionFunc = const AimOwner* (*)(const AimOwner& me, std::span<const AimOwner* const> candidates,
                                             const AimPointFunc& aimPoint);

namespace detail {
const AimOwner* selectRandom(const AimOwner& me, std::span<const AimOwner* const> candidates,
                             const AimPointFunc& f);
const AimOwner* selectNearest(const AimOwner& me, std::span<const AimOwner* const> candidates,
                              const AimPointFunc& f);
const AimOwner* selectFarthest(const AimOwner& me, std::span<const AimOwner* const> candidates,
                               const AimPointFunc& f);
// The target's land-fixed coordinate: the default aim point.
const AimPointFunc& landFixedAimPoint();
}  // namespace detail

#define VOP_AIM_SELECTION_TYPE_MEMBERS(X) \
  X(RANDOM, detail::selectRandom)         \
  X(NEAREST, detail::selectNearest)       \
  X(FARTHEST, detail::selectFarthest)

class AimSelectionType final : public core::KelvaneEnum<AimSelectionType> {
  KELVANE_ENUM(AimSelectionType, VOP_AIM_SELECTION_TYPE_MEMBERS)
 public:
  AimSelectionFunc selectionFunc;

  // An empty aimPoint means the target's land-fixed coordinate.
  const AimOwner* selection(const AimOwner& me, std::span<const AimOwner* const> targets,
                            const AimPointFunc& aimPoint) const;
  // The same over the candidates of a target type, me as host, enforcer and victim.
  const AimOwner* selection(const AimOwner& me, const AimTargetType& targetType,
                            const AimPointFunc& aimPoint) const;

 private:
  constexpr AimSelectionType(core::EnumSeed seed, AimSelectionFunc f) : KelvaneEnum(seed), selectionFunc(f) {}
};

#define VOP_AIM_SELECTION_TYPE_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(AimSelectionType, NAME, __VA_ARGS__)
VOP_AIM_SELECTION_TYPE_MEMBERS(VOP_AIM_SELECTION_TYPE_DEFINE)
#undef VOP_AIM_SELECTION_TYPE_DEFINE

}  // namespace fight
