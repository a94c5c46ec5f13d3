// Assembling motions from their files: units, gradations, jumps back, labels,
// defaults and the order in which a unit's arguments change its pose.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "body/joint.h"
#include "body/parts.h"
#include "core/angle.h"
#include "core/angle_ext.h"
#include "motion/chain_scheduler.h"
#include "motion/motion.h"
#include "motion/motion_chain_arg.h"
#include "motion/motion_state.h"
#include "motion_fixture.h"

namespace {

using motion::Motion;
using motion::MotionSnap;
using motiontest::Body;
using motiontest::expectSamePose;
using motiontest::JK;
using motiontest::LogLines;
using motiontest::PK;
using motiontest::PmexProperty;
using motiontest::samePose;

const std::string kSeven = "x===\nQ2*st001*5\n===\nL0*st002*3*hit1@SE_A\nlabel:loop\n===\nlabel:@loop";

std::vector<std::string> poseNames(const Motion& m) {
  std::vector<std::string> names;
  for (const MotionSnap* s : m.allSnaps()) names.push_back(s->poseName);
  return names;
}

// What the unit shows.
const body::SolvedPose& poseOf(const MotionSnap* s) {
  return *s->pose;
}

// The full pose the unit was assembled from (the fixture keeps them).
const PmexProperty& fullPoseOf(const MotionSnap* s) {
  return *s->working;
}

class MotionAssembly : public ::testing::Test {
 protected:
  Body body;
};

TEST_F(MotionAssembly, SevenLineFileMakesARootAndAUnitThatRepeatsForEver) {
  const auto m = body.motion(kSeven);
  ASSERT_EQ(m->allSnaps().size(), 2u);
  const MotionSnap* root = m->get("root");
  const MotionSnap* loop = m->get("loop");
  EXPECT_EQ(root->poseName, "st001");
  EXPECT_EQ(root->frameNum, 5);
  EXPECT_FALSE(root->hitLabel.has_value());
  EXPECT_EQ(root->nextUnit, loop);  // L0: no gradation between them
  EXPECT_EQ(loop->poseName, "st002");
  EXPECT_EQ(loop->frameNum, 3);
  EXPECT_EQ(loop->hitLabel, "hit1");
  EXPECT_EQ(loop->hitSe, &body.sounds.a);
  // The jump took the gradation of the section that defined "loop" (linear,
  // none) and named the target after itself too.
  EXPECT_EQ(loop->nextUnit, loop);
  EXPECT_EQ(m->get("@loop"), loop);
  EXPECT_EQ(loop->label, "@loop");

  motiontest::Proceeder proceeder;
  motion::MotionState state(m.get(), &proceeder, nullptr);
  std::vector<const MotionSnap*> shown;
  for (int i = 0; i < 20; ++i) {
    shown.push_back(state.castedSnap());
    state.frameIncrement();
  }
  for (int i = 0; i < 5; ++i) EXPECT_EQ(shown[i], root) << i;
  for (int i = 5; i < 20; ++i) EXPECT_EQ(shown[i], loop) << i;
  EXPECT_FALSE(state.isEnded());
}

TEST_F(MotionAssembly, SectionDefaultsAndTheFirstGradation) {
  // The first section's gradation leads from nothing: it is not used. The
  // second has no main piece: pose st000 for 1 frame, entered through Q2.
  const auto m = body.motion("===\nQ5*st001*2\n===\nzoom:1.9");
  ASSERT_EQ(poseNames(*m).size(), 4u);
  const auto& all = m->allSnaps();
  EXPECT_EQ(all[0], m->get("root"));
  EXPECT_EQ(all[0]->frameNum, 2);
  EXPECT_EQ(all[3]->poseName, "st000");
  EXPECT_EQ(all[3]->frameNum, 1);
  // Quadric weights 1/9 and 4/9: the pose moves by whole eighths (0 and 3/8),
  // zoom, alpha and flash by the weight itself.
  EXPECT_NEAR(all[1]->zoom.zoomX(), 1.1, 1e-12);
  EXPECT_NEAR(all[2]->zoom.zoomX(), 1.4, 1e-12);
  expectSamePose(poseOf(all[1]), body.poseTemplate("st001"), "1/9 shows the first pose");
  expectSamePose(poseOf(all[2]),
                 body.poseTemplate("st001").midOf(body.poseTemplate("st000"), 0.375, 0.625).clone(),
                 "4/9 is 3/8 of the way");
  for (const MotionSnap* g : {all[1], all[2]}) {
    EXPECT_EQ(g->frameNum, 1);
    EXPECT_EQ(g->label, "");
    EXPECT_FALSE(g->hitLabel.has_value());
    EXPECT_EQ(g->kelvaneSoundFp, nullptr);
    EXPECT_TRUE(g->effectCreatorPack.effectCreators.empty());
    EXPECT_EQ(g->poseName, g->pose->name()->value());
  }
}

TEST_F(MotionAssembly, JumpLabels) {
  {
    // Back to the first unit with the first section's gradation.
    const auto m = body.motion("===\nL2*st001*1\n===\nL0*st002*1\n===\nlabel:@root");
    const auto& all = m->allSnaps();
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[1]->nextUnit, all[2]);
    EXPECT_EQ(all[3]->nextUnit, all[0]);
    EXPECT_EQ(all[0]->label, "@root");
  }
  {
    // A jump to a label not yet in the chain is an ordinary unit named "@idle".
    const auto m = body.motion("===\nL0*st001*1\n===\nlabel:@idle\n===\nL0*st002*1\nlabel:idle");
    const MotionSnap* idle = m->get("@idle");
    EXPECT_EQ(idle->poseName, "st000");
    EXPECT_EQ(idle->nextUnit, m->get("idle"));
    EXPECT_EQ(m->get("idle")->nextUnit, nullptr);
  }
  {
    // A section written after a jump links after the jump's target.
    const auto m = body.motion("===\nL0*st001*1\nlabel:a\n===\nL0*st002*1\n===\nlabel:@a\n===\nL0*st003*1");
    EXPECT_EQ(m->get("a")->nextUnit, m->get("")) << "st003 replaces st002 after a";
    EXPECT_EQ(m->get("")->poseName, "st003");
  }
}

