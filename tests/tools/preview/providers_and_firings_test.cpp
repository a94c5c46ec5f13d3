// The previewers' hosts and effect managers: where a previewed motion stands, the empty host
// of the effect previewer, and how firings of motion units and particles start their effects.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "body/body_size.h"
#include "core/aziele_scale.h"
#include "motion/effect_state.h"
#include "motion/motion_state.h"
#include "motion/particle_state.h"
#include "preview_rig.h"
#include "render/camera_r.h"
#include "render/scr_manager_fp.h"
#include "tools/preview/effect_managers.h"
#include "tools/preview/standalone_providers.h"

namespace {

using arithmetic::Dim3;
using Aura::EffectTargetType;
using Pages::DummyEPCD;
using Pages::MotionStateStandalonePCDPprovider;
using PK = body::PartsLibrary::Key;

// A frame source with nothing of its own: the test advances it by hand through its proceed set, so
// motion time passes just where the test says so.
struct Proceeder final : Tree::FrameProceeder {};

// A host at a point of its own.
struct Spot final : Aura::EPCDprovider {
  // Hosts differ in x alone, so a single number is enough to tell on which host an effect was
  // started.
  explicit Spot(double x) : at(x, 0, 0) {}
  Dim3 at;
  Dim3 ggetLandFixedCoord() const override { return at; }
  bool isLeft() const override { return false; }
};

// An action previewer reduced to what its firings read: the two targets and the list.
struct FakeAmex final : Pages::AmexIF {
  EffectStates& effectStates() override { return list; }
  render::CameraR& camera() override { return cam; }
  Aura::EffectManager& emForTool() override { return manager; }
  // Both targets are handed out through pointers, so a test can take one away by setting it to
  // null, as the case of the absent enemy does.
  Aura::EPCDprovider* runningTarget() override { return running; }
  Aura::EPCDprovider* enemyTarget() override { return enemy; }

  // One frame of the manager, as the previewer runs it, then the frame advance.
  void frame() {
    // The manager runs before the frame is advanced, so what it starts belongs to the current
    // frame. One call of frame() is one entry of a test's expected frames.
    manager.runAndRunChildren();
    Tree::FrameProceederEx::proceed(*this);
  }
  // Gives the x of the host of each listed effect in list order. The result therefore shows the
  // order of the starts as well as their targets: {900, 100} means the enemy's effect came first.
  std::vector<double> spawnedAt() const {
    std::vector<double> xs;
    for (const auto& s : list.list()) xs.push_back(s->epcdProvider->ggetLandFixedCoord().x());
    return xs;
  }

