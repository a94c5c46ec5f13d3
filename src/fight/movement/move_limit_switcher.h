#pragma once
// MoveLimitSwitcher: the event request that locks an owner's movement during
// a scripted event, or gives it back. With the lock on, the owner's keys are
// read from a controller that never presses anything (laid over its own
// through its intercepted key state); with the lock off, the owner reads its
// own controller again. It acts in each of its three steps (frames 0 to 2)
// and is dead after the third.
//
// MoveLimitSwitcherMulti does the same for several owners at once: a series
// whose only child runs one switcher per owner side by side.
#include <memory>
#include <span>

#include "fight/seams/event_request.h"

namespace fight {

class Owner;

class MoveLimitSwitcher final : public EventRequest {
 public:
  MoveLimitSwitcher(Owner* owner, bool noMove) : owner(owner), noMove(noMove) {}
  static std::shared_ptr<MoveLimitSwitcher> moveLimitSwitch(Owner* owner, bool onoff) {
    return std::make_shared<MoveLimitSwitcher>(owner, onoff);
  }

  Owner* owner;
  bool noMove;

 protected:
  void onRun(FightEventManager& manager) override;
  bool subDeadCheck() override { return frame > 1; }
};

class MoveLimitSwitcherMulti final : public RequestSeries {
 public:
  MoveLimitSwitcherMulti(std::span<Owner* const> owners, bool noMove);
};

}  // namespace fight
