// The later rows' flags and killers on real fighters: the power-ups grant
// their fight effect once, on action frame 6, and keep the fighter invincible
// throughout; weapon rows draw their weapon while they run; the cartwheels and
// leaping kicks are killed on their frame. The cartwheels' depth speeds are
// checked on the moving owners of the movement fixture.
#include <gtest/gtest.h>

#include "../fight/fighter_fixture.h"
#include "actions/rows/fighter_action_rows.h"
#include "fight/gauges/fight_effect.h"
#include "fight/owner/flag_manager.h"
#include "fight/owner/other_state.h"

namespace {

using namespace fightertest;
using K = actions::FighterActionLibraryKey;

const actions::FighterActionArgs& row(const K& key) {
  return *actions::FighterActionRows::current().of(&key);
}

// A fighter whose first action (STAND) carries the row's flags and killer.
struct RowFighterRig : FighterRig {
  Fighter& playing(const K& key) {
    TAction& stand = services.action("STAND");
    stand.opt = row(key).optionPack;
    stand.k = row(key).killer;
    return add(screen.player);
  }
};

bool inEffect(const Fighter& f, const FightEffect& e) {
  return f.otherState->fightEffectFrame[static_cast<std::size_t>(e.ordinal())] > 0;
}

TEST(PowerUpRows, TheEffectIsGrantedOnceOnActionFrameSixAndTheFighterIsInvincibleThroughout) {
  struct Case {
    const K* key;
    const FightEffect* effect;
  };
  const Case cases[] = {{&K::MASCLE_CHARGE, &FightEffect::MASCLE_CHARGE},
                        {&K::VOLTAGE_EXPROSION, &FightEffect::VOLTAGE_EXPROSION},
                        {&K::FREEZE_BARRIER, &FightEffect::FREEZE_BARRIER},
                        {&K::PHOTOSYNTHESIS, &FightEffect::PHOTOSYNTHESIS},
                        {&K::ENERGY_CHARGE, &FightEffect::ENERGY_CHARGE},
                        {&K::ULTRA_HIGHSPEED, &FightEffect::ULTRA_HIGHSPEED},
                        {&K::DOPING, &FightEffect::DOPING}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key->name());
    const auto& flags = row(*c.key).optionPack->flags;
    ASSERT_EQ(flags.size(), 2u);
    EXPECT_EQ(flags[0]->type, &FlagType::FIGHT_EFFECT);
    EXPECT_EQ(flags[0]->strArg, std::string(c.key->name()) + ",600");
    EXPECT_EQ(flags[1]->type, &FlagType::MUTEKI);
    EXPECT_EQ(row(*c.key).move, nullptr);
    EXPECT_TRUE(row(*c.key).spots.empty());

    RowFighterRig rig;
    Fighter& f = rig.playing(*c.key);
    std::vector<bool> granted;
    for (int i = 0; i < 12; ++i) {
      rig.step();
      EXPECT_TRUE(f.flagManager->oneFrameMuteki) << "step " << i;
      granted.push_back(inEffect(f, *c.effect));
    }
    // Action frame 6 is the seventh step.
    EXPECT_EQ(granted, (std::vector<bool>{false, false, false, false, false, false, true, true, true, true,
                                          true, true}));
    // Once: the effect runs down from its 600 frames and is not started again.
    EXPECT_EQ(f.actionState->flagStates.list().front()->applyNum, 1);
    EXPECT_EQ(f.otherState->fightEffectFrame[static_cast<std::size_t>(c.effect->ordinal())], 600 - 6);
  }
}

TEST(PowerUpRows, AnActionThatEndsBeforeFrameSixGrantsNothing) {
  RowFighterRig rig;
  Fighter& f = rig.playing(K::DOPING);
  rig.step(5);
  f.actReset(f, rig.services.aliasOf("WALK"));
  rig.step(10);
  EXPECT_FALSE(inEffect(f, FightEffect::DOPING));
  EXPECT_FALSE(f.flagManager->oneFrameMuteki);
}

TEST(WeaponRows, TheWeaponIsDrawnInTheLeftHandWhileTheRowRuns) {
  struct Case {
    const K* key;
    const char* weapon;
  };
  const Case cases[] = {{&K::AQUA_RING_STRIKE, "AQUARING_STICK"},
                        {&K::WHIP, "LARGE_WHIP"},
                        {&K::SWING, "TRIDENT"},
                        {&K::DARK_SWORD, "DARK_SWORD"},
                        {&K::FLAME_SWORD, "FLAME_SWORD"},
                        {&K::THUNDER_RAPIER, "THUNDER_SWORD"},
                        {&K::HOLY_SWORD, "HOLY_SWORD"},
                        {&K::LAND_WHIP, "SMALL_WHIP"},
                        {&K::LANDJUMP_WHIP, "SMALL_WHIP"},
                        {&K::TURNING_KICK, ""}};
  for (const Case& c : cases) {
    RowFighterRig rig;
    Fighter& f = rig.playing(*c.key);
    rig.step(2);
    EXPECT_EQ(f.flagManager->weaponLeftDrawType, c.weapon) << c.key->name();
    EXPECT_EQ(f.flagManager->weaponRightDrawType, "") << c.key->name();
    // The next action without a weapon flag puts it away.
    f.actReset(f, rig.services.aliasOf("WALK"));
    rig.step();
    EXPECT_EQ(f.flagManager->weaponLeftDrawType, "") << c.key->name();
  }
}

TEST(KilledRows, CartwheelsAndLeapingKicksAreKilledOnTheirActionFrame) {
  struct Case {
    const K* key;
    int firstKilledStep;  // the step of the action frame the killer holds from
  };
  for (const Case& c : {Case{&K::CARTWHEEL_LAND, 3}, Case{&K::CARTWHEEL_AIR, 3}, Case{&K::BLAST_KICK, 8},
                        Case{&K::SACRED_KICK, 5}}) {
    RowFighterRig rig;
    Fighter& f = rig.playing(*c.key);
    std::vector<bool> killed;
    for (int i = 0; i < 10; ++i) {
      rig.step();
      killed.push_back(f.actionState->isKilled);
    }
    std::vector<bool> expected;
    for (int i = 0; i < 10; ++i) expected.push_back(i >= c.firstKilledStep);
    EXPECT_EQ(killed, expected) << c.key->name();
  }
}

}  // namespace
