#pragma once
// The long skirt's image is picked by how far the legs spread: the widest
// angle between two leg joints seen from the crotch gives the spread class
// (LongSkirtC11, LongSkirtOneType), and the bend beside each of those two
// joints gives one digit each (LongSkirt12): "M21" is spread class M with the
// digit 2 for the bend beside its left joint and 1 for the one beside its right.
#include <cstdint>
#include <string>
#include <string_view>

#include "body/joint_library.h"
#include "core/dim3.h"
#include "core/kelvane_enum.h"

namespace body {

class LongSkirt12;

namespace long_skirt_detail {
constexpr std::string_view wideDigit(std::int32_t d) {
  return d <= 80 ? "2" : d <= 130 ? "1" : "0";
}
constexpr std::string_view middleDigit(std::int32_t d) {
  return d <= 100 ? "2" : d <= 145 ? "1" : "0";
}
constexpr std::string_view narrowDigit(std::int32_t d) {
  return d <= 160 ? "1" : "0";
}
}  // namespace long_skirt_detail

#define VOP_LONG_SKIRT_ONE_TYPE_MEMBERS(X) \
  X(L, &long_skirt_detail::wideDigit)      \
  X(M, &long_skirt_detail::middleDigit)    \
  X(S, &long_skirt_detail::narrowDigit)

class LongSkirtOneType final : public core::KelvaneEnum<LongSkirtOneType> {
  KELVANE_ENUM(LongSkirtOneType, VOP_LONG_SKIRT_ONE_TYPE_MEMBERS)
 public:
  // The digit of one bend, in whole degrees, for this spread class.
  std::string_view (*twoDegreeToTypeStr)(std::int32_t degree);

  std::string_view oneTypeStr() const { return name(); }
  // The class name followed by the digits of both bends: "L20".
  std::string typeStr(const LongSkirt12& two1, const LongSkirt12& two2) const;

 private:
  constexpr LongSkirtOneType(core::EnumSeed seed, std::string_view (*digit)(std::int32_t))
      : KelvaneEnum(seed), twoDegreeToTypeStr(digit) {}
};
#define VOP_LONG_SKIRT_ONE_TYPE_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(LongSkirtOneType, NAME, __VA_ARGS__)
VOP_LONG_SKIRT_ONE_TYPE_MEMBERS(VOP_LONG_SKIRT_ONE_TYPE_DEFINE)
#undef VOP_LONG_SKIRT_ONE_TYPE_DEFINE

// The widest spread seen from the crotch and the two joints spanning it, the
// left one being the one further toward -x.
class LongSkirtC11 {
 public:
  LongSkirtC11(std::int32_t degree, const JointLibrary::Key* numberOneLeftJoint,
               const JointLibrary::Key* numberOneRightJoint)
      : degree(degree), numberOneLeftJoint(numberOneLeftJoint), numberOneRightJoint(numberOneRightJoint) {}

  // L from 130 degrees, S below 70, M between.
  const LongSkirtOneType* type() const;

  std::int32_t degree;
  const JointLibrary::Key* numberOneLeftJoint;
  const JointLibrary::Key* numberOneRightJoint;
};

// The bend beside one number-one joint and the joint that makes it.
class LongSkirt12 {
 public:
  LongSkirt12(std::int32_t degree, const JointLibrary::Key* numberTwoJoint)
      : degree(degree), numberTwoJoint(numberTwoJoint) {}

  // "S" up to 59 degrees, "M" to 119, "L" from 120; the class is not used.
  std::string_view typeString(const LongSkirtOneType* onetype) const;

  std::int32_t degree;
  const JointLibrary::Key* numberTwoJoint;
};

// A joint with a vector of its (a direction toward it, in the picture plane).
struct JointVec {
  const JointLibrary::Key* joint;
  arithmetic::Dim3 vec;
};

}  // namespace body
