/*
 * Makes a live hit, finds what it touches each frame and settles each contact. create() hands the
 * spot to its carrier's list; run() then refreshes the box and walks the fight's spots and owners.
 * A candidate that overlaps and passes personalFilters goes to hitAct, which acts first and
 * records the owner's contact count afterwards. The filters read those counts for the next
 * candidate, so a contact must be settled before the following test. Without an armed broad phase,
 * the base class's hitCheck() does the walk.
 */
#include "fight/settlement/hit_spot.h"

#include <algorithm>
#include <cmath>

#include "core/exceptions.h"
#include "core/object_pool.h"
#include "fight/gauges/fight_status_pack.h"
#include "fight/hits/hit_area_source.h"
#include "fight/loop/fight.h"
#include "fight/owner/flag_manager.h"
#include "fight/owner/owner.h"
#include "fight/owner/particle_sub_owner.h"
#include "fight/owner/sub_owner.h"
#include "fight/settlement/after_hit_extention.h"
#include "fight/settlement/guard_extension.h"
#include "fight/settlement/owner_hit_lists.h"
#include "fight/stats/status.h"
#include "fight/transitions/trans_state.h"

namespace Hits {

using arithmetic::Dim3;
using fight::AreaAvailable;
using fight::Owner;

namespace {

// The attacker as the hit's area reads it.
class AttackerAreaSource final : public fight::HitAreaSource {
 public:
  explicit AttackerAreaSource(const fight::Attacker& attacker) : attacker_(attacker) {}
  Dim3 enforcerJointCoord(const body::JointLibraryKey* joint) const override {
    return attacker_.enforcer ? attacker_.enforcer->jointLandFixedCoord(joint) : Dim3::ZERO;
  }
  Dim3 cdLandFixedCoord() const override { return ::Spot::defaultOffset(attacker_); }
  const render::EffectorParam* subOwnerEffectorParam() const override {
    return attacker_.SubOwner ? &attacker_.SubOwner->effectorParam() : nullptr;
  }

