/*
 * Picks a skill level's display colour from a fixed table of ten steps.
 */
#include "fight/catalog/skill_levels.h"

#include <array>

namespace fight {

Rgba SkillLevels::toSkillLevelColor(std::int32_t skillLevel) {
  static constexpr std::array<Rgba, 10> kColors{{
      {0.0f, 0.75f, 1.0f, 1.0f},  // 1 or less
      {0.0f, 1.0f, 1.0f, 1.0f},
      {0.0f, 1.0f, 0.5f, 1.0f},
      {0.0f, 1.0f, 0.0f, 1.0f},
      {0.75f, 1.0f, 0.0f, 1.0f},
      {1.0f, 1.0f, 0.0f, 1.0f},
      {1.0f, 0.75f, 0.0f, 1.0f},
      {1.0f, 0.5f, 0.0f, 1.0f},
      {1.0f, 0.25f, 0.0f, 1.0f},
      {1.0f, 0.0f, 0.0f, 1.0f},  // 10 or more
  }};
  // The clamp keeps the index inside the table: level 0 reads entry 0, as level 1 does, and level
  // 14 reads entry 9.
  const std::int32_t level = skillLevel < 1 ? 1 : (skillLevel > 10 ? 10 : skillLevel);
  return kColors[static_cast<std::size_t>(level - 1)];
}

}  // namespace fight
