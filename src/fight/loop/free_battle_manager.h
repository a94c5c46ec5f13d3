#pragma once
// FreeBattleManager: the free-battle referee. From its frame 100 on it looks
// every 5 frames at who is still on stage: nobody is a draw, a single
// free-battle character is the winner (place 1); the places of the others
// were set as they were knocked out (TeamState::dead). It ends the fight
// once. The facilitator makes it for free battles only and steps it after the
// fight.
#include "system/tree_runner_with_frame.h"

namespace fight {

class Facilitator;
class Fight;

class FreeBattleManager final : public Tree::TreeRunnerWithFrame {
 public:
  explicit FreeBattleManager(Facilitator* facilitator) : facilitator(facilitator) {}
  void run() override;
  Tree::FrameProceeder* ggetFrameProceeder() override;
  Fight* fight() const;

  bool ended = false;
  Facilitator* facilitator;
};

}  // namespace fight
