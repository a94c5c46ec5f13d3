/*
 * Holds the state of keys and axes and changes it directly or through steps stored by frame
 * number. poll() runs the steps of the frame it has just counted.
 */
#include "platform/headless/scripted_input.h"

#include <algorithm>
#include <stdexcept>

namespace plat::headless {

bool ScriptedInput::keyHeld(std::int32_t keyCode) const {
  return held_.count(keyCode) != 0;
}

float ScriptedInput::axis(std::string_view name) const {
  auto it = axes_.find(name);
  return it == axes_.end() ? 0.0f : it->second;
}

void ScriptedInput::setAxis(std::string_view name, float value) {
  // For example, 1.5 is stored as 1.
  const float v = std::clamp(value, -1.0f, 1.0f);
  auto it = axes_.find(name);
  if (it == axes_.end()) {
    axes_.emplace(std::string(name), v);
  } else {
    it->second = v;
  }
}

void ScriptedInput::releaseAll() {
  held_.clear();
  axes_.clear();
}

void ScriptedInput::at(std::int64_t frame, std::function<void(ScriptedInput&)> step) {
  // With two frames polled, 3 is the earliest frame accepted.
  if (frame <= frame_) {
    throw std::invalid_argument("plat::headless::ScriptedInput: frame " + std::to_string(frame) +
                                " has already been polled");
  }
  script_.emplace(frame, std::move(step));
}

void ScriptedInput::poll() {
  // Counted first, so the first poll runs frame 1's steps and a step sees its own number in
  // frame(). Equal keys keep their insertion order.
  ++frame_;
  auto [first, last] = script_.equal_range(frame_);
  for (auto it = first; it != last; ++it) it->second(*this);
  script_.erase(first, last);
}

}  // namespace plat::headless
