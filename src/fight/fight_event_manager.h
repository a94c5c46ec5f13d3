#pragma once
// FightEventManager: what the fight loop needs of the in-fight event runner.
// The event manager (its requests, responses and the fight-end series of the
// settlement and the facilitator's end) belongs to the course subsystem, which
// implements this; the facilitator runs it as its third child.
#include "system/tree_runner.h"

namespace fight {

class Facilitator;
class WinOrLose;

class FightEventManager : public Tree::TreeRunner {
 public:
  // Registers one fight-end request with this outcome: the settlement, then
  // the facilitator's end (which sets Facilitator::end). Registered before the
  // manager's step in a frame, it first runs in that frame.
  virtual void registFightEnd(Facilitator& facilitator, const WinOrLose& winOrLose) = 0;
};

}  // namespace fight
