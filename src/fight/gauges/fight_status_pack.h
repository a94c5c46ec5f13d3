#pragma once
// FightStatusPack: a fighter's values during a fight: for each of the eight
// statuses and the sixteen command charge gauges a full value, a current value
// and a trailing residual (the part of the HP bar that shows what was just
// lost). Everything that reads a fighter's HP, MP, speed or charge in a fight
// reads it here.
//
// Reads (defaultValueOf, changedValueOf) carry the fight-effect factor of the
// status; the stored values never include it. Regeneration, charging and the
// floors work on the stored values.
//
// One frame of the pack (child 12 of its owner, after the settlements and
// before the knockbacks):
//   run()   1 formerMental = current MP
//           2 alive: MP regains a thousandth of its maximum; in the pack's
//             frames 0, 10, 20 ... every gauge of a command the fighter has a
//             special skill for charges (+100 / -100 when the tutorial's fill /
//             empty flag is set, else MP max / 8000 + 0.25), crossed display
//             levels go to the fight screen, and both flags are cleared
//           3 in DOWN, MP is at least half its maximum
//           4 entering DEAD_DOWN alive: HP and MP to 0 and the death state
//           5 alive with no HP left, in no reaction that ends in death (down,
//             blow-off, the blow-aways) and past its entry: the finishing
//             blow-away is reserved, so it falls and dies rather than fight on
//   then the units (residual fall), then the pending damages and heals (which
//   drop the finished ones first).
//
// A unit has nothing to do in a frame unless its residual stands above its current value, so
// the pack steps only the units that may: each change of a unit's values wakes it, and a unit
// whose residual has come down to its value (or is below it) sleeps until its next change.
// Those with a gauge a screen attached always step.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "fight/catalog/command_gauge_disp_type.h"
#include "fight/gauges/damage_or_heal.h"
#include "fight/gauges/fight_sub_status.h"
#include "fight/stats/status.h"
#include "fight/stats/status_pack.h"
#include "system/dtree_runner_with_frame_list.h"
#include "system/tree_runner_with_frame.h"

namespace fight {
class ActionAlias;
class ActionAliasLookup;
class Owner;
class OwnerProvider;
enum class OwnerStatus;
}  // namespace fight

namespace Fights {

using fight::FightSubStatus;
using fight::Owner;
using fight::Status;
using fight::StatusOrSubstatus;

class FightStatusPack;
class FightStatusUnit;

// A display runner a screen may attach to a unit; it does nothing itself.
class FightStatusGauge final : public Tree::TreeRunnerWithFrame {
 public:
  explicit FightStatusGauge(FightStatusUnit* unit) : fightStatusUnit(unit) {}
  void run() override {}
  Tree::FrameProceeder* ggetFrameProceeder() override;
  Owner* ggetOwner() const;
  FightStatusUnit* fightStatusUnit;
};

// Sixty-four bytes apart, so that each unit's first cache line holds all that its step touches:
// its values and the test of its gauge.
class alignas(64) FightStatusUnit final : public Tree::TreeRunnerWithFrame {
 public:
  // Frames the residual holds still after the last damage or heal.
  static constexpr std::int32_t RESIDUAL_FRAME = 16;
  // What the residual falls by each frame once it moves.
  static constexpr double RESIDUAL_FALL = 15.0;

  FightStatusUnit(FightStatusPack* pack, const StatusOrSubstatus* s, double defaultValue,
                  double initialChangedValue);

  // changedValue + delta, kept within 0..defaultValue.
  FightStatusUnit& add(double delta);
  FightStatusUnit& mul(double value);
  void acceptDamageOrHeal(const fight::DamageOrHeal& d);
  // A new maximum (a level-up): the current value moves by the same amount,
  // so the points lost stay lost, and the residual follows it. The current
  // value stays within 0..the new maximum.
  void updateValue(double newDefaultValue);
  // The current value, and the value set as it is (the residual does not follow it).
  double changedValue() const { return changedValue_; }
  void setChangedValue(double value);
  // Where the trailing part of the bar stands.
  double residual() const { return residual_; }
  double changeRate() const { return changedValue_ / defaultValue; }
  double calcResiDiffRate() const;
  bool residualValueIsSmall() const { return residual_ < changedValue_; }
  // The frames advanced since the last damage or heal (from the unit's start, before any).
  std::int32_t noChangeFrame() const;
  bool residualValueDecreasing() const { return noChangeFrame() > RESIDUAL_FRAME && changedValue_ < residual_; }
  FightStatusUnit& createGauge();

  void run() override;
  Tree::Children ggetChildren() override;
  // Its pack runs it when it may have something to do (see the top of this file), and counts
  // the frames for all its units (FightStatusPack::frameIncrement) instead of each waiting in the
  // fight's set and being advanced there, some thirty an owner each frame. So a unit keeps no
  // frame count of its own (its `frame` stays 0): the frames since its last change are its
  // pack's advances since then.
  void runAndRunChildren() override;
  Tree::FrameProceeder* ggetFrameProceeder() override;

 private:
  friend class FightStatusPack;
  // Tells the pack that this unit's values changed, so that it steps again.
  void wake();
  // Whether a step may still move its residual.
  bool mayFall() const { return changedValue_ < residual_; }

  // What a step reads comes first, after the base's fields.
  double changedValue_;
  double residual_;
  // The pack's count of advances at the last damage or heal.
  std::int32_t changedAt_ = 0;
  // This unit's bit in its pack's sets of units to step.
  std::uint32_t bit_ = 0;

