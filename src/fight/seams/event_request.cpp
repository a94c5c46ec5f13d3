/*
 * Runs a scripted request through its onCreate and onRun hooks, with the manager that registration
 * hands down the request tree.
 */
#include "fight/seams/event_request.h"

#include "core/exceptions.h"
#include "fight/loop/facilitator.h"
#include "fight/seams/fight_event_manager.h"

namespace fight {

EventRequest::EventRequest(Tree::DeadTiming timing, const Requests& childRequests)
    : requests(std::make_unique<RequestList>(timing, childRequests)) {}

EventRequest::~EventRequest() = default;

void EventRequest::setEventManagerRecursive(FightEventManager* manager) {
  eventManager = manager;
  if (RequestList* children = ggetChildRequests()) {
    // Only children listed now get the manager; null entries are skipped.
    for (const auto& child : children->list()) {
      if (child) child->setEventManagerRecursive(manager);
    }
  }
}

void EventRequest::run() {
  // The manager is the argument of every step, so a request runs only once it
  // has been registered.
  if (eventManager == nullptr)
    throw core::IllegalStateException("an event request ran before it was registered");
  // The facilitator advances frame, so until then another run() would call onCreate again.
  if (frame == 0) onCreate(*eventManager);
  onRun(*eventManager);
}

Tree::Children EventRequest::ggetChildren() {
  // Refilled on each call, as an override may return another list or null.
  children_[0] = ggetChildRequests();
  return children_;
}

// Without a child list, only subDeadCheck() can end the request.
bool EventRequest::deadCheck() {
  if (subDeadCheck()) return true;
  const RequestList* children = ggetChildRequests();
  return children != nullptr && children->list().empty();
}

Tree::FrameProceeder* EventRequest::ggetFrameProceeder() {
  return eventManager ? eventManager->facilitator : nullptr;
}

}  // namespace fight
