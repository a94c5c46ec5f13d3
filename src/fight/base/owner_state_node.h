#pragma once
// OwnerStateNode: the base of an owner's per-frame states. Each counts frames
// and, like everything that runs under the fight, is advanced by the fight.
#include "system/tree_runner_with_frame.h"

namespace fight {

class Owner;

class OwnerStateNode : public Tree::TreeRunnerWithFrame {
 public:
  explicit OwnerStateNode(Owner* owner) : owner(owner) {}
  Tree::FrameProceeder* ggetFrameProceeder() override;

  Owner* owner;
};

}  // namespace fight
