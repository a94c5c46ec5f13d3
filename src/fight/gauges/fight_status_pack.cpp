#include "fight/gauges/fight_status_pack.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>
#include <vector>

#include "core/exceptions.h"
#include "core/object_pool.h"
#include "fight/gauges/fight_effect.h"
#include "fight/gauges/owner_provider_ext.h"
#include "fight/hits/away.h"
#include "fight/loop/fight.h"
#include "fight/owner/dead_state.h"
#include "fight/owner/other_state.h"
#include "fight/owner/owner.h"
#include "fight/seams/action_alias.h"
#include "fight/seams/facilitator_page.h"

namespace Fights {

namespace {
double clamp0(double v, double max) {
  return std::max(0.0, std::min(v, max));
}

// A charge gauge adds a fraction at every step, and in double the fractions never sum exactly
// (eighty-five steps of 0.3 from 74.5 leave 99.99999999999976): a value this close to an end of
// the gauge is that end, so that it fills at the step the sums say.
constexpr double kChargeBoundTolerance = 1e-9;
void snapToBounds(FightStatusUnit& unit) {
  if (std::abs(unit.changedValue() - unit.defaultValue) <= kChargeBoundTolerance) {
    unit.setChangedValue(unit.defaultValue);
  } else if (std::abs(unit.changedValue()) <= kChargeBoundTolerance) {
    unit.setChangedValue(0.0);
  }
}
}  // namespace

// ---------------------------------------------------------------- gauge

Tree::FrameProceeder* FightStatusGauge::ggetFrameProceeder() {
  return fightStatusUnit->ggetFrameProceeder();
}

Owner* FightStatusGauge::ggetOwner() const {
  return fightStatusUnit->fightStatusPack->owner;
}

// ---------------------------------------------------------------- unit

FightStatusUnit::FightStatusUnit(FightStatusPack* pack, const StatusOrSubstatus* s, double defaultValue,
                                 double initialChangedValue)
    : changedValue_(initialChangedValue),
      residual_(initialChangedValue),
      changedAt_(pack ? pack->unitAdvances_ : 0),
      defaultValue(defaultValue),
      fightStatusPack(pack),
      statusOrSubStatus(s) {}

void FightStatusUnit::wake() {
  if (fightStatusPack) fightStatusPack->awake_ |= bit_;
}

void FightStatusUnit::setChangedValue(double value) {
  changedValue_ = value;
  wake();
}

FightStatusUnit& FightStatusUnit::add(double delta) {
  setChangedValue(clamp0(changedValue_ + delta, defaultValue));
  return *this;
}

FightStatusUnit& FightStatusUnit::mul(double value) {
  setChangedValue(clamp0(changedValue_ * value, defaultValue));
  return *this;
}

void FightStatusUnit::acceptDamageOrHeal(const fight::DamageOrHeal& d) {
  // The residual is first lifted to the current value, so after a heal it
  // trails the next damage from where the bar then stood.
  if (residual_ < changedValue_) residual_ = changedValue_;
  add(d.value);
  changedAt_ = fightStatusPack->unitAdvances_;
}

void FightStatusUnit::updateValue(double newDefaultValue) {
  const double d = newDefaultValue - defaultValue;
  defaultValue = newDefaultValue;
  // Kept within the bar: a maximum lowered below the points already lost
  // would otherwise leave a negative HP that no rule reads as dead.
  setChangedValue(clamp0(changedValue_ + d, defaultValue));
  residual_ = changedValue_;
}

double FightStatusUnit::calcResiDiffRate() const {
  return std::max(residual_ - changedValue_, 0.0) / defaultValue;
}

FightStatusUnit& FightStatusUnit::createGauge() {
  gauge = std::make_shared<FightStatusGauge>(this);
  if (fightStatusPack) fightStatusPack->gauged_ |= bit_;
  return *this;
}

void FightStatusUnit::run() {
  if (residualValueDecreasing()) residual_ = std::max(changedValue_, residual_ - RESIDUAL_FALL);
}

Tree::Children FightStatusUnit::ggetChildren() {
  if (!gauge) return {};
  children_[0] = gauge.get();
  return children_;
}

void FightStatusUnit::runAndRunChildren() {
  // The common step, but for the registration (see the header).
  run();
  if (!gauge) return;
  for (Tree::TreeRunner* child : ggetChildren())
    if (child != nullptr && Tree::TreeRunnerEx::activated(*child)) child->runAndRunChildren();
}

Tree::FrameProceeder* FightStatusUnit::ggetFrameProceeder() {
  return fightStatusPack->ggetFrameProceeder();
}

// ---------------------------------------------------------------- pack

FightStatusPack::FightStatusPack(Owner* owner, const fight::StatusPack& statuses, bool showHpGauge,
                                 const fight::ActionAliasLookup* aliases)
    : owner(owner), showHpGauge(showHpGauge) {
  // Sized once for the changes a crowded fight queues at a time.
  damageOrHeals.reserve(32);
  const std::size_t count =
      static_cast<std::size_t>(statuses.valueMap.Count()) + FightSubStatus::COMMAND_CHARGES().size();
  if (count > kMaxUnits) throw core::ArgumentOutOfRangeException("a fight status pack holds at most 32 units");
  units_.reserve(count);
  for (const auto& [status, value] : statuses.valueMap) {
    statusUnits_[static_cast<std::size_t>(status->ordinal())] = &addUnit(status, value, value);
  }
  for (const FightSubStatus* s : FightSubStatus::COMMAND_CHARGES()) {
    const auto i = static_cast<std::size_t>(s->ordinal());
    chargeUnits_[i] = &addUnit(s, s->calcDefaultValue(*this, *s), s->calcInitialChangedValue(*this, *s));
    commandAliases_[i] = aliases ? aliases->aliasOf(s->commandAliasName) : nullptr;
  }
}

FightStatusUnit& FightStatusPack::addUnit(const StatusOrSubstatus* s, double defaultValue,
                                          double initialChangedValue) {
  FightStatusUnit& unit = units_.emplace_back(this, s, defaultValue, initialChangedValue);
  unit.bit_ = 1u << (units_.size() - 1);
  return unit;
}

std::unique_ptr<FightStatusPack> FightStatusPack::create(const fight::OwnerProvider& provider, Owner* owner,
                                                         bool showHpGauge,
                                                         const fight::ActionAliasLookup* aliases) {
  return std::make_unique<FightStatusPack>(
      owner, fight::OwnerProviderExt::calcStatus(provider, true, nullptr), showHpGauge, aliases);
}

FightStatusUnit* FightStatusPack::unitOf(const StatusOrSubstatus& s) const {
  for (const Status* status : Status::values()) {
    if (static_cast<const StatusOrSubstatus*>(status) == &s) return unitOf(*status);
  }
  for (const FightSubStatus* sub : FightSubStatus::values()) {
    if (static_cast<const StatusOrSubstatus*>(sub) == &s) return unitOf(*sub);
  }
  return nullptr;
}

double FightStatusPack::fightEffectRate(const StatusOrSubstatus& s) const {
  if (!owner) return 1.0;
  const std::int32_t points = fight::FightEffects::pointSumOf(*owner, &s);
  return points == 0 ? 1.0 : fight::FightEffects::fePoint2rate(points);
}

double FightStatusPack::defaultValueOf(const StatusOrSubstatus& s) const {
  const FightStatusUnit* unit = unitOf(s);
  return unit ? unit->defaultValue * fightEffectRate(s) : 0.0;
}

double FightStatusPack::changedValueOf(const StatusOrSubstatus& s) const {
  const FightStatusUnit* unit = unitOf(s);
  return unit ? unit->changedValue() * fightEffectRate(s) : 0.0;
}

namespace {
const Status& statusOf(fight::OwnerStatus s) {
  switch (s) {
    case fight::OwnerStatus::HP:
      return Status::HP;
    case fight::OwnerStatus::MP:
      return Status::MP;
    case fight::OwnerStatus::SP:
      return Status::SP;
  }
  return Status::HP;
}
}  // namespace

// The owner's HP, MP and SP, read by conditions and movement every frame: their units by the
// status's own index, without the walk over every status and gauge that a status of either
// kind takes.
double FightStatusPack::changedValueOf(fight::OwnerStatus s) const {
  const Status& status = statusOf(s);
  const FightStatusUnit* unit = unitOf(status);
  return unit ? unit->changedValue() * fightEffectRate(status) : 0.0;
}

double FightStatusPack::defaultValueOf(fight::OwnerStatus s) const {
  const Status& status = statusOf(s);
  const FightStatusUnit* unit = unitOf(status);
  return unit ? unit->defaultValue * fightEffectRate(status) : 0.0;
}

std::optional<double> FightStatusPack::commandChargeOf(const fight::ActionAlias* alias) const {
  const FightSubStatus* charge = alias ? FightSubStatus::ofAliasName(alias->nname()) : nullptr;
  if (!charge) return std::nullopt;
  return changedValueOf(*charge);
}

double FightStatusPack::defaultSpValueForMove() const {
  return std::min(200.0, defaultValueOf(Status::SP));
}

void FightStatusPack::acceptDamageOrHeal(const fight::DamageOrHeal& d) {
  if (FightStatusUnit* unit = d.status ? unitOf(*d.status) : nullptr) unit->acceptDamageOrHeal(d);
}

bool FightStatusPack::hasSpecialFor(const FightSubStatus& charge) const {
  const fight::ActionAlias* alias = commandAliases_[static_cast<std::size_t>(charge.ordinal())];
  return owner && alias && owner->hasSpecial(alias);
}

const fight::CommandGaugeDispType* FightStatusPack::commandChargeUp(const FightSubStatus& charge,
                                                                    double upValue) {
  if (!hasSpecialFor(charge)) return nullptr;
  FightStatusUnit& unit = *unitOf(charge);
  const double from = unit.changedValue();
  unit.add(upValue);
  snapToBounds(unit);
  return fight::CommandGaugeDispType::changedTypeJudge(from, unit.changedValue());
}

void FightStatusPack::updateStatus(const fight::OwnerProvider* provider) {
  if (!provider) return;
  updateStatus(fight::OwnerProviderExt::calcStatus(*provider, true, nullptr));
}

void FightStatusPack::updateStatus(const fight::StatusPack& statuses) {
  for (const auto& [status, value] : statuses.valueMap) {
    if (FightStatusUnit* unit = unitOf(*status)) unit->updateValue(value);
  }
  for (const FightSubStatus* s : FightSubStatus::COMMAND_CHARGES()) {
    unitOf(*s)->updateValue(s->calcValueWhenLevelChanged(*this, *s));
  }
}

void FightStatusPack::chargeStep() {
  fight::OtherState& other = *owner->otherState;
  const FightStatusUnit* mp = unitOf(Status::MP);
  const double normal = (mp ? mp->defaultValue : 0.0) / 8000 + 0.25;
  const double amount = other.commandChargeFullFlag ? 100.0 : other.commandChargeZeroFlag ? -100.0 : normal;
  fight::CommandGaugeChanges changes;
  for (const FightSubStatus* s : FightSubStatus::COMMAND_CHARGES()) {
    changes.byCommand[static_cast<std::size_t>(s->ordinal())] = commandChargeUp(*s, amount);
  }
  if (!changes.empty() && owner->am) {
    if (fight::FacilitatorPage* page = owner->am->page()) page->commandGaugeUpdate(*owner, changes);
  }
  other.commandChargeFullFlag = false;
  other.commandChargeZeroFlag = false;
}

namespace {
// The reactions that already end in death at no HP, and the entry before a fighter has acted.
bool fallingToDeath(const fight::ActionAlias& alias) {
  return alias.is("DOWN") || alias.is("DEAD_DOWN") || alias.is("BLOW_OFF") || alias.is("FINISH_AWAY") ||
         alias.is("DEAD_AWAY") || alias.is("INITIAL");
}
}  // namespace

void FightStatusPack::run() {
  FightStatusUnit* mp = unitOf(Status::MP);
  FightStatusUnit* hp = unitOf(Status::HP);
  formerMental = mp ? mp->changedValue() : 0.0;
  if (!owner->deadState) {
    if (mp) mp->add(mp->defaultValue / 1000);
    if (frame % CHARGE_STEP_FRAMES == 0) chargeStep();
  }
  const fight::ActionAlias* alias = owner->actionAlias();
  if (mp && alias && alias->is("DOWN") && mp->changedValue() <= 0.5 * mp->defaultValue) {
    mp->setChangedValue(0.5 * mp->defaultValue);
  }
  if (alias && alias->is("DEAD_DOWN") && !owner->deadState) {
    if (hp) hp->setChangedValue(0);
    if (mp) mp->setChangedValue(0);
    // From the fight's pool, back there when the owner goes (it stays dead until then).
    fight::Fight* fight = owner->ggetFight();
    owner->deadState =
        core::makeShared(core::poolOf<fight::DeadState>(fight ? &fight->pools() : nullptr), owner);
  }
  // Nobody fights on with no HP left: a fighter whose HP ran out to a blow that did not knock it
  // down (a resisted one, a bend-back, a guard) falls as a finishing blow would have thrown it,
  // and dies where it lands.
  if (!owner->deadState && hp && hp->changedValue() <= 0 && alias && !fallingToDeath(*alias))
    fight::reserveOuterAlias(*owner, "FINISH_AWAY", {});
}

Tree::Children FightStatusPack::ggetChildren() {
  children_ = {&damageOrHeals};
  return children_;
}

void FightStatusPack::runAndRunChildren() {
  // The common step, with the units run in place of a container of them.
  run();
  // The units that may have something to do, in their order; one whose residual has come to rest
  // sleeps until a change wakes it.
  for (std::uint32_t due = awake_ | gauged_; due != 0; due &= due - 1) {
    FightStatusUnit& unit = units_[static_cast<std::size_t>(std::countr_zero(due))];
    unit.runAndRunChildren();
    if (!unit.mayFall()) awake_ &= ~unit.bit_;
  }
  for (Tree::TreeRunner* child : ggetChildren())
    if (Tree::TreeRunnerEx::activated(*child)) child->runAndRunChildren();
  Tree::TreeRunnerWithFrameEx::registFrameProceed(*this);
}

void FightStatusPack::frameIncrement() {
  unitAdvances_ = static_cast<std::int32_t>(static_cast<std::uint32_t>(unitAdvances_) + 1u);
  Tree::TreeRunnerWithFrameEx::frameIncrementCommon(*this);
}

Tree::FrameProceeder* FightStatusPack::ggetFrameProceeder() {
  return owner ? owner->ggetFrameProceeder() : nullptr;
}

}  // namespace Fights
