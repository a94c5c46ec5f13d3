#pragma once
// FightSubStatus: the sixteen command charge gauges a fighter carries in a
// fight, one per selectable command, kept beside the eight statuses in the
// in-fight status pack. Every gauge is full at 100 (read as a percentage) and
// starts a fight at 74.5.
//
// The selectable commands themselves live with the actions; a gauge names its
// command by the command's member name and the alias the command stands for
// by the alias's name, which is how the fight knows aliases.
#include <array>
#include <string_view>

#include "core/kelvane_enum.h"
#include "fight/stats/status_or_substatus.h"

namespace Fights {
class FightStatusPack;
}

namespace fight {

class FightSubStatus;

namespace sub_status_detail {
double defaultValue(const Fights::FightStatusPack& pack, const FightSubStatus& me);
double initialChangedValue(const Fights::FightStatusPack& pack, const FightSubStatus& me);
double valueWhenLevelChanged(const Fights::FightStatusPack& pack, const FightSubStatus& me);
}  // namespace sub_status_detail

// member, command, the command's alias
// clang-format off
#define VOP_FIGHT_SUB_STATUS_MEMBERS(X) \
  X(CHARGE_A,      "A",      "A")           \
  X(CHARGE_DA,     "DA",     "DASH_A")      \
  X(CHARGE_JA,     "JA",     "JUMP_A")      \
  X(CHARGE_DJA,    "DJA",    "DJ_A")        \
  X(CHARGE_LA,     "LA",     "LAND_A")      \
  X(CHARGE_FA,     "FA",     "FINISH_A")    \
  X(CHARGE_B,      "B",      "B")           \
  X(CHARGE_DB,     "DB",     "DASH_B")      \
  X(CHARGE_JB,     "JB",     "JUMP_B")      \
  X(CHARGE_DJB,    "DJB",    "DJ_B")        \
  X(CHARGE_LB,     "LB",     "LAND_B")      \
  X(CHARGE_FB,     "FB",     "FINISH_B")    \
  X(CHARGE_DD,     "DD",     "BLOW_OFF")    \
  X(CHARGE_DJD,    "DJD",    "BEND_BACK")   \
  X(CHARGE_JJ_DJD, "JJ_DJD", "FINISH_AWAY") \
  X(CHARGE_G,      "G",      "GUARD")
// clang-format on

class FightSubStatus final : public core::KelvaneEnum<FightSubStatus>, public StatusOrSubstatus {
  KELVANE_ENUM(FightSubStatus, VOP_FIGHT_SUB_STATUS_MEMBERS)
 public:
  using Calc = double (*)(const Fights::FightStatusPack& pack, const FightSubStatus& me);

  // The selectable command's member name, and the name of its alias.
  std::string_view command;
  std::string_view commandAliasName;
  Calc calcDefaultValue = &sub_status_detail::defaultValue;
  Calc calcInitialChangedValue = &sub_status_detail::initialChangedValue;
  Calc calcValueWhenLevelChanged = &sub_status_detail::valueWhenLevelChanged;

  // The sixteen gauges in declaration order.
  static const std::vector<const FightSubStatus*>& COMMAND_CHARGES() { return values(); }
  // The gauge of a command (by the command's member name), or null.
  static const FightSubStatus* ofCommand(std::string_view commandName);
  // The gauge of the command an alias maps to, or null: every command's own
  // alias, and DASH_FINISH_A and DASH_FINISH_B, which share the finish
  // commands FA and FB.
  static const FightSubStatus* ofAliasName(std::string_view aliasName);

 private:
  constexpr FightSubStatus(core::EnumSeed seed, std::string_view command, std::string_view alias)
      : KelvaneEnum(seed), command(command), commandAliasName(alias) {}
};

#define VOP_FIGHT_SUB_STATUS_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(FightSubStatus, NAME, __VA_ARGS__)
VOP_FIGHT_SUB_STATUS_MEMBERS(VOP_FIGHT_SUB_STATUS_DEFINE)
#undef VOP_FIGHT_SUB_STATUS_DEFINE

}  // namespace fight
