#pragma once
// FreeBattleManager: the free-battle referee (last fighter standing, the time limit, rankings). The
// facilitator makes it for its mode's fights only and steps it after the
// fight; it counts frames under the facilitator. Its checks come with the
// fight modes.
#include "system/tree_runner_with_frame.h"

namespace fight {

class Facilitator;

class FreeBattleManager final : public Tree::TreeRunnerWithFrame {
 public:
  explicit FreeBattleManager(Facilitator* facilitator) : facilitator(facilitator) {}
  void run() override {}
  Tree::FrameProceeder* ggetFrameProceeder() override;

  Facilitator* facilitator;
};

}  // namespace fight
