#include "fight/aim/aim_target_type.h"

namespace fight::detail {

namespace {

template <class Keep>
std::vector<const AimOwner*> fightersWhere(const AimAwayStockholder& s, Keep keep) {
  std::vector<const AimOwner*> kept;
  if (!s.aimEnforcer) return kept;
  for (const AimOwner* o : s.aimEnforcer->aimFighters())
    if (o && o != s.aimEnforcer && keep(o)) kept.push_back(o);
  return kept;
}

bool onFarSide(const AimAwayStockholder& s, const AimOwner* o) {
  if (!s.awayEnforcer || !s.aimEnforcer) return false;
  const double victimX = s.aimEnforcer->ggetLandFixedCoord().x();
  return (o->ggetLandFixedCoord().x() - victimX) * (s.awayEnforcer->ggetLandFixedCoord().x() - victimX) < 0.0;
}

bool enemyOfHost(const AimAwayStockholder& s, const AimOwner* o) {
  return s.awayHost && o->aimTeamGroupNo() != s.awayHost->aimTeamGroupNo();
}

}  // namespace

std::vector<const AimOwner*> searchAll(const AimAwayStockholder& s) {
  return fightersWhere(s, [](const AimOwner*) { return true; });
}

std::vector<const AimOwner*> searchHost(const AimAwayStockholder& s) {
  std::vector<const AimOwner*> host;
  if (s.awayHost) host.push_back(s.awayHost);
  return host;
}

std::vector<const AimOwner*> searchExceptHost(const AimAwayStockholder& s) {
  return fightersWhere(s, [&](const AimOwner* o) { return o != s.awayHost; });
}

std::vector<const AimOwner*> searchEnemyOfHost(const AimAwayStockholder& s) {
  return fightersWhere(s, [&](const AimOwner* o) { return enemyOfHost(s, o); });
}

std::vector<const AimOwner*> searchAllOuter(const AimAwayStockholder& s) {
  return fightersWhere(s, [&](const AimOwner* o) { return onFarSide(s, o); });
}

std::vector<const AimOwner*> searchExceptHostOuter(const AimAwayStockholder& s) {
  return fightersWhere(s, [&](const AimOwner* o) { return o != s.awayHost && onFarSide(s, o); });
}

std::vector<const AimOwner*> searchEnemyOfHostOuter(const AimAwayStockholder& s) {
  return fightersWhere(s, [&](const AimOwner* o) { return enemyOfHost(s, o) && onFarSide(s, o); });
}

}  // namespace fight::detail
