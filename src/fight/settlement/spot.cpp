/*
 * Holds the helpers of Spot<T> that do not depend on T, reaching the fight and its target owners
 * through the attacker's enforcer.
 */
#include "fight/settlement/spot.h"

#include "fight/loop/fight.h"
#include "fight/owner/owner.h"

namespace Spot {

Dim3 defaultOffset(const Attacker& attacker) {
  const auto* cd = attacker.cdProvider();
  return cd ? cd->ggetLandFixedCoord() : Dim3::ZERO;
}

fight::Fight* fightOf(const Attacker& attacker) {
  return attacker.enforcer ? attacker.enforcer->am : nullptr;
}

Tree::FrameProceeder* proceederOf(const Attacker& attacker) {
  return fightOf(attacker);
}

const std::vector<std::string>& spotKeyPool() {
  // Built on the first call and then left alone, because each spot's uniqueKey points into this
  // vector.
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> list;
    list.reserve(100);
    for (int i = 0; i < 100; ++i) list.push_back("Spot" + std::to_string(i));
    return list;
  }();
  return keys;
}

std::size_t targetOwnerCount(const Attacker& attacker) {
  const fight::Fight* f = fightOf(attacker);
  return f ? f->targetOwnerStream().size() : 0;
}

// Needs a fight and an index below targetOwnerCount(), which is 0 when there is no fight.
AreaAvailable* targetOwnerAt(const Attacker& attacker, std::size_t i) {
  return fightOf(attacker)->targetOwnerStream()[i];
}

}  // namespace Spot
