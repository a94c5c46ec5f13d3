// The saved equipment of a character and of the player: the skill box (set
// slots and learned levels) and the worn and owned badge lists, read back
// against the skill and badge tables. Whatever is read must save and read back
// to the same thing, and every slot kept must be playable (its skill has a
// branch for its alias).
#include <cstdint>
#include <string>

#include "actions/skills/badge_box.h"
#include "actions/skills/badge_library.h"
#include "actions/skills/saved_libraries.h"
#include "actions/skills/skill.h"
#include "actions/skills/skill_library.h"
#include "actions/skills/ups_skill_box.h"
#include "core/savable_map.h"
#include "core/save_form.h"
#include "fuzz_support.h"

namespace {

struct Record {
  actions::UpsSkillBox skillBox;
  actions::UpsBadgeBox badgeBox;
  actions::BadgeBox userBadgeBox;
  template <class F>
  void saveFields(F& f) {
    f("skillBox", skillBox);
    f("badgeBox", badgeBox);
    f("userBadgeBox", userBadgeBox);
  }
};

actions::SkillLibrary* skills = nullptr;
actions::BadgeLibrary* badges = nullptr;
core::SaveContext::Scope* saving = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::silenceLog();
  skills = new actions::SkillLibrary(nullptr, nullptr);
  badges = new actions::BadgeLibrary(nullptr, nullptr);
  skills->loadNow();
  badges->loadNow();
  actions::SavedLibraries::current() = actions::SavedLibraries{badges, skills};
  // The save context stays open for the whole run, as while a document is read or written.
  saving = new core::SaveContext::Scope(core::SaveContext::current());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Record record;
  if (!core::fromJsonText(fuzz::text(data, size), record)) return 0;
  for (const auto& [type, slots] : record.skillBox.setSkillMap.map)
    for (const auto& [alias, skill] : slots)
      if (!skill || !skill->canSetBy(alias)) __builtin_trap();
  const std::string saved = core::toJsonText(record);
  Record again;
  if (!core::fromJsonText(saved, again)) __builtin_trap();
  if (core::toJsonText(again) != saved) __builtin_trap();
  return 0;
}
