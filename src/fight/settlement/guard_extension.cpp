/*
 * Settles one landed hit on its victim, first deciding whether the hit was guarded and then
 * working out and queueing its consequences. create() puts the settlement into the victim's list,
 * and run() is then called frame by frame. Until timeLimitAfter is reached, the runs only look for
 * a guard and latch it in guardSuccess. The settling run adds the guard decorators and then calls
 * createDamage(), which lets them change damageRate before it computes the loss. The enforcer
 * supplies the striking power, while experience, gauge and healing go to the attacker's host.
 */
#include "fight/settlement/guard_extension.h"

#include <algorithm>

#include "core/object_pool.h"
#include "fight/gauges/damage_or_heal.h"
#include "fight/gauges/fight_status_pack.h"
#include "fight/gauges/fight_sub_status.h"
#include "fight/gauges/owner_provider_ext.h"
#include "fight/hits/away.h"
#include "fight/hits/away_decorator.h"
#include "fight/loop/facilitator.h"
#include "fight/loop/fight.h"
#include "fight/loop/fight_mode.h"
#include "fight/owner/owner.h"
#include "fight/owner/owner_info.h"
#include "fight/owner/particle_sub_owner.h"
#include "fight/seams/action_alias.h"
#include "fight/seams/facilitator_page.h"
#include "fight/seams/fight_context.h"
#include "fight/settlement/hit_spot.h"
#include "fight/settlement/owner_hit_lists.h"
#include "fight/stats/owner_provider.h"
#include "fight/stats/status.h"
#include "input/key_state_view.h"
#include "media/kelvane_sound_fp.h"
#include "motion/effect_firer.h"
#include "render/se_assets.h"

