// The card-game prototype in the window's scene, headless, tapped through the pointer as a player
// taps it: from the boot onto the dealt table, through its start banner, the continue window and
// the pause menu's exit, the result page and on to the main menu, with the player's wallet as it
// was; and the page's own rules: the conversation window's cadence, a refresh's new deal, a
// continue window over an empty wallet.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/launch_pages.h"
#include "boot/zorq_system.h"
#include "fight/loop/win_or_lose.h"
#include "harness/direct_fight.h"
#include "platform/asset_bundle.h"
#include "platform/folder_asset_store.h"
#include "platform/headless/headless_engine.h"
#include "platform/headless/recording_renderers.h"
#include "platform/pointer_router.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"
#include "player/record/user.h"
#include "render/renders.h"
#include "system/const.h"
#include "tools/card_game/card_game.h"
#include "tools/card_game/card_game_facilitator.h"
#include "tools/card_game/card_game_page.h"
#include "ui/framework/page_object.h"
#include "ui/framework/rpt.h"
#include "ui/framework/view_manager.h"
#include "ui/framework/view_param.h"

namespace {

using Pages::CardGamePage;
using Pages::CardGamePhase;
using Pages::RPT;

// The window of `vopfight --launch CARD_MODE`, headless: the boot of the card game's launch mode
// (no fighters' bodies) under the window's scene, as main() makes them.
struct CardWindow {
  // elements: what the player's wallet holds once the boot has loaded, before the table is dealt.
  explicit CardWindow(int elements)
      : folder(std::filesystem::path(VOP_SOURCE_DIR) / "assets"),
        store(engine, folder, plat::AssetBundle::make(folder)) {
    Const::Const::setLaunchType(&Const::LaunchType::CARD_MODE);
    zorq = &engine.scene().create("ZorqSystem").addComponent<sys::ZorqSystem>(store, nullptr, nullptr);
    zorq->startTask(zorq->load());
    choice.cardGame = true;
    choice.control = &control;
    screen = std::make_unique<app::PageScene>(engine, *zorq, renders, choice, nullptr);
    screen->connectOutside(nullptr, nullptr, &pointer);
    for (int i = 0; i < 3600 && !zorq->iisLoaded(); ++i) engine.tick();
    ready = zorq->iisLoaded() && zorq->usr() != nullptr;
    if (ready) {
      zorq->usr()->asset.freeElement = elements;
      zorq->usr()->asset.feeElement = 0;
    }
  }
  ~CardWindow() {
    if (zorq && zorq->cardGameFacilitatorManager) zorq->cardGameFacilitatorManager->map.Clear();
  }

  Pages::ViewManager& vm() { return screen->viewManager(); }
  CardGamePage& page() { return *vm().object(Pages::PageObject::cardWindow)->getComponent<CardGamePage>(); }
  Pages::CardGame& table() { return *page().cardGame(); }
  player::User& user() { return *zorq->usr(); }
  bool tickUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      engine.tick();
    }
    return done();
  }
  bool reach(const RPT& p, int limit = 300) {
    if (!tickUntil([&] { return vm().currentPage == &p; }, limit)) return false;
    engine.runFrames(12);
    return vm().currentPage == &p;
  }
  void tap(float x, float y) {
    pointer.down(x, y, plat::PointerKind::TOUCH);
    pointer.up(x, y, plat::PointerKind::TOUCH);
    engine.runFrames(2);
  }
  bool shown(plat::SceneObject* o) { return o && o->active(); }
  template <class C>
  bool shown(C* c) {
    return c && c->object().active();
  }

  // The window's controls, on its 900 x 506 screen.
  void tapLose() { tap(840, 476); }
  void tapPause() { tap(840, 30); }
  void tapElementContinue() { tap(330, 200); }
  void tapFreeContinue() { tap(570, 200); }
  void tapGiveUp() { tap(450, 338); }
  void tapConfirmYes() { tap(360, 302); }
  void tapMenuResume() { tap(450, 225); }
  void tapMenuExit() { tap(450, 305); }
  void tapExitYes() { tap(360, 312); }

  plat::headless::HeadlessEngine engine;
  std::filesystem::path folder;
  plat::FolderAssetStore store;
  plat::headless::RecordingRenderers sprites;
  render::Renders renders{sprites};
  sys::FightControl control = sys::FightControl::CPU;
  app::LaunchChoice choice;
  plat::PointerRouter pointer{engine.scene()};
  sys::ZorqSystem* zorq = nullptr;
  std::unique_ptr<app::PageScene> screen;
  bool ready = false;
};

