#pragma once
// EventManager: the scripted event layer of one course fight, the facilitator's third child. It
// runs requests (small scripts over several steps: an opening conversation, a gathering, a
// window effect, the fight end with its settlement) and holds responses (one-step signals the
// fight posts for the requests: an owner walked to its point).
//
// One manager step:
//   1 every top-level request runs, in registration order; then the dead ones leave
//   2 every posted response runs (nothing happens) and leaves: a response posted after the
//     manager's step in step N is seen by the requests of step N+1 and gone after it
//   3 requests registered while 1 and 2 ran join the list, to run from the next step
// A request registered before the manager's step (the facilitator's own run turns its exit
// and lose flags into a fight end that way) runs in that same step; one registered by what runs
// after the manager (the fight, the mode managers, controllers) runs first in the next.
//
// Posting a response allocates; responses come from scripted scenes only, never in a steady
// frame.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "course/conversation_window.h"
#include "fight/seams/event_request.h"
#include "fight/seams/fight_event_manager.h"
#include "system/tree_runner_list.h"

namespace fight {
class Fight;
class TransactionParam;
}  // namespace fight

namespace course {

class FightSettlement;

// A one-step signal for the requests of the next manager step.
class EventResponse : public Tree::DeadableTreeRunner {
 public:
  bool deadCheck() override { return true; }
  void run() override {}
};

// A scripted walk's owner stands near its point (posted by its destination controller).
class OwnerReachToDst final : public EventResponse {
 public:
  explicit OwnerReachToDst(fight::Owner* owner) : owner(owner) {}
  fight::Owner* owner;
};

// Fills a slot of a series: it does nothing and costs one step.
class EmptyRequest final : public fight::EventRequest {
 public:
  static std::shared_ptr<EmptyRequest> emptyRequest() { return std::make_shared<EmptyRequest>(); }

 protected:
  bool subDeadCheck() override { return true; }
};

// Where the scenes' texts and pictures go while the fight's page shows no conversation box: a
// line of the log for each text, once it is whole (a text is written out as it is revealed, so
// each text's last reveal is kept until the pictures go or the window does), and one for each
// change of pictures.
class LoggingConversationWindow final : public ConversationWindowFp, public OwnerConversationWindow {
 public:
  ~LoggingConversationWindow() override;
  void update(const std::string& message) override;
  void showOwner(const render::PinupPosition& position,
                 const std::vector<const player::PersonLibraryKey*>* personKeys) override;
  void update(fight::Owner& owner) override;
  // Writes the text kept so far, if any.
  void flush();

 private:
  std::vector<std::string> pending_;
  std::vector<std::string> written_;
  std::string lastPersons_;
};

class EventManager final : public fight::FightEventManager {
 public:
  using Requests = fight::EventRequest::Requests;
  using RequestList = fight::EventRequestList;

  // settlement: what a fight end's first step runs; none leaves the outcome to the log.
  EventManager(fight::Facilitator& facilitator, FightSettlement* settlement);
  ~EventManager() override;

  void run() override {}
  // The request list, then the response list.
  Tree::Children ggetChildren() override { return children_; }
  void runAndRunChildren() override;
  // No request runs any more.
  bool deadCheck() const { return eventRequests.list().empty(); }

  // ------------------------------------------------------------ registration
  // Attaches each request (and everything under it) to this manager and appends them in order.
  EventManager& registRequests(std::span<const std::shared_ptr<fight::EventRequest>> requests);
  void registRequests(std::shared_ptr<fight::EventRequest> request) override;
  EventManager& registResponses(std::span<const std::shared_ptr<EventResponse>> responses);
  void registFightEnd(fight::Facilitator& facilitator, const fight::WinOrLose& winOrLose) override;
  void registOwnerReachToDst(fight::Owner& owner) override;

  // ------------------------------------------------------------ what requests read
  // The posted responses of the class, in posting order; empty when there are none.
  template <class R>
  std::vector<R*> getResponsesOf() const {
    std::vector<R*> out;
    for (const auto& response : eventResponses.list())
      if (auto* r = dynamic_cast<R*>(response.get())) out.push_back(r);
    return out;
  }
  bool ownerReachToDstPosted(const fight::Owner& owner) const override;
  fight::Fight* fight() const;
  fight::TransactionParam& tx() const;
  FightSettlement* settlement() const { return settlement_; }
  // The scenes' window while the page has none (see LoggingConversationWindow).
  LoggingConversationWindow& conversationStandIn() { return standIn_; }

  // The number of earlier steps in which the manager ran.
  std::int32_t frame = 0;
  // The outcome of the first fight end that reached its settlement; null before.
  const fight::WinOrLose* outcome = nullptr;
  RequestList eventRequests{Tree::DeadTiming::RUN_TO_DEAD};
  Tree::DTreeRunnerList<EventResponse> eventResponses;

 private:
  void append(std::shared_ptr<fight::EventRequest> request);

  FightSettlement* settlement_;
  LoggingConversationWindow standIn_;
  bool walking_ = false;
  // Registered while the manager walked its lists: they join once the walk is over.
  Requests joining_;
  std::array<Tree::TreeRunner*, 2> children_{};
};

// The conversation window of the facilitator's page, else the stand-in of its manager; null
// for a facilitator with neither.
ConversationWindowFp* conversationWindowOf(fight::Facilitator* facilitator);
OwnerConversationWindow* ownerConversationWindowOf(fight::Facilitator* facilitator);

}  // namespace course
