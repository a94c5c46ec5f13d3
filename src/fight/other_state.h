#pragma once
// OtherState: small per-owner counters and switches: the guard accumulation
// the owner's own step keeps, and the two flags the tutorial raises to fill or
// empty the command gauges at the status pack's next gauge step. Fight effects,
// the friend timer and the landing counters join it with the death rules.
#include <cstdint>

#include "fight/owner_state_node.h"

namespace fight {

class OtherState : public OwnerStateNode {
 public:
  using OwnerStateNode::OwnerStateNode;
  void run() override {}

  // Frames spent guarding, less one per frame not guarding; never below 0.
  std::int32_t guardAccumlation = 0;
  bool commandChargeFullFlag = false;
  bool commandChargeZeroFlag = false;
  // Whether the current action was taken in its special form.
  bool specialSkillMode = false;
};

}  // namespace fight
