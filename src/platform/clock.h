#pragma once
// The engine's clock, read by everything that needs the time of the current frame.
//
// The frame loop advances it once, at the very start of each frame, by the real length of
// that frame as the back end measures it (the headless back end: a fixed step, 1/30 s unless
// a test sets another). Every reading is then constant for the whole frame. Before the first
// frame the count and both times are 0; frame n of the headless engine reads time n * step
// (at a time scale of 1).
//
// Times are summed in double and handed out as float where the game uses 32-bit seconds
// (`time()`, the deltas), as the engine it was written for did.
#include <cstdint>

namespace plat {

class Engine;

class Clock {
 public:
  // Scaled time: stops while the time scale is 0. Waits in seconds run on it.
  float time() const { return static_cast<float>(time_); }
  double timeAsDouble() const { return time_; }
  float deltaTime() const { return static_cast<float>(delta_); }

  // Unscaled time since start: the sum of the frames' real lengths.
  double realTime() const { return realTime_; }
  float realDeltaTime() const { return static_cast<float>(realDelta_); }

  float timeScale() const { return timeScale_; }
  // A negative or NaN scale counts as 0: time cannot run backwards.
  void setTimeScale(float scale) { timeScale_ = scale > 0.0f ? scale : 0.0f; }

  // The number of the frame being run; 0 before the first frame.
  std::int64_t frameCount() const { return frame_; }

  // The rate the desktop back end paces frames to (frame_pacer.h), in frames a second; 0 or
  // less means as fast as it can. The headless back end ignores it: its step is its own. 30,
  // as phones run.
  float targetFrameRate() const { return targetFrameRate_; }
  void setTargetFrameRate(float fps) { targetFrameRate_ = fps; }
  // Milliseconds the pacer sleeps at the end of a frame that is already late (0: none).
  int threadSleepMin() const { return threadSleepMin_; }
  void setThreadSleepMin(int milliseconds) { threadSleepMin_ = milliseconds; }

 private:
  friend class Engine;
  void advance(double realSeconds);

  std::int64_t frame_ = 0;
  double time_ = 0.0;
  double delta_ = 0.0;
  double realTime_ = 0.0;
  double realDelta_ = 0.0;
  float timeScale_ = 1.0f;
  float targetFrameRate_ = 30.0f;
  int threadSleepMin_ = 0;
};

}  // namespace plat
