#pragma once
// EventRequest: an in-fight scripted request, a small script that spans
// frames (an opening conversation, a gathering of fighters, a movement lock, a
// scripted walk, the end of the fight). The fight's own requests and those of
// the courses and fight events above it all derive from this base; the event
// manager runs the registered ones, in registration order, every step.
//
// One request's step:
//   1 run(): on its first step (frame 0) onCreate(manager), then on every step,
//     the first included, onRun(manager)
//   2 its child request list, when it has one: a series runs only its first
//     child, dropping it once dead (the next child runs from the next step); a
//     parallel series runs every child, then drops the dead ones
//   3 it registers with the manager's facilitator, which advances its frame at
//     its next step
// The list that holds the request asks deadCheck() right after that step:
// subDeadCheck(), or a child list that exists and is empty. A dead request is
// dropped in the step it died and never runs again; its children go with it.
//
//     auto lock = std::make_shared<RequestSeries>(
//         RequestSeries::Requests{first, second});   // first, then second
//     lock->setEventManagerRecursive(manager);        // done by registration
#include <memory>
#include <vector>

#include "system/dtree_runner_with_frame_list.h"
#include "system/tree_runner_with_frame.h"

namespace fight {

class FightEventManager;
class EventRequestList;

class EventRequest : public Tree::DeadableTreeRunnerWithFrame {
 public:
  using Requests = std::vector<std::shared_ptr<EventRequest>>;
  using RequestList = EventRequestList;

  ~EventRequest() override;

  // Gives this request and every child request under it, depth first, the
  // manager; registration does this before the request first runs.
  void setEventManagerRecursive(FightEventManager* manager);

  void run() override;
  Tree::Children ggetChildren() override;
  bool deadCheck() override;
  // The facilitator of the request's manager.
  Tree::FrameProceeder* ggetFrameProceeder() override;
  // The child request list; null for a request without one.
  virtual RequestList* ggetChildRequests() { return requests.get(); }

  // Set on registration (through setEventManagerRecursive).
  FightEventManager* eventManager = nullptr;

 protected:
  EventRequest() = default;
  // Gives the request a child list of its own, run with the timing.
  EventRequest(Tree::DeadTiming timing, const Requests& childRequests);

  virtual void onCreate(FightEventManager& manager) { (void)manager; }
  virtual void onRun(FightEventManager& manager) { (void)manager; }
  virtual bool subDeadCheck() = 0;

  std::unique_ptr<RequestList> requests;

 private:
  Tree::TreeRunner* children_[1] = {nullptr};
};

// A request's child requests, run with the list's dead timing.
class EventRequestList final : public Tree::DTreeRunnerWithFrameList<EventRequest> {
 public:
  using DTreeRunnerWithFrameList::DTreeRunnerWithFrameList;
};

// Children one after another: each runs until it is dead, and the series is
// dead once none is left.
class RequestSeries : public EventRequest {
 public:
  explicit RequestSeries(const Requests& childRequests)
      : EventRequest(Tree::DeadTiming::FIRST_ELEM_RUN_TO_DEAD, childRequests) {}

 protected:
  RequestSeries(Tree::DeadTiming timing, const Requests& childRequests)
      : EventRequest(timing, childRequests) {}
  bool subDeadCheck() override { return requests->list().empty(); }
};

// Children side by side: the series ends in the step its slowest child ends.
class RequestParallelSeries final : public RequestSeries {
 public:
  explicit RequestParallelSeries(const Requests& childRequests)
      : RequestSeries(Tree::DeadTiming::RUN_TO_DEAD, childRequests) {}
  static std::shared_ptr<RequestParallelSeries> parallelSeries(const Requests& childRequests) {
    return std::make_shared<RequestParallelSeries>(childRequests);
  }
};

}  // namespace fight
