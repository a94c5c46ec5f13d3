#pragma once
// SelectableCommand: the sixteen commands a skill can be set on: the plain,
// dash, jump, dash-jump, landing and finish attacks of the A and B buttons,
// and the knockback and guard slots BLOW_OFF, BEND_BACK, FINISH_AWAY and GUARD.
// Each names the alias whose action map entry takes the skill, its display
// name and the base colour of its icon, and owns one in-fight charge gauge; a
// full gauge makes the command's attack special.
#include <array>
#include <string_view>

#include "actions/aliases/fighter_action_alias.h"
#include "core/kelvane_enum.h"
#include "core/map.h"
#include "fight/gauges/fight_sub_status.h"
#include "fight/base/rgba.h"
#include "system/lstring.h"

namespace actions {

// member, Japanese name, English name, alias, icon colour
// clang-format off
#define VOP_SELECTABLE_COMMAND_MEMBERS(X) \
  X(A,      "A",                        "A",                A,           BLUE)  \
  X(DA,     "ダッシュA",                "Dash A",           DASH_A,      BLUE)  \
  X(JA,     "ジャンプA",                "Jump A",           JUMP_A,      BLUE)  \
  X(DJA,    "ダッシュジャンプA",        "Dash Jump A",      DJ_A,        BLUE)  \
  X(LA,     "着地A",                    "Landing A",        LAND_A,      BLUE)  \
  X(FA,     "決めA",                    "Finish A",         FINISH_A,    BLUE)  \
  X(B,      "B",                        "B",                B,           GREEN) \
  X(DB,     "ダッシュB",                "Dash B",           DASH_B,      GREEN) \
  X(JB,     "ジャンプB",                "Jump B",           JUMP_B,      GREEN) \
  X(DJB,    "ダッシュジャンプB",        "Dash Jump B",      DJ_B,        GREEN) \
  X(LB,     "着地B",                    "Landing B",        LAND_B,      GREEN) \
  X(FB,     "決めB",                    "Finish B",         FINISH_B,    GREEN) \
  X(DD,     "ダッシュダッシュ",         "Dash Dash B",      BLOW_OFF,    RED)   \
  X(DJD,    "ダッシュジャンプダッシュ", "Dash Jump Dash B", BEND_BACK,   RED)   \
  X(JJ_DJD, "空中ジャンプ",             "Air Jump",         FINISH_AWAY, RED)   \
  X(G,      "ガード",                   "Guard",            GUARD,       RED)
// clang-format on

class SelectableCommand final : public core::KelvaneEnum<SelectableCommand> {
  KELVANE_ENUM(SelectableCommand, VOP_SELECTABLE_COMMAND_MEMBERS)
 public:
  using Board = std::array<std::array<const SelectableCommand*, 4>, 4>;

  static constexpr fight::Rgba BLUE{0.6f, 0.7f, 1.0f, 1.0f};
  static constexpr fight::Rgba GREEN{0.3f, 0.8f, 0.4f, 1.0f};
  static constexpr fight::Rgba RED{1.0f, 0.65f, 0.65f, 1.0f};
  // Given to no command.
  static constexpr fight::Rgba YELLOW{1.0f, 1.0f, 0.65f, 1.0f};

  // The bilingual display name; the same object on every call.
  const sys::Lstring& lname() const;
  const FighterActionAlias* alias;
  fight::Rgba iconBaseColor;

  // The skill screens' 4x4 board: the A commands and the first two red ones
  // in the top half, the B commands and the other two below; the same board
  // on every call.
  static const Board& matrix_4_4();

  std::string_view ja;
  std::string_view en;

 private:
  constexpr SelectableCommand(core::EnumSeed seed, std::string_view ja, std::string_view en,
                              const FighterActionAlias* alias, fight::Rgba color)
      : KelvaneEnum(seed), alias(alias), iconBaseColor(color), ja(ja), en(en) {}
};

#define VOP_SELECTABLE_COMMAND_DEFINE(NAME, JA, EN, ALIAS, COLOR) \
  KELVANE_ENUM_MEMBER(SelectableCommand, NAME, JA, EN, &FighterActionAlias::ALIAS, SelectableCommand::COLOR)
VOP_SELECTABLE_COMMAND_MEMBERS(VOP_SELECTABLE_COMMAND_DEFINE)
#undef VOP_SELECTABLE_COMMAND_DEFINE

struct SelectableCommands {
  // The charge gauge of each command, built on first use from the gauges'
  // own list (each names its command by member name): sixteen entries.
  static const core::Map<const SelectableCommand*, const fight::FightSubStatus*>& command2chargeStatus();
  // The charge gauge of a command; null for null.
  static const fight::FightSubStatus* toChargeStatus(const SelectableCommand* self);
  // Every command under its alias, and FA and FB also under DASH_FINISH_A and
  // DASH_FINISH_B: eighteen entries, built on first use.
  static const core::Map<const fight::ActionAlias*, const SelectableCommand*>& alias2command();
  // The command of an alias; null for an alias no command stands for.
  static const SelectableCommand* toCommand(const fight::ActionAlias* self);
};

}  // namespace actions
