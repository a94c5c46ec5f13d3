/*
 * Each update finds the horizontally nearest owner of another team group and passes its offset,
 * with the frame number, to the script that decides the held keys.
 */
#include "boot/key_script.h"

#include <cmath>

#include "fight/loop/fight.h"
#include "fight/owner/owner.h"
#include "fight/loop/team.h"

namespace sys {

void ScriptedController::routineUpdate() {
  if (owner_ && owner_->am && owner_->team) {
    const fight::Owner* nearest = nullptr;
    const double x = owner_->p().x();
    for (const fight::Owner* o : owner_->am->owners()) {
      if (!o->team || o->team->teamGroupNo == owner_->team->teamGroupNo) continue;
      if (!nearest || std::abs(o->p().x() - x) < std::abs(nearest->p().x() - x)) nearest = o;
    }
    // Without an opponent, the previous offset stays in use.
    if (nearest) opponent_ = {nearest->p().x() - x, nearest->p().y() - owner_->p().y()};
  }
  held_ = script_ ? script_(frame_, opponent_) : 0;
  ++frame_;
}

}  // namespace sys
