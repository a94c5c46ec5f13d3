/*
 * Advances the owner's assist fight effects, one frame per run.
 */
#include "fight/other_state.h"

#include "fight/fight_effect.h"

namespace fight {

void OtherState::run() {
  FightEffects::runFrame(*owner);
}

}  // namespace fight
