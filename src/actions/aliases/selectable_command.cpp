/*
 * Builds the lookup tables around the commands: display names by ordinal, the skill board, and the
 * maps from alias to command and from command to charge gauge. The names and both maps are
 * function-local statics, filled once on the first call and not changed afterwards, so the
 * references handed out stay good for later calls. toCommand and toChargeStatus only look up in
 * those maps.
 */
#include "actions/aliases/selectable_command.h"

#include <cstddef>
#include <string>
#include <vector>

namespace actions {

const sys::Lstring& SelectableCommand::lname() const {
  static const std::vector<sys::Lstring> names = [] {
    std::vector<sys::Lstring> built;
    // Names are stored in values() order, which must match the ordinals, because the return below
    // indexes by ordinal().
    for (const SelectableCommand* c : values()) built.emplace_back(std::string(c->ja), std::string(c->en));
    return built;
  }();
  return names[static_cast<std::size_t>(ordinal())];
}

const SelectableCommand::Board& SelectableCommand::matrix_4_4() {
  static constexpr Board board{
      {{&A, &DA, &JA, &DD}, {&DJA, &LA, &FA, &DJD}, {&B, &DB, &JB, &JJ_DJD}, {&DJB, &LB, &FB, &G}}};
  return board;
}

const core::Map<const fight::ActionAlias*, const SelectableCommand*>& SelectableCommands::alias2command() {
  static const core::Map<const fight::ActionAlias*, const SelectableCommand*> map = [] {
    core::Map<const fight::ActionAlias*, const SelectableCommand*> built;
    for (const SelectableCommand* c : SelectableCommand::values()) built.set(c->alias, c);
    // The loop gives each command its one own alias, so the second alias of FA and FB is added by
    // hand: FINISH_A and DASH_FINISH_A both lead to FA.
    built.set(&FighterActionAlias::DASH_FINISH_A, &SelectableCommand::FA);
    built.set(&FighterActionAlias::DASH_FINISH_B, &SelectableCommand::FB);
    return built;
  }();
  return map;
}

const SelectableCommand* SelectableCommands::toCommand(const fight::ActionAlias* self) {
  return alias2command().get(self);
}

const core::Map<const SelectableCommand*, const fight::FightSubStatus*>&
SelectableCommands::command2chargeStatus() {
  static const core::Map<const SelectableCommand*, const fight::FightSubStatus*> map = [] {
    core::Map<const SelectableCommand*, const fight::FightSubStatus*> built;
    for (const fight::FightSubStatus* s : fight::FightSubStatus::values())
      built.set(SelectableCommand::valueOf(s->command), s);
    return built;
  }();
  return map;
}

const fight::FightSubStatus* SelectableCommands::toChargeStatus(const SelectableCommand* self) {
  return command2chargeStatus().get(self);
}

}  // namespace actions