 private:
  const fight::Attacker& attacker_;
};

HitSpotList* listOf(fight::SpotsProvider* provider) {
  // Only owners keep their lists here; a sub-owner's list is its own.
  Owner* owner = provider ? provider->asOwner() : nullptr;
  return owner ? &owner->hitLists().hitSpots : nullptr;
}

}  // namespace

std::shared_ptr<HitSpot> HitSpot::create(const HitSpotRequest& request) {
  // The constructor reads the hit's box and landOn dereferences the enforcer, so a request lacking
  // either stops here with null.
  if (!request.attacker.enforcer || !request.hit) return nullptr;
  // From the enforcer's fight's pool, back there once the last holder lets go: the carrier's
  // list when the spot dies, the fight's clash list of that step, the settlements it started.
  fight::Fight* fight = request.attacker.enforcer->am;
  auto spot = core::makeShared(core::poolOf<HitSpot>(fight ? &fight->pools() : nullptr), request.hit,
                               request.attacker, request.creatingAlias, request.specialSkill, request.element,
                               request.skillLevel, request.hitSe);
  // Set only now because neither the constructor nor reuse takes it, and reuse clears it.
  spot->areaOffset = request.offsetCalculator;
  if (HitSpotList* list = listOf(request.attacker.hitSpotProvider())) {
    list->list().push_back(spot);
  } else if (request.attacker.SubOwner) {
    // The carrier's list is its own; the attacker only names it read-only.
    const_cast<fight::SubOwner*>(request.attacker.SubOwner)->hitSpots.list().push_back(spot);
  }
  return spot;
}

HitSpot::HitSpot(std::shared_ptr<const Hit> hit, const fight::Attacker& attacker,
                 const fight::ActionAlias* creatorAlias, bool creatorSkillIsSpecial,
                 const fight::Element* creatorSkillElem, std::int32_t creatorSkillLevel,
                 const sys::KelvaneSoundFP* hitSe)
    : Spot(attacker, hitSe),
      hit(std::move(hit)),
      creatorAlias(creatorAlias),
      creatorSkillIsSpecial(creatorSkillIsSpecial),
      creatorSkillElem(creatorSkillElem),
      creatorSkillLevel(creatorSkillLevel) {
  // The parameter of the same name was moved from above, so only this->hit still holds the
  // definition.
  spotArea = this->hit->ggetCuboidArea();
  // A spot lives in a pool and is made again and again: its lists are sized once for the
  // owners a blow meets in a crowd (a sweep through a crowd of 24 a side meets every one of
  // them and their own blows).
  alreadyHitOwners.reserve(48);
  oneFrameMutekiOwners.reserve(8);
  alreadyHits.reserve(48);
  walkCandidates_.reserve(128);
}

void HitSpot::reuse(std::shared_ptr<const Hit> newHit, const fight::Attacker& newAttacker,
                    const fight::ActionAlias* alias, bool isSpecial, const fight::Element* elem,
                    std::int32_t level, const sys::KelvaneSoundFP* newHitSe) {
  reuseSpot(newAttacker, newHitSe);
  hit = std::move(newHit);
  alreadyHitOwners.clear();
  // poolReturn leaves this as it was, so without the reset a spot killed in a clash would start
  // its next life dead at its first deadCheck.
  forcedDead = false;
  oneFrameMutekiOwners.clear();
  creatorAlias = alias;
  creatorSkillIsSpecial = isSpecial;
  creatorSkillElem = elem;
  creatorSkillLevel = level;
  spotArea = hit->ggetCuboidArea();
  areaOffset = nullptr;
}

// Drops the shared hit so that a pooled spot does not keep its definition alive; the plain creator
// fields stay until reuse overwrites them.
void HitSpot::poolReturn() {
  returnSpot();
  hit.reset();
  alreadyHitOwners.clear();
  oneFrameMutekiOwners.clear();
  areaOffset = nullptr;
  walkCandidates_.clear();
}

fight::SpotsProvider* HitSpot::spotsProvider() const {
  return attacker.enforcer;
}

// Places the spot's own reshaped box, where the base class reads the supplier's. Mirroring comes
// before the offset, so the box turns about its own origin and not the stage's.
fight::CuboidArea HitSpot::area() const {
  const auto* cd = attacker.cdProvider();
  const bool left = cd && cd->isLeft();
  const AttackerAreaSource source(attacker);
  const Dim3 at = areaOffset ? areaOffset(source) : ::Spot::defaultOffset(attacker);
  return spotArea.xSwapIf(left).offset(at);
}

std::size_t HitSpot::candidateCount() const {
  const fight::Fight* f = ::Spot::fightOf(attacker);
  return f ? f->hitSpotStream().size() + f->targetOwnerStream().size() : 0;
}

// Indices run through the spots and on into the owners: with 3 spots and 2 owners, 3 is the first
// owner and 4 the second. Needs a fight and i below candidateCount(), which is 0 without one.
AreaAvailable* HitSpot::candidateAt(std::size_t i) const {
  const fight::Fight* f = ::Spot::fightOf(attacker);
  const auto& spots = f->hitSpotStream();
  if (i < spots.size()) return spots[i];
  return f->targetOwnerStream()[i - spots.size()];
}

void HitSpot::run() {
  oneFrameMutekiOwners.clear();
  if (hit->area) {
    const AttackerAreaSource source(attacker);
    hit->area->areaUpdate(source, spotArea);
  }
  walk();
}

void HitSpot::walk() {
  fight::Fight* fight = ::Spot::fightOf(attacker);
  if (!fight || !fight->hitBroadPhase.armed()) {
    hitCheck();
    return;
  }
  HitBroadPhase& broad = fight->hitBroadPhase;
  const std::size_t count = candidateCount();
  std::size_t next = 0;
  // Each pass ends at its first contact. If the broad phase gives 2, 5 and 9 and the spot hits 5,
  // next becomes 6 and the candidates from 6 on are asked for again, so no contact is met twice
  // and the loop ends.
  for (;;) {
    // Asked again after each contact, with the spot's box as it is then.
    const fight::CuboidArea box = area();
    broad.candidates(box, next, walkCandidates_);
    bool acted = false;
    for (const std::uint32_t i : walkCandidates_) {
      checkLeftOut(next, i);
      next = i + 1;
      AreaAvailable* c = candidateAt(i);
      const fight::CuboidArea* known = broad.knownBox(i);
      checkKnownBox(c, known);
      const ::Spot::HitAndCenter r = isHitAndReturnCenterWith(c, box, known);
      if (r.hit) {
        hitAct(c, r.center);
        acted = true;
        break;
      }
    }
    if (!acted) {
      checkLeftOut(next, count);
      return;
    }
  }
}

// Looks at overlap alone and not at the filters, so a skipped candidate that meets the spot throws
// even if personalFilters would have refused it.
void HitSpot::checkLeftOut([[maybe_unused]] std::size_t from, [[maybe_unused]] std::size_t to) const {
#ifndef NDEBUG
  for (std::size_t j = from; j < to; ++j) {
    const AreaAvailable* c = candidateAt(j);
    if (c && c->area().overlap(area(), centerCalculate()).x() >= -9998.0)
      throw core::IllegalStateException(
          "the hit spots' broad phase left out a candidate that meets the spot");
  }
#endif
}

void HitSpot::checkKnownBox([[maybe_unused]] const AreaAvailable* candidate,
                            [[maybe_unused]] const fight::CuboidArea* known) const {
#ifndef NDEBUG
  if (!candidate || !known) return;
  const fight::CuboidArea now = candidate->area();
  // NaN never equals itself, so without the second test an unchanged box holding one would be
  // reported as stale.
  const auto same = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
  if (!same(now.LT_x, known->LT_x) || !same(now.LT_y, known->LT_y) || !same(now.LT_z, known->LT_z) ||
      !same(now.RB_x, known->RB_x) || !same(now.RB_y, known->RB_y) || !same(now.RB_z, known->RB_z))
    throw core::IllegalStateException(
        "the hit spots' broad phase kept a box that is no longer the candidate's");
#endif
}

std::int32_t HitSpot::alreadyHitCountOf(const Owner* owner) const {
  for (const auto& [o, n] : alreadyHitOwners)
    if (o == owner) return n;
  return 0;
}

// Overwrites, so an owner has one entry at most. Under the filters a count goes from 0 to 1 or 2,
// or from 1 to 2, and not back.
void HitSpot::setHitCount(const Owner* owner, std::int32_t count) {
  for (auto& [o, n] : alreadyHitOwners) {
    if (o == owner) {
      n = count;
      return;
    }
  }
  alreadyHitOwners.emplace_back(owner, count);
}

// A count of 1 still lets one of the owner's spots be met, while 2 shuts out both its body and its
// other spots.
bool HitSpot::personalFilters(AreaAvailable* v) const {
  if (!v) return false;
  Owner* o = v->owner();
  if (v->asOwner()) {
    if (alreadyHitCountOf(o) != 0) return false;
    if (std::find(oneFrameMutekiOwners.begin(), oneFrameMutekiOwners.end(), o) != oneFrameMutekiOwners.end())
      return false;
  } else if (v->asHitSpot()) {
    if (alreadyHitCountOf(o) >= 2) return false;
  } else {
    return false;
  }
  if (!o) return false;
  if (!hit->targetType->hittable(attacker.host(), *o)) return false;
  return !(o->flagManager && o->flagManager->oneFrameMuteki);
}

// onHit must come before the counts are written: in a won clash it looks for the other owner in
// alreadyHitOwners to decide whether to land, and an entry written first would stop every such
// landing.
void HitSpot::hitAct(AreaAvailable* target, const Dim3& hitCenter) {
  onHit(target, hitCenter);
  markHit(target);
  if (target->asOwner()) {
    setHitCount(target->owner(), 1);
  } else if (target->asHitSpot()) {
    setHitCount(target->owner(), 2);
  }
}

void HitSpot::onHit(AreaAvailable* target, const Dim3& hitCenter) {
  if (!target) return;
  if (Owner* victim = target->asOwner()) {
    landOn(victim, hitCenter);
    return;
  }
  HitSpot* s = target->asHitSpot();
  if (!s) return;
  const float mine = calcHitpriority();
  const float theirs = s->calcHitpriority();
  Owner* other = s->owner();
  if (mine > theirs) {
    // Any entry counts, from a body or a spot. An owner whose body was hit earlier has 1, so
    // beating its spot kills that spot without a second landing.
    const bool done = std::any_of(alreadyHitOwners.begin(), alreadyHitOwners.end(),
                                  [other](const auto& e) { return e.first == other; });
    s->forcedDead = true;
    // The loser's hit on our owner that has not been settled yet is cancelled.
    if (Owner* me = attacker.enforcer) {
      {
        for (const auto& g : me->hitLists().guardExtensions.list())
          if (g && g->hitSpot.get() == s) g->killed = true;
      }
    }
    if (!done && other) landOn(other, hitCenter);
  } else if (other) {
    // Reached on a lower or equal priority. Owners' bodies come after the spots in the same walk,
    // and personalFilters then refuses this one.
    oneFrameMutekiOwners.push_back(other);
  }
}

// Shared by a body contact and a won clash. The order matters: the speed effect timed before the
// settlement runs first, then the settlement starts, then the enforcer's action state takes the
// hit's killer, switcher and transitions.
void HitSpot::landOn(Owner* victim, const Dim3& hitCenter) {
  Owner* enforcer = attacker.enforcer;
  if (hit->speedAfterHit)
    hit->speedAfterHit->executeWhenTimingMatch(fight::SpeedAfterHitTiming::BEFORE_GUARD_EXTENTION, *enforcer);
  startGuardExtention(victim, hitCenter);
  if (!hit->afterHitSkillOff && enforcer->isFighter()) fight::AfterHitExtention::create(*enforcer);
  if (fight::OwnerActionState* state = enforcer->actionState.get()) {
    if (hit->killer) state->mergeKiller(*hit->killer);
    if (hit->switcher) state->mergeSwitcher(*hit->switcher);
    if (hit->transAfterHit) {
      if (fight::TransState* trans = state->transState()) trans->merge(*hit->transAfterHit);
    }
  }
  // A particle's hit also fires the hit's particle effects from that particle and adds its
  // conditions for switching the effect's particles off.
  if (const auto* particle = dynamic_cast<const fight::ParticleSubOwner*>(attacker.SubOwner)) {
    // The carrier is the particle's own; the attacker only names it read-only.
    const_cast<fight::ParticleSubOwner*>(particle)->onSpotLanded(
        hit->effectCreatorPackForEffect ? *hit->effectCreatorPackForEffect
                                        : Aura::EffectCreatorPackForEffect::EMPTY(),
        hit->ParticleDisabler ? *hit->ParticleDisabler : Aura::ParticleDisabler::EMPTY());
  }
}

GuardExtension& HitSpot::startGuardExtention(Owner* victim, const Dim3& hitCenter) {
  // shared_from_this needs a spot already held by a shared_ptr, as create() makes it; a HitSpot
  // built on the stack would throw here.
  return GuardExtension::create(shared_from_this(), fight::Victim(victim), hitCenter, 0, 0);
}

bool HitSpot::commonDeadPredicate(const fight::Attacker& attacker, const HitSpot&) {
  return attacker.SubOwner == nullptr && attacker.enforcer && attacker.enforcer->actionAliasIsChanged();
}

// The hit's own predicate is asked before the common rule, and a hit without one falls through to
// it. For a particle's hit that predicate compares the frame with deadFrame: with 5, frame 5 still
// lives and frame 6 is dead.
bool HitSpot::deadCheck() {
  if (forcedDead) return true;
  if (hit->function && hit->function->deadPredicate && attacker.enforcer &&
      hit->function->deadPredicate(*attacker.enforcer, *this))
    return true;
  return commonDeadPredicate(attacker, *this);
}

float HitSpot::calcHitpriority() const {
  const Owner* h = attacker.host();
  const double speed = h && h->fightStatusPack ? h->fightStatusPack->defaultValueOf(fight::Status::SP) : 0.0;
  const double units =
      hit->power.powerUnitsSum(creatorSkillLevel, creatorSkillElem, h ? h->personElements() : nullptr);
  // With speed 100, frame 5, 30 units and level 2 this is 50 - 10 + 30 + 10 = 80, and one frame
  // later 78, so of two otherwise equal hits the newer wins. A missing host or status pack counts
  // as speed 0.
  const double sum = 0.5 * speed - 2.0 * static_cast<double>(frame) + units + 5.0 * creatorSkillLevel;
  return static_cast<float>(sum);
}

}  // namespace Hits
