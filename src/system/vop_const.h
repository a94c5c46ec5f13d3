#pragma once
// The game's fixed numbers.
//
// The owner predicates (ALWAYS, ALWAYS_FALSE, DEFAULT_AIM_AWAY_END,
// KAGAMI_PREDICATE, FINISH_PREDICATE, FINISH_OK, FINISH_NG, PUSH_A, PUSH_B,
// PRESS_A ... PRESS_BACK) and the do-nothing procedures NOOP and NOOP_BI join
// this class with the fighters: they are written against the owner and its
// predicate type, which the fight code defines.
#include <cstdint>

namespace Const {

class VopConst {
 public:
  static constexpr bool CPU_BRAIN_SAVEMODE = false;
  static constexpr bool SNAPSHOT_MODE = false;
  static constexpr double SNAPSHOT_MODE_DEPTH = 100000000.0;
  static constexpr double GENERAL_SPEED_UNIT = 56.0;
  static constexpr double GENERAL_GRAVITY = -17.0;
  static constexpr double DEFAULT_PARTICLE_SPEED = 56.0;
  static constexpr double DOUBLE_PUSH_INTERVAL = 12.0;
  static constexpr double STANDARD_EFFECT_CICLE_FRAME = 50.0;
  static constexpr double STANDARD_EFFECT_FADE_SPEED = 0.08;
  static constexpr std::int32_t AIM_TARGET_IS_HIT = 100;
  static constexpr std::int32_t INFINITE = 999999;

  // Frames per character of message text: 1.5 in English, 3 otherwise.
  // Follows the current locale on every read.
  static double DEFAULT_FRAME_PER_CHAR();
};

}  // namespace Const