TEST(CardGameWindow, FromTheBootOverTheTableThroughItsResultToTheMainMenuWithTheWalletAsItWas) {
  CardWindow w(3);
  ASSERT_TRUE(w.ready);
  ASSERT_TRUE(w.reach(RPT::CARD_WINDOW));
  CardGamePage& page = w.page();
  EXPECT_EQ(page.pageType(), &RPT::FIGHT_WINDOW);
  // The deal of the first frame: four players of 13 weapon cards and 15 command cards, id 0.
  EXPECT_EQ(w.zorq->viewParam->selectedFid, 0);
  ASSERT_NE(page.cardGame(), nullptr);
  ASSERT_EQ(w.table().playerStates.size(), 4u);
  for (const auto& p : w.table().playerStates) EXPECT_EQ(p->player->deck.size(), 13u);
  EXPECT_EQ(w.table().worldState->world->commandCards.size(), 15u);
  // Each kind of card shows one picture.
  const auto& deck = w.table().playerStates[2]->player->deck;
  EXPECT_EQ(deck.front()->scr(), deck.back()->scr());
  EXPECT_EQ(deck.front()->enumName(), "test");

  // The start banner: from the card game's 12th frame on it holds the table still for 1.75 s.
  EXPECT_TRUE(w.tickUntil([&] { return page.cardGamePhase == &CardGamePhase::STARTING_FIGHT; }, 100));
  EXPECT_EQ(w.table().frame, 12);
  EXPECT_TRUE(w.shown(page.widgets().cardGameStartEffect2));
  EXPECT_TRUE(w.shown(page.widgets().cardGameStartDark));
  w.engine.runFrames(50);
  EXPECT_EQ(page.cardGamePhase, &CardGamePhase::STARTING_FIGHT);
  EXPECT_EQ(w.table().frame, 12);
  w.engine.runFrames(5);
  EXPECT_EQ(page.cardGamePhase, &CardGamePhase::IN_FIGHT);
  EXPECT_FALSE(w.shown(page.widgets().cardGameStartDark));
  EXPECT_GT(w.table().frame, 12);
  // Dealt by now: every HP pile holds its player's deck.
  for (int p = 1; p <= 4; ++p)
    EXPECT_EQ(w.table().stateOf(Pages::CardPositionP::HP_YAMAFUDA, p)->cardStates.size(), 13u);

  // A lost card game's continue window: one element of the table's wallet, not the player's.
  w.tapLose();
  ASSERT_TRUE(w.shown(page.widgets().continueDialog));
  EXPECT_TRUE(page.pausing);
  EXPECT_TRUE(page.widgets().elementContinueButton->enabled());
  EXPECT_NE(page.widgets().elementContinueButtonText->text().find("3"), std::string::npos);
  EXPECT_EQ(page.widgets().elementContinueButtonText->color().a, 1.0f);
  const std::int32_t held = w.table().frame;
  w.engine.runFrames(10);
  EXPECT_EQ(w.table().frame, held);  // paused
  w.tapElementContinue();
  EXPECT_TRUE(w.shown(page.widgets().elementContinueConfirmDialog));
  w.tapConfirmYes();
  EXPECT_FALSE(w.shown(page.widgets().continueDialog));
  EXPECT_FALSE(page.pausing);
  EXPECT_EQ(page.continueNum, 1);
  EXPECT_EQ(page.cardGameUser()->asset.element(), 2);
  EXPECT_EQ(w.user().asset.element(), 3);

  // The free continue, once.
  w.tapLose();
  EXPECT_TRUE(page.widgets().movieContinueButton->enabled());
  w.tapFreeContinue();
  w.tapConfirmYes();
  EXPECT_EQ(page.continueNum, 2);
  EXPECT_TRUE(page.alreadyMovieContinued);
  w.tapLose();
  EXPECT_FALSE(page.widgets().movieContinueButton->enabled());
  EXPECT_EQ(page.widgets().movieContinueButtonText->color().a, 0.5f);
  EXPECT_NE(page.widgets().elementContinueButtonText->text().find("2"), std::string::npos);
  w.tapFreeContinue();  // disabled: nothing opens
  EXPECT_FALSE(w.shown(page.widgets().movieContinueConfirmDialog));
  w.tapElementContinue();
  w.tapConfirmYes();
  EXPECT_EQ(page.cardGameUser()->asset.element(), 1);

  // The pause menu: resume, then exit behind its confirmation.
  w.tapPause();
  ASSERT_TRUE(w.shown(page.widgets().cardGameStartButtonMenu));
  EXPECT_TRUE(page.pausing);
  w.tapMenuResume();
  EXPECT_FALSE(page.pausing);
  w.tapPause();
  w.tapMenuExit();
  EXPECT_TRUE(w.shown(page.widgets().cardGameStartButtonMenu->exitConfirmDialog));
  w.tapExitYes();
  Pages::CardGameFacilitator* f = page.facilitator();
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->exitFlag);
  ASSERT_TRUE(w.reach(RPT::FIGHT_RESULT));
  EXPECT_TRUE(f->end);
  EXPECT_EQ(w.zorq->viewParam->winOrLose, &fight::WinOrLose::EXIT);
  EXPECT_EQ(w.zorq->viewParam->continueNum, 3);
  // 次へ leads to the main menu, with no fight to wait for.
  w.tap(790, 471);
  ASSERT_TRUE(w.reach(RPT::MAIN_MENU));
  EXPECT_EQ(w.user().asset.element(), 3);
}

