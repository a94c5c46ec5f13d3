/*
 * Starts timed effects on a fighter, counts them down and works out their points, icons and glow.
 * The running state is two arrays in the owner's OtherState, indexed by effect ordinal: the frames
 * left and a just-activated mark. startFromFlagText writes both, runFrame uses them up and calls
 * the effects' steps, and the point sum and the glow's end test read the frames. HP steps are
 * queued in the status pack as DamageOrHeal, while command gauges are charged directly.
 */
#include "fight/gauges/fight_effect.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

#include "core/composite_format.h"
#include "core/kelvanes_numbers.h"
#include "core/kelvanes_text.h"
#include "core/truncate.h"
#include "fight/catalog/skill_levels.h"
#include "fight/gauges/damage_or_heal.h"
#include "fight/gauges/fight_status_pack.h"
#include "fight/loop/fight.h"
#include "fight/owner/other_state.h"
#include "fight/owner/owner.h"
#include "fight/owner/owner_info.h"
#include "fight/seams/facilitator_page.h"
#include "render/calculators.h"
#include "render/simple_effector.h"

namespace fight {

namespace {
std::size_t at(const FightEffect& e) {
  return static_cast<std::size_t>(e.ordinal());
}

Fights::FightStatusPack* packOf(Owner& owner) {
  return owner.ggetOwnerInfo() ? owner.ggetOwnerInfo()->fightStatusPack.get() : nullptr;
}

double healRate(Owner& fighter, const FightEffect& effect) {
  return SkillLevels::toSkillLevelFeHealRate(FightEffects::skillLevelOf(fighter, effect));
}

// A change of HP on the fighter itself, with its figure shown.
void changeOwnHp(Owner& fighter, double value) {
  // DamageOrHeal::create throws for an owner without a status pack, so such a fighter is left
  // unchanged.
  if (!packOf(fighter)) return;
  DamageOrHeal::create(std::nullopt, &fighter, Status::HP, value, 1, 1).setShowFigure(true);
}
}  // namespace

namespace fight_effect_detail {
void photosynthesis(Owner& fighter) {
  Fights::FightStatusPack* pack = packOf(fighter);
  if (!pack) return;
  const double full = pack->defaultValueOf(Status::HP);
  changeOwnHp(fighter, full / 24 * healRate(fighter, FightEffect::PHOTOSYNTHESIS));
}

void doping(Owner& fighter) {
  Fights::FightStatusPack* pack = packOf(fighter);
  if (!pack) return;
  // With a maximum of 1200 the payment is 100 at a heal rate of 1 and 50 at a rate of 2; the
  // negative divisor makes it damage.
  const double full = pack->defaultValueOf(Status::HP);
  // A higher skill level makes the payment smaller.
  changeOwnHp(fighter, full / -12 / healRate(fighter, FightEffect::DOPING));
}

void energyCharge(Owner& fighter) {
  Fights::FightStatusPack* pack = packOf(fighter);
  if (!pack) return;
  const double amount = healRate(fighter, FightEffect::ENERGY_CHARGE) * 12;
  CommandGaugeChanges changes;
  for (const FightSubStatus* s : FightSubStatus::COMMAND_CHARGES()) {
    changes.byCommand[static_cast<std::size_t>(s->ordinal())] = pack->commandChargeUp(*s, amount);
  }
  // The gauges are already charged at this point; without a change to show, a fight or a page,
  // only the page's update is skipped.
  if (changes.empty() || !fighter.am) return;
  if (FacilitatorPage* page = fighter.am->page()) page->commandGaugeUpdate(fighter, changes);
}
}  // namespace fight_effect_detail

std::int32_t FightEffect::pointsOf(const StatusOrSubstatus* s) const {
  for (const FightEffectPoints& p : statusUpPoints) {
    if (static_cast<const StatusOrSubstatus*>(p.status) == s) return p.points;
  }
  return 0;
}

const std::vector<std::string>& FightEffect::showIcons() const {
  static const std::vector<std::string> none;
  return none;
}

const render::EffectorPack& FightEffect::effectorPack() const {
  static const std::array<render::EffectorPack, FightEffects::COUNT> packs = [] {
    std::array<render::EffectorPack, FightEffects::COUNT> built;
    for (const FightEffect* e : values()) {
      // An effect this weak keeps an empty pack, which the return below replaces with EMPTY.
      if (e->flash.power() <= 0.01) continue;
      auto glow = render::SimpleEffector::effector(
          e->flash.baseInstance(), e->flash, &render::CalcurateType::COS, 15, nullptr,
          [e](const render::EffectorState& state) {
            return FightEffects::deadWhen(*e, state.cdProvider ? state.cdProvider->asOwner() : nullptr);
          });
      built[at(*e)] = render::EffectorPack::effectors({render::EffectorPack::EffectorAndTarget::eat(
          std::move(glow), render::EffectorPack::EffectTargetType::ME)});
    }
    return built;
  }();
  const render::EffectorPack& pack = packs[at(*this)];
  return pack.effectorAndTargets.empty() ? render::EffectorPack::EMPTY : pack;
}

bool FightEffects::deadWhen(const FightEffect& self, const Owner* provider) {
  if (!provider || !provider->isFighter()) return true;
  return provider->otherState->fightEffectFrame[at(self)] < 1;
}

std::vector<std::string> FightEffects::fePoint2ImageNames(std::int32_t points) {
  // A sum of -7 is clamped to -5 and gives fe_d1 to fe_d5; 3 gives fe_u1 to fe_u3. For 0 the
  // direction is d, but the loop adds nothing.
  const std::int32_t clamped = std::clamp(points, -5, 5);
  std::vector<std::string> names;
  const std::string_view dir = clamped > 0 ? "u" : "d";
  for (std::int32_t i = 1; i <= std::abs(clamped); ++i) names.push_back(core::format("fe_{0}{1}", dir, i));
  return names;
}

namespace {

// Whether any of the seven frames is above 0: two overlapping blocks of four compared at once, in
// place of seven tests (every status read asks, and most of the time the answer is no).
bool anyFrameLeft(const std::array<std::int32_t, 7>& frames) {
  using Lanes = std::int32_t __attribute__((vector_size(16)));
  Lanes low;
  Lanes high;
  // The loads cover frames 0 to 3 and 3 to 6: frame 3 is read twice so that the second load ends
  // exactly at the array's end. memcpy puts no alignment demand on the array.
  std::memcpy(&low, frames.data(), sizeof low);
  std::memcpy(&high, frames.data() + 3, sizeof high);
  // Each comparison gives all ones or zero per lane. Folding the halves together and then the
  // neighbours brings the OR of all four lanes into lane 0, the one tested.
  Lanes left = (low > 0) | (high > 0);
  left |= __builtin_shufflevector(left, left, 2, 3, 0, 1);
  left |= __builtin_shufflevector(left, left, 1, 0, 3, 2);
  return left[0] != 0;
}

}  // namespace

std::int32_t FightEffects::pointSumOf(const Owner& owner, const StatusOrSubstatus* s) {
  // The owner's effect frames by the effects' ordinals. Most of the time none is running: the
  // frames are tested together first, and no effect's points are looked at.
  const auto& frames = owner.otherState->fightEffectFrame;
  if (!anyFrameLeft(frames)) return 0;
  const std::vector<const FightEffect*>& effects = FightEffect::values();
  std::int32_t sum = 0;
  for (std::size_t i = 0; i < effects.size() && i < frames.size(); ++i) {
    // Points are added before they become a rate: VOLTAGE_EXPROSION and ULTRA_HIGHSPEED together
    // give PP 2 + 1 = 3, a rate of 1.75, not the product of 1.5 and 1.25.
    if (frames[i] > 0) sum += effects[i]->pointsOf(s);
  }
  return sum;
}

core::Map<const StatusOrSubstatus*, std::int32_t> FightEffects::feStatusPointSummary(const Owner& owner) {
  core::Map<const StatusOrSubstatus*, std::int32_t> summary;
  for (const FightEffect* e : FightEffect::values()) {
    if (!owner.isInFightEffect(*e)) continue;
    for (const FightEffectPoints& p : e->statusUpPoints) {
      const std::int32_t sum = summary.get(p.status) + p.points;
      // Points can cancel midway: VOLTAGE_EXPROSION sets DP to -2, FREEZE_BARRIER brings it to 0
      // and the entry goes, and ULTRA_HIGHSPEED would enter it again at -1.
      if (sum == 0) {
        summary.Remove(p.status);
      } else {
        summary.set(p.status, sum);
      }
    }
  }
  return summary;
}

std::int32_t FightEffects::skillLevelOf(const Owner& owner, const FightEffect& effect) {
  const OwnerInfo* info = owner.ggetOwnerInfo();
  return info ? info->skillLevelOf(effect.skillKeyForSkillLvRef()) : 1;
}

const FightEffect* FightEffects::startFromFlagText(Owner& owner, std::string_view text) {
  const std::size_t comma = text.find(',');
  // DOPING,300 passes; DOPING alone and DOPING,300,1 are refused before anything on the owner
  // changes.
  if (comma == std::string_view::npos || text.find(',', comma + 1) != std::string_view::npos) return nullptr;
  const FightEffect* effect = FightEffect::valueOf(text.substr(0, comma));
  if (!effect) return nullptr;
  const std::int32_t frames = core::toInt(text.substr(comma + 1));
  const double rate = SkillLevels::toSkillLevelFeTimeRate(skillLevelOf(owner, *effect));
  std::int32_t& left = owner.otherState->fightEffectFrame[at(*effect)];
  // With 40 frames left, a text of 100 frames and a time rate of 1.5 give 40 + 150 = 190.
  left = core::truncToInt(static_cast<double>(left) + core::truncToInt(frames * rate));
  // Set for a running effect too, so extending it repeats its start step: DOPING pays HP again.
  owner.otherState->fightEffectJustActivated[at(*effect)] = true;
  return effect;
}

void FightEffects::runFrame(Owner& owner) {
  OtherState& other = *owner.otherState;
  // By the ordinals, as pointSumOf reads them: an effect is looked at only while it runs, and
  // most of the time none does.
  const std::vector<const FightEffect*>& effects = FightEffect::values();
  for (std::size_t i = 0; i < effects.size() && i < other.fightEffectFrame.size(); ++i) {
    if (other.fightEffectFrame[i] < 1) continue;
    const FightEffect* e = effects[i];
    if (other.fightEffectJustActivated[i]) {
      // Two starts before the next runFrame share this one mark, so their frames add up but the
      // start step runs once.
      other.fightEffectJustActivated[i] = false;
      if (e->fightEffectFirstFrame) e->fightEffectFirstFrame(owner);
    }
    if (e->fightEffectEveryFrame) e->fightEffectEveryFrame(owner);
    // Counted down last, so an effect with 1 frame left still gets its steps in this frame and is
    // over afterwards.
    --other.fightEffectFrame[i];
  }
}

}  // namespace fight
