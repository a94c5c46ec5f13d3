#pragma once
// SpaceState: an owner's position, velocity and facing, and the counter of
// frames since it last changed between ground and air. The physics step that
// moves them comes with the movement rules; until then the state only holds
// what the owner queries read.
#include <cstdint>

#include "core/dim3.h"
#include "fight/owner_state_node.h"

namespace fight {

class SpaceState : public OwnerStateNode {
 public:
  using OwnerStateNode::OwnerStateNode;
  using Dim3 = arithmetic::Dim3;

  void run() override {}

  // The position the fighter stands on (a fighter raises it by its body's
  // default height adjustment).
  virtual Dim3 landFixP() const { return p; }

  Dim3 p{0.0, 0.0, 0.0};
  Dim3 v{0.0, 0.0, 0.0};
  bool isLeft = false;
  std::int32_t landAirFrame = 0;
};

}  // namespace fight
