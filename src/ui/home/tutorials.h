#pragma once
// Tutorials: the navigator's texts as they are shown. A page is filled in, in this order:
//
//   "__SKILL__"                      the tutorial skill's name in the current locale
//   "__SP_FINISH_A_OR_B__"           the special finish's command ("FA" or "FB"), then
//   "__SP_FINISH_A_OR_B_ONLY_AB__"   its button ("A" or "B")
//   "__NAVY_WIN_OR_LOSE__"           the line on how the last demo fight went (none after an exit)
//   "POP01" .. "POP06", then "#"     removed
//   markup clean-up                  "<br>" kept, any other "<br", "<b" or "<" removed, so a
//                                    text cut inside a line break shows no broken tag
//
// The tutorial skill and the special finish follow the person the player chose first: FLADE
// and AIR learn FLAME_SWORD (every other person POWER_BINTA); FLADE and FLARE finish with A.
// Lengths and cuts count UTF-16 units.
#include <string>
#include <string_view>
#include <vector>

#include "fight/loop/tutorial_demo_manager.h"

namespace actions {
class SkillLibrary;
class SkillLibraryKey;
}  // namespace actions
namespace player {
class PersonLibraryKey;
class User;
}  // namespace player
namespace sys {
class Lstring;
}

namespace Pages {

// What the texts are filled in from.
struct TutorialTextContext {
  const player::User* user = nullptr;
  // Null: a skill shows its key's name.
  const actions::SkillLibrary* skills = nullptr;
  fight::NavyWinOrLoseType demoNavyWinOrLoseType = fight::NavyWinOrLoseType::EXIT;
};

class Tutorials {
 public:
  using NavyWinOrLoseType = fight::NavyWinOrLoseType;

  // New lists on every call.
  static std::vector<const player::PersonLibraryKey*> flameSwordPersonKeys();
  static std::vector<const player::PersonLibraryKey*> spFinishApersonKeys();

  // Without a user, as for a first person outside both lists.
  static const actions::SkillLibraryKey& powerSlapOrFlameSword(const player::User* user);
  static std::string spFinishAorB(const player::User* user);
  static std::string spFinishAorBonlyAB(const player::User* user);
  static const sys::Lstring& navyWinOrLoseLine(NavyWinOrLoseType type);

  static std::string tutorialSkillReplace(std::string_view raw, const TutorialTextContext& ZORQ);
  static std::string tutorialSpFinishReplace(std::string_view raw, const TutorialTextContext& ZORQ);
  static std::string toNavyDisplay(std::string_view raw, const TutorialTextContext& ZORQ);
  static std::string toNavyDisplayAfter(std::string_view raw);
};

}  // namespace Pages
