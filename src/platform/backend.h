#pragma once
// What a platform plugs into the frame loop. The scene, the scheduler and the loop are the
// same for every platform; a back end only measures time, gathers input and shows the frame.
// The headless back end (headless/headless_backend.h) does nothing but step a fixed time;
// the desktop one paces frames, polls its events and presents its renderer.
#include "platform/input_devices.h"

namespace plat {

class Clock;

class Backend {
 public:
  virtual ~Backend() = default;

  // First thing in a frame: the real seconds since the previous frame began, which the clock
  // then advances by.
  virtual double beginFrame(const Clock& clock) = 0;
  // The input stage: read devices and window events.
  virtual void pollInput() {}
  // The keyboard and joysticks as last polled; a back end without any answers "nothing held".
  virtual InputDevices& input() { return noInput_; }
  // The drawing stage, after the draw hooks: show what was drawn.
  virtual void present() {}
  // The end-of-frame stage, last before removal: hold the frame to the clock's target rate.
  virtual void limitFrame(const Clock& /*clock*/) {}

 private:
  NoInputDevices noInput_;
};

}  // namespace plat
