#pragma once
// AimTargetType: which owners an aim may choose among, searched from the three
// owners of a hit: the attacker's host, the owner that delivered the hit, and
// the steered owner (the victim). "Outer" types keep only the fighters on the
// far side of the victim from the enforcer, strictly:
// (owner.x - victim.x) x (enforcer.x - victim.x) < 0.
// Every list keeps the order of the fight's fighters. A search fills a list it
// is given (emptied first), so that a state kept by the fight's pool searches
// into the list it already owns.
#include <vector>

#include "core/kelvane_enum.h"
#include "fight/aim/aim_owner.h"

namespace fight {

struct AimAwayStockholder {
  const AimOwner* awayHost = nullptr;
  const AimOwner* awayEnforcer = nullptr;
  const AimOwner* aimEnforcer = nullptr;
  static AimAwayStockholder of(const AimOwner* awayHost, const AimOwner* awayEnforcer,
                               const AimOwner* aimEnforcer) {
    return AimAwayStockholder{awayHost, awayEnforcer, aimEnforcer};
  }
};

using AimSearchFunc = void (*)(const AimAwayStockholder&, std::vector<const AimOwner*>& into);

namespace detail {
void searchAll(const AimAwayStockholder& s, std::vector<const AimOwner*>& into);
void searchHost(const AimAwayStockholder& s, std::vector<const AimOwner*>& into);
void searchExceptHost(const AimAwayStockholder& s, std::vector<const AimOwner*>& into);
void searchEnemyOfHost(const AimAwayStockholder& s, std::vector<const AimOwner*>& into);
void searchAllOuter(const AimAwayStockholder& s, std::vector<const AimOwner*>& into);
void searchExceptHostOuter(const AimAwayStockholder& s, std::vector<const AimOwner*>& into);
void searchEnemyOfHostOuter(const AimAwayStockholder& s, std::vector<const AimOwner*>& into);
}  // namespace detail

#define VOP_AIM_TARGET_TYPE_MEMBERS(X)                \
  X(ALL, detail::searchAll)                           \
  X(HOST, detail::searchHost)                         \
  X(EXCEPT_HOST, detail::searchExceptHost)            \
  X(ENEMY_OF_HOST, detail::searchEnemyOfHost)         \
  X(ALL_OUTER, detail::searchAllOuter)                \
  X(EXCEPT_HOST_OUTER, detail::searchExceptHostOuter) \
  X(ENEMY_OF_HOST_OUTER, detail::searchEnemyOfHostOuter)

class AimTargetType final : public core::KelvaneEnum<AimTargetType> {
  KELVANE_ENUM(AimTargetType, VOP_AIM_TARGET_TYPE_MEMBERS)
 public:
  AimSearchFunc searchFunc;
  // Into a fresh list, for a search made once outside a fight's steady frames.
  std::vector<const AimOwner*> search(const AimAwayStockholder& s) const {
    std::vector<const AimOwner*> found;
    searchFunc(s, found);
    return found;
  }

 private:
  constexpr AimTargetType(core::EnumSeed seed, AimSearchFunc searchFunc)
      : KelvaneEnum(seed), searchFunc(searchFunc) {}
};

#define VOP_AIM_TARGET_TYPE_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(AimTargetType, NAME, __VA_ARGS__)
VOP_AIM_TARGET_TYPE_MEMBERS(VOP_AIM_TARGET_TYPE_DEFINE)
#undef VOP_AIM_TARGET_TYPE_DEFINE

}  // namespace fight
