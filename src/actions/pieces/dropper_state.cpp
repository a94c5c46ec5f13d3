#include "actions/pieces/dropper_state.h"

#include <memory>

#include "core/object_pool.h"
#include "fight/loop/facilitator.h"
#include "fight/loop/fight.h"
#include "fight/loop/fight_mode.h"
#include "fight/owner/owner.h"

namespace actions {

void DipSupplierState::run() {
  if (!owner) return;
  fight::Fight* fight = owner->ggetFight();
  if (!fight || !fight->facilitator || !fight->facilitator->fightMode) return;
  if (!fight->facilitator->fightMode->isQuestOrChallenge()) return;
  if (dropJudger && dropJudger->judge && !dropJudger->judge(*owner)) return;
  fight->createItem(isDeadDip, isDeadDip ? owner->ggetDeadDropItemPack() : owner->ggetDownDropItemPack(),
                    *owner);
  // A draw that yielded nothing counts too.
  ++createCount;
}

DropperState::DropperState(const Dropper& dropper, fight::Owner* owner) : dropper(&dropper), owner(owner) {
  fill();
}

void DropperState::reflesh(const Dropper& dropper, fight::Owner* owner) {
  this->dropper = &dropper;
  this->owner = owner;
  downDipSupplierStates.reflesh(nullptr);
  deadDipSupplierStates.reflesh(nullptr);
  fill();
}

void DropperState::fill() {
  // From the owner's fight's pool (an action start makes them), back there once their list
  // drops them (their cap drawn, or the next action's refresh).
  fight::Fight* fight = owner ? owner->ggetFight() : nullptr;
  core::Pool<DipSupplierState>* pool = core::poolOf<DipSupplierState>(fight ? &fight->pools() : nullptr);
  for (const Dropper::Judge& j : dropper->downDropJudgers)
    downDipSupplierStates.list().push_back(core::makeShared(pool, j, false, owner));
  for (const Dropper::Judge& j : dropper->deadDropJudgers)
    deadDipSupplierStates.list().push_back(core::makeShared(pool, j, true, owner));
}

}  // namespace actions
