/*
 * Works out at each refresh where the nearest opponent stands, then asks the script for the
 * frame's keys and stores them as the bits that push and pushedBits answer.
 */
#include "harness/key_script.h"

#include <cmath>

#include "fight/loop/fight.h"
#include "fight/loop/team.h"
#include "fight/loop/world_state.h"
#include "fight/owner/owner.h"
#include "fight/seams/action_alias.h"

namespace sys {

void ScriptedController::routineUpdate() {
  if (owner_ && owner_->am && owner_->team) {
    const fight::Owner* nearest = nullptr;
    bool standing = false;
    const double x = owner_->p().x();
    for (const fight::Owner* o : owner_->am->owners()) {
      if (!o->team || o->team->teamGroupNo == owner_->team->teamGroupNo) continue;
      if (!nearest || std::abs(o->p().x() - x) < std::abs(nearest->p().x() - x)) nearest = o;
      const fight::ActionAlias* alias = o->actionAlias();
      // An opponent without an action alias counts as standing; a fallen one can still be the
      // nearest.
      standing = standing || !alias || alias->nname() != "DEAD_DOWN";
    }
    // This assignment also resets walkOut, so walkOut is set after it.
    if (nearest) opponent_ = {nearest->p().x() - x, nearest->p().y() - owner_->p().y()};
    const fight::WorldState* world = owner_->am->worldState.get();
    opponent_.walkOut = !standing && owner_->indexAsPlayer() >= 0 && world && world->bossCompleted();
  }
  held_ = script_ ? script_(frame_, opponent_) : 0;
  ++frame_;
}

}  // namespace sys
