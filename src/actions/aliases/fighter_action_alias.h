#pragma once
// FighterActionAlias: the 39 states and attack slots of a fighter: standing,
// walking, running, in the air, landing, lying down, knocked back, guarding,
// and the slots of the two attack buttons in each stance. A fighter's current
// action is always played under one of them.
//
// An alias decides which common functions add movement, transitions, spots and
// drops to the action played under it (matchTrans and its three siblings), how
// strongly the action's hits count (damageRate), whether knockback applies in
// full (awayable), where each knockback level sends the fighter, and whether
// its attacks are finishing attacks. Aliases also key the action maps, the
// skill slots and the saved skill settings; transitions and saves name an
// alias by its member name, looked up through the boot's alias map
// (actions/aliases/alias_map.h).
//
// The A side is the punch side, the B side the kick side.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "actions/aliases/alias_common_func.h"
#include "core/kelvane_enum.h"
#include "fight/seams/action_alias.h"
#include "input/controller.h"

namespace actions {

// The button that leads to an attack slot; NAN for the states and the
// cartwheels, which no button leads to. NAN is a macro of the maths header,
// so its identifier here is NAN_; its name (name(), valueOf, saves) is "NAN".
#define VOP_ATTACK_BUTTON_MEMBERS(X) \
  X(A)                               \
  X(B)                               \
  X(NAN_)

class AttackButton final : public core::KelvaneEnum<AttackButton> {
  KELVANE_ENUM(AttackButton, VOP_ATTACK_BUTTON_MEMBERS)
 public:
  // Null for NAN.
  const input::Controller::Key* key;