TEST_F(MotionAssembly, HitLabelsAndSounds) {
  LogLines log;
  const auto m = body.motion(
      "===\nL0*st001*1*hit2@NOPE\nse:SE_B\n===\nL0*st001*1*hit3\nse:NOPE\n===\nL0*st001*1*@SE_B\n===\nL0*"
      "st001*1*");
  const auto& all = m->allSnaps();
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[0]->hitLabel, "hit2");
  EXPECT_EQ(all[0]->hitSe, nullptr);
  EXPECT_EQ(all[0]->kelvaneSoundFp, &body.sounds.b);
  EXPECT_EQ(all[1]->hitLabel, "hit3");
  EXPECT_EQ(all[1]->kelvaneSoundFp, nullptr);
  EXPECT_EQ(all[2]->hitLabel, "");
  EXPECT_EQ(all[2]->hitSe, &body.sounds.b);
  EXPECT_FALSE(all[3]->hitLabel.has_value());
  EXPECT_TRUE(log.contains("no hit sound effect \"NOPE\""));
  EXPECT_TRUE(log.contains("no sound effect \"NOPE\""));
}

TEST_F(MotionAssembly, ZoomDefaultsLastUntilReplaced) {
  const auto m = body.motion(
      "===\nL0*st001*1;zoom:1.5 > p\n===\nL0*st002*1\n===\nL0*st001*1;zoom:2\n===\nL0*st002*1\n"
      "===\nL0*st001*1;zoom:0.5 > p\n===\nL0*st002*1\n===\nL0*st001*1;zoom:9 > n");
  std::vector<double> zooms;
  for (const MotionSnap* s : m->allSnaps()) zooms.push_back(s->zoom.zoomX());
  EXPECT_EQ(zooms, (std::vector<double>{1.5, 1.5, 2, 1.5, 0.5, 0.5, 0.5}));
  // No default outlives the load: every kind is there, none holds a value.
  EXPECT_EQ(m->defaults.Count(), motion::MotionChainArg::Kind::memberCount());
  for (const auto& [kind, arg] : m->defaults) EXPECT_EQ(arg, nullptr) << kind->name();
}

