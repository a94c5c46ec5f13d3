// The command-gauge icons' display levels and colours.
#include <gtest/gtest.h>

#include "actions/aliases/selectable_command.h"
#include "fight/catalog/command_gauge_disp_type.h"
#include "ui/fight/fight_page.h"

namespace fightpagetest {
namespace {

using fight::CommandGaugeDispType;

TEST(CommandGaugeIcons, RedrawOnlyWhenAChargeCrossesALevel) {
  struct Case {
    double from, to;
    // The expected level after the change, or null when nothing needs redrawing; levels are shared
    // constants, so they are compared by address.
    const CommandGaugeDispType* level;
  };
  // A threshold counts as reached on the way up but as lost on the way down: 24 to 25 gives
  // CHARGE_25, while 26 to 25 gives CHARGE_0. Leaving almost zero also reports a level, so 0.05 to
  // 10 gives CHARGE_0 though 5 to 10 gives null.
  const Case cases[] = {
      {74.5, 76, &CommandGaugeDispType::CHARGE_75}, {76, 99, nullptr},
      {100, 0, &CommandGaugeDispType::CHARGE_0},    {60, 40, nullptr},
      {99, 100, &CommandGaugeDispType::CHARGE_100}, {0, 100, &CommandGaugeDispType::CHARGE_100},
      {24, 25, &CommandGaugeDispType::CHARGE_25},   {26, 25, &CommandGaugeDispType::CHARGE_0},
      {0.05, 10, &CommandGaugeDispType::CHARGE_0},  {5, 10, nullptr},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CommandGaugeDispType::changedTypeJudge(c.from, c.to), c.level) << c.from << " -> " << c.to;
  }
  EXPECT_EQ(&CommandGaugeDispType::typeJudge(0), &CommandGaugeDispType::CHARGE_0);
  // No rounding up: 74.9 stays at the 50 level until 75 is reached.
  EXPECT_EQ(&CommandGaugeDispType::typeJudge(74.9), &CommandGaugeDispType::CHARGE_50);
}

TEST(CommandGaugeIcons, AFullGaugeIsYellowAndTheOthersTheCommandsColourAtTheirAlpha) {
  const auto& a = actions::SelectableCommand::A;
  const auto& b = actions::SelectableCommand::B;
  const plat::Color full = Pages::CommandGauges::iconColor(a, CommandGaugeDispType::CHARGE_100);
  // The outer parentheses keep the macro from splitting the braced colour at its commas.
  EXPECT_EQ(full, (plat::Color{actions::SelectableCommand::YELLOW.r, actions::SelectableCommand::YELLOW.g,
                               actions::SelectableCommand::YELLOW.b, 1.0f}));
  struct Case {
    const CommandGaugeDispType* level;
    float alpha;
  };
  // Alpha drops by 0.25 per level and ends at 0.1, so an empty gauge's icon stays faintly visible.
  for (const Case& c :
       {Case{&CommandGaugeDispType::CHARGE_75, 0.85f}, Case{&CommandGaugeDispType::CHARGE_50, 0.6f},
        Case{&CommandGaugeDispType::CHARGE_25, 0.35f}, Case{&CommandGaugeDispType::CHARGE_0, 0.1f}}) {
    const plat::Color blue = Pages::CommandGauges::iconColor(a, *c.level);
    const plat::Color green = Pages::CommandGauges::iconColor(b, *c.level);
    EXPECT_EQ(blue, (plat::Color{a.iconBaseColor.r, a.iconBaseColor.g, a.iconBaseColor.b, c.alpha}));
    EXPECT_EQ(green, (plat::Color{b.iconBaseColor.r, b.iconBaseColor.g, b.iconBaseColor.b, c.alpha}));
  }
  // The loop would still pass if both commands shared one base colour; this check rules that out.
  EXPECT_NE(Pages::CommandGauges::iconColor(a, CommandGaugeDispType::CHARGE_75),
            Pages::CommandGauges::iconColor(b, CommandGaugeDispType::CHARGE_75));
}

}  // namespace
}  // namespace fightpagetest
