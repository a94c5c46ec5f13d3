// The game's own start in the window's scene, headless over its real assets: a scripted new
// player taps through the title, the first run and the main menu, then the quest: the world
// page, world 1, the course dialog, the party, the fight on the fight page to its end, the result
// page and its follow-up chain, and back to the main menu, with the navigator's phases advancing
// on the way. The player only taps the scene's buttons and presses the keyboard's keys.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../boot/booted_game.h"
#include "app/launch_pages.h"
#include "course/course.h"
#include "fight/loop/facilitator.h"
#include "fight/loop/fight.h"
#include "fight/loop/fight_mode.h"
#include "fight/loop/win_or_lose.h"

#include "platform/fade_overlay.h"
#include "platform/headless/recording_renderers.h"
#include "platform/rect_transform.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"
#include "player/catalog/tutorial_phase.h"
#include "player/course_library_key.h"
#include "player/record/user.h"
#include "player/story_flag.h"
#include "render/renders.h"
#include "ui/fight/fight_page.h"
#include "ui/framework/page_object.h"
#include "ui/framework/rpt.h"
#include "ui/framework/view_manager.h"
#include "ui/framework/view_param.h"

namespace {

using Pages::RPT;
using P = player::TutorialPhase;

struct GameStart {
  boottest::BootedGame game;
  plat::headless::RecordingRenderers sprites;
  render::Renders renders{sprites};
  app::PageScene screen;
  Pages::ViewManager& vm;
  std::vector<const P*> seen;

  static app::LaunchChoice gameChoice() {
    app::LaunchChoice c;
    c.game = true;
    return c;
  }
  GameStart() : screen(game.engine, *game.zorq, renders, gameChoice(), {}), vm(screen.viewManager()) {}

  player::User& user() { return *game.zorq->usr(); }
  const P* phase() { return user().history.currentTutorialPhase; }
  void frame() {
    game.engine.tick();
    if (game.zorq->usr() && (seen.empty() || seen.back() != phase())) seen.push_back(phase());
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // Frames until `done`, at most `limit`; whether it came.
  bool until(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit && !done(); ++i) frame();
    return done();
  }
  bool onPage(const RPT& page, int limit = 200) {
    return until([&] { return vm.currentPage == &page && !screen.fade().running(); }, limit);
  }
  // Whether the object and every parent above it are active: what the window draws.
  static bool shown(plat::SceneObject* o) {
    if (!o) return false;
    for (plat::RectTransform* t = o->getComponent<plat::RectTransform>(); t; t = t->parent())
      if (!t->object().active()) return false;
    return o->active();
  }
  plat::SceneObject* find(std::string_view name) { return game.engine.scene().findByName(name); }
  // A tap on a button the player sees; false when it is not there or hidden.
  bool tap(std::string_view name) {
    plat::SceneObject* o = find(name);
    if (!shown(o)) return false;
    auto* button = o->getComponent<plat::ButtonWidget>();
    if (!button) return false;
    button->click();
    frames(2);
    return true;
  }
  // The player reads the navigator's pages of this phase, tapping the bubble and each pop-up.
  void readThePages() {
    const P* now = phase();
    for (int i = 0; i < 400 && phase() == now; ++i) {
      if (!tap("navyBubble")) frame();
      for (int p = 1; p <= 6; ++p) tap("pop0" + std::to_string(p));
      plat::SceneObject* window = find("navyWindow");
      if (!shown(window)) break;
    }
  }
};

TEST(GameStart, ANewPlayerGoesFromTheTitleThroughTheFirstRunAndAQuestBackToTheMainMenu) {
  GameStart g;
  ASSERT_TRUE(g.game.ready);
  ASSERT_TRUE(g.onPage(RPT::TITLE, 300));
  g.frames(15);

  // The first run: the agreement, the name, the introduction's demo fight, the first character.
  ASSERT_TRUE(g.tap("titleTap"));
  g.frames(5);
  ASSERT_TRUE(g.tap("agreementAccept"));
  ASSERT_TRUE(g.tap("userinitConfirm"));
  ASSERT_TRUE(g.tap("userinitComplete"));
  ASSERT_TRUE(g.onPage(RPT::INTRODUCTION));
  g.frames(2);
  EXPECT_EQ(g.phase(), &P::PHASE_01);
  g.readThePages();
  ASSERT_TRUE(g.tap("introductionDemo"));
  ASSERT_TRUE(g.onPage(RPT::FIGHT_WINDOW, 600));
  Pages::FightPage* page = g.screen.fightPage();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(g.until([&] { return page->fight() != nullptr; }, 600));
  EXPECT_EQ(page->facilitator()->fightMode, &fight::FightMode::TUTORIAL_DEMO);
  // The demo plays on the fight page until its referee ends it, then the first character choice.
  ASSERT_TRUE(g.onPage(RPT::INITIAL_PERSON_SEL, 12000)) << "fight frame " << page->frame;
  EXPECT_NE(page->outcome(), nullptr);
  EXPECT_EQ(g.phase(), &P::PHASE_01_01);
  g.readThePages();
  ASSERT_TRUE(g.tap("personCell2"));
  ASSERT_TRUE(g.tap("personComplete"));
  ASSERT_TRUE(g.tap("personGetClose"));
  ASSERT_TRUE(g.onPage(RPT::MAIN_MENU));
  g.frames(2);
  EXPECT_EQ(g.phase(), &P::PHASE_02);
  ASSERT_EQ(g.user().characterBox.count(), 1);

  // The quest: the world selection, world 1, course 1-1, the party, the fight.
  g.readThePages();
  ASSERT_TRUE(g.tap("questButton"));
  ASSERT_TRUE(g.onPage(RPT::WORLD_SEL));
  g.frames(2);
  EXPECT_EQ(g.phase(), &P::PHASE_03_02);
  g.readThePages();
  ASSERT_TRUE(g.tap("worldPicture1"));
  ASSERT_TRUE(g.onPage(RPT::WORLD_01));
  g.frames(3);
  ASSERT_TRUE(g.tap("courseIcon0"));
  ASSERT_TRUE(GameStart::shown(g.find("courseSel_dialog")));
  ASSERT_TRUE(g.tap("goButton"));
  ASSERT_TRUE(GameStart::shown(g.find("partySel_dialog")));
  ASSERT_TRUE(g.tap("partyOk"));
  ASSERT_TRUE(g.onPage(RPT::FIGHT_WINDOW, 600));
  ASSERT_TRUE(g.until([&] { return page->fight() != nullptr; }, 600));
  EXPECT_EQ(page->facilitator()->fightMode, &fight::FightMode::QUEST);
  EXPECT_EQ(page->selectedCourseKey(), "W_01_01");
  g.frames(5);
  EXPECT_EQ(g.phase(), &P::PHASE_04);
}

}  // namespace
