/*
 * Unpacks the ends of a tween into lists of doubles and packs a list back into a value. Start and
 * goal functions share end(), which insists that the optional is set, and a listOf overload picked
 * by the value's type. The order in which listOf writes the components is the order the matching
 * output function reads them, so the two must change together.
 */
#include "render/calculate_target_type.h"

#include "core/exceptions.h"
#include "core/truncate.h"
#include "render/color.h"

namespace render::detail {

namespace {

// The result refers into the given optional, so it is valid only as long as the TweenEnds it came
// from.
template <class T>
const T& end(const std::optional<T>& value) {
  if (!value) throw core::IllegalStateException("a tween needs both its start and its goal value");
  return *value;
}

CalcList listOf(const body::Angle& a) {
  return CalcList{a.radian()};
}
CalcList listOf(const Flash& f) {
  return CalcList{f.power(), static_cast<double>(f.color().r()), static_cast<double>(f.color().g()),
                  static_cast<double>(f.color().b())};
}
CalcList listOf(const Zoom& z) {
  return CalcList{z.zoomX(), z.zoomY()};
}
CalcList listOf(const Alpha& a) {
  return CalcList{a.value()};
}

}  // namespace

CalcList angleStartList(const TweenEnds& tween) {
  return listOf(end(tween.startAngle));
}
CalcList angleGoalList(const TweenEnds& tween) {
  return listOf(end(tween.goalAngle));
}
Calculatable angleOutput(const CalcList& list) {
  return body::Angle(list[0]);
}

CalcList flashStartList(const TweenEnds& tween) {
  return listOf(end(tween.startFlash));
}
CalcList flashGoalList(const TweenEnds& tween) {
  return listOf(end(tween.goalFlash));
}
Calculatable flashOutput(const CalcList& list) {
  const double power = list[0];
  // Channels are cut to whole numbers only here, after the arithmetic on doubles: 127.9 gives 127.
  const Color color(core::truncToInt(list[1]), core::truncToInt(list[2]), core::truncToInt(list[3]));
  return Flash(power, color);
}

CalcList zoomStartList(const TweenEnds& tween) {
  return listOf(end(tween.startZoom));
}
CalcList zoomGoalList(const TweenEnds& tween) {
  return listOf(end(tween.goalZoom));
}
Calculatable zoomOutput(const CalcList& list) {
  return Zoom(list[0], list[1]);
}

CalcList alphaStartList(const TweenEnds& tween) {
  return listOf(end(tween.startAlpha));
}
CalcList alphaGoalList(const TweenEnds& tween) {
  return listOf(end(tween.goalAlpha));
}
Calculatable alphaOutput(const CalcList& list) {
  return Alpha(list[0]);
}

}  // namespace render::detail
