/*
 * Drives MoverState one frame at a time and checks where its movers carry the thing, what it draws
 * and what it records in its holder. Holder stands for the thing being drawn and Provider for the
 * one it is placed by; tests change their fields between frames to steer the next one. movedCoord
 * is the distance the movers have added up so far, while mergedCoord is the drawn point, with
 * placement, offset and clamp applied. The drawn point runs one frame behind: it shows the
 * movement as it was before the current frame added to it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "media/scr.h"
#include "motion/mover.h"
#include "motion/mover_state.h"
#include "render/effector_state.h"

namespace {

using arithmetic::Dim3;
using SpaceState::Mover;
using SpaceState::MoverKeyPool;
using SpaceState::MoverState;
using SpaceState::MoverStateHolder;
using SpaceState::MoverType;

struct Holder : MoverStateHolder {
  std::optional<double> alpha = 1.0;  // what the next draws show; nothing: no draw
  std::vector<Dim3> drawn;
  bool drawMoved(const Dim3& at, bool, SpaceState::MovedDraw& queued) override {
    // Recorded before the alpha check, so drawn also holds the points of frames that end up
    // without a draw.
    drawn.push_back(at);
    if (!alpha) return false;
    render::RenderToInfo to = render::RenderToInfo::of(nullptr, 0, 0, 0, false, nullptr);
    to.alpha = render::Alpha(*alpha);
    // Zoom and rotation differ from plain defaults so that the effector parameter test can
    // recognise them in the record.
    to.zoomX = 1.5;
    to.rot = 0.25;
    queued = SpaceState::MovedDraw{to, from};
    return true;
  }
  render::CommonRenderer::F from;
};

struct Provider : core::CoordAndDirProvider, render::EffectorStatesProvider {
  Dim3 at;
  bool left = false;
  render::EffectorStateList effectors{Tree::DeadTiming::DEAD_TO_RUN};
  Dim3 ggetLandFixedCoord() const override { return at; }
  bool isLeft() const override { return left; }
  render::EffectorStateList* effectorStates() override { return &effectors; }
};

// A render effector running on the provider that never ends by itself.
struct Tween final : render::EffectorState {
  bool appliable() override { return true; }
  void affect(render::RenderToInfo&) override {}
  bool deadCheck() override { return false; }
};

// The key pool is new for each test, so the first state made in a test gets key 0.
struct MoverFixture : ::testing::Test {
  Holder holder;
  Provider provider;
  MoverKeyPool keys;
  // By default the thing does not home, has no offset and is not clamped.
  MoverState make(bool homing = false, Dim3 adj = Dim3::ZERO) {
    return MoverState(
        holder, &provider, [](const core::CoordAndDirProvider& p) { return p.ggetLandFixedCoord(); }, homing,
        adj, {}, keys);
  }
  // One frame of a state that runs once per frame.
  static void frame(MoverState& s) {
    s.step();
    s.advanceFrame();
  }
};

// The speed starts at 56 and grows by 1 a frame, so the heights are the running sums 56,
// 56+57=113, 113+58=171 and 171+59=230.
TEST_F(MoverFixture, UpAccelGrowsBy56Then57Then58) {
  MoverState s = make();
  s.appendMover({Mover(&MoverType::UP_ACCEL)});
  std::vector<double> heights;
  for (int i = 0; i < 4; ++i) {
    frame(s);
    heights.push_back(s.movedCoord.z());
  }
  EXPECT_EQ(heights, (std::vector<double>{56, 113, 171, 230}));
}

TEST_F(MoverFixture, UpLinearAddsItsSpeedEveryFrameAndTheDrawShowsLastFramesPoint) {
  provider.at = Dim3(100, 5, 0);
  MoverState s = make();
  // Half of the base speed 56 is 28 a frame. The second draw shows 28, although two frames have
  // run.
  s.appendMover({Mover(&MoverType::UP_LINEAR).mulSetV(0.5)});
  frame(s);
  frame(s);
  ASSERT_EQ(holder.drawn.size(), 2u);
  EXPECT_EQ(holder.drawn[0], Dim3(100, 5, 0));
  EXPECT_EQ(holder.drawn[1], Dim3(100, 5, 28));
}

TEST_F(MoverFixture, FrontAccelKeepsTheFacingItWasMadeWith) {
  provider.left = true;
  MoverState s = make();
  s.appendMover({Mover(&MoverType::FRONT_ACCEL)});
  frame(s);
  // Turning the provider after the state was made changes nothing: the second step still goes
  // left, giving -113 in all.
  provider.left = false;
  frame(s);
  EXPECT_EQ(s.movedCoord.x(), -56.0 - 57.0);
}

TEST_F(MoverFixture, BoundThrowsUpAt168AndFallsBy11Point2) {
  MoverState s = make();
  s.appendMover({Mover(&MoverType::BOUND)});
  frame(s);
  EXPECT_DOUBLE_EQ(s.movedCoord.z(), 168.0);
  EXPECT_DOUBLE_EQ(s.moverUnitStates()[0].v, 168.0);
  frame(s);
  EXPECT_DOUBLE_EQ(s.movedCoord.z(), 168.0 + 156.8);
  frame(s);
  EXPECT_DOUBLE_EQ(s.movedCoord.z(), 168.0 + 156.8 + 145.6);
  // Falling until a step starts with the drawn point on or below the ground.
  int frames = 0;
  // The speed drops by 11.2 each frame, so the height returns to zero after 31 frames: 168*31 =
  // 5208 = 11.2*465. The loop watches mergedCoord, since the bounce is decided by the drawn point
  // and not by movedCoord.
  while (s.mergedCoord.z() > 0.0 && frames < 100) {
    frame(s);
    ++frames;
  }
  // The frame whose step found the drawn point on the ground threw it up again.
  ASSERT_LT(frames, 100);
  EXPECT_DOUBLE_EQ(s.moverUnitStates()[0].v, 168.0);
}

TEST_F(MoverFixture, AMoverOfThreeFramesStepsFourTimes) {
  MoverState s = make();
  // The factor 1/56 turns the base speed into 1 a frame, so the height counts the steps: a
  // frameNum of 3 gives 4. The two frames left over find the mover already removed.
  s.appendMover({Mover(&MoverType::UP_LINEAR).mulSetV(1.0 / 56.0).setFrameNum(3)});
  for (int i = 0; i < 6; ++i) frame(s);
  EXPECT_DOUBLE_EQ(s.movedCoord.z(), 4.0);
  EXPECT_TRUE(s.moverUnitStates().empty());
}

TEST_F(MoverFixture, ANonHomingThingStaysWhereItWasPlacedAHomingOneFollowsAndMirrorsItsOffset) {
  MoverState fixed = make(false, Dim3(20, 0, 0));
  MoverState homing = make(true, Dim3(20, 0, 0));
  for (int i = 0; i < 3; ++i) {
    frame(fixed);
    frame(homing);
  }
  provider.at = Dim3(500, 0, 0);
  provider.left = true;
  frame(fixed);
  frame(homing);
  EXPECT_EQ(fixed.mergedCoord, Dim3(20, 0, 0));
  // The homing state follows to 500 and, as the provider now faces left, its offset of 20 is
  // subtracted: 480.
  EXPECT_EQ(homing.mergedCoord, Dim3(480, 0, 0));
}

TEST_F(MoverFixture, WithoutAProviderTheThingMovesFromTheOriginFacingRight) {
  MoverState s(holder, nullptr, {}, true, Dim3(20, 0, 0), {}, keys);
  s.appendMover({Mover(&MoverType::FRONT_ACCEL)});
  frame(s);
  frame(s);
  EXPECT_FALSE(s.isLeft());
  // The offset of 20 is not applied without a provider. Of the two steps, 56 and 57, the drawn
  // point shows just the first.
  EXPECT_EQ(s.mergedCoord, Dim3(56, 0, 0));
}

TEST_F(MoverFixture, TheStageClampHoldsTheDrawnPoint) {
  MoverState s(
      holder, &provider, [](const core::CoordAndDirProvider& p) { return p.ggetLandFixedCoord(); }, false,
      Dim3::ZERO, [](const Dim3& p) { return Dim3(std::min(p.x(), 100.0), p.y(), p.z()); }, keys);
  s.appendMover({Mover(&MoverType::FRONT_ACCEL)});
  for (int i = 0; i < 4; ++i) frame(s);
  // Unclamped, the fourth frame would draw 56+57+58 = 171.
  EXPECT_EQ(s.mergedCoord.x(), 100.0);
}

TEST_F(MoverFixture, StatesMadeAHundredApartShareTheirDrawKey) {
  MoverState first = make();
  // These 99 states are destroyed at once, yet their keys are not given back early. With the first
  // state they use up keys 0 to 99, so the next one starts over at 0.
  for (int i = 0; i < 99; ++i) make();
  MoverState hundredFirst = make();
  EXPECT_EQ(first.uniqueKey, "motionstate0");
  EXPECT_EQ(first.uniqueKeyShade, "motionstate0shade");
  EXPECT_EQ(hundredFirst.uniqueKey, first.uniqueKey);
}

// A visible draw sets vanishedFrame to 1 and a transparent one adds 1, so nine of them give 10.
TEST_F(MoverFixture, NineTransparentFramesAfterAVisibleOneCountTen) {
  MoverState s = make();
  frame(s);
  EXPECT_EQ(holder.vanishedFrame, 1);
  holder.alpha = 0.0;
  for (int i = 0; i < 9; ++i) frame(s);
  EXPECT_EQ(holder.vanishedFrame, 10);
  // A frame without a draw repeats the last verdict.
  holder.alpha.reset();
  frame(s);
  EXPECT_EQ(holder.vanishedFrame, 11);
  holder.alpha = 0.5;
  frame(s);
  EXPECT_EQ(holder.vanishedFrame, 1);
}

TEST_F(MoverFixture, EachDrawIsRecordedInTheHoldersEffectorParameter) {
  render::Scr sheet(40, 20);
  holder.from = render::CommonRenderer::F(sheet, "");
  MoverState s = make();
  frame(s);
  // A reference, so the checks after the second frame read the current record and not a copy of
  // the first.
  const render::EffectorParam& drawn = holder.effectorParam;
  EXPECT_EQ(drawn.alpha.value(), 1.0);
  EXPECT_EQ(drawn.zoomX, 1.5);
  EXPECT_EQ(drawn.rot, 0.25);
  EXPECT_EQ(drawn.scr, &sheet);
  // A frame without a draw keeps the last record.
  holder.alpha.reset();
  frame(s);
  EXPECT_EQ(drawn.scr, &sheet);
  EXPECT_EQ(drawn.zoomX, 1.5);
}

TEST_F(MoverFixture, ResetDropsTheMoversAndTheProvidersEffectorsAndTakesTheFacingAgain) {
  MoverState s = make();
  s.appendMover({Mover(&MoverType::UP_LINEAR)});
  provider.effectors.list().push_back(std::make_shared<Tween>());
  frame(s);
  frame(s);
  // Turned after the state was made and before reset, so isLeft can only be true if reset asks the
  // provider again. By now movedCoord stands at 112, which makes the check for zero meaningful.
  provider.left = true;
  s.reset();
  EXPECT_TRUE(s.moverUnitStates().empty());
  EXPECT_TRUE(provider.effectors.list().empty());
  EXPECT_EQ(s.movedCoord, Dim3::ZERO);
  EXPECT_EQ(s.frame, 0);
  EXPECT_TRUE(s.isLeft());
}

}  // namespace
