// Editing a pose in place: turns, mirror images and moves.
#include <gtest/gtest.h>
#include <memory>

#include <array>
#include <string>
#include <vector>

#include "body/pmex_property.h"
#include "core/diag_log.h"
#include "platform/headless/log_capture.h"
#include "pose_fixture.h"

namespace {

using namespace pose_test;

// The solve places fingertips, toes and weapon tips on the line of the forearm
// or shin only from its second pass over a changed pose; after that the pose
// stays as it is. Poses compared before and after a change are settled first,
// so that what moves is the change alone.
void settle(PmexProperty& p) {
  p.partsJointFix();
  p.partsJointFix();
}

void expectSameJoints(const PmexProperty& a, const PmexProperty& b, double tol = 1e-9) {
  for (const JK* key : JK::values()) {
    SCOPED_TRACE(key->name());
    expectNear(a.coord(key), b.coord(key), tol);
  }
}

TEST(PoseEdit, RotTurnsInTheXZPlaneAndDropsTheDepth) {
  PmexProperty p = defaultPose();
  p.set(&JK::NECK, 0, 50, 100);
  p.set(&JK::PARIETAL, 40, 30, 400);
  p.partsJointFix();
  ASSERT_GT(p.coord(JK::NECK).y(), 100);

  // A quarter turn about LUMBAR lays the neck along +x, at depth 0: the turn
  // dropped its depth, and the solve put it back at the upper body's length.
  p.rot(90, &JK::LUMBAR);
  expectNear(p.coord(JK::NECK), Dim3(252, 0, 0), 1e-9);
  EXPECT_EQ(p.coord(JK::LUMBAR), Dim3::ZERO);

  PmexProperty q = defaultPose();
  q.set(&JK::PARIETAL, 40, 30, 400);
  q.partsJointFix();
  ASSERT_NE(q.coord(JK::PARIETAL).y(), 0.0);
  const Dim3 parietal = q.coord(JK::PARIETAL);
  q.rot(0, &JK::LUMBAR);
  EXPECT_EQ(q.coord(JK::PARIETAL).y(), 0.0);
  EXPECT_NEAR(q.coord(JK::PARIETAL).z(), parietal.z(), 30);
  EXPECT_NEAR(dist(q, JK::PARIETAL, JK::NECK), 180, 1e-9);
}

TEST(PoseEdit, RotAboutAnotherJointKeepsThatJoint) {
  PmexProperty p = defaultPose();
  const Dim3 neck = p.coord(JK::NECK);
  p.rot(-15, &JK::NECK);
  EXPECT_NEAR(p.coord(JK::NECK).x(), neck.x(), 1e-9);
  EXPECT_NEAR(p.coord(JK::NECK).z(), neck.z(), 1e-9);
  // LUMBAR swung round the neck by 15 degrees.
  const Dim3 lumbar = p.coord(JK::LUMBAR);
  EXPECT_NEAR(deg(std::atan2(lumbar.x() - neck.x(), neck.z() - lumbar.z())), 15, 1e-9);
}

TEST(PoseEdit, AddAziTurnsAPartOrTheWholePose) {
  PmexProperty p = defaultPose();
  p.addAzi(&PK::HEAD, 15);
  EXPECT_NEAR(deg(p.relazi(&PK::HEAD).radian()), 15, 1e-9);
  p.addAzi(&PK::NAN_, 15);  // no entry: nothing changes
  EXPECT_FALSE(p.pMap.ContainsKey(&PK::NAN_));

  PmexProperty half = defaultPose();
  const Dim3 parietal = half.coord(JK::PARIETAL);
  const Dim3 elbow = half.coord(JK::ELBOW_L);
  half.addAzi(180, 1);
  EXPECT_NEAR(deg(half.relazi(&PK::LOWER).radian()), 22 + 180, 1e-9);
  expectNear(half.coord(JK::PARIETAL), Dim3(-parietal.x(), -parietal.y(), parietal.z()), 1e-9);
  expectNear(half.coord(JK::ELBOW_L), Dim3(-elbow.x(), -elbow.y(), elbow.z()), 1e-9);

  // 23 steps of 15 degrees turn the joints as one step back does; the lower
  // trunk's relative azimuth keeps the whole turns.
  PmexProperty many = defaultPose();
  PmexProperty back = defaultPose();
  many.addAzi(15, 23);
  back.addAzi(-15, 1);
  EXPECT_NEAR(deg(many.relazi(&PK::LOWER).radian()), 22 + 345, 1e-9);
  expectSameJoints(many, back, 1e-6);
}

TEST(PoseEdit, MirrorStepsMirrorAboutLumbarAndSwapSides) {
  PmexProperty p = defaultPose();
  p.set(&JK::LUMBAR, 20, 0, 0);
  p.set(&JK::KNEE_L, 50, 3, -700);
  p.xfj_mirror();
  EXPECT_EQ(p.coord(JK::KNEE_L), Dim3(-10, 3, -700));
  EXPECT_EQ(p.coord(JK::LUMBAR), Dim3(20, 0, 0));

  PmexProperty q = defaultPose();
  const Dim3 kneeL = q.coord(JK::KNEE_L);
  const Dim3 kneeR = q.coord(JK::KNEE_R);
  const Dim3 neck = q.coord(JK::NECK);
  q.xrev_fixJoint();
  EXPECT_EQ(q.coord(JK::KNEE_L), Dim3(-kneeR.x(), kneeR.y(), kneeR.z()));
  EXPECT_EQ(q.coord(JK::KNEE_R), Dim3(-kneeL.x(), kneeL.y(), kneeL.z()));
  EXPECT_EQ(q.coord(JK::NECK), Dim3(-neck.x(), neck.y(), neck.z()));
}

TEST(PoseEdit, MirrorOfPartsNegatesAndSwapsAnglesButNotOffsets) {
  PmexProperty p = defaultPose();
  PartsProperty& right = p.prop(PK::ARM1_R);
  right.relazi = Angle(30);
  right.azi = Angle(-10);
  right.ele = Angle(5);
  right.rot = Angle(90);
  right.vec = Dim3(7, 8, 9);
  p.prop(PK::ARM1_L).vec = Dim3(1, 2, 3);
  p.prop(PK::HEAD).relazi = Angle(12);
  p.xrev_fixParts();
  const PartsProperty& left = p.prop(PK::ARM1_L);
  EXPECT_NEAR(deg(left.relazi.radian()), -30, 1e-9);
  EXPECT_NEAR(deg(left.azi.radian()), 10, 1e-9);
  EXPECT_NEAR(deg(left.ele.radian()), 5, 1e-9);
  EXPECT_NEAR(deg(left.rot.radian()), -90, 1e-9);
  EXPECT_EQ(left.vec, Dim3(7, 8, 9));
  EXPECT_EQ(p.prop(PK::ARM1_R).vec, Dim3(1, 2, 3));
  EXPECT_EQ(left.parts, tables().get(PK::ARM1_L));
  EXPECT_NEAR(deg(p.relazi(&PK::HEAD).radian()), -12, 1e-9);
}

TEST(PoseEdit, XrevTwiceGivesThePoseBack) {
  PmexProperty p = defaultPose();
  p.prop(PK::UPPER).relazi = Angle(30);
  p.set(&JK::WRIST_R, -50, -80, -20);
  settle(p);
  PmexProperty q = p;
  q.xrev();
  // The mirror image really is one: the left knee stands where the right one did.
  EXPECT_NEAR(q.coord(JK::KNEE_L).x(), -p.coord(JK::KNEE_R).x(), 1e-6);
  q.xrev();
  expectSameJoints(q, p, 1e-6);
}

TEST(PoseEdit, MovesOfJointsOffsetsAndTheWholePose) {
  PmexProperty p = defaultPose();
  const Dim3 head = p.vec(&PK::HEAD);
  const std::array<std::int32_t, 2> drawPos = *p.prop(PK::HEAD).drawPos;
  p.addPartsZ(&PK::HEAD, 10);
  p.addPartsX(&PK::HEAD, -15);
  EXPECT_EQ(p.vec(&PK::HEAD), Dim3(head.x() - 15, head.y(), head.z() + 10));
  EXPECT_EQ(*p.prop(PK::HEAD).drawPos, (std::array<std::int32_t, 2>{drawPos[0] - 15, drawPos[1] - 10}));

  const double depth = p.coord(JK::ANKLE_L).y();
  p.addY(&JK::ANKLE_L, 10);
  EXPECT_GT(p.coord(JK::ANKLE_L).y(), depth);
  EXPECT_NEAR(dist(p, JK::ANKLE_L, JK::KNEE_L), 300, 1e-9);

  PmexProperty moved = p;
  moved.trans(30, -40);
  for (const JK* key : JK::values()) {
    SCOPED_TRACE(key->name());
    expectNear(moved.coord(key), Dim3Ext::add(p.coord(key), Dim3(30, 0, -40)), 1e-9);
  }
}

TEST(PoseEdit, FixCenterPutsTheChainCentreOnTheBasePose) {
  PmexProperty base = defaultPose("base");
  base.trans(40, 30);
  PmexProperty p = defaultPose();
  p.prop(PK::UPPER).relazi = Angle(45);
  p.set(&JK::NECK, 5, 0, 100);
  settle(p);
  const PmexProperty before = p;
  const Dim3 d = Dim3Ext::sub(p.coord(JK::LUMBAR), p.coord(JK::NECK));
  const Dim3 e = base.coord(JK::NECK);

  std::vector<std::string> log;
  {
    plat::headless::LogCapture capture;
    p.fixCenter(&JK::NECK, base);
    log = capture.lines();
  }
  EXPECT_EQ(p.centerJoint, &JK::NECK);
  EXPECT_EQ(log, (std::vector<std::string>{"baseFixDim3Arithmetic.Dim3", "fixDim3Arithmetic.Dim3"}));
  for (const JK* key : JK::values()) {
    SCOPED_TRACE(key->name());
    expectNear(p.coord(key), Dim3Ext::add(before.coord(key), Dim3(d.x() + e.x(), 0, d.z() + e.z())), 1e-9);
  }
  // With LUMBAR at the origin the neck lands exactly on the base pose's neck, depth aside.
  EXPECT_NEAR(p.coord(JK::NECK).x(), e.x(), 1e-9);
  EXPECT_NEAR(p.coord(JK::NECK).z(), e.z(), 1e-9);
}

}  // namespace
