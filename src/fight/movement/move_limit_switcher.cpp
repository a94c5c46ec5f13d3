/*
 * Builds one lock or unlock request per owner, to run side by side, and carries each out through
 * the owner's intercepted key state. A scripted walk uses that same slot, so whichever request ran
 * last decides where the keys come from.
 */
#include "fight/movement/move_limit_switcher.h"

#include "core/exceptions.h"
#include "fight/seams/event_controller_suppliers.h"
#include "fight/loop/fight.h"
#include "fight/seams/fight_context.h"
#include "fight/owner/owner.h"
#include "input/key_state.h"

namespace fight {

namespace {
EventRequest::Requests switchersFor(std::span<Owner* const> owners, bool noMove) {
  EventRequest::Requests switchers;
  switchers.reserve(owners.size());
  for (Owner* owner : owners) switchers.push_back(MoveLimitSwitcher::moveLimitSwitch(owner, noMove));
  return switchers;
}
}  // namespace

void MoveLimitSwitcher::onRun(FightEventManager&) {
  // Unlocking returns before the suppliers are looked up, so it needs no fight or context, while
  // locking throws without them.
  if (!noMove) {
    owner->ssetInterceptedKeyState(nullptr);
    return;
  }
  Fight* fight = owner->ggetFight();
  EventControllerSuppliers* suppliers =
      fight && fight->context ? fight->context->eventControllerSuppliers() : nullptr;
  if (suppliers == nullptr) {
    throw core::IllegalStateException("a movement lock needs the controllers of scripted events");
  }
  owner->ssetInterceptedKeyState(
      std::make_unique<input::KeyState>(owner, suppliers->provideNoMoveController(*owner)));
}

MoveLimitSwitcherMulti::MoveLimitSwitcherMulti(std::span<Owner* const> owners, bool noMove)
    : RequestSeries(Requests{RequestParallelSeries::parallelSeries(switchersFor(owners, noMove))}) {}

}  // namespace fight
