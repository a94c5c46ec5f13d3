// Playing motions: what a motion state reports each frame, what it fires and
// plays when a unit starts, and where it stands.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "motion/effect_firer.h"
#include "motion/motion_state.h"
#include "motion_fixture.h"
#include "system/const.h"

namespace {

using motion::CountingEffectFirer;
using motion::Motion;
using motion::MotionState;
using motiontest::Body;
using motiontest::LogLines;
using motiontest::Proceeder;

// What one frame of a state reported.
struct Frame {
  std::string pose;                // poseOnChanged when the pose changed, else "-"
  std::optional<std::string> hit;  // hitLabelOnChanged when the hit label changed, else "-"
  int fired;                       // the firer's count after the frame
  // Keys of the sounds played in this frame alone, in play order; fired, by contrast, is a running
  // total.
  std::vector<std::string> played;
};

// Each test builds its motions from text and hands its states raw pointers to the motion, the
// proceeder and the firer. The motion therefore has to be declared before the state, so that it is
// destroyed after it; the fixture's own members outlive both.
class MotionStateTest : public ::testing::Test {
 protected:
  // The counter is shared by all states in the process, and the draw key test expects numbering to
  // begin at 0 whatever ran before it.
  void SetUp() override { MotionState::count() = 0; }
  // Undoes the tool switch that one test turns on; otherwise later tests would hear hit sounds
  // from their units.
  void TearDown() override { Const::Const::reset(); }

  // Runs the state for n frames as the runner tree does: its run, then its
  // proceeder's advance.
  std::vector<Frame> play(MotionState& state, int n) {
    std::vector<Frame> frames;
    for (int i = 0; i < n; ++i) {
      // The recording grows until it is cleared, so clearing it here is what limits f.played to a
      // single frame.
      body.sounds.audio.clear();
      state.runAndRunChildren();
      Frame f;
      f.pose = state.poseChanged() ? std::string(state.poseOnChanged()) : "-";
      // Three outcomes: "-" for no change, the text for a new label, and an f.hit left at nullopt
      // for a change to no label at all.
      if (!state.hitLabelChanged()) {
        f.hit = "-";
      } else if (auto h = state.hitLabelOnChanged()) {
        f.hit = std::string(*h);
      }
      f.fired = firer.fired;
      f.played = body.sounds.played();
      frames.push_back(f);
      // Must come last: the sweep moves the state on, and a unit of one frame is already over
      // after it. Reports read after this would no longer belong to the frame just run.
      proceeder.sweep();
    }
    return frames;
  }
  std::vector<std::string> poses(const std::vector<Frame>& frames) {
    std::vector<std::string> p;
    for (const Frame& f : frames) p.push_back(f.pose);
    return p;
  }
  std::vector<int> fired(const std::vector<Frame>& frames) {
    std::vector<int> p;
    for (const Frame& f : frames) p.push_back(f.fired);
    return p;
  }

