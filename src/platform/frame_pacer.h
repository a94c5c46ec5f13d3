#pragma once
// FramePacer: holds the frame ends to a schedule of `rate` frames a second, by sleeping the
// main thread and spinning the last bit. The desktop back end runs it at the end of every
// frame (its frame limiter, engine.h) with the clock's target rate; it is the game's only
// limiter (vertical sync is off).
//
// At each frame end:
//   1. the due time moves on by 1 / rate (the first frame end of a run, or the first after an
//      unpaced one, starts the schedule at now);
//   2. slack = due - now - kSleepMargin;
//   3. slack above 0: sleep slack in whole milliseconds (cut toward zero);
//   4. otherwise sleep the minimum sleep, if any, and when the slack is below -kGiveUpBehind
//      the schedule restarts from now (it does not try to catch up more than 3 seconds);
//   5. spin until now reaches the due time.
// The margin absorbs the sleep's inaccuracy, the spin lands the frame end on the schedule;
// behind schedule by up to 3 seconds, following frames get no sleep until it is met again.
//
// Time and sleep come from a PacingTime: the desktop's is SDL's counter and delay, tests give
// a fake one.
namespace plat {

class PacingTime {
 public:
  virtual ~PacingTime() = default;
  // Real seconds since some fixed start.
  virtual double now() = 0;
  // Blocks the calling thread for about that many milliseconds.
  virtual void sleepMilliseconds(int milliseconds) = 0;
};

class FramePacer {
 public:
  static constexpr double kSleepMargin = 0.01;
  static constexpr double kGiveUpBehind = 3.0;

  explicit FramePacer(PacingTime& time) : time_(time) {}

  // One frame end at `rate` frames a second (0 or less, or NaN: not paced) with the minimum
  // sleep of a late frame in milliseconds.
  void endFrame(float rate, int threadSleepMin);

  // The real time at which the current frame is due to end; meaningful once started.
  double currentFrameTime() const { return currentFrameTime_; }

 private:
  PacingTime& time_;
  bool started_ = false;
  // Kept in double: a float would lose the milliseconds within hours of play.
  double currentFrameTime_ = 0.0;
};

}  // namespace plat
