#pragma once
// OwnerSelectionType: the owner a particle effect is fired at, chosen as an
// aim chooses its target but by the plain distance between the two owners.
#include <span>

#include "core/kelvane_enum.h"
#include "fight/aim/aim_owner.h"

namespace fight {

class AimTargetType;

using OwnerSelectionFunc = const AimOwner* (*)(const AimOwner& me,
                                               std::span<const AimOwner* const> candidates);

namespace detail {
const AimOwner* selectOwnerRandom(const AimOwner& me, std::span<const AimOwner* const> candidates);
const AimOwner* selectOwnerNearest(const AimOwner& me, std::span<const AimOwner* const> candidates);
const AimOwner* selectOwnerFarthest(const AimOwner& me, std::span<const AimOwner* const> candidates);
}  // namespace detail

#define VOP_OWNER_SELECTION_TYPE_MEMBERS(X) \
  X(RANDOM, detail::selectOwnerRandom)      \
  X(NEAREST, detail::selectOwnerNearest)    \
  X(FARTHEST, detail::selectOwnerFarthest)

class OwnerSelectionType final : public core::KelvaneEnum<OwnerSelectionType> {
  KELVANE_ENUM(OwnerSelectionType, VOP_OWNER_SELECTION_TYPE_MEMBERS)
 public:
  OwnerSelectionFunc selectionFunc;

  const AimOwner* selection(const AimOwner& me, std::span<const AimOwner* const> targets) const {
    return selectionFunc(me, targets);
  }
  // Over the candidates of a target type, me as host, enforcer and victim.
  const AimOwner* selection(const AimOwner& me, const AimTargetType& targetType) const;

 private:
  constexpr OwnerSelectionType(core::EnumSeed seed, OwnerSelectionFunc f)
      : KelvaneEnum(seed), selectionFunc(f) {}
};

#define VOP_OWNER_SELECTION_TYPE_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(OwnerSelectionType, NAME, __VA_ARGS__)
VOP_OWNER_SELECTION_TYPE_MEMBERS(VOP_OWNER_SELECTION_TYPE_DEFINE)
#undef VOP_OWNER_SELECTION_TYPE_DEFINE

}  // namespace fight