namespace Hits {

using fight::Owner;
using fight::Status;

GuardExtension& GuardExtension::create(std::shared_ptr<HitSpot> hitSpot, fight::Victim victim,
                                       const arithmetic::Dim3& hitCenter, std::int32_t timeLimitBefore,
                                       std::int32_t timeLimitAfter) {
  // From the victim's fight's pool, back there once its settlement list has dropped it (done
  // or cancelled) and its frame proceeder has advanced it.
  Owner* v = victim.victim;
  auto made = core::makeShared(core::poolOf<GuardExtension>(v && v->am ? &v->am->pools() : nullptr),
                               std::move(hitSpot), victim, hitCenter, timeLimitBefore, timeLimitAfter);
  GuardExtension& ref = *made;
  if (v) {
    if (v->am) v->am->noHitFrame = 0;
    // The list takes over ownership here, so the returned reference is good for as long as the
    // settlement stays in the list.
    v->hitLists().guardExtensions.list().push_back(std::move(made));
  }
  return ref;
}

GuardExtension::GuardExtension(std::shared_ptr<HitSpot> hitSpot, fight::Victim victim,
                               const arithmetic::Dim3& hitCenter, std::int32_t timeLimitBefore,
                               std::int32_t timeLimitAfter)
    : hitSpot(std::move(hitSpot)),
      hitCenter(hitCenter),
      timeLimitBefore(timeLimitBefore),
      timeLimitAfter(timeLimitAfter),
      victim_(victim) {
  damageRate = 1.0;
}

const fight::Attacker& GuardExtension::attacker() const {
  return hitSpot->attacker;
}

// Frames are counted by the proceeder found for the attacker, not the victim, so both the wait and
// the guard window follow the attacker's side.
Tree::FrameProceeder* GuardExtension::ggetFrameProceeder() {
  return ::Spot::proceederOf(hitSpot->attacker);
}

// With timeLimitAfter 0, the run at frame 0 checks for an earlier guard and settles at once. With
// 3, frames 0 to 2 look for a guard and frame 3 settles without looking again. deadCheck() uses
// the same limit, so changing one comparison alone would drop the hit unsettled or settle it
// twice.
void GuardExtension::run() {
  if (frame <= 1) beforeGuardCheck();
  if (frame < timeLimitAfter) {
    afterGuardCheck();
    return;
  }
  createGuardDecorationIfSuccess();
  createDamage();
}

// Either key is enough. With timeLimitBefore 5, a rest of 5 still counts and 6 does not; with 0,
// no release can count. A fresh press counts at a charge of 1 or 2, whatever the limits are, so
// holding the key for longer is no guard by itself.
bool GuardExtension::guardKeyWithin(bool fresh) const {
  const Owner* v = victim_.victim;
  for (const input::KeyIndex key : {input::KeyIndex::A, input::KeyIndex::B}) {
    const std::int32_t n = fresh ? v->charge(key) : v->rest(key);
    const std::int32_t upper = fresh ? 2 : timeLimitBefore;
    if (n >= 1 && n <= upper) return true;
  }
  return false;
}

// Success is latched: a victim that leaves GUARD during the wait has still guarded this hit.
void GuardExtension::beforeGuardCheck() {
  const fight::ActionAlias* alias = victim_.victim->actionAlias();
  if (guardSuccess || (alias && alias->is("GUARD"))) {
    guardSuccess = true;
    return;
  }
  guardSuccess = guardKeyWithin(false);
}

void GuardExtension::afterGuardCheck() {
  const fight::ActionAlias* alias = victim_.victim->actionAlias();
  if (guardSuccess || (alias && alias->is("GUARD"))) {
    guardSuccess = true;
    return;
  }
  guardSuccess = guardKeyWithin(true);
}

// Must run before createDamage() in the same run, since that call uses up the damage decorator
// added here.
void GuardExtension::createGuardDecorationIfSuccess() {
  // A cancelled settlement leaves no single-use decorators behind: they would
  // otherwise soften the victim's next, unrelated hit.
  if (!guardSuccess || killed) return;
  Owner* v = victim_.victim;
  // From the victim's fight's pool, back there once the victim's decorator list drops it after
  // its single use.
  v->damageDecorators.list().push_back(
      core::makeShared(core::poolOf<fight::DamageDecorator>(v->am ? &v->am->pools() : nullptr), v, 0.25));
  v->awayDecorators.list().push_back(fight::AwayDecorator::guard(v));
}

// A current value of 200 with a hit unit of 500 gives 200 * 500 / 1000 = 100. Without an enforcer
// or its status pack the power is 0, yet the rest of the settlement still runs.
double GuardExtension::calcPower(bool physical) const {
  const Owner* enforcer = hitSpot->attacker.enforcer;
  if (!enforcer || !enforcer->fightStatusPack) return 0.0;
  const auto& statuses = physical ? Status::physicalPowers() : Status::magicalPowers();
  double sum = 0.0;
  for (const Status* s : statuses) {
    const fight::Power::PowerUnit* unit = hitSpot->hit->power.powerUnits(s);
    if (!unit) continue;
    sum += enforcer->fightStatusPack->changedValueOf(*s) * unit->value / 1000.0;
  }
  return sum;
}

// A fitted curve in three pieces that nearly meet at their borders: about 9.24 at 0, 1.29 at 250,
// 0.19 at 900, then a flat 0.069 above 1500. The result multiplies the power, so a smaller rate
// means a better defence. Changing one piece alone makes a jump at its border.
double GuardExtension::drateOf(double x) {
  if (x <= 250.0) return (0.000046 * x * x - 0.022 * x + 3.05) / 1.32 * 4.0;
  if (x <= 900.0) return 0.00000234445889 * x * x - 0.00438565881 * x + 2.2354057;
  if (x <= 1500.0) return 0.00000031145519 * x * x - 0.00094141153 * x + 0.78092937;
  return 0.069;
}

// A victim without a status pack counts as defence 0 and so gets the highest of these sample
// rates, but createDamage() then queues no HP or MP loss for it.
double GuardExtension::calcDrate(const Status& status) const {
  const Owner* v = victim_.victim;
  const double x = v->fightStatusPack ? v->fightStatusPack->changedValueOf(status) : 0.0;
  return drateOf(x);
}

void GuardExtension::sendExp(double physicalPower, double magicPower) {
  Owner* v = victim_.victim;
  Owner* host = hitSpot->attacker.host();
  if (!v->isFighter() || !v->fightStatusPack || !host || !host->ownerInfo || !host->ownerInfo->provider)
    return;
  fight::OwnerProvider& provider = *host->ownerInfo->provider;
  // The experience grows with the victim's status average: powers of 100 in total, a rate of 1 and
  // an average of 50 give 100 * 50 * 0.002 = 10.
  const double exp = (physicalPower + magicPower) * damageRate *
                     fight::OwnerProviderExt::calcStatusAvg(*v->fightStatusPack) * 0.002;
  // The call itself books the experience; what follows is for a level-up only.
  if (!fight::OwnerProviderExt::getExpAndLevelUpAndReturnLevelUpFlag(provider, host, exp)) return;
  if (host->am && host->am->context) host->am->context->playSe(render::SeAssets::LEVEL_UP);
  if (host->fightStatusPack) host->fightStatusPack->updateStatus(&provider);
}

void GuardExtension::upSpecialSkillGauge(double skillSpecPower) {
  const fight::ActionAlias* alias = hitSpot->creatorAlias;
  if (!alias) return;
  const fight::FightSubStatus* charge = fight::FightSubStatus::ofAliasName(alias->nname());
  Owner* host = hitSpot->attacker.host();
  if (!charge || !host || !host->fightStatusPack) return;
  // A skill power of 2 at rate 1 charges 0.15 + 2 * 0.05 = 0.25. The gauge is charged before the
  // page is looked up, so a fight without a page still charges it.
  const fight::CommandGaugeDispType* change =
      host->fightStatusPack->commandChargeUp(*charge, 0.15 + damageRate * skillSpecPower * 0.05);
  if (!change) return;
  if (!host->am || !host->am->facilitator || !host->am->facilitator->fightPage) return;
  fight::CommandGaugeChanges changes;
  changes.byCommand[static_cast<std::size_t>(charge->ordinal())] = change;
  host->am->facilitator->fightPage->commandGaugeUpdate(*host, changes);
}

namespace {
// Modes are compared by address, so a copy of a mode object would not match; a missing fight or
// facilitator counts as neither mode.
bool isQuestOrChallenge(const Owner& host) {
  const fight::FightMode* mode = host.am && host.am->facilitator ? host.am->facilitator->fightMode : nullptr;
  return mode == &fight::FightMode::QUEST || mode == &fight::FightMode::CHALLENGE_MODE;
}
}  // namespace

void GuardExtension::createDamage() {
  if (killed) return;
  const Hit& hit = *hitSpot->hit;
  Owner* v = victim_.victim;
  Owner* host = hitSpot->attacker.host();
  Owner* enforcer = hitSpot->attacker.enforcer;
  const double skillSpecPower = hit.power.powerUnitsSum(hitSpot->creatorSkillLevel, hitSpot->creatorSkillElem,
                                                        host ? host->personElements() : nullptr);
  const double physicalPower = calcPower(true);
  const double magicPower = calcPower(false);
  const double physicalDrate = calcDrate(Status::DP);
  const double magicalDrate = calcDrate(Status::EDP);
  sendExp(physicalPower, magicPower);
  upSpecialSkillGauge(skillSpecPower);
  // Up to here damageRate is still the initial 1.0 that the experience and gauge used; from here
  // on it holds what the decorators set.
  for (fight::DamageDecorator* d : v->activeDamageDecoratorStream()) d->use(*this);

  const double special = hitSpot->creatorSkillIsSpecial ? 1.5 : 1.0;
  const double aliasRate = hitSpot->creatorAlias ? hitSpot->creatorAlias->damageRate() : 1.0;
  // A physical power of 100 at a defence rate of 1.29, guarded (0.25) and from a special skill
  // (1.5), gives 129 * 0.375, about 48.4.
  const double damage =
      calcDamage(physicalPower, magicPower, physicalDrate, magicalDrate) * (damageRate * special * aliasRate);
  // Read before this hit's HP loss applies: the loss only waits in the pack.
  const double hpBefore = v->fightStatusPack ? v->fightStatusPack->changedValueOf(Status::HP) : 0.0;
  if (v->fightStatusPack) {
    fight::DamageOrHeal::create(hitSpot->attacker, v, Status::HP, -damage, 1, 1)
        .setShowFigure(damage >= 1.0 && v->isFighter());
  }
  // The full damage is counted, even the part beyond the victim's remaining HP.
  if (host && isQuestOrChallenge(*host) && host->provider) host->provider->r_addDamage(damage);
  if (v->fightStatusPack)
    fight::DamageOrHeal::create(hitSpot->attacker, v, Status::MP, -5.0 * (damage + 1.0), 1, 1);

  if (hit.away)
    fight::Away::createState(hit.away, *this,
                             hitSpot->creatorAlias && hitSpot->creatorAlias->isFinishAlias());
  // The speed goes to the enforcer, which need not be the host that is healed below.
  if (hit.speedAfterHit && enforcer)
    hit.speedAfterHit->executeWhenTimingMatch(fight::SpeedAfterHitTiming::AFTER_GUARD_EXTENTION, *enforcer);
  if (hit.effectCreatorPack && v->actionState) {
    if (motion::EffectFirer* firer = v->actionState->effectFirer())
      firer->appendFires(*hit.effectCreatorPack);
  }
  // A particle's first settled hit starts its count of frames since it hit.
  if (const auto* particle = dynamic_cast<const fight::ParticleSubOwner*>(hitSpot->attacker.SubOwner))
    particle->onHitSettled();

  if (damage > 0.0 && hit.healing && host && host->fightStatusPack) {
    // Healing is capped by the HP the victim had: 300 damage on 120 HP at 50 percent heals 60, not
    // 150.
    const double heal = std::min(damage, hpBefore) * hit.healing->healingRatePercent / 100.0;
    fight::DamageOrHeal::create(std::nullopt, host, Status::HP, heal, 1, 1).setShowFigure(heal >= 1.0);
  }
  if (hitSpot->hitSe) hitSpot->hitSe->playSE();
}

}  // namespace Hits
