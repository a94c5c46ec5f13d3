#pragma once
// Inputs: every physical input, the 56 axis inputs in their order followed by the 325 key-code
// inputs in theirs, and the lookup by member name that saved key maps go through.
#include <span>
#include <string_view>

#include "input/input_if.h"

namespace input {

struct Inputs {
  static constexpr int COUNT = 381;
  // The same 381 inputs on every call.
  static std::span<const InputIF* const> values();
  // The axis input of that exact member name, else the key-code input, else nullptr
  // (case counts: "Up" and "" are no names).
  static const InputIF* valueOf(std::string_view name);
};

}  // namespace input