TEST_F(MotionAssembly, VisualValuesOfAUnit) {
  const auto m = body.motion("===\nL0*st001*1;alpha:0.25;flashp:0.5;flashr:255;flashb:9");
  const MotionSnap* s = m->get("root");
  EXPECT_EQ(s->alpha.value(), 0.25);
  EXPECT_EQ(s->flash.power(), 0.5);
  EXPECT_EQ(s->flash.color(), render::Color(255, 0, 9));
}

TEST_F(MotionAssembly, RotationTakesWholeDegreesOfTheRadianValue) {
  struct Case {
    int written;
    int turned;
  };
  const Case cases[] = {{30, 29}, {11, 10}, {15, 14}, {22, 21},  {60, 59},
                        {45, 45}, {90, 90}, {0, 0},   {-30, -29}};
  for (const Case& c : cases) {
    EXPECT_EQ(body::AngleExt::deg(body::Angle::getInstance(c.written)), c.turned) << c.written;
    const auto m = body.motion("===\nL0*st002*1;rot:" + std::to_string(c.written));
    PmexProperty expected = body.poseTemplate("st002").clone();
    expected.rot(-c.turned, &JK::LUMBAR);
    expectSamePose(poseOf(m->get("root")), expected, "rot:" + std::to_string(c.written));
  }
}

TEST_F(MotionAssembly, ShiftsMoveEveryJoint) {
  const auto m = body.motion("===\nL0*st002*1;adjx:10;adjy:10");
  const PmexProperty& base = body.poseTemplate("st002");
  const body::SolvedPose& moved = poseOf(m->get("root"));
  for (const JK* j : JK::values()) {
    EXPECT_NEAR(moved.coord(j).x(), base.coord(j).x() + 10, 1e-6) << j->name();
    EXPECT_NEAR(moved.coord(j).z(), base.coord(j).z() - 10, 1e-6) << j->name();
  }
}

TEST_F(MotionAssembly, DefaultKindsApplyFirstInTheOrderTheyBecameDefaults) {
  // A turn and a mirror do not commute, nor do a centring and a turn.
  struct Case {
    std::string text;
    // What the second unit's pose should be, from st002 and the first unit's pose.
    std::function<void(PmexProperty&, const PmexProperty&)> expect;
    std::function<void(PmexProperty&, const PmexProperty&)> otherOrder;
  };
  const Case cases[] = {
      {"===\nL0*st001*1;rot:30 > p\n===\nL0*st002*1;xrev:true",
       [](PmexProperty& p, const PmexProperty&) {
         p.rot(-29, &JK::LUMBAR);
         p.xrev();
       },
       [](PmexProperty& p, const PmexProperty&) {
         p.xrev();
         p.rot(-29, &JK::LUMBAR);
       }},
      // The section's own mirror keeps the mirror default's place, ahead of the
      // turn that a section applies before its mirror otherwise.
      {"===\nL0*st001*1;xrev:false > p\n===\nL0*st002*1;rot:30;xrev:true",
       [](PmexProperty& p, const PmexProperty&) {
         p.xrev();
         p.rot(-29, &JK::LUMBAR);
       },
       [](PmexProperty& p, const PmexProperty&) {
         p.rot(-29, &JK::LUMBAR);
         p.xrev();
       }},
      {"===\nL0*st001*1;adjx:300;joint:ankle_l > p\n===\nL0*st002*1;rot:30",
       [](PmexProperty& p, const PmexProperty& before) {
         p.fixCenter(&JK::ANKLE_L, before);
         p.rot(-29, &JK::LUMBAR);
       },
       [](PmexProperty& p, const PmexProperty& before) {
         p.rot(-29, &JK::LUMBAR);
         p.fixCenter(&JK::ANKLE_L, before);
       }},
  };
  for (const Case& c : cases) {
    const auto m = body.motion(c.text);
    const auto& all = m->allSnaps();
    ASSERT_EQ(all.size(), 2u) << c.text;
    PmexProperty expected = body.poseTemplate("st002").clone();
    c.expect(expected, fullPoseOf(all[0]));
    PmexProperty other = body.poseTemplate("st002").clone();
    c.otherOrder(other, fullPoseOf(all[0]));
    ASSERT_FALSE(samePose(expected, other)) << "the case cannot tell the orders apart: " << c.text;
    expectSamePose(poseOf(all[1]), expected, c.text);
  }
}

