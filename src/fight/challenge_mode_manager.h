#pragma once
// ChallengeModeManager: the challenge referee (the time limit, the defeat count). The
// facilitator makes it for its mode's fights only and steps it after the
// fight; it counts frames under the facilitator. Its checks come with the
// fight modes.
#include <cstdint>

#include "system/tree_runner_with_frame.h"

namespace fight {

class Facilitator;

class ChallengeModeManager final : public Tree::TreeRunnerWithFrame {
 public:
  explicit ChallengeModeManager(Facilitator* facilitator) : facilitator(facilitator) {}
  void run() override {}
  Tree::FrameProceeder* ggetFrameProceeder() override;

  Facilitator* facilitator;
  // Minor enemies defeated so far.
  std::int32_t overcomeCount = 0;
};

}  // namespace fight
