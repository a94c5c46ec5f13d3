#pragma once
// Rgba: a colour of four floats in 0..1, the form the widgets take for label
// and rank colours.
namespace fight {

struct Rgba {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;
  constexpr bool operator==(const Rgba&) const = default;
};

}  // namespace fight
