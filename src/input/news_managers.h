#pragma once
// NewsManagers: the tests of an axis value. Strict at 0.5: a stick resting exactly half way is
// neither positive nor negative, and counts as neutral.
namespace input {

struct NewsManagers {
  static constexpr bool isPositive(float v) { return v > 0.5f; }
  static constexpr bool isNegative(float v) { return v < -0.5f; }
  static constexpr bool isNutral(float v) { return -0.5f <= v && v <= 0.5f; }
};

}  // namespace input
