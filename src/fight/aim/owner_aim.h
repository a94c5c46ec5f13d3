#pragma once
// OwnerAim: an aim of one owner at another, with the candidates it chooses
// among (a target type searched from the hit's three owners) and a further end
// condition on the steered owner itself. Aims are master data, shared through
// std::shared_ptr so that every state can keep its aim alive.
#include <functional>
#include <memory>
#include <vector>

#include "core/object_pool.h"
#include "fight/aim/aim.h"
#include "fight/aim/aim_target_type.h"

namespace fight {

class OwnerAimState;

using AimOwnerPred = std::function<bool(const AimOwner& owner)>;

class OwnerAim final : public MovingPointAim, public std::enable_shared_from_this<OwnerAim> {
 public:
  using AimTargetType = fight::AimTargetType;
  using AimAwayStockholder = fight::AimAwayStockholder;

  OwnerAim(double relV, AimPointFunc aimPosFunc, AimWhen aimWhen, const AimTargetType* targetType,
           const AimSelectionType* selectionType, AimOwnerPred endPredicatesOfOwner,
           std::vector<AimEndPredicate> endPredicates);

  // Empty or null arguments take the defaults: the target's land-fixed
  // position, re-choose every frame, ENEMY_OF_HOST_OUTER, NEAREST, and an
  // owner end condition that never holds.
  static std::shared_ptr<const OwnerAim> oAim(double relV, AimPointFunc aimPosFunc = {}, AimWhen aimWhen = {},
                                              const AimTargetType* targetType = nullptr,
                                              const AimSelectionType* selectionType = nullptr,
                                              AimOwnerPred endPredicateOfOwner = {},
                                              std::vector<AimEndPredicate> endPredicates = {});

  std::vector<const AimOwner*> searchTargets(const AimAwayStockholder& stockholder) const;
  // Into the given list, emptied first; an aim without a target type leaves it empty.
  void searchTargets(const AimAwayStockholder& stockholder, std::vector<const AimOwner*>& into) const;
  std::shared_ptr<OwnerAimState> createState(AimOwner* me, std::vector<const AimOwner*> targets) const;
  // A state whose candidates are searched from the hit's owners into its own list, made from
  // the pools' OwnerAimState pool (from the heap without pools). It goes back to the pool when
  // the last holder drops it: the steered owner's aim list once its death check holds, or its
  // frame proceeder after the advance it still waits for.
  std::shared_ptr<OwnerAimState> createState(AimOwner* me, const AimAwayStockholder& stockholder,
                                             core::PoolSet* pools) const;

  const AimTargetType* targetType;
  AimOwnerPred EndPredicatesOfOwner;
};

}  // namespace fight
