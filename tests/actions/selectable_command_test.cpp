// Selectable commands: their aliases, names and colours, the board, and the
// alias-to-command map the gauges and special actions read.
#include <gtest/gtest.h>

#include <vector>

#include "actions/aliases/selectable_command.h"

namespace {

using actions::SelectableCommand;
using actions::SelectableCommands;
using FA = actions::FighterActionAlias;
using C = SelectableCommand;

// Pins the selectable commands as a fixed table and then checks the lookups built on it. An alias
// leads to a command through toCommand, and a command leads to its gauge through toChargeStatus.
// Members are compared by address, so each command, alias and gauge has to be one shared object.
// Both lookups answer null for null, which lets their calls be chained without a check in between.
TEST(SelectableCommandTest, MembersTheirAliasesAndColours) {
  struct Row {
    const C* command;
    const FA* alias;
    fight::Rgba color;
  };
  // The rows stand in the order of values() and are compared by index, so a new or moved command
  // needs the same position here. The six A commands are blue, the six B commands green and the
  // four others red.
  const std::vector<Row> rows{
      {&C::A, &FA::A, C::BLUE},
      {&C::DA, &FA::DASH_A, C::BLUE},
      {&C::JA, &FA::JUMP_A, C::BLUE},
      {&C::DJA, &FA::DJ_A, C::BLUE},
      {&C::LA, &FA::LAND_A, C::BLUE},
      {&C::FA, &FA::FINISH_A, C::BLUE},
      {&C::B, &FA::B, C::GREEN},
      {&C::DB, &FA::DASH_B, C::GREEN},
      {&C::JB, &FA::JUMP_B, C::GREEN},
      {&C::DJB, &FA::DJ_B, C::GREEN},
      {&C::LB, &FA::LAND_B, C::GREEN},
      {&C::FB, &FA::FINISH_B, C::GREEN},
      {&C::DD, &FA::BLOW_OFF, C::RED},
      {&C::DJD, &FA::BEND_BACK, C::RED},
      {&C::JJ_DJD, &FA::FINISH_AWAY, C::RED},
      {&C::G, &FA::GUARD, C::RED},
  };
  // Fatal on a mismatch because the loop uses one index for both lists.
  ASSERT_EQ(C::values().size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(C::values()[i], rows[i].command);
    EXPECT_EQ(rows[i].command->alias, rows[i].alias) << rows[i].command->name();
    EXPECT_EQ(rows[i].command->iconBaseColor, rows[i].color) << rows[i].command->name();
  }
  EXPECT_EQ(C::RED, (fight::Rgba{1.0f, 0.65f, 0.65f, 1.0f}));
  // No row above uses YELLOW, so its value is pinned only here.
  EXPECT_EQ(C::YELLOW, (fight::Rgba{1.0f, 1.0f, 0.65f, 1.0f}));
  EXPECT_EQ(C::DD.lname().en, "Dash Dash B");
  EXPECT_EQ(C::DD.lname().ja, "ダッシュダッシュ");
  EXPECT_EQ(C::JJ_DJD.lname().ja, "空中ジャンプ");
  // The same address twice: lname hands out one lasting object and does not build a new one per
  // call.
  EXPECT_EQ(&C::DD.lname(), &C::DD.lname());
}

TEST(SelectableCommandTest, TheBoard) {
  // The board has its own order, not that of values(): A commands fill the first three columns of
  // the top two rows, B commands those of the bottom two, and the red commands take the last
  // column.
  const C::Board expected{{{&C::A, &C::DA, &C::JA, &C::DD},
                           {&C::DJA, &C::LA, &C::FA, &C::DJD},
                           {&C::B, &C::DB, &C::JB, &C::JJ_DJD},
                           {&C::DJB, &C::LB, &C::FB, &C::G}}};
  EXPECT_EQ(C::matrix_4_4(), expected);
  EXPECT_EQ(&C::matrix_4_4(), &C::matrix_4_4());
}

TEST(SelectableCommandsTest, ToCommand) {
  // 16 commands with one alias each, plus the two dash finish aliases that lead to FA and FB, make
  // 18.
  EXPECT_EQ(SelectableCommands::alias2command().Count(), 18);
  for (const C* c : C::values()) EXPECT_EQ(SelectableCommands::toCommand(c->alias), c) << c->name();
  EXPECT_EQ(SelectableCommands::toCommand(&FA::DASH_FINISH_A), &C::FA);
  EXPECT_EQ(SelectableCommands::toCommand(&FA::DASH_FINISH_B), &C::FB);
  EXPECT_EQ(SelectableCommands::toCommand(&FA::BLOW_OFF), &C::DD);
  EXPECT_EQ(SelectableCommands::toCommand(&FA::GUARD), &C::G);
  for (const FA* none : {&FA::STAND, &FA::CARTWHEEL_STAND, &FA::KAGAMI, &FA::INITIAL})
    EXPECT_EQ(SelectableCommands::toCommand(none), nullptr) << none->name();
  EXPECT_EQ(SelectableCommands::toCommand(nullptr), nullptr);
}

}  // namespace

namespace {

TEST(SelectableCommandsTest, TheChargeMapHasOneGaugePerCommand) {
  // Two fewer than the alias map, because gauges hang on commands and the dash finish aliases have
  // no command of their own.
  EXPECT_EQ(SelectableCommands::command2chargeStatus().Count(), 16);
  for (const fight::FightSubStatus* g : fight::FightSubStatus::values()) {
    // The gauge stores its command as a name, so it is resolved here. The assertion below must
    // stop on null before c->alias is read.
    const SelectableCommand* c = SelectableCommand::valueOf(g->command);
    ASSERT_NE(c, nullptr) << g->name();
    // Going from gauge to command and back must end at the same gauge, so two gauges naming one
    // command would fail here.
    EXPECT_EQ(SelectableCommands::toChargeStatus(c), g) << g->name();
    // The gauge names the alias its command stands for.
    EXPECT_EQ(c->alias->name(), g->commandAliasName) << g->name();
  }
  EXPECT_EQ(SelectableCommands::toChargeStatus(&C::A), &fight::FightSubStatus::CHARGE_A);
  EXPECT_EQ(SelectableCommands::toChargeStatus(&C::JJ_DJD), &fight::FightSubStatus::CHARGE_JJ_DJD);
  EXPECT_EQ(SelectableCommands::toChargeStatus(&C::G), &fight::FightSubStatus::CHARGE_G);
  EXPECT_EQ(SelectableCommands::toChargeStatus(nullptr), nullptr);
  // The dash finish slots share the finish commands' gauges.
  EXPECT_EQ(SelectableCommands::toChargeStatus(SelectableCommands::toCommand(&FA::DASH_FINISH_B)),
            &fight::FightSubStatus::CHARGE_FB);
}

}  // namespace