 private:
  constexpr AttackButton(core::EnumSeed seed, const input::Controller::Key* key)
      : KelvaneEnum(seed), key(key) {}
};
inline constexpr AttackButton AttackButton::A{core::EnumSeed{AttackButton::A_ordinal_, "A"},
                                              &input::Controller::Key::A};
inline constexpr AttackButton AttackButton::B{core::EnumSeed{AttackButton::B_ordinal_, "B"},
                                              &input::Controller::Key::B};
inline constexpr AttackButton AttackButton::NAN_{core::EnumSeed{AttackButton::NAN__ordinal_, "NAN"}, nullptr};

// Which predicate an alias's knockback and guard tests are.
enum class AliasPred {
  ALWAYS,
  NEVER,
  // The action is in its first 13 frames (frame 0 to 12).
  SKILL_GUARD_COMMON,
};

// Which list of common functions an alias plays with: one of its own, or one
// it shares with the other attack slots of its stance.
enum class AliasCommons {
  own,
  STAND_SKILL_COMMON,
  DASH_SKILL_COMMON,
  JUMP_SKILL_COMMON,
  DASH_JUMP_SKILL_COMMON,
};

// member, stance class, damage rate, attack button, short name, finishing,
// awayable, guardable, common functions. The CPU brain records fighters by
// stance class: standing 0, running 1, jumping 2, running jump 3, landing 4,
// down 5, getting up 6, getting-up roll 7, flinching 8, blown away 9,
// staggered 10, guarding 11.
// clang-format off
#define VOP_FIGHTER_ACTION_ALIAS_MEMBERS(X) \
  X(INITIAL, 0, 1.0, NAN_, "", false, ALWAYS, ALWAYS, own) \
  X(STAND, 0, 1.0, NAN_, "", false, ALWAYS, ALWAYS, own) \
  X(WALK, 0, 1.0, NAN_, "", false, ALWAYS, ALWAYS, own) \
  X(RUN, 1, 1.0, NAN_, "", false, ALWAYS, ALWAYS, own) \
  X(STOP, 0, 1.0, NAN_, "", false, ALWAYS, ALWAYS, own) \
  X(AIR_DASH, 1, 1.0, NAN_, "", false, ALWAYS, ALWAYS, own) \
  X(AIR_DASH_STOP, 0, 1.0, NAN_, "", false, ALWAYS, ALWAYS, own) \
  X(AIR, 2, 1.0, NAN_, "", false, ALWAYS, ALWAYS, own) \
  X(RUN_AIR, 3, 1.0, NAN_, "", false, ALWAYS, ALWAYS, own) \
  X(LAND, 4, 1.0, NAN_, "", false, ALWAYS, ALWAYS, own) \
  X(DOWN, 5, 1.0, NAN_, "", false, NEVER, NEVER, own) \
  X(DEAD_DOWN, 5, 1.0, NAN_, "", false, NEVER, NEVER, own) \
  X(KAGAMI, 10, 1.0, NAN_, "", false, NEVER, NEVER, own) \
  X(REVERSE, 6, 1.0, NAN_, "", false, NEVER, NEVER, own) \
  X(REVERSE_SPIN, 7, 1.0, NAN_, "", false, NEVER, NEVER, own) \
  X(GUARD, 11, 1.0, NAN_, "", false, ALWAYS, ALWAYS, own) \
  X(BEND_BACK, 8, 1.0, NAN_, "", false, ALWAYS, ALWAYS, own) \
  X(BLOW_OFF, 9, 1.0, NAN_, "", false, ALWAYS, ALWAYS, own) \
  X(FINISH_AWAY, 9, 1.0, NAN_, "", false, ALWAYS, ALWAYS, own) \
  X(DEAD_AWAY, 9, 1.0, NAN_, "", false, ALWAYS, ALWAYS, own) \
  X(UPPER_SPIN, 9, 1.0, NAN_, "", false, NEVER, NEVER, own) \
  X(A, 0, 1.0, A, "A", false, ALWAYS, SKILL_GUARD_COMMON, STAND_SKILL_COMMON) \
  X(B, 0, 1.0, B, "B", false, ALWAYS, SKILL_GUARD_COMMON, STAND_SKILL_COMMON) \
  X(DASH_A, 1, 1.2, A, "DA", false, ALWAYS, SKILL_GUARD_COMMON, DASH_SKILL_COMMON) \
  X(DASH_B, 1, 1.2, B, "DB", false, ALWAYS, SKILL_GUARD_COMMON, DASH_SKILL_COMMON) \
  X(JUMP_A, 2, 1.1, A, "JA", false, ALWAYS, SKILL_GUARD_COMMON, JUMP_SKILL_COMMON) \
  X(JUMP_B, 2, 1.1, B, "JB", false, ALWAYS, SKILL_GUARD_COMMON, JUMP_SKILL_COMMON) \
  X(DJ_A, 3, 1.25, A, "DJA", false, ALWAYS, SKILL_GUARD_COMMON, DASH_JUMP_SKILL_COMMON) \
  X(DJ_B, 3, 1.25, B, "DJB", false, ALWAYS, SKILL_GUARD_COMMON, DASH_JUMP_SKILL_COMMON) \
  X(LAND_A, 4, 1.1, A, "LA", false, ALWAYS, SKILL_GUARD_COMMON, DASH_SKILL_COMMON) \
  X(LAND_B, 4, 1.1, B, "LB", false, ALWAYS, SKILL_GUARD_COMMON, DASH_SKILL_COMMON) \
  X(CARTWHEEL_STAND, 0, 1.0, NAN_, "CWS", false, ALWAYS, SKILL_GUARD_COMMON, own) \
  X(CARTWHEEL_DASH, 1, 1.2, NAN_, "CWD", false, ALWAYS, SKILL_GUARD_COMMON, own) \
  X(CARTWHEEL_JUMP, 2, 1.1, NAN_, "CWJ", false, ALWAYS, SKILL_GUARD_COMMON, JUMP_SKILL_COMMON) \
  X(CARTWHEEL_DJ, 3, 1.25, NAN_, "CWDJ", false, ALWAYS, SKILL_GUARD_COMMON, DASH_JUMP_SKILL_COMMON) \
  X(FINISH_A, 0, 1.3, A, "FA", true, ALWAYS, SKILL_GUARD_COMMON, STAND_SKILL_COMMON) \
  X(FINISH_B, 0, 1.3, B, "FB", true, ALWAYS, SKILL_GUARD_COMMON, STAND_SKILL_COMMON) \
  X(DASH_FINISH_A, 1, 1.3, A, "", true, ALWAYS, SKILL_GUARD_COMMON, DASH_SKILL_COMMON) \
  X(DASH_FINISH_B, 1, 1.3, B, "", true, ALWAYS, SKILL_GUARD_COMMON, DASH_SKILL_COMMON)
// clang-format on

class FighterActionAlias final : public core::KelvaneEnum<FighterActionAlias>, public fight::ActionAlias {
  KELVANE_ENUM(FighterActionAlias, VOP_FIGHTER_ACTION_ALIAS_MEMBERS)
 public:
  using CommonList = AliasCommonFunc::Table;

