/*
 * Clamps the target while the request is being built, lays a destination controller over the
 * owner's keys when it starts, and from then on only asks the event manager whether the arrival
 * response has been posted.
 */
#include "fight/movement/move_to_target.h"

#include "core/exceptions.h"
#include "fight/seams/event_controller_suppliers.h"
#include "fight/loop/fight.h"
#include "fight/seams/fight_context.h"
#include "fight/seams/fight_event_manager.h"
#include "fight/owner/owner.h"
#include "fight/loop/world_state.h"
#include "input/key_state.h"

namespace fight {

MoveToTarget::MoveToTarget(Owner* owner, arithmetic::Dim3 target) : owner(owner), targetCoord(target) {
  Fight* fight = owner->ggetFight();
  // The clamp happens once, here; an owner with no fight or world state keeps the target as given.
  if (fight && fight->worldState) {
    targetCoord = fight->worldState->areaCheck(target, owner->spaceState.get(), Z_LIMIT);
  }
}

void MoveToTarget::onCreate(FightEventManager&) {
  Fight* fight = owner->ggetFight();
  EventControllerSuppliers* suppliers =
      fight && fight->context ? fight->context->eventControllerSuppliers() : nullptr;
  if (suppliers == nullptr) {
    throw core::IllegalStateException("a scripted walk needs the controllers of scripted events");
  }
  owner->ssetInterceptedKeyState(
      std::make_unique<input::KeyState>(owner, suppliers->provideDestinationController(*owner, targetCoord)));
}

bool MoveToTarget::subDeadCheck() {
  // With no manager attached the walk counts as unfinished.
  return eventManager != nullptr && eventManager->ownerReachToDstPosted(*owner);
}

}  // namespace fight
