#pragma once
// SkillKey: one cell of the skill boards, a (group, part) pair. It keys
// dictionaries by value: two keys of the same group and part are equal and
// hash alike, however they were made.
#include <cstddef>

#include "actions/skills/skill_group.h"

namespace actions {

class SkillKey {
 public:
  constexpr SkillKey() = default;
  constexpr SkillKey(const SkillGroup* skillGroup, const SkillPart* skillPart)
      : skillGroup(skillGroup), skillPart(skillPart) {}

  // A missing group or part, or NONE in either.
  constexpr bool isEmptyOrNone() const {
    return skillGroup == nullptr || skillPart == nullptr || skillGroup == &SkillGroup::NONE ||
           skillPart == &SkillPart::NONE;
  }

  constexpr bool operator==(const SkillKey& o) const {
    return skillGroup == o.skillGroup && skillPart == o.skillPart;
  }
  // (group x 397) XOR part, each member counted by ordinal + 1 and a missing
  // one as 0; unsigned, so the product wraps instead of overflowing.
  std::size_t hashCode() const;

  const SkillGroup* skillGroup = nullptr;
  const SkillPart* skillPart = nullptr;
};

}  // namespace actions
