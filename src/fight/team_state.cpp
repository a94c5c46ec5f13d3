/*
 * Takes owners that are out off a team's stage and waiting lists, and tests whether the deaths on
 * stage are finished.
 */
#include "fight/team_state.h"

#include <algorithm>

#include "fight/fight.h"
#include "fight/owner.h"

namespace fight {

Tree::FrameProceeder* TeamState::ggetFrameProceeder() {
  return fight;
}

void TeamState::dead(Owner* owner) {
  std::erase(stagings, owner);
  std::erase(remainings, owner);
  deads.push_back(owner);
}

// A null entry makes the answer false.
bool TeamState::allStagingsDeadWaiting() const {
  return std::all_of(stagings.begin(), stagings.end(),
                     [](const Owner* o) { return o && o->isDeadWaiting(); });
}

}  // namespace fight
