/*
 * Moves a due time on by one frame, sleeps most of the way to it and spins the rest.
 */
#include "platform/frame_pacer.h"

#include "core/truncate.h"

namespace plat {

void FramePacer::endFrame(float rate, int threadSleepMin) {
  // Written as a negation so that NaN also counts as unpaced.
  if (!(rate > 0.0f)) {
    started_ = false;
    return;
  }
  if (!started_) {
    currentFrameTime_ = time_.now();
    started_ = true;
  }
  currentFrameTime_ += 1.0 / rate;
  const double now = time_.now();
  const double slack = currentFrameTime_ - now - kSleepMargin;
  if (slack > 0.0) {
    // At 50 frames a second with 20 ms left, slack is 10 ms.
    time_.sleepMilliseconds(core::truncToInt(slack * 1000.0));
  } else {
    if (threadSleepMin >= 1) time_.sleepMilliseconds(threadSleepMin);
    if (slack < -kGiveUpBehind) currentFrameTime_ = now;
  }
  while (time_.now() < currentFrameTime_) {
  }
}

}  // namespace plat