  Body body;
  Proceeder proceeder;
  CountingEffectFirer firer;
};

using Poses = std::vector<std::string>;
using Counts = std::vector<int>;

// Frames by unit: st001 takes frame 0, the first st002 frames 1 to 3, the second st002 frames 4
// and 5, and the last st001 frame 6. Frame 7 runs after the end. The effects start with their
// units, so the total goes 1, then 1 + 2 = 3, then 4 at frame 4.
TEST_F(MotionStateTest, AUnitReportsAndFiresWhenItStarts) {
  const auto m = body.motion(
      "===\nL0*st001*1;se:SE_A;aura:a, -, ho, x\n===\nL0*st002*3;se:SE_B;aura:b, -, ho, x;aura:c, -, ho, x\n"
      "===\nL0*st002*2;aura:d, -, ho, x;se:SE_A\n===\nL0*st001*1");
  MotionState state(m.get(), &proceeder, &firer);
  const auto f = play(state, 8);
  // The root in the first run; st002 only when it first shows; the second st002
  // unit changes no pose but still fires; then the end.
  EXPECT_EQ(poses(f), (Poses{"st001", "st002", "-", "-", "-", "-", "st001", "-"}));
  EXPECT_EQ(fired(f), (Counts{1, 3, 3, 3, 4, 4, 4, 4}));
  EXPECT_EQ(f[0].played, (Poses{"SE_A"}));
  EXPECT_EQ(f[1].played, (Poses{"SE_B"}));
  EXPECT_TRUE(f[2].played.empty());
  EXPECT_EQ(f[4].played, (Poses{"SE_A"}));
  EXPECT_TRUE(f[6].played.empty());
  EXPECT_TRUE(state.isEnded());
  EXPECT_EQ(state.previousPoseName(), "st001");
  // The older name follows frame by frame, so it is st002 from frame 5. The run after the end,
  // frame 7, leaves both names alone; had it shifted them, this would read st001.
  EXPECT_EQ(state.preprePoseName(), "st002");
}

// The text before "@" is the label and the text after it the sound, so "hit1@SE_A" followed by
// plain "hit1" counts as the same label. An empty field after the last "*" counts as no label.
TEST_F(MotionStateTest, HitLabelReports) {
  const auto m = body.motion(
      "===\nL0*st001*1\n===\nL0*st002*2*hit1@SE_A\n===\nL0*st003*1*hit1\n===\nL0*st001*1*\n===\nL0*st002*1*");
  MotionState state(m.get(), &proceeder, &firer);
  std::vector<std::optional<std::string>> hits;
  std::vector<const sys::KelvaneSoundFP*> sounds;
  // Six frames of units and one after the end. The loop is written out because the hit sound, too,
  // has to be read between the run and the sweep. It never clears the recording, so the final
  // check for silence covers all seven frames.
  for (int i = 0; i < 7; ++i) {
    state.runAndRunChildren();
    if (!state.hitLabelChanged()) {
      hits.emplace_back("-");
    } else if (auto h = state.hitLabelOnChanged()) {
      hits.emplace_back(std::string(*h));
    } else {
      hits.emplace_back(std::nullopt);
    }
    sounds.push_back(state.hitSeOnChanged());
    proceeder.sweep();
  }
  // The memory starts as "": a root without a hit label reports a change to
  // none. The same label on the next unit is no change; none after a label is.
  using H = std::optional<std::string>;
  EXPECT_EQ(hits, (std::vector<H>{std::nullopt, "hit1", "-", "-", std::nullopt, "-", "-"}));
  EXPECT_EQ(sounds[1], &body.sounds.a);
  EXPECT_EQ(sounds[2], nullptr);
  // A hit sound is the owner's to play, not the unit's.
  EXPECT_TRUE(body.sounds.played().empty());
}

// With the switch on, the unit's own sound comes first and its hit sound second, both only in the
// frame where the unit starts.
TEST_F(MotionStateTest, ToolSwitchPlaysHitSoundsWhenAUnitStarts) {
  Const::Const::setToolHitseOn(true);
  const auto m = body.motion("===\nL0*st001*2*hit1@SE_B;se:SE_A");
  MotionState state(m.get(), &proceeder, &firer);
  const auto f = play(state, 2);
  EXPECT_EQ(f[0].played, (Poses{"SE_A", "SE_B"}));
  EXPECT_TRUE(f[1].played.empty());
}

TEST_F(MotionStateTest, AHashSuffixReportsAPoseChangeInEveryFrame) {
  const auto m = body.motion("===\nL0*st001#b*3\n===\nL0*st001*2");
  MotionState state(m.get(), &proceeder, &firer);
  // The written name never equals the pose's own name; the plain name after it
  // does equal the remembered one.
  EXPECT_EQ(poses(play(state, 5)), (Poses{"st001", "st001", "st001", "-", "-"}));
}

TEST_F(MotionStateTest, TheRememberedNamesFollowUnitsThatLastSeveralFrames) {
  // A unit of three frames, a "#" unit of three, a last unit of one, and a one-frame motion
  // played again from its root after it ended.
  const auto m = body.motion("===\nL0*st001*3\n===\nL0*st002#x*3\n===\nL0*st003*1*hit1");
  MotionState state(m.get(), &proceeder, &firer);
  struct Names {
    std::string pose, previous, prepre, hit;
    bool operator==(const Names&) const = default;
  };
  std::vector<Names> seen;
  const auto record = [&](const std::vector<Frame>& frames) {
    // The names are read after play has swept, while the pose and hit label were captured before
    // the sweep; this works because the sweep leaves the remembered names as they are.
    seen.push_back({frames.back().pose, std::string(state.previousPoseName()),
                    std::string(state.preprePoseName()), frames.back().hit.value_or("none")});
  };
  for (int i = 0; i < 7; ++i) record(play(state, 1));
  // The older name takes the newer one's value on every frame, even when the pose stays: st001
  // moves into it in the second frame of the first unit, not when st002 starts.
  EXPECT_EQ(seen, (std::vector<Names>{{"st001", "st001", "", "none"},
                                      {"-", "st001", "st001", "-"},
                                      {"-", "st001", "st001", "-"},
                                      {"st002", "st002", "st001", "-"},
                                      {"st002", "st002", "st002", "-"},
                                      {"st002", "st002", "st002", "-"},
                                      {"st003", "st003", "st002", "hit1"}}));
  seen.clear();
  const auto once = body.motion("===\nL0*st004*1");
  // The memory carries over to the new motion: st003 becomes the older name, and going from hit1
  // to a unit without a label is reported as a change to none.
  state.reflesh(once.get(), &proceeder, &firer);
  record(play(state, 1));
  ASSERT_TRUE(state.isEnded());
  // Puts the ended state back at its root without clearing its memory. The replayed st004 equals
  // the remembered name, so neither pose nor label is reported as changed. The third record is
  // taken after the replay has ended again.
  Chainable::ChainSchedulerEx::reset(state);
  record(play(state, 1));
  record(play(state, 1));
  EXPECT_EQ(seen, (std::vector<Names>{{"st004", "st004", "st003", "none"},
                                      {"-", "st004", "st004", "-"},
                                      {"-", "st004", "st004", "-"}}));
}

// L2 puts two units of one frame each ahead of st002, at indexes 1 and 2. Each has a pose name of
// its own, which is why every one of the four frames reports a change.
TEST_F(MotionStateTest, GradationUnitsReportTheirBlendedName) {
  const auto m = body.motion("===\nL0*st001*1\n===\nL2*st002*1");
  MotionState state(m.get(), &proceeder, &firer);
  const auto names = poses(play(state, 4));
  const auto& all = m->allSnaps();
  EXPECT_EQ(names, (Poses{"st001", all[1]->pose->name()->value(), all[2]->pose->name()->value(), "st002"}));
  EXPECT_NE(names[1], "st001");
  EXPECT_NE(names[1], names[2]);
}

// The root gets no gradation units from its Q2, so st001 fills frames 0 to 4 and st002 starts at
// frame 5. The other 24 frames go round the three-frame unit eight times, and its effect still
// fires just once.
TEST_F(MotionStateTest, ALoopingUnitDoesNotStartAgain) {
  const auto m = body.motion(
      "x===\nQ2*st001*5\n===\nL0*st002*3*hit1@SE_A;aura:a, -, ho, x\nlabel:loop\n===\nlabel:@loop");
  MotionState state(m.get(), &proceeder, &firer);
  const auto f = play(state, 30);
  EXPECT_EQ(f.back().fired, 1);
  EXPECT_EQ(f[5].pose, "st002");
  for (std::size_t i = 6; i < f.size(); ++i) EXPECT_EQ(f[i].pose, "-") << i;
  EXPECT_FALSE(state.isEnded());
}

TEST_F(MotionStateTest, AnEndedMotionReportsAndDrawsNothing) {
  const auto m = body.motion("===\nL0*st001*1*hit1");
  MotionState state(m.get(), &proceeder, &firer);
  play(state, 1);
  ASSERT_TRUE(state.isEnded());
  const auto f = play(state, 1);
  EXPECT_EQ(f[0].pose, "-");
  EXPECT_EQ(f[0].hit, "-");
  // Code that draws a state has to allow for a null pose and a null unit once the motion has
  // ended.
  EXPECT_EQ(state.pose(), nullptr);
  EXPECT_EQ(state.area(false), (body::PoseArea{arithmetic::Dim3::ZERO, arithmetic::Dim3::ZERO}));
  EXPECT_EQ(state.castedSnap(), nullptr);
}

// Eight of the unit's nine frames are still to come when kill is called.
TEST_F(MotionStateTest, KillEndsAtOnce) {
  const auto m = body.motion("===\nL0*st001*9");
  MotionState state(m.get(), &proceeder, &firer);
  play(state, 1);
  state.kill();
  EXPECT_TRUE(state.isEnded());
  EXPECT_EQ(play(state, 2)[1].pose, "-");
}

TEST_F(MotionStateTest, RefleshKeepsTheMemoryAndFiresTheNewRoot) {
  const auto walk = body.motion("===\nL0*st001*1\n===\nL0*st002*1");
  const auto run = body.motion("===\nL0*st002*4;aura:r, -, ho, x\n===\nL0*st003*1");
  MotionState state(walk.get(), &proceeder, &firer);
  play(state, 2);
  // The first motion has no effects and ends on st002, so a count of 1 can only come from the new
  // root.
  state.reflesh(run.get(), &proceeder, &firer);
  const auto f = play(state, 2);
  // Its root shows the pose shown last: no pose change, but its effects fire.
  EXPECT_EQ(f[0].pose, "-");
  EXPECT_EQ(f[0].fired, 1);
  EXPECT_EQ(state.castedOp(), run.get());
}

TEST_F(MotionStateTest, DrawKeysGoRoundFiveAtATime) {
  const auto m = body.motion("===\nL0*st001*1");
  std::vector<std::string> keys;
  std::vector<std::unique_ptr<MotionState>> states;
  for (int i = 0; i < 6; ++i) {
    states.push_back(std::make_unique<MotionState>(m.get(), &proceeder, nullptr));
    keys.push_back(states.back()->uniqueKey);
  }
  EXPECT_EQ(keys, (Poses{"TODO0", "TODO1", "TODO2", "TODO3", "TODO4", "TODO0"}));
}

TEST_F(MotionStateTest, AMotionFileWithoutAUnitPlaysTheDefaultPoseForOneFrame) {
  std::string tooLong;  // 25 sections of 1,001 units each: refused whole
  for (int i = 0; i < 25; ++i) tooLong += "===\nQ1000*st001*1\n";
  struct Case {
    const char* what;
    std::string text;
  };
  const Case cases[] = {
      {"an empty file", ""},
      {"no section", "no sections here"},
      {"more units than a motion may build", tooLong},
  };
  // As a unit's copy of it: solved afresh.
  const body::PmexProperty standIn =
      body::PmexProperty(body::Name("default"), Body::SIZE, motiontest::tables()).clone();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LogLines log;
    const auto m = body.motion(c.text);
    ASSERT_EQ(m->allSnaps().size(), 1u);
    EXPECT_EQ(m->allSnaps()[0]->frameNum, 1);
    EXPECT_TRUE(
        log.contains("action/common/motion/t.txt: no unit: the default pose stands in for the motion"));
    motiontest::expectSamePose(*m->allSnaps()[0]->pose, standIn, c.what);
    MotionState state(m.get(), &proceeder, &firer);
    EXPECT_EQ(poses(play(state, 3)), (Poses{"default", "-", "-"}));
  }
  // The empty motion, which belongs to no body, still has no unit to start on.
  const std::string missing =
      "含まれてない targetLabel = root。Amexの場合、Webサーバー立ち上げてる？ (empty)";
  const auto m = body.motion("===\nL0*st001*1");
  // Starts on a playable motion, so that the exception below comes from reflesh and not from the
  // constructor.
  MotionState state(m.get(), &proceeder, &firer);
  try {
    state.reflesh(&Motion::EMPTY(), &proceeder, &firer);
    ADD_FAILURE() << "a state played a motion without units";
  } catch (const core::IllegalStateException& e) {
    EXPECT_EQ(e.what(), missing);
  }
}

