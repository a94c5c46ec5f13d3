// Blending two poses: weights cut to eighths, the short way round for angles,
// names, and the solve of the result.
#include <gtest/gtest.h>

#include <string>

#include "core/exceptions.h"
#include "core/gradatable.h"
#include "pose_fixture.h"

namespace {

using namespace pose_test;

TEST(PoseMid, TheOtherPosesWeightIsCutDownToEighths) {
  struct Case {
    double n, weight;
  } cases[] = {{0, 0},     {0.1, 0},         {0.124, 0},   {0.125, 0.125}, {0.3, 0.25}, {1.0 / 3, 0.25},
               {0.5, 0.5}, {2.0 / 3, 0.625}, {0.7, 0.625}, {0.999, 0.875}, {1, 1}};
  for (const Case& c : cases) EXPECT_EQ(PmexProperty::cutToEighths(c.n), c.weight) << c.n;
}

// Two solved poses that differ in every joint and in their angles.
struct TwoPoses {
  PmexProperty a = defaultPose("walk");
  PmexProperty b = defaultPose("run");
  TwoPoses() {
    b.set(&JK::KNEE_L, 200, -50, -300).set(&JK::ELBOW_R, -100, 150, 100).set(&JK::NECK, 40, 20, 100);
    b.set(&PK::HEAD, Angle(40));
    b.HAND_L().vec = Dim3(10, 0, -20);
    b.partsJointFix();
  }
};

TEST(PoseMid, NoWeightGivesThisPoseSolvedAgain) {
  const TwoPoses t;
  PmexProperty self = t.a;
  self.partsJointFix();
  for (double n : {0.0, 0.1}) {
    const PmexProperty m = t.a.midOf(t.b, n, 1 - n);
    for (auto [key, jp] : self.jMap) expectNear(m.coord(key), jp.xyz, 1e-9);
    for (auto [key, pp] : self.pMap) {
      EXPECT_NEAR(m.prop(key).relazi.radian(), pp.relazi.radian(), 1e-12) << key->name();
      EXPECT_EQ(m.prop(key).vec, pp.vec) << key->name();
    }
    // The name still records the blend, since the names differ; the greater
    // name comes first with the weight of the other pose.
    EXPECT_EQ(m.name().value(), "walk_0_100_run");
  }
  const PmexProperty same = t.a.midOf(t.a, 0.5, 0.5);
  EXPECT_EQ(same.name().value(), "walk");
}

TEST(PoseMid, TheBlendIsTheSolveOfTheMidpoints) {
  const TwoPoses t;
  for (double n : {0.5, 0.7}) {
    const double w = PmexProperty::cutToEighths(n);
    // The same blend made by hand: every joint and author value at the cut
    // weight, then one solve.
    PmexProperty expected = t.a;
    for (auto [key, jp] : t.a.jMap) expected.set(key, Dim3Ext::midOf(jp.xyz, t.b.coord(key), w, 1 - w));
    for (auto [key, pp] : t.a.pMap) {
      const PartsProperty& q = t.b.prop(key);
      PartsProperty& e = expected.prop(key);
      e = PartsProperty(pp.parts, pp.relazi.midOf(q.relazi, w, 1 - w), pp.azi.midOf(q.azi, w, 1 - w),
                        pp.ele.midOf(q.ele, w, 1 - w), pp.rot.midOf(q.rot, w, 1 - w),
                        Dim3Ext::midOf(pp.vec, q.vec, w, 1 - w));
    }
    expected.partsJointFix();

    // m is ignored: only the cut of n counts.
    const PmexProperty m = t.a.midOf(t.b, n, 0.123);
    for (auto [key, jp] : expected.jMap) {
      SCOPED_TRACE(std::string(key->name()));
      EXPECT_EQ(m.coord(key), jp.xyz);
    }
    for (auto [key, pp] : expected.pMap) {
      EXPECT_EQ(m.prop(key).finAzi.radian(), pp.finAzi.radian()) << key->name();
      EXPECT_EQ(m.prop(key).vec, pp.vec) << key->name();
    }
    EXPECT_EQ(m.drawPartsOrder, expected.drawPartsOrder);
    EXPECT_EQ(m.existsArea, expected.existsArea);
  }
  // Halfway, the author offset is halfway too, and the knee was blended before
  // the solve pulled it back to its length.
  const PmexProperty half = t.a.midOf(t.b, 0.5, 0.5);
  expectNear(half.vec(&PK::HAND_L), Dim3(5, 0, -10));
  EXPECT_NEAR(dist(half, JK::KNEE_L, JK::GROIN_L), BodySize::ARIA_SIZE.len(PK::LEG1_L), 1e-9);
  EXPECT_EQ(half.name().value(), "walk_50_50_run");
  EXPECT_EQ(t.a.midOf(t.b, 0.7, 0.3).name().value(), "walk_62_37_run");
  EXPECT_EQ(t.b.midOf(t.a, 0.7, 0.3).name().value(), "walk_37_62_run");
}

TEST(PoseMid, AnglesTakeTheShortWayRound) {
  PmexProperty a = defaultPose();
  PmexProperty b = defaultPose();
  a.set(&PK::HEAD, Angle(350));
  b.set(&PK::HEAD, Angle(10));
  a.partsJointFix();
  b.partsJointFix();
  const PmexProperty m = a.midOf(b, 0.5, 0.5);
  EXPECT_NEAR(deg(m.relazi(&PK::HEAD).radian()), 0, 1e-9);
}

TEST(PoseMid, ABlendStartsAFreshPose) {
  const TwoPoses t;
  PmexProperty a = t.a;
  a.frame = 12;
  a.centerJoint = &JK::ANKLE_R;
  a.setCategory("x");
  a.HEAD().hidden = true;
  const PmexProperty m = a.midOf(t.b, 0.25, 0.75);
  EXPECT_EQ(m.frame, 0);
  EXPECT_EQ(m.centerJoint, &JK::LUMBAR);
  EXPECT_FALSE(m.category().has_value());
  EXPECT_FALSE(m.HEAD().hidden);
  EXPECT_EQ(m.bodySize(), a.bodySize());
  EXPECT_TRUE(m.isManualDrawOrder);
}

TEST(PoseMid, BlendingIntoAPoseKeptByTheCallerGivesTheSameResult) {
  const TwoPoses t;
  const PmexProperty expected = t.a.midOf(t.b, 0.375, 0.625);
  PmexProperty into = defaultPose("stale");
  into.frame = 5;
  t.a.midOfInto(t.b, 0.375, 0.625, into);
  PmexProperty self = t.a;
  self.midOfInto(t.b, 0.375, 0.625, self);
  PmexProperty other = t.b;
  t.a.midOfInto(other, 0.375, 0.625, other);
  for (const PmexProperty* r : {&into, &self, &other}) {
    EXPECT_EQ(r->name().value(), expected.name().value());
    EXPECT_EQ(r->frame, 0);
    for (auto [key, jp] : expected.jMap) EXPECT_EQ(r->coord(key), jp.xyz) << key->name();
    for (auto [key, pp] : expected.pMap) EXPECT_EQ(r->prop(key).finAzi.radian(), pp.finAzi.radian());
  }
}

TEST(PoseMid, PropertyBlends) {
  const PartsProperty head(tables().get(PK::HEAD), Angle(350), Angle(0), Angle(20), Angle(-40),
                           Dim3(0, 0, 10));
  const PartsProperty head2(tables().get(PK::HEAD), Angle(10), Angle(90), Angle(40), Angle(40),
                            Dim3(8, 4, 30));
  PartsProperty withDerived = head;
  withDerived.calcedAzi = Angle(77);
  withDerived.hidden = true;
  const PartsProperty m = withDerived.midOf(head2, 0.25, 0.75);
  EXPECT_NEAR(deg(m.relazi.radian()), -5, 1e-9);  // 350 counts as -10
  EXPECT_NEAR(deg(m.azi.radian()), 22.5, 1e-9);
  EXPECT_NEAR(deg(m.ele.radian()), 25, 1e-9);
  EXPECT_NEAR(deg(m.rot.radian()), -20, 1e-9);
  expectNear(m.vec, Dim3(2, 1, 15));
  EXPECT_EQ(m.calcedAzi.radian(), 0.0);
  EXPECT_FALSE(m.hidden);

  try {
    head.midOf(PartsProperty(tables().get(PK::UPPER)), 0.5, 0.5);
    FAIL() << "parts of different kinds were blended";
  } catch (const core::IllegalArgumentException& e) {
    EXPECT_STREQ(e.what(), "内分を取るParts種別が異なっています");
  }

  // A joint blend keeps this joint, whatever the other's is.
  const Joint* knee = tables().jointLibrary()->get(JK::KNEE_L);
  const Joint* ankle = tables().jointLibrary()->get(JK::ANKLE_L);
  const JointProperty j =
      JointProperty::of(knee, Dim3(0, 0, 0)).midOf(JointProperty::of(ankle, Dim3(8, 0, -4)), 0.25, 0.75);
  EXPECT_EQ(j.joint, knee);
  expectNear(j.xyz, Dim3(2, 0, -1));

  // The usual entry checks the weight and hands 1 - n to the pose.
  const TwoPoses t;
  EXPECT_EQ(GradatableExt::midOf(t.a, t.b, 1).name().value(), "walk_100_0_run");
  EXPECT_THROW(GradatableExt::midOf(t.a, t.b, 1.5), core::InvalidOperationException);
}

}  // namespace
