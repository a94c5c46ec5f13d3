#pragma once
// AimTargetType: which owners an aim may choose among, searched from the three
// owners of a hit: the attacker's host, the owner that delivered the hit, and
// the steered owner (the victim). "Outer" types keep only the fighters on the
// far side of the victim from the enforcer, strictly:
// (owner.x - victim.x) x (enforcer.x - victim.x) < 0.
// Every list keeps the order of the fight's fighters.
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

using AimSearchFunc = std::vector<const AimOwner*> (*)(const AimAwayStockholder&);

namespace detail {
std::vector<const AimOwner*> searchAll(const AimAwayStockholder& s);
std::vector<const AimOwner*> searchHost(const AimAwayStockholder& s);
std::vector<const AimOwner*> searchExceptHost(const AimAwayStockholder& s);
std::vector<const AimOwner*> searchEnemyOfHost(const AimAwayStockholder& s);
std::vector<const AimOwner*> searchAllOuter(const AimAwayStockholder& s);
std::vector<const AimOwner*> searchExceptHostOuter(const AimAwayStockholder& s);
std::vector<const AimOwner*> searchEnemyOfHostOuter(const AimAwayStockholder& s);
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

 private:
  constexpr AimTargetType(core::EnumSeed seed, AimSearchFunc searchFunc)
      : KelvaneEnum(seed), searchFunc(searchFunc) {}
};

#define VOP_AIM_TARGET_TYPE_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(AimTargetType, NAME, __VA_ARGS__)
VOP_AIM_TARGET_TYPE_MEMBERS(VOP_AIM_TARGET_TYPE_DEFINE)
#undef VOP_AIM_TARGET_TYPE_DEFINE

}  // namespace fight