TEST_F(MotionStateTest, AnUnknownEffectIsLoggedAndCountedAsFired) {
  LogLines log;
  // The predicate is asked for the upper-cased key: the file says "known", yet the comparison is
  // with "KNOWN". An effect it rejects adds to unknown as well as to fired, giving 2 fired and 1
  // unknown.
  CountingEffectFirer known([](std::string_view key) { return key == "KNOWN"; });
  const auto m = body.motion("===\nL0*st001*1;aura:known, -, ho, x;aura:misspelt, -, ho, x");
  MotionState state(m.get(), &proceeder, &known);
  state.runAndRunChildren();
  EXPECT_EQ(known.fired, 2);
  EXPECT_EQ(known.unknown, 1);
  EXPECT_EQ(log.count("no effect \"MISSPELT\""), 1);
  EXPECT_FALSE(log.contains("KNOWN"));
}

class Fighter : public motion::MotionOwner {
 public:
  arithmetic::Dim3 ggetLandFixedCoord() const override { return {100, 20, 0}; }
  bool isLeft() const override { return true; }
  const body::DrawOwner* drawOwner() const override { return nullptr; }
};

class Marker : public core::CoordAndDirProvider {
 public:
  arithmetic::Dim3 ggetLandFixedCoord() const override { return {-5, 0, 7}; }
  bool isLeft() const override { return true; }
};

