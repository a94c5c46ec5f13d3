#pragma once
// Calculators: the curves along which a tween moves a value from its start to
// its goal, and the logics of the movement-sensitive effects, which turn how
// fast and where a drawn thing has lately moved into a zoom or a rotation.
//
// Every curve and logic is a plain function, made once; asking for one costs a
// table look-up.
#include <cstdint>

#include "core/angle.h"
#include "core/dim3.h"
#include "core/kelvane_enum.h"
#include "render/calculatable.h"
#include "render/zoom.h"

namespace render {

class CalcurateType;
class MoveSensitiveEffectType;

// What particle text names as an effector kind: a tween curve or a
// movement-sensitive effect.
class CalculateTypeInterface {
 public:
  // The member as a curve kind, or null when it is a movement-sensitive kind;
  // and the other way round.
  const CalcurateType* asCalcurateType() const;
  const MoveSensitiveEffectType* asMoveSensitiveEffectType() const;

 protected:
  enum class Family { CURVE, MOVE_SENSITIVE };
  constexpr explicit CalculateTypeInterface(Family family) : family_(family) {}
  ~CalculateTypeInterface() = default;

 private:
  Family family_;
};

#define VOP_CALCURATE_TYPE_MEMBERS(X) \
  X(CONSTANT)                         \
  X(LINEAR)                           \
  X(LINEAR_SATURATE)                  \
  X(COS)                              \
  X(SIN)

class CalcurateType final : public core::KelvaneEnum<CalcurateType>, public CalculateTypeInterface {
  KELVANE_ENUM(CalcurateType, VOP_CALCURATE_TYPE_MEMBERS)
 private:
  constexpr explicit CalcurateType(core::EnumSeed seed)
      : KelvaneEnum(seed), CalculateTypeInterface(Family::CURVE) {}
};
#define VOP_CALCURATE_TYPE_DEFINE(NAME) KELVANE_ENUM_MEMBER(CalcurateType, NAME)
VOP_CALCURATE_TYPE_MEMBERS(VOP_CALCURATE_TYPE_DEFINE)
#undef VOP_CALCURATE_TYPE_DEFINE

#define VOP_MOVE_SENSITIVE_EFFECT_TYPE_MEMBERS(X) \
  X(ZOOM_IF_FAST)                                 \
  X(SLIM_IF_FAST)                                 \
  X(DIRECT_ROT)                                   \
  X(DIRECT_ROT_REV)

class MoveSensitiveEffectType final : public core::KelvaneEnum<MoveSensitiveEffectType>,
                                      public CalculateTypeInterface {
  KELVANE_ENUM(MoveSensitiveEffectType, VOP_MOVE_SENSITIVE_EFFECT_TYPE_MEMBERS)
 private:
  constexpr explicit MoveSensitiveEffectType(core::EnumSeed seed)
      : KelvaneEnum(seed), CalculateTypeInterface(Family::MOVE_SENSITIVE) {}
};
#define VOP_MOVE_SENSITIVE_EFFECT_TYPE_DEFINE(NAME) KELVANE_ENUM_MEMBER(MoveSensitiveEffectType, NAME)
VOP_MOVE_SENSITIVE_EFFECT_TYPE_MEMBERS(VOP_MOVE_SENSITIVE_EFFECT_TYPE_DEFINE)
#undef VOP_MOVE_SENSITIVE_EFFECT_TYPE_DEFINE

// What a movement-sensitive effect reads of the thing it follows: the mean step
// of its last positions (world units per frame) and its facing.
class MoveSensitiveInput {
 public:
  virtual ~MoveSensitiveInput() = default;
  virtual arithmetic::Dim3 averageDim3() const = 0;
  virtual bool isLeft() const = 0;
};

class Calculators {
 public:
  using CalcurateType = render::CalcurateType;
  using MoveSensitiveEffectType = render::MoveSensitiveEffectType;
  using CalculateTypeInterface = render::CalculateTypeInterface;

  // (start, goal, reach time in frames (above 0), frame) -> value.
  using Curve = double (*)(double start, double goal, std::int32_t time, std::int32_t frame);
  using ZoomLogic = Zoom (*)(const MoveSensitiveInput& state);
  using AngleLogic = body::Angle (*)(const MoveSensitiveInput& state);
  using Initial = Calculatable (*)();

  // CONSTANT: the goal. LINEAR: s + (g - s) * f / t, going on past the goal.
  // LINEAR_SATURATE: s + (g - s) / t * min(t, f), staying at the goal from t
  // on. COS: (s + g) / 2 + (s - g) / 2 * cos(pi f / t), swinging back to s at
  // 2t. SIN: s + (g - s) * sin(pi f / 2t). A reach time below 1 counts as 1.
  // A null type fails.
  static Curve logicOf(const CalcurateType* type);

  // ZOOM_IF_FAST: (1 + |v| / 100) on both axes. SLIM_IF_FAST: the width
  // 10 / max(|v| / 5, 10), the height 1. Other types fail (IllegalStateException).
  static ZoomLogic zoomLogicOf(const MoveSensitiveEffectType* type);
  // DIRECT_ROT: the angle from straight up to the step in the screen plane,
  // negative toward the right, mirrored for a thing facing left; 0 at rest.
  // DIRECT_ROT_REV: the same plus pi. Other types fail (IllegalStateException).
  static AngleLogic angleLogicOf(const MoveSensitiveEffectType* type);
  // The base the logic's value is built on: Zoom (0, 0) or Angle 0.
  static Initial initialOf(const MoveSensitiveEffectType* type);
};

}  // namespace render
