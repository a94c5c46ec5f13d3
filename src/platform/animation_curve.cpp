/*
 * Holds the end values outside the keys and blends the two neighbouring keys inside them.
 */
#include "platform/animation_curve.h"

namespace plat {

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  // The negated test also catches a NaN time, which would otherwise pass both end checks.
  if (!(time > keys_.front().time)) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The time is below the last key's here, so the search always stops inside the list.
  std::size_t i = 1;
  while (keys_[i].time <= time) ++i;
  const Keyframe& a = keys_[i - 1];
  const Keyframe& b = keys_[i];
  const float dt = b.time - a.time;
  if (!(dt > 0.0f)) return b.value;
  const float s = (time - a.time) / dt;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  const float h10 = s3 - 2.0f * s2 + s;
  const float h01 = -2.0f * s3 + 3.0f * s2;
  const float h11 = s3 - s2;
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace plat
