// The navigator's texts as shown: placeholders, the outcome line and the markup clean-up.
#include <gtest/gtest.h>

#include <string>

#include "player/catalog/person_library_key.h"
#include "player/record/user.h"
#include "system/lstring.h"
#include "ui/home/tutorial_phases.h"
#include "ui/home/tutorials.h"

namespace {

using Pages::Tutorials;
using Pages::TutorialTextContext;
using K = player::PersonLibraryKey;

// A complete <br> survives the clean-up, while a tag with no closing bracket is cut from its "<"
// to the end of the text. In "<br><br" only the unfinished second tag goes, leaving "<br>".
TEST(TutorialTexts, TheCleanUpKeepsLineBreaksAndDropsBrokenTags) {
  const struct {
    const char* raw;
    const char* shown;
  } cases[] = {{"ab<br>cd", "ab<br>cd"}, {"ab<br", "ab"}, {"ab<b", "ab"}, {"ab<", "ab"}, {"<br><br", "<br>"}};
  for (const auto& c : cases) EXPECT_EQ(Tutorials::toNavyDisplayAfter(c.raw), c.shown) << c.raw;
}

// Skill and finish depend on the first person separately: AIR and FLADE share FLAME_SWORD but
// differ in FB and FA, so the four rows cover each pairing once.
TEST(TutorialTexts, TheSkillAndTheFinishFollowTheFirstPerson) {
  player::User user;
  TutorialTextContext ctx;
  ctx.user = &user;
  const std::string task = "__SKILL__ __SP_FINISH_A_OR_B__ (__SP_FINISH_A_OR_B_ONLY_AB__)";
  const struct {
    const K* first;
    const char* shown;
  } cases[] = {{&K::AIR, "FLAME_SWORD FB (B)"},
               {&K::FLADE, "FLAME_SWORD FA (A)"},
               {&K::FLARE, "POWER_BINTA FA (A)"},
               {&K::WYNTHIA, "POWER_BINTA FB (B)"}};
  for (const auto& c : cases) {
    user.history.firstSelectedPersonKey = c.first;
    EXPECT_EQ(Tutorials::toNavyDisplay(task, ctx), c.shown) << c.first->name();
  }
  // Without a user the placeholders are still filled, with the same result as for WYNTHIA.
  ctx.user = nullptr;
  EXPECT_EQ(Tutorials::toNavyDisplay(task, ctx), "POWER_BINTA FB (B)");
}

TEST(TutorialTexts, TheDemoOutcomeOpensThePageAfterTheDemo) {
  // The outcome line comes in the current locale (English while none is set).
  const std::string& raw =
      Pages::TutorialPhases::row(player::TutorialPhase::PHASE_01_01).navyTexts[1].localized(&sys::Locale::JA);
  TutorialTextContext ctx;
  ctx.demoNavyWinOrLoseType = Tutorials::NavyWinOrLoseType::EXIT;
  // EXIT puts no outcome line in front, so the whole page can be compared.
  EXPECT_EQ(Tutorials::toNavyDisplay(raw, ctx),
            "このような感じでキャラクターを戦わせ、<br>敵をばったばったと倒していきます。");
  ctx.demoNavyWinOrLoseType = Tutorials::NavyWinOrLoseType::WIN;
  // rfind with position 0 can match only at the start, so a result of 0 means the text begins with
  // this line.
  EXPECT_EQ(Tutorials::toNavyDisplay(raw, ctx).rfind("... huh. I managed to win.<br>このような", 0), 0u);
  ctx.demoNavyWinOrLoseType = Tutorials::NavyWinOrLoseType::LOSE;
  EXPECT_EQ(Tutorials::toNavyDisplay(raw, ctx).rfind("..I have been defeated...<br>", 0), 0u);
  // The outcome is still LOSE here, yet this text comes out empty, without even the defeat line.
  EXPECT_EQ(Tutorials::toNavyDisplay("POP03####", ctx), "");
}

}  // namespace
