/*
 * Rewrites a knockback's level and velocity on a copy held by the AwayState, depending on the
 * victim's condition and on where the hit came from. The factory functions combine a rate and
 * level map with predicates: one kind reads the parent's alias and MP, the other the state's
 * createdByFinishAlias. apply() then does the rewriting, and a decorator starts from whatever an
 * earlier one left in the state, so list order matters.
 */
#include "fight/hits/away_decorator.h"

#include "core/object_pool.h"
#include "fight/hits/away_state.h"
#include "fight/loop/fight.h"
#include "fight/owner/owner.h"
#include "fight/seams/action_alias.h"

namespace fight {

namespace {
// Without a parent or a current alias the answer is true; only an alias can refuse.
bool awayable(const AwayDecorator& d) {
  Owner* victim = d.parent;
  const ActionAlias* alias = victim ? victim->actionAlias() : nullptr;
  return !alias || alias->awayable(*victim);
}
// MP below 30 % of its maximum.
bool kagami(const Owner& o) {
  return o.mental() < 0.3 * o.mentalMax();
}
// MP, now and before this frame's regeneration, below 10 % of its maximum.
bool finish(const Owner& o) {
  // Both readings must be under the limit: with a maximum of 1000, a victim at 90 now but 120
  // before does not count.
  return o.mental() < 0.1 * o.mentalMax() && o.formerMental() < 0.1 * o.mentalMax();
}
bool notFromFinishAlias(const AwayState& s) {
  return !s.createdByFinishAlias;
}
bool fromFinishAlias(const AwayState& s) {
  return s.createdByFinishAlias;
}
}  // namespace

AwayDecorator::AwayDecorator(Owner* parent, double awayRate, std::initializer_list<LevelPair> awayLevelPairs)
    : Decorator(parent), awayRate(awayRate) {
  for (const LevelPair& p : awayLevelPairs) {
    // A null source level is skipped; a null target is stored and reads in apply() as no mapping.
    if (p.first) levelMapping[static_cast<std::size_t>(p.first->ordinal())] = p.second;
  }
}

AwayDecorator& AwayDecorator::setNoApplyAwayLevels(std::initializer_list<const AwayLevel*> levels) {
  // Starts from an empty set, so a second call replaces the exemptions instead of adding to them.
  noApplyAwayLevels = {};
  for (const AwayLevel* l : levels) {
    if (l) noApplyAwayLevels[static_cast<std::size_t>(l->ordinal())] = true;
  }
  return *this;
}

AwayDecorator& AwayDecorator::apply(AwayState& awayState) {
  if (applyWhenSubPred && !applyWhenSubPred(awayState)) return *this;
  if (!awayState.away) return *this;
  const OwnerAimAway* homing = awayState.away->asOwnerAimAway();
  // A homing knockback is only changed through its fallback; with no fallback there is nothing to
  // copy and the state stays as it was.
  const StaticAway* source = homing ? awayState.noTargetAway() : awayState.away->asStaticAway();
  if (!source) return *this;
  // The source may already be a decorated copy, so rates multiply: 0.2 followed by 0.8 leaves 0.16
  // of the velocity.
  StaticAway& copy = awayState.takeCopy(*source, homing != nullptr);
  // One lookup only: the mapped level is not mapped again by the same decorator.
  if (const AwayLevel* mapped = levelMapping[static_cast<std::size_t>(copy.level->ordinal())])
    copy.level = mapped;
  // Tested after the mapping, so a level that has just become an exempt one keeps its velocity.
  // awayPlus comes after the scaling and is therefore not reduced by awayRate.
  if (!noApplyAwayLevels[static_cast<std::size_t>(copy.level->ordinal())]) {
    copy.speed.xyz_x *= awayRate;
    copy.speed.xyz_y *= awayRate;
    copy.speed.xyz_z *= awayRate;
    if (awayPlus) copy.speed.addOrSet(*awayPlus);
  }
  return *this;
}

std::vector<std::shared_ptr<AwayDecorator>> AwayDecorator::defaults(Owner* owner) {
  // On one hit from a non-finishing alias, forKagami and autoFinish can both act when MP is under
  // 10 %: a blow-off with x speed 10 first drops to 2, then becomes FINISH_AWAY and gets awayPlus.
  // With autoFinish first, the level would already be exempt in forKagami and the 0.2 would not
  // apply.
  return {awayResistOfAlias(owner), forKagami(owner), forKagamiFinish(owner), autoFinish(owner)};
}

std::shared_ptr<AwayDecorator> AwayDecorator::awayResistOfAlias(Owner* owner) {
  // NO_AWAY is not exempt, so a mapped bend-back also keeps just a fifth of its velocity.
  auto d = std::make_shared<AwayDecorator>(owner, 0.2,
                                           std::initializer_list<LevelPair>{
                                               pair(AwayLevel::BEND_BACK, AwayLevel::NO_AWAY),
                                               pair(AwayLevel::BLOW_OFF, AwayLevel::NO_AWAY),
                                           });
  d->setNoApplyAwayLevels({&AwayLevel::FINISH_AWAY})
      .applyWhenSub(&notFromFinishAlias)
      .applyWhen([](const AwayDecorator& me) { return !awayable(me); })
      .deadWhen(&IMMOTAL);
  return d;
}

std::shared_ptr<AwayDecorator> AwayDecorator::forKagami(Owner* owner) {
  auto d = std::make_shared<AwayDecorator>(owner, 0.2);
  d->setNoApplyAwayLevels({&AwayLevel::FINISH_AWAY})
      .applyWhenSub(&notFromFinishAlias)
      .applyWhen([](const AwayDecorator& me) { return awayable(me) && kagami(*me.parent); })
      .deadWhen(&IMMOTAL);
  return d;
}

std::shared_ptr<AwayDecorator> AwayDecorator::forKagamiFinish(Owner* owner) {
  // Rate 1.0 without awayPlus leaves the velocity alone; only the level changes.
  auto d = std::make_shared<AwayDecorator>(owner, 1.0,
                                           std::initializer_list<LevelPair>{
                                               pair(AwayLevel::BEND_BACK, AwayLevel::FINISH_AWAY),
                                               pair(AwayLevel::BLOW_OFF, AwayLevel::FINISH_AWAY),
                                           });
  d->applyWhenSub(&fromFinishAlias).deadWhen(&IMMOTAL);
  return d;
}

std::shared_ptr<AwayDecorator> AwayDecorator::autoFinish(Owner* owner) {
  auto d = std::make_shared<AwayDecorator>(owner, 1.0,
                                           std::initializer_list<LevelPair>{
                                               pair(AwayLevel::BEND_BACK, AwayLevel::FINISH_AWAY),
                                               pair(AwayLevel::BLOW_OFF, AwayLevel::FINISH_AWAY),
                                           });
  // No applyWhenSub and no exempt levels are set, so awayPlus also reaches hits from finishing
  // aliases and levels outside the mapping.
  d->setAwayPlus(SpeedWithBase::speed(SpeedBase::zzz(), 0.5, 0, 0.5).ssetTypes(TypeEx::aaa()))
      .applyWhen([](const AwayDecorator& me) { return awayable(me) && finish(*me.parent); })
      .deadWhen(&IMMOTAL);
  return d;
}

// Only BEND_BACK and BLOW_OFF are mapped, so a level that an earlier decorator turned into NO_AWAY
// or FINISH_AWAY stays, while its velocity is still cut to 0.8.
std::shared_ptr<AwayDecorator> AwayDecorator::guard(Owner* owner) {
  // From the owner's fight's pool (made at each successful guard), back there once the owner's
  // decorator list drops it after its single use.
  return core::makeShared(core::poolOf<AwayDecorator>(owner && owner->am ? &owner->am->pools() : nullptr),
                          owner, 0.8,
                          std::initializer_list<LevelPair>{
                              pair(AwayLevel::BEND_BACK, AwayLevel::GUARD),
                              pair(AwayLevel::BLOW_OFF, AwayLevel::GUARD),
                          });
}

}  // namespace fight
