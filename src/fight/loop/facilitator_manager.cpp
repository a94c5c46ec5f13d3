/*
 * Creates facilitators and keeps them under integer ids, which look-ups then use.
 */
#include "fight/loop/facilitator_manager.h"

#include "fight/loop/facilitator.h"

namespace fight {

FacilitatorManager::FacilitatorManager(sys::ZorqSystem* ZORQ) : ZORQ(ZORQ) {}

// Defined here, where Facilitator is complete, as the map's unique_ptr needs to delete it.
FacilitatorManager::~FacilitatorManager() = default;

std::int32_t FacilitatorManager::registAndGetId(FacilitatorPage* fightPage) {
  const std::int32_t id = generateKey();
  map[id] = std::make_unique<Facilitator>(fightPage);
  return id;
}

std::int32_t FacilitatorManager::generateKey() const {
  // Ids 0 and 3 give 4: gaps stay unfilled.
  return map.empty() ? 0 : map.rbegin()->first + 1;
}

Facilitator* FacilitatorManager::operator[](std::int32_t id) const {
  const auto it = map.find(id);
  return it == map.end() ? nullptr : it->second.get();
}

}  // namespace fight
