/*
 * Raises learned skill levels and converts them to and from the text map that is saved. Lookups
 * use the map keyed by skill key; the saved map is rebuilt from it before writing and parsed back
 * into it after loading.
 */
#include "actions/skills/ups_skill_box.h"

#include <charconv>
#include <string>

#include "actions/skills/skill_library_key.h"

namespace actions {

UpsSkillBox::LearnResult UpsSkillBox::learnSkill(const SkillLibraryKey* skillKey) {
  if (!learnedSkills.ContainsKey(skillKey)) learnedSkills.set(skillKey, 0);
  const std::int32_t before = learnedSkills.get(skillKey);
  learnedSkills.set(skillKey, before + 1);
  return LearnResult{before, before + 1};
}

std::int32_t UpsSkillBox::levelOf(std::string_view skillKeyName) const {
  return currentSkillLevelOf(SkillLibraryKey::valueOf(skillKeyName));
}

void UpsSkillBox::OnBeforeSerialize() {
  // Until the savables are prepared, both maps stay as they are.
  if (!core::Savables::prepared()) return;
  core::SavableMap made;
  for (const auto& [key, level] : learnedSkills)
    if (key) made.set(std::string(key->name()), std::to_string(level));
  learnedSkillsForSave = std::move(made);
}

void UpsSkillBox::OnAfterDeserialize() {
  if (!core::Savables::prepared()) return;
  core::Map<const SkillLibraryKey*, std::int32_t> read;
  for (const auto& [name, text] : learnedSkillsForSave) {
    const SkillLibraryKey* key = SkillLibraryKey::valueOf(name);
    if (!key) continue;
    std::int32_t level = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, level);
    // The whole text must be a number: "12x" yields 12 but stops early, so the level becomes 0, as
    // it does on overflow.
    if (ec != std::errc() || ptr != end || text.empty()) level = 0;
    read.set(key, level);
  }
  // Replaces the whole map, so levels held before loading do not survive.
  learnedSkills = std::move(read);
}

}  // namespace actions
