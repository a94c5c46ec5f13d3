#pragma once
// OwnerAimState: the running homing of an owner. Each frame it may choose its
// target again, then reserves the homing velocity for the owner's next
// movement step (all axes set). The owner's list removes it before running it
// once its death check holds, so a state made without a target never steers.
//
// A knockback's state comes from its fight's pool (OwnerAim::createState with
// the fight's pools) and searches its candidates into its own list, which keeps
// its memory from one life to the next.
#include <memory>
#include <vector>

#include "core/object_pool.h"
#include "fight/aim/aim_state.h"
#include "fight/aim/aim_target_type.h"

namespace fight {

class OwnerAim;

class OwnerAimState final : public AimState {
 public:
  OwnerAimState(std::shared_ptr<const OwnerAim> aim, AimOwner* owner, std::vector<const AimOwner*> targets);
  // Candidates searched by the aim's target type from the hit's owners.
  OwnerAimState(std::shared_ptr<const OwnerAim> aim, AimOwner* owner, const AimAwayStockholder& stockholder);
  // The pool's spare: no aim, no owner, its list sized.
  explicit OwnerAimState(core::PoolSpare);
  // The pool keeps a state between lives (core/object_pool.h): reuse is the searching
  // constructor again, poolReturn lets go of the life that ended, keeping the list's memory.
  void reuse(std::shared_ptr<const OwnerAim> aim, AimOwner* owner, const AimAwayStockholder& stockholder);
  void poolReturn();

  void run() override;
  void updateTarget();
  // Reserves nothing when the re-chosen target is gone: the state then ends
  // at its next death check.
  void updateMoveState();
  // The aim's end predicates, or else its end condition on the owner.
  bool deadCheck() override;

 private:
  const OwnerAim& ownerAim() const;
  void searchAndChoose(const AimAwayStockholder& stockholder);
};

}  // namespace fight
