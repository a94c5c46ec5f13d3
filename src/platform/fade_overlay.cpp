/*
 * Moves one coverage value towards 1 or 0 over time, stepped by an EndOfFrame frame hook that
 * lives as long as the component. Starting a fade only records its direction, length and end time;
 * step derives the coverage from those.
 */
#include "platform/fade_overlay.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/engine.h"

namespace plat {

void FadeOverlay::onCreate() {
  hook_ = engine().addFrameHook(FrameStage::EndOfFrame, [this] { step(); });
}

void FadeOverlay::onDestroy() {
  engine().removeFrameHook(hook_);
  followUp_ = nullptr;
}

void FadeOverlay::cover(double time, std::function<void()> followUp) {
  start(1, time, std::move(followUp));
}

void FadeOverlay::uncover(double time, std::function<void()> followUp) {
  start(-1, time, std::move(followUp));
}

void FadeOverlay::start(int direction, double time, std::function<void()> followUp) {
  const double now = engine().clock().timeAsDouble();
  const double c = coverage_;
  ++generation_;
  direction_ = direction;
  time_ = time > 0 ? time : 0;
  // A partial fade takes only its remaining share, so the coverage does not jump. Covering with
  // time 2 from coverage 0.25 at now 10 ends at 11.5; at 10.5 step finds part = 0.5 and coverage
  // 0.5.
  end_ = now + time_ * (direction > 0 ? 1 - c : c);
  followUp_ = std::move(followUp);
}

void FadeOverlay::step() {
  if (direction_ == 0) return;
  const double now = engine().clock().timeAsDouble();
  // Within a microsecond of the end counts as the end: summed frame steps fall just short.
  if (now + 1e-6 < end_ && time_ > 0) {
    const double part = (end_ - now) / time_;
    coverage_ = static_cast<float>(std::clamp(direction_ > 0 ? 1 - part : part, 0.0, 1.0));
    return;
  }
  coverage_ = direction_ > 0 ? 1.0f : 0.0f;
  // Cleared before the follow-up runs, so running() is already false inside it and a fade it
  // starts is not overwritten.
  direction_ = 0;
  // Moved out first: the follow-up may start the next cover or uncover.
  std::function<void()> followUp = std::move(followUp_);
  followUp_ = nullptr;
  if (!followUp) return;
  try {
    followUp();
  } catch (const std::exception& e) {
    engine().log().write(std::string("Exception in a fade's follow-up: ") + e.what());
  }
}

}  // namespace plat
