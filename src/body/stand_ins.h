#pragma once
// Small pieces of neighbouring services that the body and vector code needs
// before their owners exist: the interpolation helpers of the motion chains
// (Grads), the image-scale and reach constants of the build constants (Const),
// and the few text helpers of the helper library (Kelvanes). Each does exactly
// what its owner's contract says, so that moving a caller to the real service
// is a change of the qualifying name only. Nothing else should grow here.
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace body {
class AngleType;
}

namespace standin {

struct Grads {
  // The value dividing the way from a to b in the ratio n to m: n = 0 gives a,
  // m = 0 gives b. No check: n + m = 0 gives what the division gives.
  static double mid(double a, double b, double n, double m);

  // Brings a and b within half a lap of each other by lowering, lap by lap,
  // whichever of the two was the larger when called (a when a >= b).
  static std::pair<double, double> fixAngle(const body::AngleType* type, double a, double b);

  // Weighted mean of two angles the short way round: (b' n + a' m) / (n + m)
  // after fixAngle, not folded back into any range.
  static double angleMid(const body::AngleType* type, double a, double b, double n, double m);
};

struct Const {
  static constexpr std::int32_t STANDARD_Y_AREA_SIZE = 300;
  static constexpr std::int32_t STANDARD_Z_AREA_SIZE = 1000;

  // Sheet scale against full size. The game's own launch mode uses 0.125; the
  // pose editor's 0.3 arrives with the launch modes.
  static double azieleMinimizeRate();
  static std::int32_t azieleMinimize(double from);  // full size to sheet scale, truncated
  static std::int32_t azieleMaximize(double from);  // sheet scale to full size, truncated
};

struct Kelvanes {
  // Without leading and trailing white space (the Unicode White_Space set, read
  // from UTF-8).
  static std::string_view trim(std::string_view text);
  // Every piece between delimiters, empty pieces kept, nothing trimmed.
  static std::vector<std::string_view> split(std::string_view text, std::string_view delimiter);
  // The signed 32-bit number the text spells (white space around it and one
  // leading sign allowed), or 0 when it spells none or is out of range.
  static std::int32_t toInt(std::string_view text);
  // max(min(target, b), a): when a > b the result is a; NaN stays NaN.
  static double coerceIn(double target, double a, double b);
};

}  // namespace standin
