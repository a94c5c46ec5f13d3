#pragma once
// SkillLevels: what a skill's level changes: its power, the duration and the
// strength of its assist effect, and the colour its level is shown in. Level 1
// and below change nothing; the rates jump to 1.1 and 1.2 at level 2.
#include <cstdint>

#include "fight/base/rgba.h"

namespace fight {

struct SkillLevels {
  static double toSkillLevelPowerRate(std::int32_t skillLevel) {
    return skillLevel > 1 ? 1.0 + 0.05 * skillLevel : 1.0;
  }
  static double toSkillLevelFeTimeRate(std::int32_t skillLevel) {
    return skillLevel > 1 ? 1.0 + 0.1 * skillLevel : 1.0;
  }
  static double toSkillLevelFeHealRate(std::int32_t skillLevel) {
    return skillLevel > 1 ? 1.0 + 0.1 * skillLevel : 1.0;
  }
  // From light blue at level 1 and below to red at level 10 and above.
  static Rgba toSkillLevelColor(std::int32_t skillLevel);
};

}  // namespace fight
