/*
 * Builds aims with their defaults filled in and turns them into running states. An aim is shared
 * and constant, so createState hands the state a shared pointer that keeps the aim alive.
 * Candidates come either as a finished list or from the hit's owners, searched through
 * searchTargets.
 */
#include "fight/aim/owner_aim.h"

#include "fight/aim/owner_aim_state.h"

namespace fight {

namespace {
// Built on the first call, so an aim made during static initialisation finds it ready.
const AimWhen& alwaysAim() {
  static const AimWhen f = [](const AimState&, const AimOwner&) { return true; };
  return f;
}
const AimOwnerPred& neverEnds() {
  static const AimOwnerPred f = [](const AimOwner&) { return false; };
  return f;
}
}  // namespace

// Takes its arguments as they are: a null target type stays null and makes every search empty.
// Only oAim fills in defaults.
OwnerAim::OwnerAim(double relV, AimPointFunc aimPosFunc, AimWhen aimWhen, const AimTargetType* targetType,
                   const AimSelectionType* selectionType, AimOwnerPred endPredicatesOfOwner,
                   std::vector<AimEndPredicate> endPredicates)
    : MovingPointAim(relV, std::move(aimPosFunc), std::move(aimWhen), selectionType,
                     std::move(endPredicates)),
      targetType(targetType),
      EndPredicatesOfOwner(std::move(endPredicatesOfOwner)) {}

std::shared_ptr<const OwnerAim> OwnerAim::oAim(double relV, AimPointFunc aimPosFunc, AimWhen aimWhen,
                                               const AimTargetType* targetType,
                                               const AimSelectionType* selectionType,
                                               AimOwnerPred endPredicateOfOwner,
                                               std::vector<AimEndPredicate> endPredicates) {
  // Owned by a shared pointer from the start, as shared_from_this in createState throws
  // std::bad_weak_ptr otherwise.
  return std::make_shared<const OwnerAim>(
      relV, aimPosFunc ? std::move(aimPosFunc) : detail::landFixedAimPoint(),
      aimWhen ? std::move(aimWhen) : alwaysAim(),
      targetType ? targetType : &AimTargetType::ENEMY_OF_HOST_OUTER,
      selectionType ? selectionType : &AimSelectionType::NEAREST,
      endPredicateOfOwner ? std::move(endPredicateOfOwner) : neverEnds(), std::move(endPredicates));
}

std::vector<const AimOwner*> OwnerAim::searchTargets(const AimAwayStockholder& stockholder) const {
  return targetType ? targetType->search(stockholder) : std::vector<const AimOwner*>{};
}

void OwnerAim::searchTargets(const AimAwayStockholder& stockholder, std::vector<const AimOwner*>& into) const {
  if (targetType) {
    targetType->searchFunc(stockholder, into);
  } else {
    // The list may come in filled, and without a search function nothing else would empty it.
    into.clear();
  }
}

std::shared_ptr<OwnerAimState> OwnerAim::createState(AimOwner* me,
                                                     std::vector<const AimOwner*> targets) const {
  return std::make_shared<OwnerAimState>(shared_from_this(), me, std::move(targets));
}

std::shared_ptr<OwnerAimState> OwnerAim::createState(AimOwner* me, const AimAwayStockholder& stockholder,
                                                     core::PoolSet* pools) const {
  return core::makeShared(core::poolOf<OwnerAimState>(pools), shared_from_this(), me, stockholder);
}

}  // namespace fight
