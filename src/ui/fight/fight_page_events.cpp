/*
 * Holds the requests registered during a fight and carries the fight's end through in steps, one
 * branch of run() at a call. The first registFightEnd() moves endStep_ from 0 to 1, the next run()
 * hands the outcome to the page and logs it, and the run() after that sets the facilitator's end
 * flag. From step 3 on, run() does nothing.
 */
#include "ui/fight/fight_page_events.h"

#include <array>
#include <cstdio>
#include <string_view>

#include "core/diag_log.h"
#include "fight/loop/facilitator.h"
#include "fight/loop/fight.h"
#include "fight/loop/win_or_lose.h"
#include "fight/seams/event_request.h"
#include "fight/seams/fight_event_manager.h"
#include "ui/fight/fight_page.h"

namespace Pages {

class FightPageEventManager final : public fight::FightEventManager {
 public:
  FightPageEventManager(FightPage* page, fight::Facilitator* owner) : page_(page), owner_(owner) {}
  void run() override {
    if (endStep_ == 2) {
      owner_->end = true;
      endStep_ = 3;
    } else if (endStep_ == 1) {
      page_->outcome_ = pending_;
      // Written without a text on the heap: a fight ends in a steady frame.
      char line[160];
      // The name is printed by its length, since a string_view need not end in a zero byte.
      // snprintf cuts the line at 159 characters.
      const std::string_view name = pending_->name();
      std::snprintf(line, sizeof line, "fight page: the fight ended with %.*s in fight frame %d",
                    static_cast<int>(name.size()), name.data(), static_cast<int>(owner_->fight->frame));
      core::log::write(line);
      endStep_ = 2;
    }
  }
  Tree::Children ggetChildren() override { return children_; }
  void registFightEnd(fight::Facilitator&, const fight::WinOrLose& winOrLose) override {
    // A second end is dropped, so the first outcome stands. Only its address is kept, so the
    // object must outlive this call.
    if (endStep_ != 0) return;
    pending_ = &winOrLose;
    endStep_ = 1;
  }
  void registRequests(std::shared_ptr<fight::EventRequest> request) override {
    if (!request) return;
    request->setEventManagerRecursive(this);
    requests_.list().push_back(std::move(request));
  }

 private:
  FightPage* page_;
  fight::Facilitator* owner_;
  fight::EventRequestList requests_{Tree::DeadTiming::RUN_TO_DEAD};
  std::array<Tree::TreeRunner*, 1> children_{&requests_};
  const fight::WinOrLose* pending_ = nullptr;
  int endStep_ = 0;
};

std::unique_ptr<fight::FightEventManager> createStandInEventManager(FightPage& page,
                                                                    fight::Facilitator& facilitator) {
  return std::make_unique<FightPageEventManager>(&page, &facilitator);
}

std::unique_ptr<fight::FightEventManager> FightPage::createEventManager(fight::Facilitator& facilitator) {
  return createStandInEventManager(*this, facilitator);
}

}  // namespace Pages