TEST_F(MotionAssembly, PartsAreTakenOverFromThePreviousUnit) {
  LogLines log;
  const auto m = body.motion("===\nL0*st001*1\n===\nL0*st002*1;parts:arm1_l, arm2_l, tail");
  const auto& all = m->allSnaps();
  PmexProperty expected = body.poseTemplate("st002").clone();
  const PmexProperty& before = fullPoseOf(all[0]);
  for (const PK* key : {&PK::ARM1_L, &PK::ARM2_L}) {
    const body::Parts* part = motiontest::tables().get(key);
    expected.cloneBy(key, before);
    expected.prop(part->param.from->key).xyz = before.prop(part->param.from->key).xyz;
    expected.prop(part->param.to->key).xyz = before.prop(part->param.to->key).xyz;
  }
  expected.partsJointFix();
  ASSERT_FALSE(samePose(expected, body.poseTemplate("st002")));
  expectSamePose(poseOf(all[1]), expected, "arms of st001 on st002");
  EXPECT_TRUE(log.contains("TAIL は PartsLibrary.Key に含まれません"));
  // The first unit has nothing to take over from.
  const auto first = body.motion("===\nL0*st002*1;parts:arm1_l");
  expectSamePose(poseOf(first->get("root")), body.poseTemplate("st002"), "first unit");
}

TEST_F(MotionAssembly, JointNamesThatAreNoKeysAreLoggedAndDropped) {
  LogLines log;
  const auto m = body.motion("===\nL0*st001*1;adjx:50\n===\nL0*st002*1;joint:hip");
  expectSamePose(poseOf(m->allSnaps()[1]), body.poseTemplate("st002"), "no centring");
  EXPECT_TRUE(log.contains("HIP は JointLibrary.Key に含まれません"));
}

// Places each joint at x = 1000 x its ordinal; without a joint, at (-1, -1, -1).
struct JointProbe : Aura::EPCDprovider {
  arithmetic::Dim3 ggetLandFixedCoord() const override { return {-1, -1, -1}; }
  bool isLeft() const override { return false; }
  arithmetic::Dim3 jointLandFixedCoord(const body::JointLibraryKey* joint) const override {
    return joint ? arithmetic::Dim3(1000.0 * joint->ordinal(), 0, 0) : ggetLandFixedCoord();
  }
};

