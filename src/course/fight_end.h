#pragma once
// FightEnd: how every fight ends, one request with its outcome: the settlement and the change
// to the result page (GoResultPage), then the facilitator's end (FacilitatorEnd).
//
//   step 1  GoResultPage, frame 0: the whole settlement at once (the page change starts)
//   step 2, 3  GoResultPage, frames 1 and 2: nothing; the fight's world keeps moving while the
//           page changes
//   step 4  FacilitatorEnd, frame 0: Facilitator::end; nobody steps the fight any more
//
// Step 1 is the manager's step in which the request was registered when the facilitator's own
// run raised it (its exit and lose flags), else the next. A second fight end before the first has
// finished runs beside it; the raisers raise once each, and the settlement settles a facilitator
// once.
#include <cstdint>
#include <memory>

#include "core/per_boot.h"
#include "fight/seams/event_request.h"

namespace fight {
class Facilitator;
class WinOrLose;
}  // namespace fight

namespace course {

// How many result pages this run of the game has gone to (never saved): the settlement paces
// the routine adverts by it.
struct GoResultPageCounter {
  std::int32_t count = 0;
};

class GoResultPage final : public fight::EventRequest {
 public:
  GoResultPage(fight::Facilitator& facilitator, const fight::WinOrLose& winOrLose)
      : facilitator(&facilitator), winOrLose(&winOrLose) {}

  static std::int32_t& count() { return core::PerBoot::current().get<GoResultPageCounter>().count; }

  fight::Facilitator* facilitator;
  const fight::WinOrLose* winOrLose;

 protected:
  // The settlement of the manager's, or, without one, a line of the log with the outcome.
  void onCreate(fight::FightEventManager& manager) override;
  bool subDeadCheck() override { return frame > 1; }
};

class FacilitatorEnd final : public fight::EventRequest {
 public:
  explicit FacilitatorEnd(fight::Facilitator& facilitator) : facilitator(&facilitator) {}
  fight::Facilitator* facilitator;

 protected:
  void onCreate(fight::FightEventManager& manager) override;
  bool subDeadCheck() override { return frame > 1; }
};

class FightEnd final : public fight::RequestSeries {
 public:
  FightEnd(fight::Facilitator& facilitator, const fight::WinOrLose& winOrLose);
};

}  // namespace course
