/*
 * Turns raw tutorial text into what the navigator shows by filling in markers and then stripping
 * control marks. toNavyDisplay runs the whole chain, while the skill and special finish steps can
 * also be called alone. Both of those choose by the person the user picked first. Nothing is kept
 * between calls apart from the constant win, lose and exit lines.
 */
#include "ui/home/tutorials.h"

#include "actions/skills/skill.h"
#include "actions/skills/skill_library.h"
#include "actions/skills/skill_library_key.h"
#include "core/kelvanes_text.h"
#include "player/catalog/person_library_key.h"
#include "player/record/user.h"
#include "system/lstring.h"

namespace Pages {
namespace {

using K = player::PersonLibraryKey;

// Keys are compared by address, so the record must point at the shared key objects, not at copies.
// A null key in the record matches nothing, since neither list holds a null.
bool firstPersonIn(const player::User* user, const std::vector<const K*>& keys) {
  if (!user) return false;
  for (const K* k : keys)
    if (k == user->history.firstSelectedPersonKey) return true;
  return false;
}

}  // namespace

std::vector<const K*> Tutorials::flameSwordPersonKeys() {
  return {&K::FLADE, &K::AIR};
}

// The lists overlap only in FLADE: AIR gets FLAME_SWORD but finishes with "FB", while FLARE gets
// POWER_BINTA and finishes with "FA".
std::vector<const K*> Tutorials::spFinishApersonKeys() {
  return {&K::FLADE, &K::FLARE};
}

const actions::SkillLibraryKey& Tutorials::powerSlapOrFlameSword(const player::User* user) {
  return firstPersonIn(user, flameSwordPersonKeys()) ? actions::SkillLibraryKey::FLAME_SWORD
                                                     : actions::SkillLibraryKey::POWER_BINTA;
}

std::string Tutorials::spFinishAorB(const player::User* user) {
  return firstPersonIn(user, spFinishApersonKeys()) ? "FA" : "FB";
}

std::string Tutorials::spFinishAorBonlyAB(const player::User* user) {
  return firstPersonIn(user, spFinishApersonKeys()) ? "A" : "B";
}

const sys::Lstring& Tutorials::navyWinOrLoseLine(NavyWinOrLoseType type) {
  static const sys::Lstring win("...ふう。なんとか勝てました。<br>", "... huh. I managed to win.<br>");
  static const sys::Lstring lose("...やられてしまいました。。いてて。<br>", "..I have been defeated...<br>");
  static const sys::Lstring exit("", "");
  switch (type) {
    case NavyWinOrLoseType::WIN:
      return win;
    case NavyWinOrLoseType::LOSE:
      return lose;
    case NavyWinOrLoseType::EXIT:
      break;
  }
  return exit;
}

std::string Tutorials::tutorialSkillReplace(std::string_view raw, const TutorialTextContext& ZORQ) {
  if (raw.find("__SKILL__") == std::string_view::npos) return std::string(raw);
  const actions::SkillLibraryKey& key = powerSlapOrFlameSword(ZORQ.user);
  const actions::Skill* skill = ZORQ.skills ? ZORQ.skills->get(key) : nullptr;
  // A missing library and a skill the library does not return both end in the key's name.
  const std::string name = skill ? skill->name.loc() : std::string(key.name());
  return core::replaceAll(raw, "__SKILL__", name);
}

std::string Tutorials::tutorialSpFinishReplace(std::string_view raw, const TutorialTextContext& ZORQ) {
  // The shorter marker ends in two underscores, so it cannot match inside the longer one.
  std::string s = core::replaceAll(raw, "__SP_FINISH_A_OR_B__", spFinishAorB(ZORQ.user));
  return core::replaceAll(s, "__SP_FINISH_A_OR_B_ONLY_AB__", spFinishAorBonlyAB(ZORQ.user));
}

std::string Tutorials::toNavyDisplay(std::string_view raw, const TutorialTextContext& ZORQ) {
  std::string s = tutorialSpFinishReplace(tutorialSkillReplace(raw, ZORQ), ZORQ);
  s = core::replaceAll(s, "__NAVY_WIN_OR_LOSE__", navyWinOrLoseLine(ZORQ.demoNavyWinOrLoseType).loc());
  for (const char* pop : {"POP01", "POP02", "POP03", "POP04", "POP05", "POP06"})
    s = core::replaceAll(s, pop, "");
  s = core::replaceAll(s, "#", "");
  return toNavyDisplayAfter(s);
}

std::string Tutorials::toNavyDisplayAfter(std::string_view raw) {
  // "@" holds the place of whole line breaks while fragments are removed: "Hi<br>yo<b" becomes
  // "Hi@yo<b", then "Hi@yo", then "Hi<br>yo".
  std::string s = core::replaceAll(raw, "<br>", "@");
  // Longest first: removing "<" earlier would leave a stray "br" or "b" in the text.
  for (const char* broken : {"<br", "<b", "<"}) s = core::replaceAll(s, broken, "");
  return core::replaceAll(s, "@", "<br>");
}

}  // namespace Pages
