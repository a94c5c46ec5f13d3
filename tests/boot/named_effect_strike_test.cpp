// The named effects strike in a direct fight between fighters of the game's own assets: a
// fighter put into a skill action (as the action tables' switchers do) plays its motion, the
// motion fires the skill's named effect, and a particle of that effect lands on the opponent
// standing where the skill reaches, lowering its HP. The direct fight's scripted cast sets no
// skills, so the skill is entered by switchAction; both fighters are held still (a key state that
// never presses, as a scripted event lays over a fighter), so that nothing but the skill moves.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "booted_game.h"
#include "fight/seams/event_controller_suppliers.h"
#include "fight/loop/fight.h"
#include "fight/owner/fighter.h"
#include "fight/owner/owner.h"
#include "fight/effects/world_effects.h"
#include "fight/loop/world_state.h"
#include "input/key_state.h"
#include "motion/effect_state.h"
#include "motion/particle_state.h"

namespace {

using boottest::BootedGame;

struct Seen {
  bool started = false;    // an effect of the key was fired
  bool struck = false;     // one of its "HIT" particles has dealt damage
  bool hpLowered = false;  // the opponent lost HP in the step of that first hit
  bool hurtFirst = false;  // the opponent lost HP before any particle had struck: a blow of the skill's own
};

// The effects running in the fight's world, those fired this step included.
template <typename F>
void forEachEffect(sys::DirectFight& df, F&& f) {
  auto& effects = df.fight().worldState->effects();
  for (const auto& state : effects.effectStates.list()) f(*state);
  for (const auto& state : effects.effectStatesRsv) f(*state);
}

// caster, put into action at distance from target (both facing each other in the middle of
// the lane), for up to frames steps.
Seen cast(sys::DirectFight& df, fight::Fighter& caster, fight::Owner& target, const std::string& action,
          const std::string& effectKey, double distance, int frames) {
  const fight::WorldState& world = *df.fight().worldState;
  const double y = (world.topLimit() + world.bottomLimit()) / 2;
  const double x = (world.leftLimit() + world.rightLimit()) / 2 - distance / 2;
  caster.spaceState->p = arithmetic::Dim3(x, y, 0);
  caster.spaceState->dir.isLeft = false;
  target.spaceState->p = arithmetic::Dim3(x + distance, y, 0);
  target.spaceState->dir.isLeft = true;
  caster.switchAction(action);
  Seen seen;
  bool anyStruck = false;  // a "HIT" particle of any effect, the sister effects' included
  for (int i = 0; i < frames && !seen.struck; ++i) {
    const double hp = target.hp();
    df.step();
    forEachEffect(df, [&](const Aura::EffectState& state) {
      const bool mine = state.effectCreator->effectKey == effectKey;
      seen.started |= mine;
      // A particle's count of frames since its first hit starts when that hit is settled.
      for (const auto& p : state.particleStates.list()) {
        const bool struck = p->particleName() == "HIT" && p->afterHitFrame >= 0;
        anyStruck |= struck;
        seen.struck |= mine && struck;
      }
    });
    seen.hurtFirst |= !anyStruck && target.hp() < hp;
    seen.hpLowered = seen.struck && target.hp() < hp;
  }
  return seen;
}

TEST(NamedEffectStrike, EachSkillsNamedEffectLandsAParticleOnTheOpponentItReaches) {
  struct Case {
    const char* action;
    const char* effect;
    double distance;  // where the opponent stands
    // The skill's own blow reaches that far too and lands first; its particle must land all the
    // same. Only where the blow covers every place the effect reaches: every other opponent
    // stands beyond the blows, so that only a particle can hurt it first.
    bool withinBlow = false;
  };
  // A blow's box stands at its joint and reaches its half-width beyond it, and an opponent is
  // struck from the near side of its body, some 300 before its feet: the L_800 throws at the
  // elbow (water ball, sakura leaves, tornado) reach some 1330, the M_600 bomb throw some 1090,
  // the thunder ball's second blow some 1250, the green flash's L_800 at the waist some 1110.
  // What falls on the nearest enemy or bursts around it needs one in sight (Owner::eyeNearest:
  // less than 1000 along the stage; a step in depth weighs three, so no lane is both out of a
  // blow's depth and in sight). The thunderbolt's M_600 blow at the elbow reaches some 1090 and
  // the meteor stream's XL_1200 at the waist some 1500: both cover all of the sight, so their
  // opponents stand within them. The meteor stream's blow throws its victim toward a point far
  // ahead and up; its first stars come down across that flight. The skills that leap first
  // (LAND_BOMB_THROW, LAND_CRYSTAL_SCALL, LAND_MAGMA_DORODORO) are left out: entered from
  // standing, their launch hands the fighter to the air's alias before their throw; they throw
  // their sisters' effects. A pool of magma is fired by a seed that lands; a bomb's blast is
  // left to the fight's own tests: a bomb that strikes first knocks its victim out of the
  // blast's reach. The magma's burst blows off whoever stands within some 1100 (its L_800 blow
  // at the waist meets the near side of the opponent's body), long before its seeds come down,
  // so its opponent stands where the seeds fall, beyond the blow: nearer, only a rebound off
  // the far wall could bring the opponent back under a seed.
  const Case cases[] = {
      {"BURNING_ARROW", "BURNING_ARROW", 1500},
      {"HADOHKEN", "HADOH", 1200},
      {"FIRE_BALL", "FIRE_BALL", 1200},
      {"THUNDER_BALL_THROW", "THUNDER_BALL", 1400},
      {"THUNDERBOLT", "THUNDERBOLT", 800, true},
      {"WATER_BALL_THROW", "WATER_BALL", 1500},
      {"BOMB_THROW", "BOMB_THREE", 1300},
      {"SAKURA_LEAF_BLOW", "SAKURA_LEAF", 1500},
      {"TORNADO_TRAP", "TORNADO", 1500},
      {"TEMPTATION_THROW", "HEART", 1200},
      {"SHOOTING_STAR", "STAR", 1200},
      {"CRYSTAL_SCALL", "ICE_THREE", 1200},
      {"MILKY_METEOR_STREAM", "STAR_FALL_02", 800, true},
      {"GREEN_FLASH", "GREEN_FLASH", 1300},
      {"MAGMA_DORODORO", "MAGMA_SEED", 1200},
      {"MAGMA_DORODORO", "MAGMA", 1200},
      {"MOON_EXPROSION", "MOON_EXPROSION_01", 800},
      {"MOON_EXPROSION", "MOON_EXPROSION_02", 800},
  };
  BootedGame game;
  ASSERT_TRUE(game.ready);
  for (const Case& c : cases) {
    // Both idle from the start: neither runs at the other.
    auto df = game.fight(fight::FightMode::FREE_BATTLE, 3, sys::FightControl::SCRIPTED, 2,
                         [](std::string_view, std::int32_t) -> sys::KeyScript {
                           return [](std::int32_t, const sys::ScriptedOpponent&) -> std::uint32_t { return 0; };
                         });
    for (int i = 0; i < 30; ++i) df->step();
    const auto& owners = df->ownersOnStage();
    ASSERT_EQ(owners.size(), 2u) << c.action;
    // Held still, as a scripted event locks a fighter's movement: no key is ever down. The skill
    // is entered from standing, whose alias lets an action run its course.
    for (fight::Owner* o : owners)
      o->ssetInterceptedKeyState(
          std::make_unique<input::KeyState>(o, df->eventControllerSuppliers()->provideNoMoveController(*o)));
    const auto standing = [&] {
      for (const fight::Owner* o : owners)
        if (!o->actionAlias() || o->actionAlias()->nname() != "STAND") return false;
      return true;
    };
    for (int i = 0; i < 90 && !standing(); ++i) df->step();
    ASSERT_TRUE(standing()) << c.action;
    auto* caster = dynamic_cast<fight::Fighter*>(owners[0]);
    ASSERT_NE(caster, nullptr);
    const Seen seen = cast(*df, *caster, *owners[1], c.action, c.effect, c.distance, 120);
    EXPECT_TRUE(seen.started) << c.action << " fires no " << c.effect;
    EXPECT_TRUE(seen.struck) << c.effect << " of " << c.action << " never lands at " << c.distance;
    EXPECT_TRUE(seen.hpLowered) << c.effect << " of " << c.action << " takes no HP";
    if (!c.withinBlow) {
      EXPECT_FALSE(seen.hurtFirst) << c.action << "'s own blow lands before any particle at " << c.distance;
    }
  }
}

}  // namespace
