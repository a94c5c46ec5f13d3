// The main menu's roads for a player past the tutorial, in the window's scene of the game, each
// tap sent through the real pointer router to the widget under it: world 2's page once world 1 is
// cleared, one of its courses played on the fight page to its end and the result back to the main
// menu; the unlock notices of the free battle and
// the challenge, and their entries leading to their preparation pages and back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "../boot/booted_game.h"
#include "app/launch_pages.h"
#include "fight/loop/win_or_lose.h"
#include "platform/fade_overlay.h"
#include "platform/headless/recording_renderers.h"
#include "platform/pointer_router.h"
#include "platform/rect_transform.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"
#include "player/catalog/tutorial_phase.h"
#include "player/course_library_key.h"
#include "player/record/ally_person.h"
#include "player/record/party.h"
#include "player/record/ups_growth.h"
#include "player/record/user.h"
#include "render/renders.h"
#include "scene_taps.h"
#include "system/lstring.h"
#include "ui/fight/fight_page.h"
#include "ui/framework/rpt.h"
#include "ui/framework/view_manager.h"
#include "ui/framework/view_param.h"

namespace {

using Pages::RPT;
using K = player::CourseLibraryKey;

struct MainMenu {
  boottest::BootedGame game{boottest::BootedGame::kCaptureLog};
  plat::headless::RecordingRenderers sprites;
  render::Renders renders{sprites};
  app::PageScene screen;
  Pages::ViewManager& vm;
  plat::PointerRouter pointer{game.engine.scene()};

  static app::LaunchChoice choice() {
    app::LaunchChoice c;
    c.game = true;
    c.page = "MAIN_MENU";
    c.systemLanguage = "English";
    return c;
  }
  MainMenu() : screen(game.engine, *game.zorq, renders, choice(), {}), vm(screen.viewManager()) {
    screen.connectOutside(nullptr, nullptr, &pointer);
  }
  ~MainMenu() { sys::CurrentLocale::set(nullptr); }

  player::User& user() { return *game.zorq->usr(); }
  bool onPage(const RPT& page, int limit = 300) {
    for (int i = 0; i < limit; ++i) {
      if (vm.currentPage == &page && !screen.fade().running()) return true;
      game.engine.tick();
    }
    return false;
  }
  static bool shown(plat::SceneObject* o) { return scenetest::shown(o); }
  plat::SceneObject* find(std::string_view name) { return game.engine.scene().findByName(name); }
  // A tap in the middle of the named object, wherever the router sends it; false when the object
  // is not shown or another widget lies over it.
  bool tap(std::string_view name) {
    if (!scenetest::tapAtMiddle(pointer, find(name))) return false;
    game.engine.runFrames(2);
    return true;
  }
  // Past the tutorial, back on a refreshed main menu.
  void pastTheTutorial() {
    user().history.currentTutorialPhase = &player::TutorialPhase::PHASE_99_ALLDONE;
    vm.pageUpdateCount += 1;
    game.engine.runFrames(3);
  }
};

TEST(MainMenuRoutes, WorldOneClearedOpensWorldTwoWhoseCourseIsPlayedToItsEndBackToTheMainMenu) {
  MainMenu m;
  ASSERT_TRUE(m.onPage(RPT::MAIN_MENU, 1500));
  // A party strong enough for world 2: its two characters at the level of a long first world.
  const player::Party* party = m.user().partyBox.selectedParty();
  ASSERT_NE(party, nullptr);
  for (const auto& member : party->members)
    member->growth() = player::UpsGrowth(2.0e6, member->growth().levelOfExp(2.0e6));
  m.user().storyFlagBox.done(
      {K::W_01_01, K::W_01_02, K::W_01_03, K::W_01_04, K::W_01_05, K::W_01_06, K::W_01_07, K::W_01_08},
      nullptr);
  m.pastTheTutorial();
  ASSERT_TRUE(m.tap("questButton"));
  ASSERT_TRUE(m.onPage(RPT::WORLD_SEL));
  ASSERT_TRUE(m.tap("worldPicture2"));
  ASSERT_TRUE(m.onPage(RPT::WORLD_02));
  ASSERT_TRUE(m.tap("world02CourseIcon0"));
  m.game.engine.runFrames(5);
  ASSERT_TRUE(m.tap("goButton"));
  ASSERT_TRUE(m.tap("partyOk"));
  ASSERT_TRUE(m.onPage(RPT::FIGHT_WINDOW, 900));
  auto* page = m.vm.object(Pages::PageObject::fightWindow)->getComponent<Pages::FightPage>();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->selectedCourseKey(), "W_02_01");
  m.game.engine.runFrames(60);
  ASSERT_NE(page->fight(), nullptr);
  EXPECT_FALSE(page->fight()->owners().empty()) << "the course's fight is on the stage";

