// The owner queries that rules are written in: key counters, statuses,
// positions, selections of other owners and team lookups.
#include <algorithm>
#include <optional>

#include "fight/gauges/fight_effect.h"
#include "fight/loop/facilitator.h"
#include "fight/loop/fight.h"
#include "fight/loop/team.h"
#include "fight/loop/team_state.h"
#include "fight/loop/world_state.h"
#include "fight/movement/move.h"
#include "fight/owner/dead_state.h"
#include "fight/owner/flag_manager.h"
#include "fight/owner/other_state.h"
#include "fight/owner/owner.h"
#include "fight/seams/action_r_view.h"
#include "fight/seams/equipped_badges.h"
#include "fight/seams/fight_item.h"
#include "fight/seams/finish_skill_spot_view.h"
#include "fight/stats/owner_provider.h"

namespace fight {

namespace {
// The filters below take the address of a list, so the empty one must outlive the call that hands
// it out; a local vector would leave them dangling.
const std::vector<Owner*>& noOwners() {
  static const std::vector<Owner*> none;
  return none;
}

bool contains(std::span<Owner* const> owners, const Owner* o) {
  return std::find(owners.begin(), owners.end(), o) != owners.end();
}

// The result counts from 0 in staging order. -1 stands both for no team state and for an owner not
// staged in it.
std::int32_t indexIn(const TeamState* teamState, const Owner* me) {
  if (teamState == nullptr) return -1;
  const auto& stagings = teamState->stagings;
  const auto it = std::find(stagings.begin(), stagings.end(), me);
  return it == stagings.end() ? -1 : static_cast<std::int32_t>(it - stagings.begin());
}
}  // namespace

// A key state that is missing (before the fighter set its controller) reads
// as nothing held for a long time.
std::int32_t Owner::charge(input::KeyIndex key) const {
  const input::KeyStateView* ks = ggetKeyState();
  return ks ? ks->charge(key) : 0;
}

std::int32_t Owner::rest(input::KeyIndex key) const {
  const input::KeyStateView* ks = ggetKeyState();
  return ks ? ks->rest(key) : 9999;
}

std::int32_t Owner::chargeFormer(input::KeyIndex key) const {
  const input::KeyStateView* ks = ggetKeyState();
  return ks ? ks->chargeFormer(key) : 0;
}

bool Owner::isActRebagachableSpFrameAfter(float f) const {
  // The product in single precision, the division in double precision.
  const float product = f * 200.0f;
  // The higher the default SP, the less mashing is needed: for f = 10, a default SP of 100 gives
  // 2000 / 200 = 10, and 300 gives 2000 / 400 = 5. Reaching the number exactly is enough.
  const double need = static_cast<double>(product) / (defaultValueOf(OwnerStatus::SP) + 100.0);
  const float mash = actionState ? actionState->rebagachableFrame : 0.0f;
  return need <= static_cast<double>(mash);
}

bool Owner::isInFightEffect(const FightEffect& fightEffect) const {
  return otherState->fightEffectFrame[static_cast<std::size_t>(fightEffect.ordinal())] > 0;
}

bool Owner::guardAccumIsUpper(std::int32_t accum) const {
  return otherState->guardAccumlation >= accum;
}

bool Owner::isDeadWaiting() const {
  // First true at frame 100; an owner without a dead state is never waiting.
  return deadState && deadState->frame > 99;
}

bool Owner::actionAliasIsChanged() const {
  return flagManager->aliasIsChanged;
}

bool Owner::useItem(FightItem& item) {
  return item.useBy(*this);
}

// Points from this owner to o: from x 10 to x 4 the x part is -6. It uses p(), not the land-fixed
// coordinate that the side and range tests below compare.
arithmetic::Dim3 Owner::vecTo(const Owner& o) const {
  const arithmetic::Dim3 a = p();
  const arithmetic::Dim3 b = o.p();
  return arithmetic::Dim3(b.x() - a.x(), b.y() - a.y(), b.z() - a.z());
}

const Move& Owner::move() const {
  // An owner without an action reads as the empty move, so callers need no null check.
  const ActionRView* current = action();
  return current ? current->move() : Move::EMPTY();
}

bool Owner::hasBadge(const BadgeLibraryKey& badgeKey) const {
  const OwnerProvider* person = ggetProvider();
  const EquippedBadges* badges = person ? person->equippedBadges() : nullptr;
  return badges && badges->contains(badgeKey);
}

sys::ZorqSystem* Owner::ggetZORQ() const {
  return am ? am->ZORQ : nullptr;
}

FightEventManager* Owner::eventManager() const {
  return (am && am->facilitator) ? am->facilitator->eventManager.get() : nullptr;
}

// Teams are compared by group number, so two different teams of one group are not opponents. An
// owner without a team is nobody's opponent, whichever of the two is asked.
bool Owner::isOtherTeam(const Owner& o) const {
  return team && o.team && team->teamGroupNo != o.team->teamGroupNo;
}

std::vector<Owner*> Owner::allExceptMe() const {
  std::vector<Owner*> result;
  if (!am) return result;
  for (Owner* o : am->fighters()) {
    if (o != this) result.push_back(o);
  }
  return result;
}

std::vector<Owner*> Owner::allExceptMeAnd(std::span<Owner* const> exceptOwners) const {
  std::vector<Owner*> result;
  if (!am) return result;
  for (Owner* o : am->fighters()) {
    if (o != this && !contains(exceptOwners, o)) result.push_back(o);
  }
  return result;
}

// The result follows the fight's order, not the argument's, and targets that are not fighters drop
// out. If the fighters are A, B, C and A asks with {C, B, C}, it gets B, C.
std::vector<Owner*> Owner::allExceptMeFrom(std::span<Owner* const> targetOwners) const {
  std::vector<Owner*> result;
  if (!am) return result;
  for (Owner* o : am->fighters()) {
    if (o != this && contains(targetOwners, o)) result.push_back(o);
  }
  return result;
}

bool Owner::isRevPosFrom(const Owner& mid, const Owner& rev) const {
  const double m = mid.ggetLandFixedCoord().x();
  // The product is negative only when the two stand on opposite sides of mid. With mid at 100,
  // this owner at 80 and rev at 130, -20 * 30 is below 0; with rev at 60, -20 * -40 is not.
  // Standing exactly on mid gives 0, which counts as not opposite.
  return (ggetLandFixedCoord().x() - m) * (rev.ggetLandFixedCoord().x() - m) < 0;
}

// This owner is the middle point here: the targets kept are those on the other side of it from
// rev, in the order given.
std::vector<Owner*> Owner::selectRevPosOf(const Owner& rev, std::span<Owner* const> targetOwners) const {
  std::vector<Owner*> result;
  for (Owner* o : targetOwners) {
    if (o && o->isRevPosFrom(*this, rev)) result.push_back(o);
  }
  return result;
}

// The filter gets the address of the fight's list and a pointer to this owner, not copies, so it
// should not be kept beyond either of them.
Owner::OwnerFilter Owner::otherTeamOwners() const {
  const std::vector<Owner*>& owners = am ? am->owners() : noOwners();
  return OwnerFilter(&owners, OtherTeam{this}, {});
}

Owner::OwnerFilter Owner::otherTeamFighters() const {
  const std::vector<Owner*>& fighters = am ? am->fighters() : noOwners();
  return OwnerFilter(&fighters, OtherTeam{this}, {});
}

bool Owner::isHittableToAnyEnemy(double range) const {
  const arithmetic::Dim3 me = ggetLandFixedCoord();
  for (Owner* o : otherTeamOwners()) {
    if (core::CoordProviderExt::hittableTo(me, o->ggetLandFixedCoord(), range)) return true;
  }
  return false;
}

// One loop serves both eyeNearest overloads, the span and the filter, so they cannot differ in how
// they treat nulls and ties.
template <class Owners>
Owner* Owner::eyeNearestOf(const Owners& owners) const {
  Owner* nearest = nullptr;
  // This start value is also a cutoff: an owner whose eye distance is not below 999999 is never
  // chosen, so the result can be null for a list that is not empty.
  double best = 999999;
  for (Owner* o : owners) {
    if (o == nullptr) continue;
    const double d = eye(vecTo(*o));
    // The strict comparison keeps the earlier of equals: for distances 40, 25, 25 the second owner
    // wins, so the order of the list matters.
    if (d < best) {
      best = d;
      nearest = o;
    }
  }
  return nearest;
}

Owner* Owner::eyeNearest(std::span<Owner* const> owners) const {
  return eyeNearestOf(owners);
}

Owner* Owner::eyeNearest(const OwnerFilter& owners) const {
  return eyeNearestOf(owners);
}

bool Owner::finishSpotOverlap() const {
  if (!am) return false;
  // The other team's fighters that carry spots (the fight keeps who may). This owner's box is
  // taken once, at the first spot: asking a spot changes nothing.
  std::optional<CuboidArea> mine;
  for (const Owner* o : am->finishSpotCarriers()) {
    // This drops the owner itself and its own side from the carriers. An owner without a team
    // therefore overlaps no spot.
    if (!o || !isOtherTeam(*o)) continue;
    for (const FinishSkillSpotView* spot : o->finishSkillSpots()) {
      if (!spot) continue;
      if (!mine) mine = area();
      if (spot->hitCheck(*this, *mine)) return true;
    }
  }
  return false;
}

TeamState* Owner::teamState() const {
  if (!am || !am->worldState) return nullptr;
  for (TeamState* ts : am->worldState->fighterTeamStates()) {
    // Matched by the Team object, not by group number, so the state of another team in the same
    // group is not returned.
    if (ts && ts->team == team) return ts;
  }
  return nullptr;
}

std::int32_t Owner::indexAsPlayer() const {
  if (!am || !am->worldState) return -1;
  const auto players = am->worldState->playerTeamStates();
  // Only the first player team state is searched; a fighter staged in a later one gets -1, as does
  // an owner without a fight or world state.
  return players.empty() ? -1 : indexIn(players.front(), this);
}

std::int32_t Owner::indexAsBoss() const {
  if (!am || !am->worldState) return -1;
  const auto bosses = am->worldState->currentBossTeamStates();
  // As with players, only the first of the current boss team states counts, so the index is a
  // place within that one team.
  return bosses.empty() ? -1 : indexIn(bosses.front(), this);
}

bool Owner::isStaging() const {
  if (!am) return false;
  const auto& owners = am->owners();
  // Membership is by identity in the fight's owners list, searched from the front at each call.
  return std::find(owners.begin(), owners.end(), this) != owners.end();
}

}  // namespace fight
