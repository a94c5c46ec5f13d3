#pragma once
// Game time: the fight counts frames, 30 to the second, and shows times to the
// player as minutes and seconds.
#include <string>

namespace core {
inline namespace Kelvanes {

// The frame count in 32-bit floating point, divided by 30 in 32-bit floating
// point (so 69 frames are a little less than 2.3 seconds).
inline float frameToSec(int frame) {
  return static_cast<float>(frame) / 30.0f;
}

// Whole seconds, truncated toward zero.
inline int frameToSecInt(int frame) {
  return frame / 30;
}

// "MM:SS" with two-digit minutes and seconds; times of 5999 seconds and more
// show as "99:59". There is no lower bound.
std::string secToMinString(int sec);

}  // namespace Kelvanes
}  // namespace core
