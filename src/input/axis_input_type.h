#pragma once
// AxisInputType: one direction of a named joystick axis, on while the axis is beyond 0.5 to
// that side (news_managers.h): UP, DOWN, LEFT and RIGHT on "Vertical" and "Horizontal", then
// AXIS_n_1 (above 0.5) and AXIS_n_2 (below -0.5) of "axis_n" for n from 3 to 28. The data of
// every member is in inputs_table.cpp.
#include <string_view>

#include "core/kelvane_enum.h"
#include "input/input_if.h"
#include "input/news_managers.h"

namespace input {

#define VOP_AXIS_INPUT_MEMBERS(DEF_)                                                                      \
  DEF_(UP)                                                                                                \
  DEF_(DOWN)                                                                                              \
  DEF_(LEFT) DEF_(RIGHT) DEF_(AXIS_3_1) DEF_(AXIS_3_2) DEF_(AXIS_4_1) DEF_(AXIS_4_2) DEF_(AXIS_5_1)       \
      DEF_(AXIS_5_2) DEF_(AXIS_6_1) DEF_(AXIS_6_2) DEF_(AXIS_7_1) DEF_(AXIS_7_2) DEF_(AXIS_8_1)           \
          DEF_(AXIS_8_2) DEF_(AXIS_9_1) DEF_(AXIS_9_2) DEF_(AXIS_10_1) DEF_(AXIS_10_2) DEF_(AXIS_11_1)    \
              DEF_(AXIS_11_2) DEF_(AXIS_12_1) DEF_(AXIS_12_2) DEF_(AXIS_13_1) DEF_(AXIS_13_2)             \
                  DEF_(AXIS_14_1) DEF_(AXIS_14_2) DEF_(AXIS_15_1) DEF_(AXIS_15_2) DEF_(AXIS_16_1)         \
                      DEF_(AXIS_16_2) DEF_(AXIS_17_1) DEF_(AXIS_17_2) DEF_(AXIS_18_1) DEF_(AXIS_18_2)     \
                          DEF_(AXIS_19_1) DEF_(AXIS_19_2) DEF_(AXIS_20_1) DEF_(AXIS_20_2) DEF_(AXIS_21_1) \
                              DEF_(AXIS_21_2) DEF_(AXIS_22_1) DEF_(AXIS_22_2) DEF_(AXIS_23_1)             \
                                  DEF_(AXIS_23_2) DEF_(AXIS_24_1) DEF_(AXIS_24_2) DEF_(AXIS_25_1)         \
                                      DEF_(AXIS_25_2) DEF_(AXIS_26_1) DEF_(AXIS_26_2) DEF_(AXIS_27_1)     \
                                          DEF_(AXIS_27_2) DEF_(AXIS_28_1) DEF_(AXIS_28_2)

class AxisInputType final : public core::KelvaneEnum<AxisInputType>, public InputIF {
  KELVANE_ENUM(AxisInputType, VOP_AXIS_INPUT_MEMBERS)

 public:
  // The axis polled ("Vertical", "axis_3").
  std::string_view axisName;
  // On above 0.5 when true, below -0.5 when false.
  bool positive;

  bool isOn(const plat::InputDevices& devices) const override {
    const float v = devices.axis(axisName);
    return positive ? NewsManagers::isPositive(v) : NewsManagers::isNegative(v);
  }
  std::string_view inputName() const override { return inputName_; }
  std::string_view name() const override { return KelvaneEnum::name(); }

 private:
  constexpr AxisInputType(core::EnumSeed seed, std::string_view inputName, std::string_view axisName,
                          bool positive)
      : KelvaneEnum(seed), axisName(axisName), positive(positive), inputName_(inputName) {}

  std::string_view inputName_;
};

}  // namespace input
