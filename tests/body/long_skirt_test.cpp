// Long-skirt joint picking: the widest pair of leg joints seen from the crotch
// and the bend beside each of them.
#include <gtest/gtest.h>

#include <vector>

#include "pose_fixture.h"

namespace {

using namespace pose_test;

PmexProperty legs(Dim3 crotch, Dim3 kneeL, Dim3 kneeR, Dim3 ankleL, Dim3 ankleR) {
  PmexProperty p = defaultPose();
  p.set(&JK::CROTCH, crotch).set(&JK::KNEE_L, kneeL).set(&JK::KNEE_R, kneeR);
  p.set(&JK::ANKLE_L, ankleL).set(&JK::ANKLE_R, ankleR);
  return p;
}

TEST(NumberOneJoints, TheWidestPairSeenFromTheCrotchLeftBeingFurtherTowardMinusX) {
  const PmexProperty p =
      legs({0, 0, -100}, {10, 0, -700}, {-10, 0, -700}, {100, 100, -1000}, {-200, -100, -1000});
  const LongSkirtC11 one = p.judgeNumberOneJoints();
  EXPECT_EQ(one.numberOneLeftJoint, &JK::ANKLE_R);
  EXPECT_EQ(one.numberOneRightJoint, &JK::ANKLE_L);
  // Depth plays no part: atan(1/9) + atan(2/9), whole degrees.
  EXPECT_EQ(one.degree, 18);
}

TEST(NumberOneJoints, PairRules) {
  const auto at = [](const JK& j, double x, double z) { return JointVec{&j, Dim3(x, 0, z)}; };
  // Ties keep the first pair met; equal x makes the later joint the left one.
  const std::vector<JointVec> tie = {at(JK::KNEE_L, 0, -10), at(JK::KNEE_R, 10, 0), at(JK::ANKLE_L, 0, 10)};
  LongSkirtC11 r = PmexProperty::maxAngle2Points(tie);
  EXPECT_EQ(r.degree, 180);
  EXPECT_EQ(r.numberOneLeftJoint, &JK::ANKLE_L);
  EXPECT_EQ(r.numberOneRightJoint, &JK::KNEE_L);

  // A vector of no length has no angle: it counts as 0 degrees.
  const std::vector<JointVec> zero = {at(JK::KNEE_L, 0, 0), at(JK::KNEE_R, 5, 0)};
  r = PmexProperty::maxAngle2Points(zero);
  EXPECT_EQ(r.degree, 0);
  EXPECT_EQ(r.numberOneLeftJoint, &JK::KNEE_L);

  // Fewer than two vectors make no pair.
  const std::vector<JointVec> short_[] = {{}, {at(JK::KNEE_L, 1, 1)}};
  for (const std::vector<JointVec>& vecs : short_) {
    r = PmexProperty::maxAngle2Points(vecs);
    EXPECT_EQ(r.degree, -9999);
    EXPECT_EQ(r.numberOneLeftJoint, nullptr);
    EXPECT_EQ(r.numberOneRightJoint, nullptr);
  }
}

TEST(NumberTwoJoint, AnAnkleIsStraight) {
  const PmexProperty p = legs({0, 0, 0}, {300, 0, 0}, {-300, 0, 0}, {300, 0, -300}, {-300, 0, -300});
  for (const JK* ankle : {&JK::ANKLE_L, &JK::ANKLE_R}) {
    const LongSkirt12 two = p.judgeNumberTwoJoint(ankle);
    EXPECT_EQ(two.degree, 180);
    EXPECT_EQ(two.numberTwoJoint, ankle);
  }
}

TEST(NumberTwoJoint, AKneeBendsTowardTheWidestOtherLegJoint) {
  // Seen from the right knee, with the line back to the crotch as the base:
  // the left knee lies along it (0), the left ankle at 26, the right ankle at 90.
  const PmexProperty p = legs({0, 0, 0}, {300, 0, 0}, {-300, 0, 0}, {300, 0, -300}, {-300, 0, -300});
  const LongSkirt12 right = p.judgeNumberTwoJoint(&JK::KNEE_R);
  EXPECT_EQ(right.numberTwoJoint, &JK::ANKLE_R);
  EXPECT_EQ(right.degree, 90);

  // Neither the knee itself nor the crotch is a candidate, even when every
  // other joint lies along the base line (all 0 degrees: the first one wins).
  // (The knee's own vector has no length and the crotch's is the base: both
  // would count as 0 and, coming first, win the tie.)
  const PmexProperty flat = legs({0, 0, 0}, {100, 0, 0}, {-100, 0, 0}, {50, 0, 0}, {-200, 0, 0});
  const LongSkirt12 left = flat.judgeNumberTwoJoint(&JK::KNEE_L);
  EXPECT_EQ(left.numberTwoJoint, &JK::KNEE_R);
  EXPECT_EQ(left.degree, 0);

  const auto pair = p.judgeNumberTwoJoints(p.judgeNumberOneJoints());
  EXPECT_EQ(pair.first.numberTwoJoint, &JK::ANKLE_R);  // of the left number-one joint, the right knee
  EXPECT_EQ(pair.second.numberTwoJoint, &JK::ANKLE_L);
}

}  // namespace
