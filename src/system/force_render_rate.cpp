/*
 * Keeps the frame rate in per-boot storage and copies it to the engine clock at once and through
 * an end-of-frame hook.
 */
#include "system/force_render_rate.h"

#include <algorithm>

#include "core/per_boot.h"
#include "platform/engine.h"

namespace sys {

namespace {
struct RateOfBoot {
  float rate = ForceRenderRate::kDefaultRate;
};
}  // namespace

float& ForceRenderRate::Rate() {
  return core::PerBoot::current().get<RateOfBoot>().rate;
}

void ForceRenderRate::forceRenderStart(plat::Engine& engine, std::int32_t targetFrameRateInf,
                                       std::int32_t threadSleepMin) {
  // Drops an earlier hook first; hook_ holds one id, so overwriting it would leave the old hook
  // running.
  stop();
  engine_ = &engine;
  targetFrameRateInf_ = targetFrameRateInf;
  engine.clock().setThreadSleepMin(std::max<std::int32_t>(threadSleepMin, 0));
  apply();
  // The end-of-frame hooks run right before the back end's frame limiter.
  hook_ = engine.addFrameHook(plat::FrameStage::EndOfFrame, [this] { apply(); });
}

void ForceRenderRate::stop() {
  if (!engine_) return;
  engine_->removeFrameHook(hook_);
  engine_ = nullptr;
}

void ForceRenderRate::apply() {
  float rate = Rate();
  // Rate 60 with a limit of 45 gives 45; zero or less caps nothing.
  if (targetFrameRateInf_ > 0) rate = std::min(rate, static_cast<float>(targetFrameRateInf_));
  engine_->clock().setTargetFrameRate(rate);
}

}  // namespace sys
