#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "aura_fixture.h"
#include "motion/aura_context.h"
#include "motion/particle.h"
#include "motion/particle_params.h"
#include "render/effector.h"
#include "render/effector_pack.h"
#include "render/particle_image.h"

namespace {

using arithmetic::Dim3;
using Aura::Particle;
using Aura::ParticleChainArgPack;
using Aura::ParticleSnap;

struct ParticleFixture : ::testing::Test {
  render::ParticleImage fire{"aura/particleImage/50/fire.png"};
  render::ParticleImage a{"aura/particleImage/100/a.png"};
  render::ParticleImage b{"aura/particleImage/100/b.png"};
  render::ParticleImage c{"aura/particleImage/100/c.png"};
  Aura::AuraContext ctx;
  ParticleFixture() {
    ctx.particleImage = [this](const std::string& key) -> const render::ParticleImage* {
      if (key == "fire") return &fire;
      if (key == "a") return &a;
      if (key == "b") return &b;
      if (key == "c") return &c;
      return nullptr;
    };
  }
  std::unique_ptr<Particle> make(const std::string& raw, int speed = 100) {
    return std::make_unique<Particle>(&ctx, "P", raw, nullptr, speed);
  }
  // The images a particle shows frame by frame from its root (each unit at least one frame).
  static std::string play(const Particle& p, int frames) {
    std::string out;
    const ParticleSnap* u = p.get("root");
    int left = std::max(1, u->frameNum);
    for (int f = 0; f < frames && u; ++f) {
      out += u->particleImage ? u->particleImage->name.substr(u->particleImage->name.size() - 5, 1) : "-";
      if (--left == 0) {
        u = u->nextUnit;
        if (u) left = std::max(1, u->frameNum);
      }
    }
    return out;
  }
};

TEST_F(ParticleFixture, TheMainParameterIsLowerCasedAndGivesTheStay) {
  auto p = make("$Fire*3");
  const ParticleSnap* root = p->get("root");
  EXPECT_EQ(root->particleImage, &fire);
  EXPECT_EQ(root->frameNum, 3);
  EXPECT_DOUBLE_EQ(fire.publishZoomRate(), 0.125 / 0.5);
}

TEST_F(ParticleFixture, UnitTextCases) {
  struct Case {
    const char* text;
    const char* image;
    int stay;
  } cases[] = {
      {"$fire", "fire", 1},               // no "*": the default stay
      {"$fire*x", "fire", 1},             // a stay that is not a number: refused, the default
      {"$fire*-2", "fire", 1},            // a negative stay: the same
      {"$fire*0", "fire", 0},             // no frame at all is a stay
      {"se: hitA", "dir_particle", 1},    // no main parameter
      {"  $a*2 ; bogus ; $b*4", "b", 4},  // the last main parameter wins, unknown pieces are ignored
  };
  for (const Case& k : cases) {
    ParticleChainArgPack pack(k.text);
    EXPECT_EQ(pack.image, k.image) << k.text;
    EXPECT_EQ(pack.stayFrame, k.stay) << k.text;
  }
}

TEST_F(ParticleFixture, MoverClearThenAMover) {
  ParticleChainArgPack pack("mover: clear; mover: up_linear");
  EXPECT_TRUE(pack.moverClear);
  ASSERT_EQ(pack.movers.size(), 1u);
  EXPECT_EQ(pack.movers[0].type, "UP_LINEAR");
}

TEST_F(ParticleFixture, AKeyInCapitalsIsRecognisedButItsValueKeepsTheKey) {
  ParticleChainArgPack pack("MOVER: up_linear");
  ASSERT_EQ(pack.movers.size(), 1u);
  EXPECT_EQ(pack.movers[0].type, "MOVER: UP_LINEAR");
  EXPECT_THROW(make("$a; MOVER: up_linear"), core::IllegalStateException);
}

TEST_F(ParticleFixture, AParameterThatFailsIsDroppedAlone) {
  ParticleChainArgPack pack("adj: 1*2; $a*2; effector: wobble, me; aura: ONLYKEY");
  EXPECT_EQ(pack.adjXYZ, Dim3::ZERO);
  EXPECT_TRUE(pack.effectors.empty());
  EXPECT_TRUE(pack.aats.empty());
  EXPECT_EQ(pack.stayFrame, 2);
}

TEST_F(ParticleFixture, Jumps) {
  struct Case {
    const char* raw;
    const char* shows;
  } cases[] = {
      // b jumps back to a: b never shows.
      {"$a*2; label: top -andthen- $b*2; label: @top", "aaaaaa"},
      {"$a*2 -andthen- $b*2; label: @root", "aaaaaa"},
      // a unit of only "@root" after a and b loops both.
      {"$a -andthen- $b -andthen- label: @root", "ababab"},
      // after the jump the cursor is a, so c is chained from a and b is no longer reached.
      {"$a -andthen- $b -andthen- label: @root -andthen- $c", "ac"},
      // a jump to a label not made yet is an ordinary unit.
      {"$a; label: @x -andthen- $b; label: x", "ab"},
  };
  for (const Case& k : cases) EXPECT_EQ(play(*make(k.raw), 6), k.shows) << k.raw;
}

TEST_F(ParticleFixture, SpeedScalesEveryStayButNeverBelowOne) {
  auto packs = make("$a*1 -andthen- $a*9 -andthen- $a*0", 200)->txtToParticleChainArgPacks();
  EXPECT_EQ(packs[0].stayFrame, 1);
  EXPECT_EQ(packs[1].stayFrame, 4);
  EXPECT_EQ(packs[2].stayFrame, 1);
  auto atOnePointFive = make("$a*3 -andthen- $a*5", 150)->txtToParticleChainArgPacks();
  EXPECT_EQ(atOnePointFive[0].stayFrame, 2);
  EXPECT_EQ(atOnePointFive[1].stayFrame, 3);
  // A written stay of 0 stays 0 at 100 %.
  EXPECT_EQ(make("$a*0")->txtToParticleChainArgPacks()[0].stayFrame, 0);
}

TEST_F(ParticleFixture, AZeroSpeedIsLoggedAndTakenAsOnePercent) {
  auratest::LogCapture log;
  auto p = make("$a*2", 0);
  EXPECT_EQ(p->get("root")->frameNum, 200);
  EXPECT_TRUE(log.contains("0 % is taken as 1 %"));
}

TEST_F(ParticleFixture, TheFirstUnitAlwaysGetsPacksLaterOnesOnlyWhenTheyNameSome) {
  auto p =
      make("$a; adj: 1*2*3 -andthen- $b -andthen- $c; mover: up_accel, 0.5; effector: zoom_if_fast, aura");
  const ParticleSnap* u = p->get("root");
  ASSERT_TRUE(u->moverPack && u->effectorPack);
  EXPECT_TRUE(u->moverPack->movers.empty());
  EXPECT_EQ(u->adjXYZ, Dim3(1, 2, 3));
  u = u->nextUnit;
  EXPECT_FALSE(u->moverPack || u->effectorPack);
  u = u->nextUnit;
  ASSERT_TRUE(u->moverPack);
  EXPECT_EQ(u->moverPack->movers[0].type, &SpaceState::MoverType::UP_ACCEL);
  EXPECT_DOUBLE_EQ(u->moverPack->movers[0].initialV, 28.0);
}

TEST_F(ParticleFixture, AnUnknownImageGivesAUnitWithoutImage) {
  EXPECT_EQ(make("$nothing*2")->get("root")->particleImage, nullptr);
}

}  // namespace