TEST_F(MotionAssembly, EffectSpawns) {
  const auto m = body.motion(
      "===\nL0*st001*1;aura:fire_ball, h, ne, wrist_r, 10*0*20, 2;aura:ice, -, ho, x\n"
      "===\nL0*st001*1;aura:wind, -, whole, neck > p\n===\nL0*st001*1\n===\nL0*st001*1;aura:rock, -, ho, x > "
      "n");
  const auto& all = m->allSnaps();
  ASSERT_EQ(all.size(), 4u);
  const auto& spawns = all[0]->effectCreatorPack.effectCreators;
  ASSERT_EQ(spawns.size(), 2u);
  EXPECT_EQ(spawns[0].effectKey, "FIRE_BALL");
  EXPECT_TRUE(spawns[0].homing);
  EXPECT_EQ(spawns[0].targetType, &Aura::EffectTargetType::NEAREST_ENEMY);
  // From the wrist, at the offset (the probe places each joint by its ordinal).
  const JointProbe probe;
  EXPECT_EQ(spawns[0].coordDecision(probe), arithmetic::Dim3(1000.0 * JK::WRIST_R.ordinal() + 10, 0, 20));
  EXPECT_EQ(spawns[0].applyNum, 2);
  EXPECT_EQ(spawns[1].effectKey, "ICE");
  EXPECT_FALSE(spawns[1].homing);
  EXPECT_EQ(spawns[1].targetType, &Aura::EffectTargetType::HOST_OWNER);
  // No joint: the spawner's own point, no offset.
  EXPECT_EQ(spawns[1].coordDecision(probe), arithmetic::Dim3(-1, -1, -1));
  EXPECT_EQ(spawns[1].applyNum, 1);
  // A default spawn goes with every later unit; a level-0 one with none.
  for (std::size_t i = 1; i < 4; ++i) {
    ASSERT_EQ(all[i]->effectCreatorPack.effectCreators.size(), 1u) << i;
    EXPECT_EQ(all[i]->effectCreatorPack.effectCreators[0].effectKey, "WIND") << i;
  }
}

TEST_F(MotionAssembly, AnUnknownTargetStopsTheLoad) {
  LogLines log;
  try {
    body.motion("===\nL0*st001*1\n===\nL0*st002*1;aura:fx, -, everyone, x\n===\nL0*st003*1");
    ADD_FAILURE() << "the load went on";
  } catch (const core::IllegalStateException& e) {
    EXPECT_STREQ(e.what(), "存在しない target = $target");
  }
  EXPECT_TRUE(log.contains("action/common/motion/t.txt: an effect spawn names a target that does not exist"));
}

TEST_F(MotionAssembly, AMissingPoseStandsInAsTheDefaultPose) {
  LogLines log;
  const auto m = body.motion("===\nL0*nosuch#x*2");
  const MotionSnap* s = m->get("root");
  EXPECT_EQ(s->poseName, "nosuch#x");
  EXPECT_EQ(s->pose->name()->value(), "nosuch");
  expectSamePose(poseOf(s), PmexProperty(body::Name("nosuch"), Body::SIZE, motiontest::tables()).clone(),
                 "default");
  EXPECT_TRUE(log.contains("no pose \"nosuch\" for ARIA_SIZE"));
}

TEST_F(MotionAssembly, AnAbsurdGradationIsCutInsteadOfBuilt) {
  LogLines log;
  const auto m = body.motion("===\nL0*st001*1\n===\nQ2000000000*st002*1\n===\nL-5*st003*1");
  // The unit count is what gives it away: two billion would never finish.
  EXPECT_EQ(m->allSnaps().size(), 3u + Motion::MAX_GRAD_FRAMES);
  EXPECT_TRUE(log.contains("a gradation of 2000000000 frames is cut to 1000"));
  EXPECT_EQ(m->get("")->poseName, "st003");
  EXPECT_EQ(m->allSnaps()[Motion::MAX_GRAD_FRAMES + 1]->nextUnit, m->get(""));  // negative: linked directly
}

