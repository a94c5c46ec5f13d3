#pragma once
// CalculateTargetType: how a tween of each value kind reads its start and goal
// as lists of doubles, and how it turns a list back into a value.
//
//   ANGLE  [radians]               -> Angle(L[0])
//   FLASH  [power, r, g, b]        -> Flash(L[0], Color(trunc L[1], trunc L[2], trunc L[3]))
//   ZOOM   [zoomX, zoomY]          -> Zoom(L[0], L[1])
//   ALPHA  [value]                 -> Alpha(L[0])
//
// A list shorter than the kind needs fails (ArgumentOutOfRangeException), and
// so does a tween that lacks the start or goal of its kind
// (IllegalStateException).
#include <optional>

#include "core/angle.h"
#include "core/kelvane_enum.h"
#include "render/alpha.h"
#include "render/calc_list.h"
#include "render/calculatable.h"
#include "render/flash.h"
#include "render/zoom.h"

namespace render {

// The two ends of a tween. Only the pair of the tween's own kind is set.
struct TweenEnds {
  std::optional<body::Angle> startAngle, goalAngle;
  std::optional<Zoom> startZoom, goalZoom;
  std::optional<Alpha> startAlpha, goalAlpha;
  std::optional<Flash> startFlash, goalFlash;
};

namespace detail {
CalcList angleStartList(const TweenEnds& tween);
CalcList angleGoalList(const TweenEnds& tween);
Calculatable angleOutput(const CalcList& list);
CalcList flashStartList(const TweenEnds& tween);
CalcList flashGoalList(const TweenEnds& tween);
Calculatable flashOutput(const CalcList& list);
CalcList zoomStartList(const TweenEnds& tween);
CalcList zoomGoalList(const TweenEnds& tween);
Calculatable zoomOutput(const CalcList& list);
CalcList alphaStartList(const TweenEnds& tween);
CalcList alphaGoalList(const TweenEnds& tween);
Calculatable alphaOutput(const CalcList& list);
}  // namespace detail

#define VOP_CALCULATE_TARGET_TYPE_MEMBERS(X)                                      \
  X(ANGLE, &detail::angleStartList, &detail::angleGoalList, &detail::angleOutput) \
  X(FLASH, &detail::flashStartList, &detail::flashGoalList, &detail::flashOutput) \
  X(ZOOM, &detail::zoomStartList, &detail::zoomGoalList, &detail::zoomOutput)     \
  X(ALPHA, &detail::alphaStartList, &detail::alphaGoalList, &detail::alphaOutput)

class CalculateTargetType final : public core::KelvaneEnum<CalculateTargetType> {
  KELVANE_ENUM(CalculateTargetType, VOP_CALCULATE_TARGET_TYPE_MEMBERS)
 public:
  using ListGet = CalcList (*)(const TweenEnds& tween);
  using OutputGet = Calculatable (*)(const CalcList& list);

  ListGet startListGet;
  ListGet goalListGet;
  OutputGet outputGet;

 private:
  constexpr CalculateTargetType(core::EnumSeed seed, ListGet start, ListGet goal, OutputGet output)
      : KelvaneEnum(seed), startListGet(start), goalListGet(goal), outputGet(output) {}
};
#define VOP_CALCULATE_TARGET_TYPE_DEFINE(NAME, ...) \
  KELVANE_ENUM_MEMBER(CalculateTargetType, NAME, __VA_ARGS__)
VOP_CALCULATE_TARGET_TYPE_MEMBERS(VOP_CALCULATE_TARGET_TYPE_DEFINE)
#undef VOP_CALCULATE_TARGET_TYPE_DEFINE

}  // namespace render
