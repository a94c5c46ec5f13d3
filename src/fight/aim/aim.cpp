/*
 * Steers an owner at a target: an AimState asks its shared Aim for a target, derives direction and
 * velocity from it, and checks when to stop.
 */
#include "fight/aim/aim.h"

#include "core/dim3_ext.h"
#include "fight/aim/aim_state.h"
#include "system/vop_const.h"

namespace fight {

Aim::Aim(double relV, AimPointFunc aimPosFunc, AimWhen aimWhen, const AimSelectionType* selectionType,
         std::vector<AimEndPredicate> endPredicates)
    : relV(relV),
      aimPosFunc(std::move(aimPosFunc)),
      aimWhen(std::move(aimWhen)),
      selectionType(selectionType),
      endPredicates(std::move(endPredicates)) {
  // Has to stand before the distance predicate: deadCheck stops at the first one that holds, and
  // vecToTarget dereferences target.
  this->endPredicates.emplace_back([](const AimState& s) { return s.targetIsNotFound(); });
  this->endPredicates.emplace_back([](const AimState& s) {
    return arithmetic::Dim3Ext::ggetLength(s.vecToTarget()) <= DEFAULT_END_DISTANCE;
  });
}

const AimOwner* Aim::selection(const AimState& state) const {
  if (!selectionType || !state.me) return nullptr;
  return selectionType->selection(*state.me, state.targets, aimPosFunc);
}

AimState::AimState(std::shared_ptr<const Aim> aim, AimOwner* me, std::vector<const AimOwner*> targets,
                   Tree::FrameProceeder* proceeder)
    : aim(std::move(aim)), me(me), targets(std::move(targets)), proceeder(proceeder) {
  // Read through this->aim because the parameter of the same name has been moved from. selection
  // uses me and targets, so it runs once they are set.
  target = this->aim->selection(*this);
}

AimState::AimState(std::shared_ptr<const Aim> aim, AimOwner* me, Tree::FrameProceeder* proceeder)
    : aim(std::move(aim)), me(me), proceeder(proceeder) {}

arithmetic::Dim3 AimState::vecToTarget() const {
  using arithmetic::Dim3Ext;
  const AimPointFunc& f = aim->aimPosFunc ? aim->aimPosFunc : detail::landFixedAimPoint();
  // The lift counts towards the end distance: a level target 190 away measures about 196 and ends
  // the aim, one 195 away about 201 and does not.
  return Dim3Ext::zAdd(Dim3Ext::sub(f(*me, *target), me->ggetLandFixedCoord()), 50.0);
}

arithmetic::Dim3 AimState::unitVecToTarget() const {
  return arithmetic::Dim3Ext::setLength(vecToTarget(), 1.0);
}

arithmetic::Dim3 AimState::v() const {
  return arithmetic::Dim3Ext::multiple(unitVecToTarget(), aim->relV * Const::VopConst::GENERAL_SPEED_UNIT);
}

bool AimState::deadCheck() {
  for (const AimEndPredicate& p : aim->endPredicates)
    if (p(*this)) return true;
  return false;
}

}  // namespace fight
