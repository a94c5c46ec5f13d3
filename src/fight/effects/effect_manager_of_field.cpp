/*
 * Turns each target of a field effect into its own state, with the world's fight as frame
 * proceeder for the manager and its states.
 */
#include "fight/effects/effect_manager_of_field.h"

#include "fight/loop/fight.h"
#include "fight/loop/world_state.h"

namespace fight {

Tree::FrameProceeder* EffectManagerOfField::EffectAndFieldTargetState::ggetFrameProceeder() {
  return worldState->fight;
}

void EffectManagerOfField::appendEffectOfField(const Aura::EffectOfField& effectOfField) {
  // Each state points at its element of this list, so the list must not be reallocated afterwards.
  for (const auto& target : effectOfField.effectAndFieldTargets)
    effectAndTargetStates.list().push_back(std::make_shared<EffectAndFieldTargetState>(*worldState, target));
}

Tree::FrameProceeder* EffectManagerOfField::ggetFrameProceeder() {
  return worldState->fight;
}

}  // namespace fight