  // The player's fighter on the CPU brain (the controller switch's オート) to the course's end.
  const std::int64_t coinsBefore = m.user().asset.money;
  ASSERT_TRUE(m.tap("controllerChangeButton_auto"));
  ASSERT_TRUE(m.onPage(RPT::FIGHT_RESULT, 30000)) << "fight frame " << page->frame;
  EXPECT_EQ(page->outcome(), &fight::WinOrLose::WIN);
  EXPECT_TRUE(m.user().cleared(K::W_02_01));
  EXPECT_GT(m.user().asset.money, coinsBefore);
  // The result's follow-up chain, each notice closed, then next, until the main menu.
  for (int i = 0; i < 40 && m.vm.currentPage == &RPT::FIGHT_RESULT; ++i) {
    bool closed = false;
    for (const char* close : {"skillLearnClose", "resultPersonGetClose", "friendNotApply", "elementGetClose",
                              "rankUpClose", "prizeGetClose"})
      if (!closed && MainMenu::shown(m.find(close))) closed = m.tap(close);
    if (!closed) m.tap("resultNext");
    m.game.engine.runFrames(10);
  }
  ASSERT_TRUE(m.onPage(RPT::MAIN_MENU, 600));
}

TEST(MainMenuRoutes, TheFreeBattleAndTheChallengeUnlockWithANoticeAndLeadToTheirPreparation) {
  MainMenu m;
  ASSERT_TRUE(m.onPage(RPT::MAIN_MENU, 1500));
  m.pastTheTutorial();
  EXPECT_FALSE(MainMenu::shown(m.find("freeBattle")));
  EXPECT_TRUE(MainMenu::shown(m.find("freeBattleSecret")));
  EXPECT_FALSE(m.tap("challenge"));

  // Clearing their courses queues the notices, which the main menu's next refresh shows.
  Pages::ViewParam& vp = *m.game.zorq->viewParam;
  m.user().storyFlagBox.done({K::W_02_07, K::W_03_07}, &vp.flagDoneMessages);
  ASSERT_EQ(vp.flagDoneMessages.size(), 2u);
  m.vm.pageUpdateCount += 1;
  m.game.engine.runFrames(3);
  ASSERT_TRUE(MainMenu::shown(m.find("flagDoneDialog")));
  auto* message = m.find("flagDoneMessage")->getComponent<plat::TextWidget>();
  EXPECT_EQ(message->text(), vp.flagDoneMessages.front());
  ASSERT_TRUE(m.tap("flagDoneClose"));
  ASSERT_TRUE(m.tap("flagDoneClose"));
  m.game.engine.runFrames(3);
  EXPECT_FALSE(MainMenu::shown(m.find("flagDoneDialog")));

  ASSERT_TRUE(MainMenu::shown(m.find("freeBattle")));
  ASSERT_TRUE(m.tap("freeBattle"));
  ASSERT_TRUE(m.onPage(RPT::FREE_BATTLE_PREPARE));
  ASSERT_TRUE(m.tap("footerBackButton"));
  ASSERT_TRUE(m.onPage(RPT::MAIN_MENU));
  ASSERT_TRUE(m.tap("challenge"));
  ASSERT_TRUE(m.onPage(RPT::CHALLENGE_MODE_PREPARE));
}

}  // namespace
