#pragma once
// Input devices for tests and --headless runs: keys and axes change only when a test says so,
// either at once (hold, release, setAxis) or at a given frame of a script, applied in that
// frame's input stage before anything reads the devices. Frames count the input stages since
// the devices were made: the first tick of the engine is frame 1.
//
//   auto& keys = engine.scriptedInput();
//   keys.at(3, [](ScriptedInput& in) { in.hold(122); });     // Z goes down in frame 3
//   keys.at(5, [](ScriptedInput& in) { in.release(122); });  // and up in frame 5
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/input_devices.h"

namespace plat::headless {

class ScriptedInput final : public InputDevices {
 public:
  bool keyHeld(std::int32_t keyCode) const override;
  float axis(std::string_view name) const override;

  void hold(std::int32_t keyCode) { held_.insert(keyCode); }
  void release(std::int32_t keyCode) { held_.erase(keyCode); }
  // A value outside -1 to 1 is clamped, as a real device never reports more.
  void setAxis(std::string_view name, float value);
  // Every key up and every axis at rest.
  void releaseAll();

  // Runs `step` in the input stage of frame `frame` (after the steps given before it for the
  // same frame). A frame already polled throws std::invalid_argument.
  void at(std::int64_t frame, std::function<void(ScriptedInput&)> step);

  // The input stage: counts the frame and applies its scripted steps.
  void poll();
  std::int64_t frame() const { return frame_; }

 private:
  std::set<std::int32_t> held_;
  std::map<std::string, float, std::less<>> axes_;
  std::multimap<std::int64_t, std::function<void(ScriptedInput&)>> script_;
  std::int64_t frame_ = 0;
};

}  // namespace plat::headless
