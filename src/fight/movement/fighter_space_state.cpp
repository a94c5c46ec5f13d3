/*
 * Adds a fighter's leg height to the shared space state and lets only fighters move by manual
 * control.
 */
#include "fight/movement/fighter_space_state.h"

#include <typeinfo>

#include "body/body_size.h"
#include "body/parts_library.h"
#include "fight/owner/fighter.h"
#include "fight/movement/move.h"

namespace fight {

namespace {
double defaultAdjY(const body::BodySize* size) {
  if (size == nullptr) return 0.0;
  using PK = body::PartsLibrary::Key;
  return size->len(PK::LOWER) + size->len(PK::LEG1_L) + size->len(PK::LEG2_L);
}
}  // namespace

// The height is measured once, here, so a later change of body size does not reach it.
FighterSpaceState::FighterSpaceState(Fighter* fighter)
    : SpaceState(fighter),
      defaultAdjY_(defaultAdjY(fighter ? fighter->bodySize() : nullptr)),
      fighter_(fighter) {}

SpaceState::Dim3 FighterSpaceState::landFixP() const {
  return Dim3(p.x(), p.y(), p.z() + defaultAdjY_);
}

void FighterSpaceState::updateMove_byManual(const Move& move, Owner& o) {
  // The pointer comparison spares the state's own fighter the cast; another Fighter also passes.
  if (&o != fighter_ && dynamic_cast<Fighter*>(&o) == nullptr) throw std::bad_cast();
  SpaceState::updateMove_byManual(move, o);
}

}  // namespace fight
