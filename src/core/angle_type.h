#pragma once
// The lap of an angle unit: how far one full turn is in that unit.
#include <numbers>

#include "core/kelvane_enum.h"

namespace body {

#define VOP_ANGLE_TYPE_MEMBERS(X) \
  X(DEGREE, 360.0)                \
  X(RADIAN, 2 * std::numbers::pi)

class AngleType final : public core::KelvaneEnum<AngleType> {
  KELVANE_ENUM(AngleType, VOP_ANGLE_TYPE_MEMBERS)
 public:
  double lap;

 private:
  constexpr AngleType(core::EnumSeed seed, double lap) : KelvaneEnum(seed), lap(lap) {}
};
#define VOP_ANGLE_TYPE_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(AngleType, NAME, __VA_ARGS__)
VOP_ANGLE_TYPE_MEMBERS(VOP_ANGLE_TYPE_DEFINE)
#undef VOP_ANGLE_TYPE_DEFINE

}  // namespace body
