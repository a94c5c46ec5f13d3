#pragma once
// TutorialDemoManager: the tutorial demo's referee. The player state raises
// endFlag (and sets LOSE) when the demo character is defeated; the referee
// then ends the fight once. The course state's final win sets WIN and ends
// the fight itself; an exit leaves EXIT. The settlement hands the outcome on
// to the tutorial.
#include <cstdint>

#include "system/tree_runner_with_frame.h"

namespace fight {

class Facilitator;

// How the demo went, as the tutorial reads it.
enum class NavyWinOrLoseType : std::int32_t { WIN = 0, LOSE = 1, EXIT = 2 };

class TutorialDemoManager final : public Tree::TreeRunnerWithFrame {
 public:
  explicit TutorialDemoManager(Facilitator* facilitator) : facilitator(facilitator) {}
  void run() override;
  Tree::FrameProceeder* ggetFrameProceeder() override;

  bool ended = false;
  Facilitator* facilitator;
  bool endFlag = false;
  NavyWinOrLoseType winorLoseType = NavyWinOrLoseType::EXIT;
};

}  // namespace fight
