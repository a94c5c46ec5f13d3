#include "actions/pieces/markinger_state.h"

namespace Spot {

void SpotSupplierState::run() {
  if (!spotSupplierWithJudge->judge(spotSupplierJudgeObject)) return;
  spotSupplierWithJudge->spotSupplier->createSpot(attacker,
                                                  spotSupplierWithJudge->hitSe(spotSupplierJudgeObject));
  ++createCount;
}

}  // namespace Spot

namespace OwnerState {

MarkingerState::MarkingerState(JudgeObject judgeObject, const Pairs& pairs, const fight::Attacker& attacker)
    : spotSupplierJudgeObject(judgeObject), attacker(attacker) {
  append(pairs);
}

void MarkingerState::reflesh(JudgeObject judgeObject, const Pairs& pairs, const fight::Attacker& attacker) {
  this->attacker = attacker;
  spotSupplierStates.list().clear();
  // Built with the judge object of this call; later merges use the stored one.
  for (const Markinger::Pair& p : pairs)
    if (p)
      spotSupplierStates.list().push_back(
          std::make_shared<Spot::SpotSupplierState>(judgeObject, p, attacker));
}

MarkingerState& MarkingerState::merge(const Markinger& markinger) {
  append(markinger.spotSupplierWithJudges);
  return *this;
}

void MarkingerState::append(const Pairs& pairs) {
  for (const Markinger::Pair& p : pairs) {
    if (p) {
      spotSupplierStates.list().push_back(
          std::make_shared<Spot::SpotSupplierState>(spotSupplierJudgeObject, p, attacker));
    }
  }
}

}  // namespace OwnerState
