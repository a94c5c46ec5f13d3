#pragma once
// FacilitatorManager: the running facilitators by id. The fight screen empties
// it on its first frame and registers one facilitator (so its id is 0); every
// later look-up goes through the id kept in the screens' hand-over state, and
// an id that is not there gives null.
#include <cstdint>
#include <map>
#include <memory>

namespace sys {
class ZorqSystem;
}

namespace fight {

class Facilitator;
class FacilitatorPage;

class FacilitatorManager {
 public:
  explicit FacilitatorManager(sys::ZorqSystem* ZORQ);
  ~FacilitatorManager();

  std::int32_t registAndGetId(FacilitatorPage* fightPage);
  // 0 for an empty map, else the largest id plus 1.
  std::int32_t generateKey() const;
  Facilitator* operator[](std::int32_t id) const;

  sys::ZorqSystem* ZORQ;
  std::map<std::int32_t, std::unique_ptr<Facilitator>> map;
};

}  // namespace fight