TEST(CardGameWindow, GivingUpEndsTheCardGameWithLose) {
  CardWindow w(0);
  ASSERT_TRUE(w.ready);
  ASSERT_TRUE(w.reach(RPT::CARD_WINDOW));
  CardGamePage& page = w.page();
  // With no element the element continue cannot be chosen: shown at half strength with its 0.
  w.tapLose();
  EXPECT_FALSE(page.widgets().elementContinueButton->enabled());
  EXPECT_EQ(page.widgets().elementContinueButtonText->color().a, 0.5f);
  EXPECT_NE(page.widgets().elementContinueButtonText->text().find("0"), std::string::npos);
  w.tapElementContinue();
  EXPECT_FALSE(w.shown(page.widgets().elementContinueConfirmDialog));
  w.tapGiveUp();
  EXPECT_TRUE(w.shown(page.widgets().noContinueConfirmDialog));
  w.tapConfirmYes();
  ASSERT_TRUE(w.reach(RPT::FIGHT_RESULT));
  EXPECT_EQ(w.zorq->viewParam->winOrLose, &fight::WinOrLose::LOSE);
}

TEST(CardGameWindow, AMessageIsShownAtTheNextCheckEmptiedAtTheOneAfterAndItsFrameHiddenThen) {
  CardWindow w(0);
  ASSERT_TRUE(w.ready);
  ASSERT_TRUE(w.reach(RPT::CARD_WINDOW));
  CardGamePage& page = w.page();
  ASSERT_TRUE(w.tickUntil([&] { return page.cardGamePhase == &CardGamePhase::IN_FIGHT; }, 200));
  // Just after a check.
  ASSERT_TRUE(w.tickUntil([&] { return page.frame % 10 == 7; }, 20));
  page.update("こんにちは");
  w.engine.runFrames(8);  // the page's frame now ends in 5
  EXPECT_FALSE(w.shown(page.widgets().conversationMessageFrame));
  w.engine.tick();  // 6: shown
  EXPECT_TRUE(w.shown(page.widgets().conversationMessageFrame));
  EXPECT_EQ(page.conversationText(), "こんにちは");
  // Set again unchanged, it keeps its time.
  page.update("こんにちは");
  w.engine.runFrames(10);  // the next check empties it
  EXPECT_EQ(page.conversationText(), "");
  EXPECT_TRUE(w.shown(page.widgets().conversationMessageFrame));
  w.engine.runFrames(10);  // and the one after hides the empty frame
  EXPECT_FALSE(w.shown(page.widgets().conversationMessageFrame));
}

TEST(CardGameWindow, ARefreshDealsANewTableUnderIdZeroAndClosesWhatWasOpen) {
  CardWindow w(2);
  ASSERT_TRUE(w.ready);
  ASSERT_TRUE(w.reach(RPT::CARD_WINDOW));
  CardGamePage& page = w.page();
  ASSERT_TRUE(w.tickUntil([&] { return page.cardGamePhase == &CardGamePhase::IN_FIGHT; }, 200));
  w.tapLose();
  w.tapFreeContinue();
  w.tapConfirmYes();
  ASSERT_TRUE(page.alreadyMovieContinued);
  const Pages::CardGameFacilitator* first = page.facilitator();
  w.tapPause();
  ASSERT_TRUE(page.pausing);
  w.vm().pageUpdateCount += 1;  // what a dialog's or a save's change does
  w.engine.runFrames(2);
  EXPECT_FALSE(page.pausing);
  EXPECT_FALSE(w.shown(page.widgets().cardGameStartButtonMenu));
  EXPECT_FALSE(w.shown(page.widgets().continueDialog));
  EXPECT_EQ(w.zorq->viewParam->selectedFid, 0);
  EXPECT_NE(page.facilitator(), first);
  EXPECT_EQ(w.zorq->cardGameFacilitatorManager->map.Count(), 1);
  EXPECT_FALSE(page.alreadyMovieContinued);
  EXPECT_EQ(page.continueNum, 0);
  // The new table runs at once: the start banner played once for this page, and at the card
  // game's frame 200 its texts are hidden.
  EXPECT_EQ(page.cardGamePhase, &CardGamePhase::IN_FIGHT);
  ASSERT_TRUE(w.tickUntil([&] { return page.cardGame()->frame == 200; }, 260));
  w.engine.tick();
  EXPECT_FALSE(w.shown(page.widgets().cardGameStartEffect));
  EXPECT_FALSE(w.shown(page.widgets().cardGameStartEffect2));
  EXPECT_EQ(page.phase, 1);
  // A free continue again on the new deal.
  w.tapLose();
  EXPECT_TRUE(page.widgets().movieContinueButton->enabled());
}

}  // namespace
