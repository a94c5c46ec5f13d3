// The page-type table: what each page type requires, back targets, the world pages and the
// advert pages.
#include "ui/framework/rpt.h"

#include <gtest/gtest.h>

#include "page_rig.h"

namespace Pages::testing {
namespace {

// A null pointer becomes the text "null" and keeps its place, so a missing object shows up in the
// comparison instead of crashing the test or shortening the list.
std::vector<std::string> names(const std::vector<plat::SceneObject*>& objects) {
  std::vector<std::string> out;
  for (plat::SceneObject* o : objects) out.push_back(o ? o->name() : "null");
  return out;
}

TEST(RPT, RequiresTheHeaderThenTheFooterThenTheContent) {
  PageRig rig;
  struct Case {
    const RPT* page;
    std::vector<std::string> objects;
  };
  // The lists are compared element by element, so the order of the names counts as much as the
  // names. PREVIOUS_PAGE stands for a move and not a screen, so it requires no objects.
  const Case cases[] = {
      {&RPT::LOGO, {"logo"}},
      {&RPT::INBOX, {"background", "header", "header_pageName", "footer_onlyBackButton", "inbox"}},
      {&RPT::MAIN_MENU, {"background", "header", "footer_withNews", "mainmenu"}},
      {&RPT::INITIAL_PERSON_SEL, {"background", "initialPersonSel"}},
      {&RPT::LOADING_TO_FIGHT, {"loading_mainmenu"}},
      {&RPT::PREVIOUS_PAGE, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(names(c.page->requires_(rig.vm)), c.objects) << c.page->name();
  // An object the scene left out is a null element, never a failure.
  rig.vm.setObject(PageObject::header, nullptr);
  // The null holds the header's place, which keeps the list at four entries: code that walks it
  // must expect a null anywhere.
  EXPECT_EQ(names(RPT::MAIN_MENU.requires_(rig.vm)),
            (std::vector<std::string>{"background", "null", "footer_withNews", "mainmenu"}));
}

TEST(RPT, TheTableHas43PageTypesWithTheirFixedColumns) {
  EXPECT_EQ(RPT::values().size(), 43u);
  int noTap = 0;
  // Adds 1 for each page whose tap effect is off. A total of 1, together with the check on
  // FIGHT_WINDOW, proves that it is the one page without the effect.
  for (const RPT* p : RPT::values()) noTap += !p->tapEffectOn();
  EXPECT_EQ(noTap, 1);
  EXPECT_FALSE(RPT::FIGHT_WINDOW.tapEffectOn());
  EXPECT_EQ(RPT::FIGHT_RESULT.nameLocalized(), RPT::FIGHT_RESULT_FOR_FREE.nameLocalized());
  EXPECT_EQ(RPT::FIGHT_RESULT.nameLocalized().ja, "リザルト");
  EXPECT_EQ(RPT::LOADING_TITLE.additional(), "title");
  EXPECT_EQ(RPT::LOADING_TO_FIGHT.additional(), "fight");
  EXPECT_EQ(RPT::TITLE.additional(), "");
  // The key is compared by address, so the table must point at the library's own entry and not at
  // an equal copy.
  EXPECT_EQ(RPT::FIGHT_WINDOW.bgmSoundKey, &render::BgmLibraryKey::TITLE_BGM);
  EXPECT_EQ(RPT::PREVIOUS_PAGE.previousPageRPT, nullptr);
  // The launch modes' page names resolve.
  EXPECT_EQ(RPT::valueOf("FIGHT_WINDOW"), &RPT::FIGHT_WINDOW);
  EXPECT_EQ(RPT::valueOf("AMEX"), &RPT::AMEX);
}

TEST(RPT, BackTargets) {
  PageRig rig;
  struct Case {
    const RPT* page;
    const RPT* back;
  };
  // Pages are single objects compared by address, and a null back target means that the page has
  // nowhere to go back to.
  const Case cases[] = {{&RPT::WORLD_03, &RPT::WORLD_SEL},
                        {&RPT::EVENT_BATTLE_SEL, &RPT::WORLD_SEL},
                        {&RPT::SKILL_EDIT, &RPT::CHAR_STATUS},
                        {&RPT::LOTTERY, &RPT::LOTTERY_SELECT},
                        {&RPT::EXTEND_SAVE_COMPLETE, &RPT::EXTEND_SAVE},
                        {&RPT::INBOX, &RPT::MAIN_MENU},
                        {&RPT::TITLE, nullptr},
                        {&RPT::FIGHT_WINDOW, nullptr}};
  for (const Case& c : cases) EXPECT_EQ(c.page->previousPageRPT(rig.vm), c.back) << c.page->name();
}

TEST(RPT, TheMainMenuLeadsBackToTheTitleOnlyOnceTheTutorialHasEnded) {
  PageRig rig;
  EXPECT_EQ(RPT::MAIN_MENU.previousPageRPT(rig.vm), nullptr);
  rig.system.user.history.currentTutorialPhase = &player::TutorialPhase::PHASE_99_ALLDONE;
  EXPECT_EQ(RPT::MAIN_MENU.previousPageRPT(rig.vm), &RPT::TITLE);
  // The tutorial phase is still the finished one here, so the null comes from the missing user
  // alone.
  rig.system.hasUser = false;
  EXPECT_EQ(RPT::MAIN_MENU.previousPageRPT(rig.vm), nullptr);
}

TEST(RPT, WorldPagesAndAdvertPages) {
  EXPECT_EQ(RPT::worldIntToRPT(1), &RPT::WORLD_01);
  EXPECT_EQ(RPT::worldIntToRPT(7), &RPT::WORLD_07);
  // World numbers start at 1 and end at 7; the neighbours on both sides, 0 and 8, give null, so a
  // caller has to check the result.
  EXPECT_EQ(RPT::worldIntToRPT(0), nullptr);
  EXPECT_EQ(RPT::worldIntToRPT(8), nullptr);
  const auto& a = RPT::adsenseOnPages();
  // Both calls must return a reference to the same list, so holding on to the reference is fine
  // and no copy is built for each call.
  EXPECT_EQ(&a, &RPT::adsenseOnPages());
  // An assertion that stops the test, because front() and back() on an empty list would be
  // undefined.
  ASSERT_EQ(a.size(), 6u);
  EXPECT_EQ(a.front(), &RPT::MAIN_MENU);
  EXPECT_EQ(a.back(), &RPT::INITIAL_PERSON_SEL);
}

}  // namespace
}  // namespace Pages::testing
