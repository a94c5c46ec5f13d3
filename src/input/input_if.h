#pragma once
// InputIF: one physical input a controller key can be bound to: a polled key, mouse-button or
// joystick-button code (KeyCodeInputType), or one direction of a joystick axis
// (AxisInputType). Inputs (inputs.h) lists all of them; the user's key map saves an input by
// its member name.
#include <functional>
#include <string_view>

#include "platform/input_devices.h"

namespace input {

class InputIF {
 public:
  // Whether the input is on in the devices' latest poll.
  virtual bool isOn(const plat::InputDevices& devices) const = 0;
  // A function answering, each time it is called, whether the input is on at that moment.
  // The devices must outlive it.
  std::function<bool()> inputPred(const plat::InputDevices& devices) const {
    return [this, &devices] { return isOn(devices); };
  }
  // The text shown to the player ("UpArrow", "axis_3_1").
  virtual std::string_view inputName() const = 0;
  // The member name that saved key maps use ("UPARROW", "AXIS_3_1").
  virtual std::string_view name() const = 0;

 protected:
  constexpr InputIF() = default;
  ~InputIF() = default;
};

}  // namespace input