namespace {

// A thing a particle's effectors start on: a fighter the particle's mover is attached to, or the
// particle itself.
class EffectorTargetThing final : public render::EffectorStatesProvider, public core::CoordAndDirProvider {
 public:
  class Proceeder final : public Tree::FrameProceeder {};
  render::EffectorStateList* effectorStates() override { return &states; }
  Dim3 ggetLandFixedCoord() const override { return Dim3::ZERO; }
  bool isLeft() const override { return false; }
  render::EffectorTarget target() { return render::EffectorTarget{this, this, &proceeder}; }
  void step() {
    states.runAndRunChildren();
    Tree::FrameProceederEx::proceed(proceeder);
  }
  render::RenderToInfo drawn() {
    render::RenderToInfo to = render::RenderToInfo::of(nullptr, 0, 0, 0, false, nullptr);
    render::EffectorStatesProviderExt::applyEffectorToRenderToInfo(*this, to);
    return to;
  }
  render::EffectorStateList states{Tree::DeadTiming::RUN_TO_DEAD};
  Proceeder proceeder;
};

TEST_F(ParticleFixture, AUnitsEffectorsStartOnTheirTargetsAndChangeTheirDraws) {
  auto p = make(
      "$a; effector: linear, aura, al, 1, 0, 10; effector: linear, me, zo, 1, 2, 10, 30; "
      "effector: constant, window, fl, , 1*255*255*255, 1 -andthen- $b");
  const ParticleSnap* root = p->get("root");
  ASSERT_TRUE(root->effectorPack);
  ASSERT_EQ(root->effectorPack->effectorAndTargets.size(), 3u);

  EffectorTargetThing fighter, particle;
  const render::EffectorTarget attachedTo = fighter.target();
  const render::EffectorTarget self = particle.target();
  root->applyEffectors(&attachedTo, &self, nullptr);
  ASSERT_EQ(fighter.states.list().size(), 1u);
  ASSERT_EQ(particle.states.list().size(), 1u);
  for (int f = 0; f < 5; ++f) {
    fighter.step();
    particle.step();
  }
  EXPECT_DOUBLE_EQ(particle.drawn().alpha.value(), 0.5);
  EXPECT_DOUBLE_EQ(fighter.drawn().zoomX, 1.5);
  EXPECT_DOUBLE_EQ(fighter.drawn().alpha.value(), 1.0);
  // The fighter's zoom ends after 30 frames; the particle's fade stays.
  for (int f = 5; f < 31; ++f) {
    fighter.step();
    particle.step();
  }
  EXPECT_TRUE(fighter.states.list().empty());
  EXPECT_EQ(particle.states.list().size(), 1u);
  // A unit that names no effectors starts none.
  root->nextUnit->applyEffectors(&attachedTo, &self, nullptr);
  EXPECT_TRUE(fighter.states.list().empty());
}

TEST_F(ParticleFixture, AnEffectorThatCannotBeBuiltEndsTheParticle) {
  EXPECT_THROW(make("$a; effector: linear, wind, al, 1, 0, 10"), core::IllegalStateException);
  // One that does not parse is only dropped.
  EXPECT_FALSE(make("$a; effector: linear, me, al, 1")->get("root")->effectorPack->effectorAndTargets.size());
}

}  // namespace
