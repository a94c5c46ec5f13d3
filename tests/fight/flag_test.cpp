// Option flags: apply limits, flags that die before they apply, the switches' one-frame life, and
// the text of a fight-effect flag.
#include <gtest/gtest.h>

#include "actions/skills/skill_library_key.h"
#include "fight/gauges/fight_effect.h"
#include "fight/owner/flag_manager.h"
#include "fight/owner/other_state.h"
#include "fighter_fixture.h"

namespace {

using namespace fightertest;

struct FlagRig : FighterRig {
  // The flags given to the action INITIAL starts in.
  Fighter& fighterWith(std::initializer_list<std::shared_ptr<const Flag>> flags) {
    services.action("STAND").opt = OptionPack::options(flags);
    return add(screen.player);
  }
};

std::int32_t framesOf(const Fighter& f, const FightEffect& e) {
  return f.otherState->fightEffectFrame[static_cast<std::size_t>(e.ordinal())];
}

// Whether the switch was on after each of n steps.
template <class Read>
std::vector<bool> over(FighterRig& rig, int n, Read read) {
  std::vector<bool> on;
  for (int i = 0; i < n; ++i) {
    rig.step();
    on.push_back(read());
  }
  return on;
}

TEST(Flag, AnApplyLimitOfOneAppliesInTheFirstFrameItsConditionHoldsOnly) {
  FlagRig rig;
  const Flag::When frames6and7 = [](const FlagState& s) {
    const std::int32_t f = s.manager->owner->actionFrame();
    return f == 6 || f == 7;
  };
  Fighter& once = rig.fighterWith({Flag::flag(FlagType::MUTEKI, frames6and7, Flag::never(), "", 1)});
  const std::vector<bool> onceOn = over(rig, 9, [&] { return once.flagManager->oneFrameMuteki; });
  EXPECT_EQ(onceOn, (std::vector<bool>{false, false, false, false, false, false, true, false, false}));

  FlagRig rig2;
  Fighter& always = rig2.fighterWith({Flag::flag(FlagType::MUTEKI, frames6and7, Flag::never(), "", -1)});
  const std::vector<bool> alwaysOn = over(rig2, 9, [&] { return always.flagManager->oneFrameMuteki; });
  EXPECT_EQ(alwaysOn, (std::vector<bool>{false, false, false, false, false, false, true, true, false}));
  EXPECT_EQ(always.actionState->flagStates.list().front()->applyNum, 2);
}

TEST(Flag, AOneFrameFlagIsDroppedBeforeItsFirstStep) {
  FlagRig rig;
  Fighter& f = rig.fighterWith({Flag::oneFrameFlag(FlagType::NO_LAND)});
  rig.step();
  EXPECT_FALSE(f.flagManager->noLand);
  EXPECT_TRUE(f.actionState->flagStates.list().empty());
}

TEST(Flag, SwitchesHoldForOneFrameAndTheLaterWeaponFlagOfAHandWins) {
  FlagRig rig;
  Fighter& f = rig.fighterWith({
      Flag::flag(FlagType::WEAPON_R_DRAW, Flag::always(), Flag::never(), "FLAME_SWORD"),
      Flag::flag(FlagType::WEAPON_R_DRAW, Flag::always(), Flag::never(), "HOLY_SWORD"),
      Flag::flag(FlagType::WEAPON_L_DRAW, Flag::always(), Flag::never(), "SMALL_WHIP"),
      Flag::flag(FlagType::WINGDRAW, Flag::atActionFrame(0), Flag::never()),
  });
  rig.step();
  EXPECT_EQ(f.flagManager->weaponRightDrawType, "HOLY_SWORD");
  EXPECT_EQ(f.flagManager->weaponLeftDrawType, "SMALL_WHIP");
  EXPECT_TRUE(f.flagManager->wingDraw);
  rig.step();
  EXPECT_FALSE(f.flagManager->wingDraw);
  // A new action without flags: the switches are cleared at the manager's next step.
  f.actReset(f, rig.services.aliasOf("WALK"));
  rig.step();
  EXPECT_EQ(f.flagManager->weaponRightDrawType, "");
  EXPECT_TRUE(f.flagManager->aliasIsChanged);
  rig.step();
  EXPECT_FALSE(f.flagManager->aliasIsChanged);
}

TEST(Flag, ARaisedLandingHeightShowsWingsWithoutAWingFlag) {
  FlagRig rig;
  Fighter& f = rig.add(rig.screen.player);
  f.spaceState->landingZ = 300;
  rig.step();
  EXPECT_TRUE(f.flagManager->wingDraw);
}

TEST(Flag, FightEffectTextsAndTheSkillLevelsDurationRate) {
  struct Case {
    const char* text;
    std::int32_t level;  // of the DOPING skill; 0: not learned
    std::int32_t dopingFrames;
  };
  const Case cases[] = {
      {"DOPING,600", 5, 900},                          // rate 1.5
      {"DOPING,600", 1, 600}, {"DOPING,600", 0, 600},  // a level of 1 or below changes nothing
      {"DOPING,600", 2, 720}, {"DOPING", 5, 0},       {"DOPING,600,1", 5, 0},
      {"DOPE,600", 5, 0},     {"DOPING,six", 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    FlagRig rig;
    // Wynthia can learn DOPING.
    player::AllyPerson& p = rig.person(player::PersonLibraryKey::WYNTHIA);
    if (c.level > 0) rig.roster().learn(p, actions::SkillLibraryKey::DOPING, c.level);
    rig.services.action("STAND").opt = OptionPack::options(
        {Flag::flag(FlagType::FIGHT_EFFECT, Flag::atActionFrame(0), Flag::never(), c.text, 1)});
    Fighter& f = rig.add(p, rig.screen.player);
    rig.step();
    // The flag starts the effect in the flag manager's step; the other state, which steps after
    // it, has already run the effect's first frame.
    EXPECT_EQ(framesOf(f, FightEffect::DOPING), c.dopingFrames > 0 ? c.dopingFrames - 1 : 0);
    EXPECT_EQ(f.isInFightEffect(FightEffect::DOPING), c.dopingFrames > 0);
    EXPECT_EQ(framesOf(f, FightEffect::MASCLE_CHARGE), 0);
    if (c.dopingFrames > 0) {
      rig.step(c.dopingFrames - 1);
      EXPECT_EQ(framesOf(f, FightEffect::DOPING), 0);
      EXPECT_FALSE(f.isInFightEffect(FightEffect::DOPING));
    }
  }
}

}  // namespace

namespace {

using namespace fightertest;

TEST(Flag, NoLandKeepsAFighterInAnAirAliasAboveTheGroundFromTheNextFrame) {
  FighterRig rig;
  rig.services.action("AIR").opt =
      OptionPack::options({Flag::flag(FlagType::NO_LAND, Flag::always(), Flag::never())});
  Fighter& f = rig.add(rig.screen.player);
  rig.step();
  f.actReset(f, rig.services.aliasOf("AIR"));
  // The space state runs before the flag manager: the first frame still lands on last frame's
  // switch, every later one is lifted to one above the landing height.
  std::vector<double> z;
  for (int i = 0; i < 4; ++i) {
    rig.step();
    z.push_back(f.p().z());
  }
  EXPECT_EQ(z, (std::vector<double>{0, 1, 1, 1}));
  EXPECT_TRUE(f.spaceState->isAir());
}

}  // namespace
