#pragma once
// FightEventManager: what the fight loop needs of the in-fight event runner.
// The event manager (its requests, responses and the fight-end series of the
// settlement and the facilitator's end) belongs to the course subsystem, which
// implements this; the facilitator runs it as its third child.
//
// The fight's own scripted requests (movement locks, scripted walks) are
// event requests too (event_request.h); what they read of the manager is its
// facilitator, which advances their frames, and its posted responses.
#include <functional>
#include <memory>

#include "fight/seams/event_factory_type.h"
#include "fight/seams/event_request.h"
#include "system/tree_runner.h"

namespace fight {

class Facilitator;
class Fight;
class Owner;
class WinOrLose;

// What a team's event factories are given.
struct EventArg {
  explicit EventArg(Fight* fight) : fight(fight) {}
  Fight* fight;
};

class FightEventManager : public Tree::TreeRunner {
 public:
  // Registers one fight-end request with this outcome: the settlement, then
  // the facilitator's end (which sets Facilitator::end). Registered before the
  // manager's step in a frame, it first runs in that frame.
  virtual void registFightEnd(Facilitator& facilitator, const WinOrLose& winOrLose) = 0;
  // Attaches the request (and its children) to this manager and appends it,
  // so that it first runs at the manager's next step: in this frame when
  // registered before that step, else in the next.
  virtual void registRequests(std::shared_ptr<EventRequest> request) = 0;
  // Whether an OwnerReachToDst response naming the owner is among the posted
  // responses that requests see in this step (a destination controller posts
  // one in every frame its owner stands near its target). A manager that
  // takes no responses never has one.
  virtual bool ownerReachToDstPosted(const Owner& owner) const {
    (void)owner;
    return false;
  }

  // The facilitator that made the manager; it also advances the frames of the
  // manager's requests. Set by the facilitator right after making it.
  Facilitator* facilitator = nullptr;
  // A scripted walk has brought the owner to its destination: one arrival response for it.
  virtual void registOwnerReachToDst(Owner& /*owner*/) {}
};

}  // namespace fight
