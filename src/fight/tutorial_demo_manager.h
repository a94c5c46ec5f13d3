#pragma once
// TutorialDemoManager: the tutorial demo's referee (its win or loss, its end). The
// facilitator makes it for its mode's fights only and steps it after the
// fight; it counts frames under the facilitator. Its checks come with the
// fight modes.
#include "system/tree_runner_with_frame.h"

namespace fight {

class Facilitator;

class TutorialDemoManager final : public Tree::TreeRunnerWithFrame {
 public:
  explicit TutorialDemoManager(Facilitator* facilitator) : facilitator(facilitator) {}
  void run() override {}
  Tree::FrameProceeder* ggetFrameProceeder() override;

  Facilitator* facilitator;
};

}  // namespace fight
