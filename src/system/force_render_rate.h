#pragma once
// ForceRenderRate: the game's frame-rate target. Rate (frames a second, this boot's) is 30
// until the screens' frame-rate sample sets it from the player's setting or a forced remote
// rate; forceRenderStart, which the boot calls right after the remote settings have come, has
// the end of every later frame hand Rate to the clock's target rate, where the back end's frame
// pacer (platform/frame_pacer.h) sleeps and spins to it. There is no second limiter: the engine
// paces to this target alone.
//
// The remote settings it starts with: the minimum sleep of a late frame (THREAD_SLEEP_MIN,
// milliseconds) and the engine's upper rate (TARGET_FRAME_RATE_INF), which caps Rate as the
// engine's own cap would.
#include <cstdint>

namespace plat {
class Engine;
}

namespace sys {

class ForceRenderRate {
 public:
  static constexpr float kDefaultRate = 30.0f;

  ForceRenderRate() = default;
  ~ForceRenderRate() { stop(); }
  ForceRenderRate(const ForceRenderRate&) = delete;
  ForceRenderRate& operator=(const ForceRenderRate&) = delete;

  // This boot's target (core/per_boot.h).
  static float& Rate();

  // From now on, at the end of every frame (and at once) the clock's target rate becomes
  // Rate, capped by targetFrameRateInf when that is positive, and its minimum sleep
  // threadSleepMin. A second call restarts with the new settings. The engine outlives this.
  void forceRenderStart(plat::Engine& engine, std::int32_t targetFrameRateInf, std::int32_t threadSleepMin);
  // Leaves the clock as it is and no longer follows Rate.
  void stop();
  bool started() const { return engine_ != nullptr; }

 private:
  void apply();

  plat::Engine* engine_ = nullptr;
  int hook_ = 0;
  std::int32_t targetFrameRateInf_ = 0;
};

}  // namespace sys
