#include "fight/team_state.h"

#include "fight/fight.h"

namespace fight {

Tree::FrameProceeder* TeamState::ggetFrameProceeder() {
  return fight;
}

}  // namespace fight
