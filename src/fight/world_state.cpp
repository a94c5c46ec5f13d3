/*
 * Makes the fight its world state's frame proceeder.
 */
#include "fight/world_state.h"

#include "fight/fight.h"

namespace fight {

// Converting the pointer needs Fight's full definition.
Tree::FrameProceeder* WorldState::ggetFrameProceeder() {
  return fight;
}

}  // namespace fight
