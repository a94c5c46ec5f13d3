#pragma once
// The world-to-sheet scale and the fight area's standard size: the numbers the value maths
// (Dim3Ext, the coordinate helpers) scale and compare with. They sit here, below the build
// constants, so that the value maths needs nothing above core; Const reads and sets them under
// the names the game uses (Const::azieleMinimize, Const::STANDARD_Y_AREA_SIZE, ...).
#include <cstdint>

namespace core {

// Standard depth and height of the fight area.
struct FightArea {
  static constexpr std::int32_t STANDARD_Y_AREA_SIZE = 300;
  static constexpr std::int32_t STANDARD_Z_AREA_SIZE = 1000;
};

// Scale of sprite-sheet values against full-size values. The launch mode chooses it
// (Const::setLaunchType): 0.125 until then.
class AzieleScale {
 public:
  static constexpr double kNormalRate = 0.125;

  static double rate();
  static void setRate(double rate);
  // Full size to sheet scale, truncated toward zero.
  static std::int32_t minimize(double from);
  // Sheet scale to full size, truncated toward zero.
  static std::int32_t maximize(double from);
};

}  // namespace core
