// The saved user document: any text read as a user record never crashes, what a read record
// writes reads back (and, once settled, to the same document: nothing is lost or changed), and
// it is spelt as the document tree would spell it.
#include <cstdint>
#include <string>

#include "actions/skills/badge_library.h"
#include "actions/skills/saved_libraries.h"
#include "actions/skills/skill_library.h"
#include "core/save_context.h"
#include "core/save_form.h"
#include "fuzz_support.h"
#include "player/catalog/person_library.h"
#include "player/record/ally_person.h"
#include "player/record/player_services.h"
#include "player/record/user.h"
#include "player/record/user_document.h"

namespace {

actions::SkillLibrary* skills = nullptr;
actions::BadgeLibrary* badges = nullptr;
player::PersonLibrary* persons = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::silenceLog();
  skills = new actions::SkillLibrary(nullptr, nullptr);
  badges = new actions::BadgeLibrary(nullptr, nullptr);
  persons = new player::PersonLibrary(nullptr, nullptr);
  skills->loadNow();
  badges->loadNow();
  persons->setSkillLibrary(skills);
  persons->loadNow();
  actions::SavedLibraries::current() = actions::SavedLibraries{badges, skills};
  player::PlayerServices& s = player::PlayerServices::current();
  s.skills = skills;
  s.badges = badges;
  s.persons = persons;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto user = player::readUserDocument(fuzz::text(data, size));
  if (!user) return 0;
  const std::string saved = player::writeUserDocument(*user);
  // The direct text writer spells what the document tree would.
  {
    core::SaveContext::Scope saving(core::SaveContext::current());
    if (core::jsonText(core::save::write(*user)) != saved) __builtin_trap();
  }
  // A second round may still settle a companion (an unset member written as "" reads back as its
  // fallback); from then on a round changes nothing.
  const auto again = player::readUserDocument(saved);
  if (!again) __builtin_trap();
  const std::string settled = player::writeUserDocument(*again);
  const auto third = player::readUserDocument(settled);
  if (!third) __builtin_trap();
  if (player::writeUserDocument(*third) != settled) __builtin_trap();
  return 0;
}
