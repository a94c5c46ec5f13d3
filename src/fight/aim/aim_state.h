#pragma once
// AimState: one running homing of one owner, alive from its creation until the
// first frame in which its death check holds. Its candidates are fixed when it
// is made; its target is chosen at once and again whenever the aim says so.
#include <memory>
#include <vector>

#include "fight/aim/aim.h"
#include "system/tree_runner_with_frame.h"

namespace fight {

class AimState : public Tree::DeadableTreeRunnerWithFrame {
 public:
  bool targetIsNotFound() const { return target == nullptr; }
  // From the steered owner to the target's aim point, lifted 50 in z.
  arithmetic::Dim3 vecToTarget() const;
  arithmetic::Dim3 unitVecToTarget() const;
  // relV speed units toward the lifted aim point, per frame.
  arithmetic::Dim3 v() const;

  // Any of the aim's end predicates, in order.
  bool deadCheck() override;
  Tree::FrameProceeder* ggetFrameProceeder() override { return proceeder; }

  std::shared_ptr<const Aim> aim;
  AimOwner* me;
  std::vector<const AimOwner*> targets;
  Tree::FrameProceeder* proceeder;
  const AimOwner* target = nullptr;

 protected:
  AimState(std::shared_ptr<const Aim> aim, AimOwner* me, std::vector<const AimOwner*> targets,
           Tree::FrameProceeder* proceeder);
  // For a state whose candidates are searched into its own list afterwards: it chooses its
  // first target with chooseFirstTarget() once they are there.
  AimState(std::shared_ptr<const Aim> aim, AimOwner* me, Tree::FrameProceeder* proceeder);
  void chooseFirstTarget() { target = aim ? aim->selection(*this) : nullptr; }
};

}  // namespace fight
