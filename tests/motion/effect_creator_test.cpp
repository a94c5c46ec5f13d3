/*
 * Checks when an effect creator fires, for whom, and at which coordinates. Creators come from the
 * static factories of EffectCreator; most tests wrap one in a RecordingFire, which asks a Holder
 * for its state and notes each start instead of showing an effect. The tests call run directly and
 * change the holder's fields between runs, so a frame's state must be set before its run. The
 * other tests ask a creator or a pack of creators directly for coordinates, defaults, particle
 * matches and effect look-ups.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "body/joint_library.h"
#include "motion/aura_context.h"
#include "motion/effect.h"
#include "motion/effect_creator.h"

namespace {

using namespace Aura;
using arithmetic::Dim3;

// Stands in for both roles a creator asks about: the provider of coordinates and the owner
// particle. Its answers are plain fields, so a test can change them from one frame to the next.
struct Holder : EPCDprovider, OwnerParticleIF {
  Dim3 at{100, 0, 0};
  // Differs from at in x and z, so a result shows which of the two points it was computed from.
  Dim3 joint{110, 0, 50};
  bool left = false;
  bool owner = true;
  int f = 0;
  std::string changedToPose;
  Dim3 ggetLandFixedCoord() const override { return at; }
  bool isLeft() const override { return left; }
  // The key is ignored, which lets the tests pass nullptr as the joint.
  Dim3 jointLandFixedCoord(const body::JointLibraryKey*) const override { return joint; }
  std::int32_t ggetFrame() const override { return f; }
  bool isOwner() const override { return owner; }
  // An exact comparison: with changedToPose left empty, no named pose matches.
  bool motionChangedAndMatchPose(std::string_view pose) const override { return pose == changedToPose; }
};

struct Particle : ParticleStateIF {
  std::string name;
  Dim3 at;
  const std::string& particleName() const override { return name; }
  Dim3 particleLandFixedCoord() const override { return at; }
  std::int32_t ggetFrame() const override { return 0; }
};

// A firing that records whom it started effects for.
struct RecordingFire : EffectCreatorFire {
  // Inside h(&h) the inner name is the parameter, a reference, so the member points at the
  // caller's Holder. That holder has to outlive the firing.
  RecordingFire(const EffectCreator& c, Holder& h) : EffectCreatorFire(c), h(&h) {}
  Holder* h;
  std::vector<const EffectTargetType*> started;
  const OwnerParticleIF& holder() const override { return *h; }
  void startEffect(const EffectTargetType* t) override { started.push_back(t); }
  // No proceeder is needed, as the tests drive run themselves.
  Tree::FrameProceeder* ggetFrameProceeder() override { return nullptr; }
};

// Runs the firing frame by frame as an effect manager does: dropped once dead, before it runs.
int framesUntilDead(RecordingFire& fire, Holder& h, int limit = 20) {
  int frames = 0;
  // The limit ends the loop for a firing that never dies; the result is then equal to limit.
  while (!fire.deadCheck() && frames < limit) {
    fire.run();
    ++h.f;
    ++frames;
  }
  return frames;
}

// Ignores its argument, so it also holds when the owner passed in is null.
const auto always = [](const OwnerParticleIF*) { return true; };

TEST(EffectCreatorTest, AMotionFileCreatorOfThreeStartsThreeEffectsInThreeFrames) {
  // Each run starts one effect and uses up one of the count, so a count of 3 lasts exactly three
  // frames.
  Holder h;
  const EffectCreator c = EffectCreator::eat("FIRE", false, &EffectTargetType::HOST_OWNER, nullptr,
                                             Dim3(0, 0, 0), 3, always, nullptr);
  RecordingFire fire(c, h);
  EXPECT_EQ(framesUntilDead(fire, h), 3);
  EXPECT_EQ(fire.started.size(), 3u);
  EXPECT_EQ(fire.appliedNum, 3);
}

TEST(EffectCreatorTest, ACountOfZeroIsDeadBeforeItsFirstRun) {
  Holder h;
  const EffectCreator c = EffectCreator::eat("FIRE", false, nullptr, 0, nullptr);
  RecordingFire fire(c, h);
  EXPECT_TRUE(fire.deadCheck());
}

// Frames without the pose change do not use up the count of 2. Frame 4 changes to another pose and
// is passed over; frames 2 and 6 fire. The firing is then dead, so the loop stops before frame 8,
// which would have matched too.
TEST(EffectCreatorTest, APoseCreatorFiresOnlyInTheFrameTheMotionChangesToThePose) {
  Holder h;
  const EffectCreator c =
      EffectCreator::eatOnPose("FIRE", false, nullptr, 2, "punch", &EffectTargetType::HOST_OWNER, nullptr);
  RecordingFire fire(c, h);
  std::vector<int> fired;
  for (int frame = 0; frame < 10 && !fire.deadCheck(); ++frame) {
    h.changedToPose = frame == 2 || frame == 6 || frame == 8 ? "punch" : (frame == 4 ? "kick" : "");
    // Comparing the counter before and after the run tells in which frame it fired.
    const int before = fire.appliedNum;
    fire.run();
    if (fire.appliedNum > before) fired.push_back(frame);
  }
  EXPECT_EQ(fired, (std::vector<int>{2, 6}));
}

// The condition is asked once per run. In the first run the holder is not an owner, so it receives
// null, answers false and nothing is applied; in the second it receives the holder itself and the
// effect is applied.
TEST(EffectCreatorTest, OwnerConditionsAreAskedWithNoOwnerForAHolderThatIsNone) {
  Holder h;
  h.owner = false;
  std::vector<const OwnerParticleIF*> asked;
  const EffectCreator c = EffectCreator::eat(
      "FIRE", false, nullptr, 2,
      [&](const OwnerParticleIF* o) {
        asked.push_back(o);
        return o != nullptr;
      },
      &EffectTargetType::HOST_OWNER, nullptr);
  RecordingFire fire(c, h);
  fire.run();
  h.owner = true;
  fire.run();
  EXPECT_EQ(asked, (std::vector<const OwnerParticleIF*>{nullptr, &h}));
  EXPECT_EQ(fire.appliedNum, 1);
}

TEST(EffectCreatorTest, TheTargetTypeIsHandedToTheStart) {
  Holder h;
  const EffectCreator c =
      EffectCreator::eat("FIRE", false, nullptr, 1, always, &EffectTargetType::NEAREST_ENEMY, nullptr);
  RecordingFire fire(c, h);
  fire.run();
  ASSERT_EQ(fire.started.size(), 1u);
  // Target types are compared by address: the very object given to the factory has to arrive.
  EXPECT_EQ(fire.started[0], &EffectTargetType::NEAREST_ENEMY);
}

// The joint is at x = 110 and the offset is 20: facing left gives 110 - 20 = 90, otherwise 110 +
// 20 = 130. The particle creator adds its offset to the holder's own x whichever way it faces, 100
// + 20 = 120. hitEat takes a finished coordinate, to which nothing of the holder is added.
TEST(EffectCreatorTest, AJointOffsetMirrorsWithTheHolderALandFixedOffsetDoesNot) {
  Holder h;
  h.left = true;
  const auto joint = EffectCreator::jointTo(nullptr, Dim3(20, 0, 0));
  EXPECT_EQ(joint(h), Dim3(90, 0, 50));
  h.left = false;
  EXPECT_EQ(joint(h), Dim3(130, 0, 50));
  // No offset (Dim3::DUMMY) reads as zero.
  EXPECT_EQ(EffectCreator::jointTo(nullptr, Dim3::DUMMY)(h), Dim3(110, 0, 50));
  const auto spawn = EffectCreator::eatForParticle("SPARK", false, Dim3(20, 0, 0), 1, nullptr);
  h.left = true;
  EXPECT_EQ(spawn.second.coordDecision(h), Dim3(120, 0, 0));
  const EffectCreator hit = EffectCreator::hitEat("HIT", false, Dim3(5, 6, 7), 1, nullptr, nullptr, nullptr);
  EXPECT_EQ(hit.coordDecision(h), Dim3(5, 6, 7));
}

// Zoom and flash are optional pointers. Null gives the neutral values, a factor of 1 and a power
// of 0.
TEST(EffectCreatorTest, AMissingZoomOrFlashIsOneAndZero) {
  const EffectCreator hit = EffectCreator::hitEat("HIT", false, Dim3::ZERO, 1, nullptr, nullptr, nullptr);
  EXPECT_EQ(hit.addZoom.zoomX(), 1.0);
  EXPECT_EQ(hit.addZoom.zoomY(), 1.0);
  EXPECT_EQ(hit.addFlash.power(), 0.0);
  const render::Zoom twice = render::Zoom::getInstance(2.0);
  const render::Flash half = render::Flash::getInstance(0.5);
  const EffectCreator big = EffectCreator::hitEat("HIT", false, Dim3::ZERO, 1, nullptr, &twice, &half);
  EXPECT_EQ(big.addZoom.zoomX(), 2.0);
  EXPECT_EQ(big.addFlash.power(), 0.5);
}

// Each entry pairs a condition on the particle with a creator. The first two ask for the name
// "HIT"; the third names no particle and so matches every one, which leaves it as the only creator
// for "TRAIL".
TEST(EffectCreatorTest, ParticlePairsPickTheirParticlesByName) {
  const EffectCreatorPackForEffect pack = EffectCreatorPackForEffect::ecs(
      EffectCreator::eatForParticle("HIT", "SPARK", false, 1, nullptr),
      EffectCreator::eatForParticle(
          "HIT", [](const ParticleStateIF& p) { return p.particleLandFixedCoord().z() <= 0.0; }, "DUST",
          false, 1, nullptr),
      EffectCreator::eatForParticle("ANY", false, Dim3::ZERO, 1, nullptr));
  Particle hit;
  hit.name = "HIT";
  Particle other;
  other.name = "TRAIL";
  EXPECT_EQ(pack.creatorsFor(hit).size(), 3u);
  ASSERT_EQ(pack.creatorsFor(other).size(), 1u);
  EXPECT_EQ(pack.creatorsFor(other)[0]->effectKey, "ANY");
  // The ground condition holds once the particle is on the ground, and only for particles.
  const EffectCreator& dust = pack.effectCreators[1].second;
  // The condition is z <= 0, so a height of 30 fails and exactly 0 passes.
  hit.at = Dim3(0, 0, 30);
  EXPECT_FALSE(dust.applyPred(hit));
  hit.at = Dim3(0, 0, 0);
  EXPECT_TRUE(dust.applyPred(hit));
  Holder owner;
  EXPECT_FALSE(dust.applyPred(owner));
}

// A failed look-up is not remembered: the second call asks again and finds the effect. A found
// effect is kept, so the third call leaves the counter alone.
TEST(EffectCreatorTest, TheEffectIsLookedUpAgainUntilFound) {
  Effect fire;
  const Effect* known = nullptr;
  AuraContext ctx;
  int asked = 0;
  // known is captured by reference, so assigning it later changes what the look-up returns.
  ctx.effect = [&](const std::string& key) {
    ++asked;
    return key == "FIRE" ? known : nullptr;
  };
  const EffectCreator c = EffectCreator::eat("FIRE", false, nullptr, 1, &ctx);
  EXPECT_EQ(c.effect(), nullptr);
  known = &fire;
  EXPECT_EQ(c.effect(), &fire);
  const int after = asked;
  EXPECT_EQ(c.effect(), &fire);
  EXPECT_EQ(asked, after);
}

}  // namespace
