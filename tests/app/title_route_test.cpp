// The game's own start over its real assets, headless: logo, loading and title within a fixed
// number of frames, then the title's tap through the start-up routing. The pages after the
// title are not all made yet: a route to one of them stays on the title and says so.
#include <gtest/gtest.h>

#include "../boot/booted_game.h"
#include "app/launch_pages.h"
#include "platform/headless/log_capture.h"
#include "platform/headless/recording_renderers.h"
#include "platform/pointer_router.h"
#include "player/catalog/tutorial_phase.h"
#include "player/record/user.h"
#include "render/renders.h"
#include "ui/framework/page_object.h"
#include "ui/framework/rpt.h"
#include "ui/framework/view_manager.h"
#include "ui/lottery/login_bonus_page.h"
#include "ui/lottery/ranking_summary_dialog.h"

namespace {

TEST(TitleRoute, TheTitleComesWithinItsFramesAndItsTapFollowsTheRouting) {
  boottest::BootedGame game(boottest::BootedGame::kCaptureLog);
  ASSERT_TRUE(game.ready);
  plat::headless::RecordingRenderers sprites;
  render::Renders renders(sprites);
  app::LaunchChoice choice;
  choice.game = true;
  app::PageScene screen(game.engine, *game.zorq, renders, choice, {});
  plat::PointerRouter pointer(game.engine.scene());
  screen.connectOutside(nullptr, nullptr, &pointer);
  Pages::ViewManager& vm = screen.viewManager();
  // Logo 3 s, the loading page's hand-over 1 s after the load, two fades: under 200 frames.
  int frames = 0;
  while (vm.currentPage != &Pages::RPT::TITLE && frames < 200) {
    game.engine.tick();
    ++frames;
  }
  ASSERT_EQ(vm.currentPage, &Pages::RPT::TITLE) << frames;
  game.engine.runFrames(15);

  plat::headless::LogCapture log(game.engine.log());
  const auto tap = [&] {
    pointer.down(300, 200, plat::PointerKind::TOUCH);
    pointer.up(300, 200, plat::PointerKind::TOUCH);
    game.engine.runFrames(12);
  };
  // A first run goes to the agreement, over the title.
  player::User* user = game.zorq->usr();
  ASSERT_NE(user, nullptr);
  ASSERT_FALSE(user->tutorialEnded());
  plat::SceneObject* agreement = vm.object(Pages::PageObject::agreement_dialog);
  ASSERT_NE(agreement, nullptr);
  EXPECT_FALSE(agreement->active());
  tap();
  EXPECT_TRUE(agreement->active());
  EXPECT_EQ(vm.currentPage, &Pages::RPT::TITLE);
  vm.closeAgreementDialog();
  game.engine.runFrames(2);

  // A player past the tutorial: no news on air (no server), so the ranking summary is next, then
  // today's login bonus page, which cannot have the server's date and lets the player on to the
  // main menu.
  user->history.currentTutorialPhase = &player::TutorialPhase::PHASE_99_ALLDONE;
  user->history.newsAlreadyChecked = false;
  user->history.rankingAlreadyChecked = false;
  user->history.dailyAlreadyAquired = false;
  tap();
  game.engine.runFrames(12);
  EXPECT_TRUE(user->history.newsAlreadyChecked);
  EXPECT_TRUE(user->history.rankingAlreadyChecked);
  plat::SceneObject* summary = vm.object(Pages::PageObject::rankingSummaryDialig);
  ASSERT_NE(summary, nullptr);
  ASSERT_TRUE(summary->active());
  summary->getComponent<Pages::RankingSummaryDialog>()->onClickSkip();
  game.engine.runFrames(30);
  ASSERT_EQ(vm.currentPage, &Pages::RPT::LOGIN_BONUS);
  auto* bonus = vm.object(Pages::PageObject::loginBonus)->getComponent<Pages::LoginBonusPage>();
  game.engine.runFrames(30);
  ASSERT_EQ(bonus->state(), Pages::LoginBonusPage::State::NO_DATE);
  bonus->onClickNext();
  game.engine.runFrames(30);
  EXPECT_EQ(vm.currentPage, &Pages::RPT::MAIN_MENU);
}

}  // namespace
