#include "actions/pieces/markinger_state.h"

#include "core/object_pool.h"
#include "fight/loop/fight.h"
#include "fight/owner/owner.h"

namespace Spot {

void SpotSupplierState::run() {
  if (!spotSupplierWithJudge->judge(spotSupplierJudgeObject)) return;
  spotSupplierWithJudge->spotSupplier->createSpot(attacker,
                                                  spotSupplierWithJudge->hitSe(spotSupplierJudgeObject));
  ++createCount;
}

}  // namespace Spot

namespace OwnerState {

namespace {
// From the pool of the attacker's fight (an action start makes them), back there once the
// marker's list drops the state (its cap made, or the next action's refresh).
std::shared_ptr<Spot::SpotSupplierState> supplierState(
    JudgeObject judgeObject, const std::shared_ptr<const SpotSupplierWithJudgeIF>& pair,
    const fight::Attacker& attacker) {
  fight::Fight* fight = attacker.enforcer ? attacker.enforcer->am : nullptr;
  return core::makeShared(core::poolOf<Spot::SpotSupplierState>(fight ? &fight->pools() : nullptr),
                          judgeObject, pair, attacker);
}
}  // namespace

MarkingerState::MarkingerState(JudgeObject judgeObject, const Pairs& pairs, const fight::Attacker& attacker)
    : spotSupplierJudgeObject(judgeObject), attacker(attacker) {
  append(pairs);
}

void MarkingerState::reflesh(JudgeObject judgeObject, const Pairs& pairs, const fight::Attacker& attacker) {
  this->attacker = attacker;
  spotSupplierStates.list().clear();
  // Built with the judge object of this call; later merges use the stored one.
  for (const Markinger::Pair& p : pairs)
    if (p) spotSupplierStates.list().push_back(supplierState(judgeObject, p, attacker));
}

MarkingerState& MarkingerState::merge(const Markinger& markinger) {
  append(markinger.spotSupplierWithJudges);
  return *this;
}

void MarkingerState::append(const Pairs& pairs) {
  for (const Markinger::Pair& p : pairs) {
    if (p) spotSupplierStates.list().push_back(supplierState(spotSupplierJudgeObject, p, attacker));
  }
}

}  // namespace OwnerState