// The position is taken from the firer's owner if there is one, else from the standalone provider,
// else it is the origin, facing right. The two providers stand at different places so that the
// result shows which one answered.
TEST_F(MotionStateTest, WhereAStateStands) {
  const auto m = body.motion("===\nL0*st001*1");
  Fighter fighter;
  Marker marker;
  CountingEffectFirer forFighter({}, &fighter);
  MotionState preview(m.get(), &proceeder, nullptr);
  EXPECT_EQ(preview.ggetLandFixedCoord(), arithmetic::Dim3::ZERO);
  EXPECT_FALSE(preview.isLeft());
  EXPECT_EQ(preview.owner(), nullptr);
  preview.standalonePCDPprovider = &marker;
  EXPECT_EQ(preview.ggetLandFixedCoord(), arithmetic::Dim3(-5, 0, 7));
  EXPECT_TRUE(preview.isLeft());
  MotionState owned(m.get(), &proceeder, &forFighter);
  // Set although an owner exists, to show that the owner wins over it.
  owned.standalonePCDPprovider = &marker;
  EXPECT_EQ(owned.owner(), &fighter);
  EXPECT_EQ(owned.ggetLandFixedCoord(), arithmetic::Dim3(100, 20, 0));
}

// Zoom and alpha multiply: 2 x 1.5 = 3 and 2 x 0.5 = 1 for the zooms, 0.5 x 0.5 = 0.25 for alpha.
TEST_F(MotionStateTest, AUnitMergesItsLookIntoTheDestination) {
  const auto m = body.motion("===\nL0*st001*1;zoom:2;alpha:0.5;flashp:0.5;flashr:255\n===\nL0*st001*1");
  // The first unit is found under "root" although its section has no label; the second, equally
  // unlabelled, is found under "".
  const motion::MotionSnap* flashing = m->get("root");
  const motion::MotionSnap* plain = m->get("");
  render::RenderToInfo to;
  to.zoomX = 1.5;
  to.zoomY = 0.5;
  to.alpha = render::Alpha(0.5);
  const render::RenderToInfo a = flashing->merged(to);
  EXPECT_EQ(a.zoomX, 3.0);
  EXPECT_EQ(a.zoomY, 1.0);
  EXPECT_EQ(a.alpha.value(), 0.25);
  EXPECT_EQ(a.flash.power(), 0.5);
  EXPECT_EQ(a.flash.color(), render::Color(255, 0, 0));
  // Two flashes: the stronger power, the colours weighted by each other's.
  to.flash = render::Flash(0.25, render::Color(0, 0, 255));
  const render::RenderToInfo b = flashing->merged(to);
  EXPECT_EQ(b.flash.power(), 0.5);
  // Each colour is weighted by the other flash's share of the summed power, 0.75. Red, with power
  // 0.5, gets 255 x 0.25 / 0.75 = 85; blue, with power 0.25, gets 255 x 0.5 / 0.75 = 170. The
  // weaker flash thus dominates the colour.
  EXPECT_EQ(b.flash.color(), render::Color(85, 0, 170));
  // A unit without a flash leaves the destination's.
  EXPECT_EQ(plain->merged(to).flash.color(), render::Color(0, 0, 255));
}

}  // namespace
