#pragma once
// UpsSkillBox: a person's skills: which it has learned and at which level, and
// which skill sits in each of its 24 slots. Owned characters and enemies'
// persons each have one; it is also the view of the learned levels that fight
// code reads (SkillLevelMap).
//
// Saved inside the person's record, only through the companions:
//   "setSkillMap": {"mapForSave": {"keys": [...], "vals": [...]}}   (set_skill_map.h)
//   "learnedSkillsForSave": {"keys": ["PUNCH_RUSH"], "vals": ["3"]}
// Reading back keeps the learned entries whose name is a skill key; a level
// that is no 32-bit integer reads as 0 and the skill still counts as learned.
#include <cstdint>
#include <string_view>
#include <utility>

#include "actions/skills/set_skill_map.h"
#include "core/map.h"
#include "core/savable_map.h"
#include "fight/seams/skill_level_map.h"

namespace actions {

class SkillLibraryKey;

class UpsSkillBox final : public fight::SkillLevelMap {
 public:
  struct LearnResult {
    std::int32_t levelBefore;
    std::int32_t levelAfter;
    bool operator==(const LearnResult&) const = default;
  };

  static UpsSkillBox skillBox() { return UpsSkillBox(); }

  // Enters the key at level 0 when absent, then raises it by one; the level
  // limit is the caller's to check.
  LearnResult learnSkill(const SkillLibraryKey* skillKey);
  // 0 when not learned.
  std::int32_t currentSkillLevelOf(const SkillLibraryKey* skillKey) const {
    return learnedSkills.get(skillKey);
  }
  std::int32_t levelOf(std::string_view skillKeyName) const override;

  template <class F>
  void saveFields(F& f) {
    f("setSkillMap", setSkillMap);
    f("learnedSkillsForSave", learnedSkillsForSave);
  }
  void OnBeforeSerialize();
  void OnAfterDeserialize();

  core::Map<const SkillLibraryKey*, std::int32_t> learnedSkills;
  SetSkillMap setSkillMap;
  core::SavableMap learnedSkillsForSave;
};

}  // namespace actions
