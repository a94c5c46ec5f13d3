// The pose solve: derived joints, bone lengths, the three angle operations and
// the stability of a solved pose.
#include <gtest/gtest.h>

#include <string>

#include "pose_fixture.h"

namespace {

using namespace pose_test;

// The default pose with the trunk turned by nothing: the neck straight above
// LUMBAR, the crotch straight below.
PmexProperty straightPose(double lowerRelaziDeg = 0, double upperRelaziDeg = 0) {
  PmexProperty p = defaultPose();
  p.set(&PK::LOWER, Angle(rad(lowerRelaziDeg)));
  p.set(&PK::UPPER, Angle(rad(upperRelaziDeg)));
  p.set(&JK::NECK, 0, 0, 100).set(&JK::CROTCH, 0, 0, -100);
  p.partsJointFix();
  return p;
}

TEST(PartsJointFix, CollarsShoulderPointsAndGroinsFollowTheTrunksAzimuth) {
  struct Case {
    double lowerDeg, upperDeg;
    Dim3 collarL, collarR, shoulderL, shoulderR, groinL, groinR;
  } cases[] = {
      {0, 0, {96, 0, 196}, {-96, 0, 196}, {120, 0, 196}, {-120, 0, 196}, {60, 0, -170}, {-60, 0, -170}},
      {0, 90, {0, 96, 196}, {0, -96, 196}, {0, 120, 196}, {0, -120, 196}, {60, 0, -170}, {-60, 0, -170}},
      // The upper body's azimuth is its own plus the lower trunk's.
      {90, 0, {0, 96, 196}, {0, -96, 196}, {0, 120, 196}, {0, -120, 196}, {0, 60, -170}, {0, -60, -170}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("lower " + std::to_string(c.lowerDeg) + " upper " + std::to_string(c.upperDeg));
    const PmexProperty p = straightPose(c.lowerDeg, c.upperDeg);
    expectNear(p.coord(JK::NECK), Dim3(0, 0, 252));
    expectNear(p.coord(JK::CROTCH), Dim3(0, 0, -170));
    expectNear(p.coord(JK::COLLAR_L), c.collarL);
    expectNear(p.coord(JK::COLLAR_R), c.collarR);
    expectNear(p.coord(JK::SHOULDER_POINT_L), c.shoulderL);
    expectNear(p.coord(JK::SHOULDER_POINT_R), c.shoulderR);
    expectNear(p.coord(JK::GROIN_L), c.groinL);
    expectNear(p.coord(JK::GROIN_R), c.groinR);
    // Scapulae: 20 either side of the point four fifths down from the neck.
    expectNear(Dim3Ext::midOf(p.coord(JK::SCAPULA_L), p.coord(JK::SCAPULA_R), 1, 1), Dim3(0, 0, 50.4));
    EXPECT_NEAR(dist(p, JK::SCAPULA_L, JK::SCAPULA_R), 40, 1e-9);
  }
}

TEST(PartsJointFix, BonesTakeTheBodySizesLengths) {
  struct Bone {
    const JK& moved;
    const JK& from;
    const PK& part;
  } bones[] = {
      {JK::NECK, JK::LUMBAR, PK::UPPER},
      {JK::CROTCH, JK::LUMBAR, PK::LOWER},
      {JK::PARIETAL, JK::NECK, PK::HEAD},
      {JK::WINGTIP_L, JK::SCAPULA_L, PK::WING_L},
      {JK::WINGTIP_R, JK::SCAPULA_R, PK::WING_R},
      {JK::ELBOW_L, JK::SHOULDER_POINT_L, PK::ARM1_L},
      {JK::ELBOW_R, JK::SHOULDER_POINT_R, PK::ARM1_R},
      {JK::WRIST_L, JK::ELBOW_L, PK::ARM2_L},
      {JK::WRIST_R, JK::ELBOW_R, PK::ARM2_R},
      {JK::FINGERTIP_L, JK::WRIST_L, PK::HAND_L},
      {JK::FINGERTIP_R, JK::WRIST_R, PK::HAND_R},
      {JK::WEAPONTIP_L, JK::FINGERTIP_L, PK::WEAPON_L},
      {JK::WEAPONTIP_R, JK::FINGERTIP_R, PK::WEAPON_R},
      {JK::KNEE_L, JK::GROIN_L, PK::LEG1_L},
      {JK::KNEE_R, JK::GROIN_R, PK::LEG1_R},
      {JK::ANKLE_L, JK::KNEE_L, PK::LEG2_L},
      {JK::ANKLE_R, JK::KNEE_R, PK::LEG2_R},
      {JK::TOE_L, JK::ANKLE_L, PK::FOOT_L},
      {JK::TOE_R, JK::ANKLE_R, PK::FOOT_R},
  };
  for (const BodySize* size : BodySize::values()) {
    // The default pose, and one whose limbs point anywhere.
    PmexProperty messy = defaultPose("messy", size);
    int i = 0;
    for (const JK* k : JK::values()) {
      ++i;
      messy.set(k, 37.0 * i - 400, (i * 53) % 170 - 80, 900 - 61.0 * i);
    }
    messy.partsJointFix();
    const PmexProperty poses[] = {defaultPose("default", size), messy};
    for (const PmexProperty& p : poses) {
      for (const Bone& b : bones) {
        EXPECT_NEAR(dist(p, b.moved, b.from), size->len(b.part), 1e-9)
            << size->name() << " " << p.name().value() << " " << b.moved.name();
      }
    }
  }
  const PmexProperty p = defaultPose();
  EXPECT_EQ(p.length(&PK::UPPER), 252);
  EXPECT_EQ(p.length(&PK::SKIRT), 0);
  EXPECT_EQ(p.length(&PK::NAN_), 0);
}

TEST(PartsJointFix, HandsAndFeetContinueTheirBones) {
  PmexProperty p = defaultPose();
  // The first solve places a fingertip along the forearm as authored, before
  // the arm lengths move the elbow: the default forearm runs (-300, 0, -150).
  const Dim3 handL = Dim3Ext::sub(p.coord(JK::FINGERTIP_L), p.coord(JK::WRIST_L));
  expectNear(Dim3Ext::setLength(handL, 1), Dim3Ext::setLength(Dim3(-300, 0, -150), 1));

  // Solved again, every fingertip and toe lies on its bone's ray beyond the end.
  p.partsJointFix();
  struct Ray {
    const JK& root;
    const JK& end;
    const JK& tip;
    const PK& part;
  } rays[] = {
      {JK::ELBOW_L, JK::WRIST_L, JK::FINGERTIP_L, PK::HAND_L},
      {JK::ELBOW_R, JK::WRIST_R, JK::FINGERTIP_R, PK::HAND_R},
      {JK::KNEE_L, JK::ANKLE_L, JK::TOE_L, PK::FOOT_L},
      {JK::KNEE_R, JK::ANKLE_R, JK::TOE_R, PK::FOOT_R},
  };
  for (const Ray& r : rays) {
    const Dim3 bone = Dim3Ext::setLength(Dim3Ext::sub(p.coord(r.end), p.coord(r.root)), 1);
    const Dim3 tip = Dim3Ext::sub(p.coord(r.tip), p.coord(r.end));
    expectNear(Dim3Ext::setLength(tip, 1), bone);
    EXPECT_NEAR(Dim3Ext::ggetLength(tip), p.length(&r.part), 1e-9) << r.tip.name();
  }
}

TEST(PartsJointFix, ASolvedPoseSolvesToItself) {
  PmexProperty once = defaultPose();
  once.set(&JK::ELBOW_L, 250, -90, 40).set(&JK::KNEE_R, -60, 120, -380);
  once.partsJointFix();
  once.partsJointFix();  // hands and feet now follow their bones
  PmexProperty again = once;
  again.partsJointFix();
  for (auto [key, jp] : once.jMap) {
    SCOPED_TRACE(std::string(key->name()));
    expectNear(again.coord(key), jp.xyz, 1e-9);
  }
  for (auto [key, pp] : once.pMap) {
    SCOPED_TRACE(std::string(key->name()));
    const PartsProperty& q = again.prop(key);
    EXPECT_NEAR(q.calcedAzi.radian(), pp.calcedAzi.radian(), 1e-12);
    EXPECT_NEAR(q.calcedEle.radian(), pp.calcedEle.radian(), 1e-12);
    EXPECT_NEAR(q.calcedRot.radian(), pp.calcedRot.radian(), 1e-12);
    EXPECT_EQ(q.drawPos, pp.drawPos);
  }
  EXPECT_EQ(again.drawPartsOrder, once.drawPartsOrder);
  expectNear(again.existsArea.LT, once.existsArea.LT);
  expectNear(again.existsArea.RB, once.existsArea.RB);
}

TEST(PartsJointFix, ThighsSitAt21DegreesAndWingsFollowTheUpperBody) {
  PmexProperty p = defaultPose();
  p.set(&PK::LEG1_L, Angle(80)).set(&PK::LEG1_R, Angle(-3)).set(&PK::UPPER, Angle(35));
  p.set(&PK::WING_L, Angle(70));
  p.set(&JK::WINGTIP_L, 300, 50, 0);
  p.partsJointFix();
  EXPECT_DOUBLE_EQ(p.relazi(&PK::LEG1_L).radian(), rad(21));
  EXPECT_DOUBLE_EQ(p.relazi(&PK::LEG1_R).radian(), rad(21));
  EXPECT_DOUBLE_EQ(p.LEG1_L().calcedAzi.radian(), rad(21) + rad(22));
  for (const PK* wing : {&PK::WING_L, &PK::WING_R}) {
    EXPECT_EQ(p.prop(wing).calcedAzi.radian(), p.UPPER().calcedAzi.radian()) << wing->name();
    EXPECT_EQ(p.prop(wing).calcedRot.radian(), p.UPPER().calcedRot.radian()) << wing->name();
  }
  EXPECT_NEAR(p.UPPER().calcedAzi.radian(), rad(22) + rad(35), 1e-12);
}

TEST(PartsJointFix, AzimuthsAddUpWithoutFolding) {
  PmexProperty p = defaultPose();
  p.set(&PK::UPPER, Angle(170)).set(&PK::HEAD, Angle(170));
  p.partsJointFix();
  EXPECT_NEAR(deg(p.HEAD().calcedAzi.radian()), 362, 1e-9);
  EXPECT_NEAR(deg(p.HEAD().finAzi.radian()), 362, 1e-9);
}

TEST(PartsJointFix, ElevationAndRotationOfAnAxis) {
  struct Case {
    Dim3 axis;
    double eleDeg, rotDeg;
  } cases[] = {
      {{100, 0, 0}, 0, -90},
      {{1, -1, 0}, 45, -90},
      {{1, 1, 0}, -45, -90},
      {{0, 0, 5}, 0, 0},
      {{0, 0, -5}, 0, 180},
      {{-1, 0, 1}, 0, 45},
      {{1, 0, 1}, 0, -45},
      {{1, 7, 0}, -deg(std::acos(1 / std::sqrt(50.0))), -90},
      // No extent in the picture plane: a quarter turn into or out of the depth, upright.
      {{0, 3, 0}, -90, 0},
      {{0, -3, 0}, 90, 0},
      // Two joints on one spot: nothing to measure.
      {{0, 0, 0}, 0, 0},
  };
  PmexProperty p = defaultPose();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.axis.x()) + "," + std::to_string(c.axis.y()) + "," +
                 std::to_string(c.axis.z()));
    p.set(&JK::LUMBAR, 0, 0, 0).set(&JK::CROTCH, c.axis);  // the axis of LOWER
    // Near a cosine of 1 the arc cosine keeps only about eight digits.
    EXPECT_NEAR(deg(p.calcElevationByCore(p.LOWER()).radian()), c.eleDeg, 1e-5);
    EXPECT_NEAR(deg(p.calcRotationByCore(p.LOWER()).radian()), c.rotDeg, 1e-9);
    EXPECT_EQ(p.LOWER().core, c.axis);
  }
}