  // ------------------------------------------------------------ the alias interface
  std::string_view nname() const override { return name(); }
  std::string_view shortName() const override { return shortName_; }
  std::int32_t condition() const override { return condition_; }
  const CommonList& commons() const;
  // The length of the longest common list of any alias: what a frame's merge may list at most.
  static std::size_t longestCommons();
  const AttackButton& attackButton() const { return *attackButton_; }
  bool hasAttackButton() const override { return attackButton_ != &AttackButton::NAN_; }
  // Whether knockback applies in full to an owner under this alias.
  const fight::OwnerPred& awayablePred() const;
  bool awayable(fight::Owner& owner) const override { return awayablePred()(owner); }
  const fight::OwnerPred& guardable() const override;
  // Empty for every member: no alias reserves a transition after a hit.
  std::span<const AfterHitTo> afterHitToMap() const override { return {}; }
  const fight::ActionAlias* bendBackAlias() const override { return &BEND_BACK; }
  const fight::ActionAlias* blowOffAlias() const override { return &BLOW_OFF; }
  const fight::ActionAlias* finishAwayAlias() const override { return &FINISH_AWAY; }
  bool isFinishAlias() const override { return isFinishAlias_; }
  double damageRate() const override { return damageRate_; }
  // Nothing writes these after start-up.
  void setDamageRate(double rate) const { damageRate_ = rate; }
  const FighterActionAlias& toFinishAlias() const {
    isFinishAlias_ = true;
    return *this;
  }
  bool isAirAlias() const override;
  // LAND_A and LAND_B: the owner's other state restarts its after-land skill counter in them.
  bool isContainedLandAttack() const override;

  // ------------------------------------------------------------ matching
  // The pieces of the common functions that count for the owner now (their
  // pre-check, then their apply condition), merged in list order into `into`,
  // which is emptied first. The master pieces are never changed.
  void matchTrans(fight::Owner& owner, fight::Trans& into) const override;
  bool listTrans(fight::Owner& owner, std::vector<const fight::Trans*>& out) const override;
  bool listMoves(fight::Owner& owner, std::vector<const fight::Move*>& out) const override;
  void matchMove(fight::Owner& owner, fight::Move& into) const override;
  void matchSpotManager(fight::Owner& owner, Markinger& into) const;
  void matchDropper(fight::Owner& owner, Dropper& into) const;

  // The member of a name, as a value of the alias interface; null for a name
  // that is none.
  static const FighterActionAlias* of(const fight::ActionAlias* alias);

  AliasCommons commonsKind;

 private:
  constexpr FighterActionAlias(core::EnumSeed seed, std::int32_t condition, double damageRate,
                               const AttackButton* button, std::string_view shortName, bool isFinish,
                               AliasPred awayable, AliasPred guardable, AliasCommons commons)
      : KelvaneEnum(seed),
        commonsKind(commons),
        shortName_(shortName),
        condition_(condition),
        attackButton_(button),
        awayable_(awayable),
        guardable_(guardable),
        isFinishAlias_(isFinish),
        damageRate_(damageRate) {}

  std::string_view shortName_;
  std::int32_t condition_;
  const AttackButton* attackButton_;
  AliasPred awayable_;
  AliasPred guardable_;
  mutable bool isFinishAlias_;
  mutable double damageRate_;
};

#define VOP_FIGHTER_ACTION_ALIAS_DEFINE(NAME, COND, RATE, BUTTON, SHORT, FINISH, AWAY, GUARD, COMMONS) \
  KELVANE_ENUM_MEMBER(FighterActionAlias, NAME, COND, RATE, &AttackButton::BUTTON, SHORT, FINISH,      \
                      AliasPred::AWAY, AliasPred::GUARD, AliasCommons::COMMONS)
VOP_FIGHTER_ACTION_ALIAS_MEMBERS(VOP_FIGHTER_ACTION_ALIAS_DEFINE)
#undef VOP_FIGHTER_ACTION_ALIAS_DEFINE

namespace detail {
// The common-function lists: the own list of each member (by ordinal) and the
// four shared ones, built once on first use (fighter_action_alias_commons.cpp).
struct AliasCommonLists {
  std::array<FighterActionAlias::CommonList, FighterActionAlias::memberCount()> own;
  FighterActionAlias::CommonList STAND_SKILL_COMMON, DASH_SKILL_COMMON, JUMP_SKILL_COMMON,
      DASH_JUMP_SKILL_COMMON;
};
const AliasCommonLists& aliasCommonLists();
}  // namespace detail

}  // namespace actions
