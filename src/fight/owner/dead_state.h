#pragma once
// DeadState: an owner's death. An owner is dead exactly when it has one; its status pack makes it,
// once, when the owner falls into its final down. Its frame counts the steps since (0 in the first).
//
// Each step:
//   frame 5     the winner is paid (experience, a level-up, a skill passed on, boss records) and
//               the body starts to fade out (it stays invisible once faded)
//   frame 100+  unless the team keeps its dead on stage, the fight is ordered to take the owner
//               off the stage through its team state, once; the order runs at the start of the
//               next fight step
// A boss team keeps its dead on stage until every boss on stage has been dead for 100 frames;
// each then leaves after the next step in which its own counter is a multiple of 10.
#include <cstdint>

#include "fight/base/owner_state_node.h"

namespace fight {

class DeadState : public OwnerStateNode {
 public:
  static constexpr std::int32_t FRAMES_TO_DEAD = 100;
  // The fade of the body, in frames.
  static constexpr std::int32_t FADE_FRAMES = 20;

  explicit DeadState(Owner* owner);

  void run() override;
  bool deadCheck() const { return false; }
  void sendExp();
  void createEffector();
  bool deadWaiting() const;

  bool alreadyOrdered = false;
};

}  // namespace fight