 public:
  std::shared_ptr<FightStatusGauge> gauge;
  double defaultValue;
  FightStatusPack* fightStatusPack;
  const StatusOrSubstatus* statusOrSubStatus;

 private:
  std::array<Tree::TreeRunner*, 1> children_{};
};

class FightStatusPack final : public Tree::TreeRunnerWithFrame {
 public:
  static constexpr std::int32_t CHARGE_STEP_FRAMES = 10;

  // One unit per status of `statuses` at full value, in its order, then the
  // sixteen gauges at 74.5 of 100. `aliases` finds the alias each gauge's
  // command stands for (its special skill is what lets the gauge charge);
  // without it no gauge charges.
  FightStatusPack(Owner* owner, const fight::StatusPack& statuses, bool showHpGauge,
                  const fight::ActionAliasLookup* aliases);
  // From the provider's statuses at its current level with plus values and
  // badge effects.
  static std::unique_ptr<FightStatusPack> create(const fight::OwnerProvider& provider, Owner* owner,
                                                 bool showHpGauge, const fight::ActionAliasLookup* aliases);

  // ------------------------------------------------------------ reads (with the fight-effect factor)
  double defaultValueOf(const StatusOrSubstatus& s) const;
  double changedValueOf(const StatusOrSubstatus& s) const;
  // min(200, speed): the speed movement uses.
  double defaultSpValueForMove() const;
  // What the owner reads (Owner::hp(), mentalMax() ...): HP, MP or SP.
  double changedValueOf(fight::OwnerStatus s) const;
  double defaultValueOf(fight::OwnerStatus s) const;
  // The charge of the gauge of the command the alias maps to; nothing for an
  // alias that maps to no command.
  std::optional<double> commandChargeOf(const fight::ActionAlias* alias) const;
  // The fight-effect factor of a status: fePoint2rate of the point sum of the
  // effects active on the owner, 1 without any.
  double fightEffectRate(const StatusOrSubstatus& s) const;

  // The unit of a status or gauge; null for a status the pack was not built with.
  FightStatusUnit* unitOf(const Status& s) const {
    return statusUnits_[static_cast<std::size_t>(s.ordinal())];
  }
  FightStatusUnit* unitOf(const FightSubStatus& s) const {
    return chargeUnits_[static_cast<std::size_t>(s.ordinal())];
  }
  FightStatusUnit* unitOf(const StatusOrSubstatus& s) const;
  // Every unit: the statuses in the pack's order, then the gauges.
  std::span<const FightStatusUnit> units() const { return units_; }

  // ------------------------------------------------------------ changes
  void acceptDamageOrHeal(const fight::DamageOrHeal& d);
  // Raises (or lowers) one gauge, within 0..100: the display level crossed, or
  // null; nothing changes for a command the owner has no special skill for.
  const fight::CommandGaugeDispType* commandChargeUp(const FightSubStatus& charge, double upValue);
  // Follows a level-up: every status to the provider's new value, every gauge
  // to its own maximum; nothing for a null provider.
  void updateStatus(const fight::OwnerProvider* provider);
  void updateStatus(const fight::StatusPack& statuses);

  // ------------------------------------------------------------ runner tree
  void run() override;
  // The pending damages and heals. The units are not children of the tree: the pack's own
  // step runs them, in their order, between its run and its damages and heals.
  Tree::Children ggetChildren() override;
  void runAndRunChildren() override;
  Tree::FrameProceeder* ggetFrameProceeder() override;
  // Its units with itself (they ran with it), then itself.
  void frameIncrement() override;

  Owner* owner;
  bool showHpGauge;
  Tree::DTreeRunnerWithFrameList<fight::DamageOrHeal> damageOrHeals{Tree::DeadTiming::DEAD_TO_RUN};
  double formerMental = 0.0;

 private:
  friend class FightStatusUnit;
  // The most units a pack holds: a bit each in its sets of units to step.
  static constexpr std::size_t kMaxUnits = 32;
  FightStatusUnit& addUnit(const StatusOrSubstatus* s, double defaultValue, double initialChangedValue);
  bool hasSpecialFor(const FightSubStatus& charge) const;
  void chargeStep();

  std::array<FightStatusUnit*, Status::memberCount()> statusUnits_{};
  std::array<FightStatusUnit*, FightSubStatus::memberCount()> chargeUnits_{};
  std::array<const fight::ActionAlias*, FightSubStatus::memberCount()> commandAliases_{};
  std::array<Tree::TreeRunner*, 1> children_{};
  // The units side by side, which every frame walks once, a cache line each: apart on the heap,
  // an owner's some thirty units cost a cache miss each. Sized before the first unit is made, so
  // no unit ever moves.
  std::vector<FightStatusUnit> units_;
  // The advances of the units so far (wrapping at the 32-bit limit, as a frame counter does).
  std::int32_t unitAdvances_ = 0;
  // The units to step (a bit each, in the order of units_): those woken by a change since they
  // last came to rest, and those with a gauge.
  std::uint32_t awake_ = 0;
  std::uint32_t gauged_ = 0;
};

inline std::int32_t FightStatusUnit::noChangeFrame() const {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(fightStatusPack->unitAdvances_) -
                                   static_cast<std::uint32_t>(changedAt_));
}

}  // namespace Fights
