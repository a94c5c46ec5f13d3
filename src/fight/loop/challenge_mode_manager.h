#pragma once
// ChallengeModeManager: the challenge referee. A challenge lasts 5430 frames
// (181 seconds) of the referee's own counter, which reads 0 in its first step;
// it ends the fight once, at the time limit or at once when the challenger
// has been defeated. The facilitator makes it for challenge fights only and
// steps it after the fight, so the end it registers first runs in the next
// frame's event-manager step.
#include <algorithm>
#include <cstdint>

#include "system/tree_runner_with_frame.h"

namespace fight {

class Facilitator;
class Fight;

class ChallengeModeManager final : public Tree::TreeRunnerWithFrame {
 public:
  static constexpr std::int32_t TIME_UP_FRAME = 5430;

  explicit ChallengeModeManager(Facilitator* facilitator) : facilitator(facilitator) {}
  void run() override;
  Tree::FrameProceeder* ggetFrameProceeder() override;
  Fight* fight() const;

  // The frames left, never below 0; the screen shows restSec.
  std::int32_t restFrame() const { return std::clamp(TIME_UP_FRAME - frame, 0, TIME_UP_FRAME); }
  std::int32_t restSec() const { return restFrame() / 30; }

  bool ended = false;
  Facilitator* facilitator;
  // Minor enemies defeated in this fight (the settlement records it).
  std::int32_t overcomeCount = 0;
  // Set by the player state when the challenger is defeated.
  bool challengeLoseFlag = false;
};

}  // namespace fight
