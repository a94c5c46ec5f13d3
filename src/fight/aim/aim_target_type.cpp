/*
 * Fills a caller's list with the owners an aim may choose among. Apart from the host search, each
 * search hands a test to fightersWhere, which asks the victim for the fighters and drops those
 * that fail. Nothing is kept between calls.
 */
#include "fight/aim/aim_target_type.h"

namespace fight::detail {

namespace {

// The null check comes before keep, so a test may dereference its owner. The victim is dropped
// here, so even ALL leaves it out.
template <class Keep>
void fightersWhere(const AimAwayStockholder& s, std::vector<const AimOwner*>& into, Keep keep) {
  into.clear();
  if (!s.aimEnforcer) return;
  s.aimEnforcer->aimFightersInto(into);
  std::erase_if(into, [&](const AimOwner* o) { return !o || o == s.aimEnforcer || !keep(o); });
}

// With the victim at x 100 and the enforcer at 40, an owner at 130 gives 30 x -60 = -1800 and
// stays; one at 100 gives 0 and goes. The enforcer never passes, its own product being a square.
bool onFarSide(const AimAwayStockholder& s, const AimOwner* o) {
  if (!s.awayEnforcer || !s.aimEnforcer) return false;
  const double victimX = s.aimEnforcer->ggetLandFixedCoord().x();
  return (o->ggetLandFixedCoord().x() - victimX) * (s.awayEnforcer->ggetLandFixedCoord().x() - victimX) < 0.0;
}

bool enemyOfHost(const AimAwayStockholder& s, const AimOwner* o) {
  return s.awayHost && o->aimTeamGroupNo() != s.awayHost->aimTeamGroupNo();
}

}  // namespace

void searchAll(const AimAwayStockholder& s, std::vector<const AimOwner*>& into) {
  fightersWhere(s, into, [](const AimOwner*) { return true; });
}

void searchHost(const AimAwayStockholder& s, std::vector<const AimOwner*>& into) {
  into.clear();
  if (s.awayHost) into.push_back(s.awayHost);
}

// Without a host this keeps every fighter but the victim, while the enemy searches then find
// nobody.
void searchExceptHost(const AimAwayStockholder& s, std::vector<const AimOwner*>& into) {
  fightersWhere(s, into, [&](const AimOwner* o) { return o != s.awayHost; });
}

void searchEnemyOfHost(const AimAwayStockholder& s, std::vector<const AimOwner*>& into) {
  fightersWhere(s, into, [&](const AimOwner* o) { return enemyOfHost(s, o); });
}

void searchAllOuter(const AimAwayStockholder& s, std::vector<const AimOwner*>& into) {
  fightersWhere(s, into, [&](const AimOwner* o) { return onFarSide(s, o); });
}

void searchExceptHostOuter(const AimAwayStockholder& s, std::vector<const AimOwner*>& into) {
  fightersWhere(s, into, [&](const AimOwner* o) { return o != s.awayHost && onFarSide(s, o); });
}

void searchEnemyOfHostOuter(const AimAwayStockholder& s, std::vector<const AimOwner*>& into) {
  fightersWhere(s, into, [&](const AimOwner* o) { return enemyOfHost(s, o) && onFarSide(s, o); });
}

}  // namespace fight::detail
