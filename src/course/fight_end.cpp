/*
 * Carries out a fight's end in two parts run one after the other: the first notes the outcome with
 * the event manager and passes it to the settlement, or logs it when there is none, and the second
 * raises the facilitator's end flag.
 */
#include "course/fight_end.h"

#include <cstdio>
#include <string_view>

#include "core/diag_log.h"
#include "course/event_manager.h"
#include "course/fight_settlement.h"
#include "fight/loop/facilitator.h"
#include "fight/loop/win_or_lose.h"

namespace course {

void GoResultPage::onCreate(fight::FightEventManager& manager) {
  auto* events = dynamic_cast<EventManager*>(&manager);
  // An outcome already noted stays, so a second fight end running beside the first cannot change
  // it.
  if (events && events->outcome == nullptr) events->outcome = winOrLose;
  if (FightSettlement* settlement = events ? events->settlement() : nullptr) {
    settlement->settle(*facilitator, *winOrLose);
    return;
  }
  // Written without a text on the heap: a fight ends in a steady frame.
  char line[160];
  const std::string_view name = winOrLose->name();
  const int fightFrame = facilitator->fight ? static_cast<int>(facilitator->fight->frame) : 0;
  // The name is a string_view and need not end in a null, so its length goes along as the
  // precision.
  std::snprintf(line, sizeof line, "fight: ended with %.*s in fight frame %d", static_cast<int>(name.size()),
                name.data(), fightFrame);
  core::log::write(line);
}

void FacilitatorEnd::onCreate(fight::FightEventManager&) {
  facilitator->end = true;
}

FightEnd::FightEnd(fight::Facilitator& facilitator, const fight::WinOrLose& winOrLose)
    : RequestSeries(Requests{std::make_shared<GoResultPage>(facilitator, winOrLose),
                             std::make_shared<FacilitatorEnd>(facilitator)}) {}

}  // namespace course
