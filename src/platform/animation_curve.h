#pragma once
// AnimationCurve: a key-framed curve of values over positions, evaluated by cubic Hermite
// interpolation between neighbouring keys (each key's out-tangent and the next key's
// in-tangent are the slopes at the two ends). Before the first key and after the last the
// curve holds the end key's value; a curve without keys is 0 everywhere.
#include <vector>

namespace plat {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys in increasing time; two keys at the same time make a step there.
  explicit AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {}

  float Evaluate(float time) const;
  const std::vector<Keyframe>& keys() const { return keys_; }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace plat