TEST(PartsJointFix, UpperArmAzimuthIsTheElbowsBend) {
  struct Case {
    Dim3 wrist;
    Dim3 dir;
    double aziDeg;
  } cases[] = {
      {{120, -122, -4}, {0, -1, 0}, 0},  // bent forward
      {{242, 0, -4}, {1, 0, 0}, -90},    // bent outward
      {{120, 0, -126}, {0, -1, 0}, 0},   // straight
  };
  for (const Case& c : cases) {
    PmexProperty p = straightPose();
    // The shoulder point is at (120, 0, 196); the elbow hangs an upper arm below it.
    p.set(&JK::ELBOW_L, 120, 0, -4).set(&JK::WRIST_L, c.wrist);
    p.partsJointFix();
    expectNear(p.coord(JK::WRIST_L), c.wrist);
    expectNear(p.ARM1_L().dir, c.dir);
    EXPECT_NEAR(deg(p.ARM1_L().calcedAzi.radian()), c.aziDeg, 1e-9);
    // The forearm's azimuth builds on it.
    EXPECT_NEAR(p.ARM2_L().calcedAzi.radian(), p.ARM1_L().calcedAzi.radian(), 1e-12);
    EXPECT_EQ(p.ARM2_R().dir, Dim3::DUMMY);  // only the upper arms have a bend
  }
  // No bend direction at all: no azimuth.
  PmexProperty p = straightPose();
  p.ARM1_L().dir = Dim3::ZERO;
  EXPECT_EQ(p.calcAzimuthByDir(p.ARM1_L()).radian(), 0.0);
}

TEST(PartsJointFix, AnUpperBodyAlongTheDepthPutsDerivedPairsOnTheirMiddle) {
  PmexProperty p = defaultPose();
  p.set(&PK::LOWER, Angle(0)).set(&JK::NECK, 0, 100, 0);
  p.partsJointFix();
  expectNear(p.coord(JK::NECK), Dim3(0, 252, 0));
  const Dim3 m1(0, 196, 0);
  expectNear(p.coord(JK::COLLAR_L), m1);
  expectNear(p.coord(JK::COLLAR_R), m1);
  expectNear(p.coord(JK::SHOULDER_POINT_L), m1);
  expectNear(p.coord(JK::SCAPULA_L), Dim3(0, 50.4, 0));
  EXPECT_NEAR(deg(p.UPPER().calcedEle.radian()), -90, 1e-9);
  EXPECT_EQ(p.UPPER().calcedRot.radian(), 0.0);
}

}  // namespace
