#pragma once
// OwnerOrder: a step on an owner queued during one frame and run once at the
// start of the owner's next frame step (its first child), then dropped. This
// is how a transition chosen in frame N changes the action in frame N + 1,
// before anything else of the owner sees the frame.
#include <utility>

#include "fight/base/owner_pred.h"
#include "system/tree_runner_with_frame.h"

namespace fight {

class OwnerOrder final : public Tree::DeadableTreeRunnerWithFrame {
 public:
  OwnerOrder(Owner* owner, OwnerProc order) : owner(owner), order(std::move(order)) {}

  void run() override;
  bool deadCheck() override { return true; }
  Tree::FrameProceeder* ggetFrameProceeder() override;

  Owner* owner;
  OwnerProc order;
};

}  // namespace fight
