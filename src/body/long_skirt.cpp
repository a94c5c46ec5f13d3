/*
 * Classifies the leg spread for the long skirt in two stages. judgeNumberOneJoints finds the
 * widest angle at the crotch; judgeNumberTwoJoints then takes the two joints spanning it and
 * measures the bend at each. typeStr joins the spread class and both digits into the type string.
 */
#include "body/long_skirt.h"

#include <span>

#include "body/pmex_property.h"

namespace body {

using arithmetic::Dim3;
using arithmetic::Dim3Ext;
using JK = JointLibrary::Key;

std::string LongSkirtOneType::typeStr(const LongSkirt12& two1, const LongSkirt12& two2) const {
  std::string s(oneTypeStr());
  // The digit function belongs to the class: a bend of 90 degrees is 2 in M but 1 in L and S.
  s += twoDegreeToTypeStr(two1.degree);
  s += twoDegreeToTypeStr(two2.degree);
  return s;
}

const LongSkirtOneType* LongSkirtC11::type() const {
  if (degree >= 130) return &LongSkirtOneType::L;
  if (degree < 70) return &LongSkirtOneType::S;
  return &LongSkirtOneType::M;
}

std::string_view LongSkirt12::typeString(const LongSkirtOneType*) const {
  if (degree <= 59) return "S";
  if (degree <= 119) return "M";
  return "L";
}

LongSkirtC11 PmexProperty::judgeNumberOneJoints() const {
  const Dim3 crotch = propXZ(&JK::CROTCH);
  // Room for four vectors, so longSkirtBase5joints may name at most four joints besides CROTCH.
  std::array<JointVec, 4> vecs{};
  std::size_t n = 0;
  for (const JK* j : longSkirtBase5joints) {
    if (j == &JK::CROTCH) continue;
    vecs[n++] = JointVec{j, Dim3Ext::sub(propXZ(j), crotch)};
  }
  return maxAngle2Points(std::span<const JointVec>(vecs.data(), n));
}

std::pair<LongSkirt12, LongSkirt12> PmexProperty::judgeNumberTwoJoints(
    const LongSkirtC11& numberOneJoints) const {
  return {judgeNumberTwoJoint(numberOneJoints.numberOneLeftJoint),
          judgeNumberTwoJoint(numberOneJoints.numberOneRightJoint)};
}

LongSkirt12 PmexProperty::judgeNumberTwoJoint(const JK* numberOneJoint) const {
  // A joint other than a knee counts as unbent: 180 gives the digit 0 in every class.
  if (numberOneJoint != &JK::KNEE_L && numberOneJoint != &JK::KNEE_R) return LongSkirt12(180, numberOneJoint);
  const Dim3 knee = propXZ(numberOneJoint);
  std::array<JointVec, 3> vecs{};
  std::size_t n = 0;
  for (const JK* j : longSkirtBase5joints) {
    if (j == numberOneJoint || j == &JK::CROTCH) continue;
    vecs[n++] = JointVec{j, Dim3Ext::sub(propXZ(j), knee)};
  }
  // The bend is measured against the direction from the knee back to the crotch.
  const Dim3 base = Dim3Ext::sub(propXZ(&JK::CROTCH), knee);
  return maxAnglePointWithBaseVec(base, std::span<const JointVec>(vecs.data(), n));
}

}  // namespace body
