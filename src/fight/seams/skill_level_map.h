#pragma once
// SkillLevelMap: the levels of the skills a person has learned, as the fight
// reads them to scale what a skill does (the duration of its fight effect,
// its power). The skill box and the skill keys live above the fight; a skill
// is named here by its key's name, the same name the saves store.
#include <cstdint>
#include <string_view>

namespace fight {

class SkillLevelMap {
 public:
  virtual ~SkillLevelMap() = default;
  // The learned level of the skill; 0 for a skill that was never learned.
  virtual std::int32_t levelOf(std::string_view skillKeyName) const = 0;
};

}  // namespace fight
