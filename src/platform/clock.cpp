/*
 * Moves the frame count, real time and scaled time on by one frame.
 */
#include "platform/clock.h"

namespace plat {

void Clock::advance(double realSeconds) {
  ++frame_;
  realDelta_ = realSeconds;
  realTime_ += realSeconds;
  delta_ = realSeconds * static_cast<double>(timeScale_);
  time_ += delta_;
}

}  // namespace plat