  // Members are built in the order they are declared. The camera takes the address of sm, so sm
  // has to come first. The manager receives *this while the spots and the two target pointers
  // below it are still unset, so no target may be asked for until construction is over.
  render::ScrManagerFP sm{{600, 500, nullptr, nullptr}};
  render::CameraR cam{&sm};
  EffectStates list{Tree::DeadTiming::DEAD_TO_RUN};
  Pages::EffectManagerForAmex manager{*this};
  Spot runningSpot{100}, enemySpot{900};
  Aura::EPCDprovider* running = &runningSpot;
  Aura::EPCDprovider* enemy = &enemySpot;
};

struct Firings : ::testing::Test, previewtest::Rig {
  // Builds a creator that puts its effect on the host's land point and whose condition is always
  // true. What starts is then decided by the key, the target type and applyNum alone.
  Aura::EffectCreator creator(const std::string& key, const EffectTargetType* type, int applyNum) {
    return Aura::EffectCreator(
        &aura, key, false, [](const Aura::EPCDprovider& p) { return p.ggetLandFixedCoord(); }, applyNum,
        [](const Aura::OwnerParticleIF&) { return true; }, type);
  }
};

TEST_F(Firings, TheMotionStateProviderStandsOnThePreviewPointAtLumbarHeight) {
  // The rate has to be set before the providers are built, since they fix their point on
  // construction.
  core::AzieleScale::setRate(0.125);
  const auto m = body.motion("===\nL0*st001*2");
  Proceeder proceeder;
  motion::MotionState state(m.get(), &proceeder, nullptr);
  MotionStateStandalonePCDPprovider right(state, *motiontest::Body::SIZE, false);
  MotionStateStandalonePCDPprovider left(state, *motiontest::Body::SIZE, true);
  const body::BodySize& size = *motiontest::Body::SIZE;
  // The expected height is added up from the body's own part lengths instead of being written as a
  // number, so it follows a change of the body size.
  const double lumbar = size.len(PK::LOWER) + size.len(PK::LEG1_L) + size.len(PK::LEG2_L);
  EXPECT_EQ(right.ggetLandFixedCoord(), Dim3(1200, 4000, lumbar));
  EXPECT_EQ(left.ggetLandFixedCoord(), right.ggetLandFixedCoord()) << "the facing does not move the point";
  EXPECT_FALSE(right.isLeft());
  EXPECT_TRUE(left.isLeft());
  // The point was taken once: a later rate leaves it.
  core::AzieleScale::setRate(0.3);
  EXPECT_EQ(right.ggetLandFixedCoord(), Dim3(1200, 4000, lumbar));
  // The rate is set through a static call, so 0.3 would otherwise stay in force for the rest of
  // the test.
  core::AzieleScale::setRate(0.125);

  EXPECT_EQ(right.pose(), state.pose());
  // Checked apart from the comparison above, because two null poses would be equal too.
  EXPECT_NE(right.pose(), nullptr);
  EXPECT_EQ(right.effectorStates(), &state.standaloneEffectorStates);
  EXPECT_EQ(right.ggetFrameProceeder(), &proceeder);
  // A motion state without an owner answers from its provider.
  state.standalonePCDPprovider = &left;
  // The left-facing provider is used because its true cannot be mistaken for a plain false
  // default.
  EXPECT_TRUE(state.isLeft());
  EXPECT_EQ(state.ggetLandFixedCoord(), left.ggetLandFixedCoord());
  // Ended: no pose, and an effect aimed at a joint stands on the point itself.
  while (!state.isEnded()) {
    // One pass is one frame: the state runs, then its proceeder advances. The loop has no upper
    // limit, so a motion that did not end would hang the test here.
    state.runAndRunChildren();
    proceeder.ggetProceedSet().proceed();
  }
  EXPECT_EQ(right.pose(), nullptr);
  EXPECT_EQ(right.jointLandFixedCoord(&body::JointLibrary::Key::NECK), right.ggetLandFixedCoord());
}

TEST_F(Firings, TheDummyHostIsTheOriginFacingRightWithoutPoseOrProceeder) {
  DummyEPCD dummy;
  EXPECT_EQ(dummy.ggetLandFixedCoord(), Dim3(0, 0, 0));
  EXPECT_FALSE(dummy.isLeft());
  EXPECT_EQ(dummy.pose(), nullptr);
  EXPECT_EQ(dummy.ggetFrameProceeder(), nullptr);
  // Two calls are compared: the dummy hands out one lasting object, not a new one for each
  // question.
  EXPECT_EQ(dummy.effectorStates(), dummy.effectorStates());
  EXPECT_TRUE(dummy.effectorStates()->list().empty());
}

TEST_F(Firings, AMotionUnitsFiringsStartTheirEffectsOnTheirTargetsFrameByFrame) {
  struct Case {
    const char* what;
    const EffectTargetType* type;
    // This counts runs, not effects. With WHOLE and 2, each of the two runs starts one effect at
    // 100 and one at 900, which makes four effects in all.
    int applyNum;
    bool enemy;
    // The number of inner lists is also the number of frames run. The closing empty list shows
    // that nothing starts once the count is used up.
    std::vector<std::vector<double>> perFrame;  // the hosts' x of the effects started each frame
  } cases[] = {
      {"host owner twice", &EffectTargetType::HOST_OWNER, 2, true, {{100}, {100}, {}}},
      {"nearest enemy", &EffectTargetType::NEAREST_ENEMY, 1, true, {{900}, {}}},
      {"nearest enemy absent: counted, nothing started",
       &EffectTargetType::NEAREST_ENEMY,
       1,
       false,
       {{}, {}}},
      {"whole: the shown motion, then the enemy, one count a run",
       &EffectTargetType::WHOLE,
       2,
       true,
       {{100, 900}, {100, 900}, {}}},
      {"a count of 0 is dead before it runs", &EffectTargetType::HOST_OWNER, 0, true, {{}}},
  };
  for (const Case& c : cases) {
    FakeAmex amex;
    if (!c.enemy) amex.enemy = nullptr;
    // The pack is a named local so that it outlives the frames below; a temporary would be gone as
    // soon as appendFires returned.
    const Aura::EffectCreatorPack pack = Aura::EffectCreatorPack::ecs(creator("SPARK", c.type, c.applyNum));
    amex.manager.appendFires(pack);
    for (std::size_t f = 0; f < c.perFrame.size(); ++f) {
      // Emptied before the frame, so that spawnedAt() reports this frame's starts and not the sum
      // so far.
      amex.list.list().clear();
      amex.frame();
      EXPECT_EQ(amex.spawnedAt(), c.perFrame[f]) << c.what << ", frame " << f;
    }
    // By now applyNum + 1 frames have run: three for a count of 2, two for 1 and a single one for
    // 0.
    EXPECT_TRUE(amex.manager.effectCreatorFires.list().empty())
        << c.what << ": the firing is gone once counted";
    for (const auto& s : amex.list.list()) EXPECT_EQ(s->emForTool, &amex.manager);
  }
}

TEST_F(Firings, AUnitsCreatorsFireInTheirOrderAndAnUnknownKeyStartsNothingButCounts) {
  FakeAmex amex;
  Spot third{500};
  const Aura::EffectCreatorPack pack =
      Aura::EffectCreatorPack::ecs(creator("SPARK", &EffectTargetType::NEAREST_ENEMY, 1),
                                   creator("MISSPELT", &EffectTargetType::HOST_OWNER, 1),
                                   creator("SPARK", &EffectTargetType::HOST_OWNER, 1));
  amex.manager.appendFires(pack);
  // The misspelt key is taken on like the others, so three firings wait here.
  ASSERT_EQ(amex.manager.effectCreatorFires.list().size(), 3u);
  amex.frame();
  // The order is that of the pack, enemy before host owner, and the unknown key between them
  // leaves no gap in the list.
  EXPECT_EQ(amex.spawnedAt(), (std::vector<double>{900, 100}));
  EXPECT_TRUE(logs.contains("no effect \"MISSPELT\""));
  amex.frame();
  EXPECT_TRUE(amex.manager.effectCreatorFires.list().empty());
}

// A particle fires: the manager gets the particle and its unit's pairs.
struct ParticleFirings : Firings {
  FakeAmex amex;
  std::shared_ptr<Aura::EffectState> parent;
  // Owns nothing: it points into the parent's particle list. Once the parent is dropped it stays
  // valid only as long as the previewer keeps the particle for an effect standing on it.
  Aura::ParticleState* particle = nullptr;
  std::unique_ptr<Aura::EffectCreator> parentCreator;