TEST_F(MotionAssembly, AFileThatWouldBuildTooManyUnitsIsRefusedWhole) {
  struct Case {
    std::string text;
    bool refused;
  };
  const auto repeat = [](const std::string& section, int n) {
    std::string t;
    for (int i = 0; i < n; ++i) t += section;
    return t;
  };
  // 1001 units a section: 19 fit, 20 sections of "Q1000" are 20,020 units.
  const Case cases[] = {
      {repeat("===\nQ1000*st001*1\n", 19), false},
      {repeat("===\nQ1000*st001*1\n", 20), true},
      // A gradation beyond the cut counts as cut.
      {repeat("===\nQ2000000000*st001*1\n", 20), true},
      // Jumps back build the gradation of the section they go back to.
      {"===\nQ1000*st001*1\nlabel:a\n" + repeat("===\nlabel:@a\n", 19), true},
      {"===\nQ1000*st001*1\nlabel:a\n" + repeat("===\nlabel:@a\n", 18), false},
  };
  for (const Case& c : cases) {
    LogLines log;
    const auto m = body.motion(c.text);
    EXPECT_EQ(log.contains("action/common/motion/t.txt: up to "), c.refused) << c.text.substr(0, 40);
    if (c.refused) {
      EXPECT_TRUE(log.contains("a motion may build: the file is refused"));
      EXPECT_TRUE(log.contains("no unit: the default pose stands in for the motion"));
      ASSERT_EQ(m->allSnaps().size(), 1u);
      EXPECT_EQ(m->allSnaps()[0]->poseName, Motion::DEFAULT_POSE_NAME);
    } else {
      EXPECT_LE(static_cast<std::int64_t>(m->allSnaps().size()), Motion::MAX_UNITS);
      // However many units, the poses they show are few: the eighths of
      // one blend are shared.
      EXPECT_LE(m->solvedPoseCount(), 20u);
    }
  }
}

TEST_F(MotionAssembly, UnitsThatShowTheSamePoseShareIt) {
  const auto m = body.motion("===\nL0*st001*1\n===\nQ7*st002*1\n===\nL0*st001*2\n===\nL0*st002*1;adjx:5");
  const auto& all = m->allSnaps();
  ASSERT_EQ(all.size(), 11u);
  EXPECT_EQ(all[9]->pose, all[0]->pose) << "st001 again";
  EXPECT_NE(all[10]->pose, all[8]->pose) << "moved: another pose";
  // Seven quadric gradation units fall on the eighths 0, 0, 1, 2, 3, 4 and 6
  // of the way; each eighth is one pose.
  std::vector<const body::SolvedPose*> grads;
  for (std::size_t i = 1; i <= 7; ++i) {
    if (std::find(grads.begin(), grads.end(), all[i]->pose) == grads.end()) grads.push_back(all[i]->pose);
    expectSamePose(
        poseOf(all[i]),
        body.poseTemplate("st001")
            .midOf(body.poseTemplate("st002"),
                   body::PmexProperty::cutToEighths(Chainable::GradFrame::quadric(7).type->n(8, i)), 0)
            .clone(),
        "gradation " + std::to_string(i));
  }
  EXPECT_EQ(grads.size(), 6u);
  EXPECT_EQ(all[1]->pose, all[2]->pose);
  EXPECT_LE(m->solvedPoseCount(), 3u + grads.size());
}

TEST_F(MotionAssembly, UsedPosesAreNotedAndAnEmptyFileStandsInTheDefaultPose) {
  core::ConcurrentHashSet<std::string> used;
  auto m = std::make_unique<Motion>(&body.bodyType, Body::SIZE, "m.txt", body.context());
  m->ctx.usedPoses = &used;
  m->build(motion::MotionFile::sections({"===", "L0*st001*1", "===", "zoom:2"}, "m.txt"));
  EXPECT_TRUE(used.Contains("st001"));
  EXPECT_TRUE(used.Contains("st000"));

  LogLines log;
  const auto empty = body.motion("no sections here");
  ASSERT_EQ(empty->allSnaps().size(), 1u);
  EXPECT_EQ(empty->get("root")->poseName, Motion::DEFAULT_POSE_NAME);
  EXPECT_TRUE(log.contains("no unit: the default pose stands in for the motion"));
  // Without a part table there is no default pose to stand in: the motion stays without a unit.
  motion::MotionLoadContext bare = body.context();
  bare.partsLibrary = nullptr;
  Motion unbuilt(&body.bodyType, Body::SIZE, "bare.txt", bare);
  unbuilt.build({});
  EXPECT_TRUE(unbuilt.allSnaps().empty());
  EXPECT_TRUE(log.contains("bare.txt: no unit: the motion cannot be played"));
}

}  // namespace