  void SetUp() override {
    // The creator is a member, not a local, so that it lives on after SetUp as the effect built
    // from it does.
    parentCreator = std::make_unique<Aura::EffectCreator>(creator("SPARK", &EffectTargetType::HOST_OWNER, 1));
    parent = std::make_shared<Aura::EffectState>(*parentCreator, &amex.cam, &amex.runningSpot, nullptr,
                                                 nullptr, amex.moverKeys());
    parent->runAndRunChildren();
    // A fatal failure here ends SetUp and keeps the test body from running, so element 0 is not
    // read from an empty list.
    ASSERT_EQ(parent->particleStates.list().size(), 1u);
    particle = parent->particleStates.list()[0].get();
  }
  Aura::EffectCreator::Pair pair(const EffectTargetType* type, bool condition, int applyNum = 1) {
    Aura::EffectCreator c = creator("SPARK", type, applyNum);
    // Replaces the always-true condition given by creator(). The flag is captured by value because
    // the predicate outlives this call.
    c.applyPred = [condition](const Aura::OwnerParticleIF&) { return condition; };
    // The pair's own particle condition rejects every particle: the manager does not ask it.
    return {[](const Aura::ParticleStateIF&) { return false; }, std::move(c)};
  }
};

TEST_F(ParticleFirings, AParticlesFiringStartsOnTheParticleWhileItsConditionHolds) {
  const Aura::EffectCreatorPackForEffect pack = Aura::EffectCreatorPackForEffect::ecs(
      pair(&EffectTargetType::HOST_OWNER, true, 2), pair(&EffectTargetType::HOST_OWNER, false),
      pair(&EffectTargetType::NEAREST_ENEMY, true));
  amex.manager.appendFires(*particle, pack);
  ASSERT_EQ(amex.manager.effectCreatorFireSubOwners.list().size(), 3u);
  amex.frame();
  ASSERT_EQ(amex.list.list().size(), 1u) << "only the host-owner pair whose condition holds starts one";
  // For a particle's firing the host owner is the particle itself, not the previewer's running
  // target.
  EXPECT_EQ(amex.list.list()[0]->epcdProvider, particle);
  amex.frame();
  // The list is not cleared between frames here, so 2 is the sum of both frames, one start in each
  // from the pair with a count of 2.
  EXPECT_EQ(amex.list.list().size(), 2u);
  // The two counted ones are gone; the one whose condition never holds stays, asked every frame.
  for (int f = 0; f < 5; ++f) amex.frame();
  ASSERT_EQ(amex.manager.effectCreatorFireSubOwners.list().size(), 1u);
  // A refusal by the condition uses up no count. The NEAREST_ENEMY pair, which started nothing
  // either, was counted and has left the list.
  EXPECT_EQ(amex.manager.effectCreatorFireSubOwners.list()[0]->appliedNum, 0);
}

TEST_F(ParticleFirings, AnEffectStandingOnAParticleOutlivesTheEffectThatMadeIt) {
  // Packs belong to their effect's units and outlive the firings.
  const auto pack = Aura::EffectCreatorPackForEffect::ecs(pair(&EffectTargetType::HOST_OWNER, true));
  amex.manager.appendFires(*particle, pack);
  amex.frame();
  ASSERT_EQ(amex.list.list().size(), 1u);
  // Copied before the parent goes, so the later comparison does not depend on the particle still
  // being there.
  const Dim3 was = particle->ggetLandFixedCoord();
  parent.reset();  // its effect dropped: the particle is kept for the one standing on it
  EXPECT_EQ(amex.keptHosts(), 1u);
  // Read through the effect's own host pointer, which would dangle if the particle had gone with
  // its parent.
  EXPECT_EQ(amex.list.list()[0]->epcdProvider->ggetLandFixedCoord(), was);
}

TEST_F(ParticleFirings, TheEffectPreviewersManagerTakesParticlesFiringsOnly) {
  struct FakeEmex final : Pages::AmexEmexIF {
    EffectStates& effectStates() override { return list; }
    render::CameraR& camera() override { return cam; }
    Aura::EffectManager& emForTool() override { return manager; }
    render::ScrManagerFP sm{{2000, 500, nullptr, nullptr}};
    render::CameraR cam{&sm};
    EffectStates list{Tree::DeadTiming::DEAD_TO_RUN};
    Pages::EffectManagerForEmex manager{*this};
  } emex;
  const auto motionPack = Aura::EffectCreatorPack::ecs(creator("SPARK", &EffectTargetType::HOST_OWNER, 1));
  emex.manager.appendFires(motionPack);
  // A motion unit's pack is accepted without complaint and leaves no firing behind.
  EXPECT_TRUE(emex.manager.effectCreatorFireSubOwners.list().empty());
  const auto pack = Aura::EffectCreatorPackForEffect::ecs(pair(&EffectTargetType::HOST_OWNER, true));
  emex.manager.appendFires(*particle, pack);
  emex.manager.runAndRunChildren();
  // Exactly one effect, from the particle's pair; a second would mean that the motion pack had
  // been run after all.
  ASSERT_EQ(emex.list.list().size(), 1u);
  EXPECT_EQ(emex.list.list()[0]->emForTool, &emex.manager);
  EXPECT_EQ(emex.manager.ggetFrameProceeder(), &emex);
}

}  // namespace
