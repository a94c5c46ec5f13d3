// The page manager: the change step (history, back moves, music, activation, the counter),
// changes behind the fade and changes that overlap, and the pages' refresh rule.
#include "ui/framework/view_manager.h"

#include <gtest/gtest.h>

#include "page_rig.h"
#include "platform/waits.h"

namespace Pages::testing {
namespace {

TEST(ViewManager, TheFirstChangeShowsTheLogoAndStartsTheHistory) {
  PageRig rig;
  EXPECT_FALSE(rig.vm.initialPageLoaded());
  rig.vm.pageChangeStartCoroutine(&RPT::LOGO, 0);
  // The first change has no page to leave, so the history starts with the new page itself; later
  // changes push the page they leave.
  EXPECT_EQ(rig.vm.pageHistory, (std::vector<const RPT*>{&RPT::LOGO}));
  EXPECT_EQ(rig.vm.pageUpdateCount, 1);
  EXPECT_TRUE(rig.vm.initialPageLoaded());
  EXPECT_EQ(rig.activeNames(), (std::vector<std::string>{"logo"}));
}

TEST(ViewManager, ForwardChangesPushTheHistoryAndBackMovesDoNot) {
  PageRig rig;
  rig.vm.pageChangeAction(&RPT::LOGO);
  rig.vm.pageChangeAction(&RPT::MAIN_MENU);
  rig.vm.pageChangeAction(&RPT::MAIN_MENU);  // a refresh of everything shown
  // The first LOGO is the opening entry and the second is the page left for the main menu.
  // Changing to the page already shown pushes nothing.
  EXPECT_EQ(rig.vm.pageHistory, (std::vector<const RPT*>{&RPT::LOGO, &RPT::LOGO}));
  rig.vm.pageChangeAction(&RPT::WORLD_SEL);
  rig.vm.pageChangeAction(&RPT::WORLD_03);
  const auto count = rig.vm.pageUpdateCount;
  rig.vm.pageChangeAction(&RPT::PREVIOUS_PAGE);
  EXPECT_EQ(rig.vm.currentPage, &RPT::WORLD_SEL);
  // Going on to WORLD_SEL and WORLD_03 pushed two more entries, which makes four. The back move
  // neither pushes nor pops, so the history is a record of forward moves and not a stack to return
  // by.
  EXPECT_EQ(rig.vm.pageHistory.size(), 4u);
  // A back move raises the counter like any other change, and the pages need that to refresh.
  EXPECT_EQ(rig.vm.pageUpdateCount, count + 1);
  EXPECT_EQ(rig.activeNames(), (std::vector<std::string>{"header", "header_pageName", "footer_onlyBackButton",
                                                         "background", "worldSel"}));
}

TEST(ViewManager, ABackMoveWithNowhereToGoChangesNothingButStillFades) {
  PageRig rig;
  rig.vm.pageChangeAction(&RPT::LOGO);
  rig.vm.pageChangeAction(&RPT::TITLE);
  const auto history = rig.vm.pageHistory;
  // TITLE has no back target, so the page, the history and the counter all stay, yet the screen
  // covers and uncovers once.
  rig.vm.goPreviousPage();
  float most = 0;
  // The highest cover is kept frame by frame, because after the loop the fade is over and only its
  // end value could be read.
  for (int i = 0; i < 20; ++i) {
    rig.engine.tick();
    most = std::max(most, rig.fade.coverage());
  }
  EXPECT_EQ(most, 1.0f);
  EXPECT_EQ(rig.fade.coverage(), 0.0f);
  EXPECT_EQ(rig.vm.currentPage, &RPT::TITLE);
  EXPECT_EQ(rig.vm.pageHistory, history);
  EXPECT_EQ(rig.vm.pageUpdateCount, 2);
}

TEST(ViewManager, MusicChangesWithThePieceOrItsVolumeOnly) {
  PageRig rig;
  rig.vm.pageChangeAction(&RPT::LOGO);
  rig.vm.pageChangeAction(&RPT::MAIN_MENU);  // MENU to MENU
  EXPECT_TRUE(rig.trace.empty());
  rig.vm.pageChangeAction(&RPT::WORLD_SEL);
  // The trace was empty up to here, so this one entry belongs to the last change: the piece
  // differs, and its name and volume are passed on.
  EXPECT_EQ(rig.trace, (std::vector<std::string>{"PlayBGM BEFORE_FIGHT 1.000000"}));
}

TEST(ViewManager, ADialogOfTheOldPageClosesAndThePersistentViewIsLeftAlone) {
  PageRig rig;
  rig.vm.pageChangeAction(&RPT::WORLD_01);
  // Opened by hand, as a player would have it open when the page changes. Leaving the page must
  // close it, while the loading window belongs to no page and stays.
  rig.object(PageObject::courseSel_dialog).setActive(true);
  rig.loadingWindow.setActive(true);
  rig.vm.pageChangeAction(&RPT::WORLD_SEL);
  EXPECT_FALSE(rig.object(PageObject::courseSel_dialog).active());
  EXPECT_TRUE(rig.loadingWindow.active());
}

TEST(ViewManager, AChangeBehindAFadeHappensAtFullCover) {
  PageRig rig;
  rig.engine.setStep(0.05);
  rig.vm.pageChangeAction(&RPT::LOGO);
  rig.vm.pageChangeStartCoroutine(&RPT::TITLE, 0.25f);
  // A fade of 0.25 s in steps of 0.05 s takes five frames. After four the cover is at 0.8 and the
  // old page must still be there; the fifth fills the cover and changes the page in the same
  // frame.
  rig.engine.runFrames(4);
  EXPECT_EQ(rig.vm.currentPage, &RPT::LOGO);
  rig.engine.tick();
  EXPECT_EQ(rig.vm.currentPage, &RPT::TITLE);
  EXPECT_EQ(rig.fade.coverage(), 1.0f);
  rig.engine.runFrames(5);
  EXPECT_EQ(rig.fade.coverage(), 0.0f);
}

TEST(ViewManager, AChangeDuringACoverReplacesTheEarlierOne) {
  PageRig rig;
  rig.engine.setStep(0.05);
  rig.vm.pageChangeAction(&RPT::LOGO);
  rig.engine.tick();
  rig.vm.pageChangeStartCoroutine(&RPT::TITLE, 0.25f);
  rig.engine.runFrames(2);
  // Two frames of 0.05 s are 0.1 of 0.25 s, a cover of 0.4.
  ASSERT_NEAR(rig.fade.coverage(), 0.4, 1e-5);
  rig.vm.pageChangeStartCoroutine(&RPT::INTRODUCTION, 0.25f);
  // From 0.4 the cover needs 0.15 s: three frames.
  rig.engine.runFrames(2);
  EXPECT_EQ(rig.vm.currentPage, &RPT::LOGO);
  rig.engine.tick();
  EXPECT_EQ(rig.vm.currentPage, &RPT::INTRODUCTION);
  rig.engine.runFrames(20);
  EXPECT_EQ(rig.vm.currentPage, &RPT::INTRODUCTION);
  // One for LOGO and one for INTRODUCTION: even 20 frames later the replaced change to TITLE has
  // not come.
  EXPECT_EQ(rig.vm.pageUpdateCount, 2);
}

TEST(ViewManager, AChangeDuringAnUncoverCoversAgainFromWhereItIs) {
  PageRig rig;
  rig.engine.setStep(0.05);
  rig.vm.pageChangeAction(&RPT::LOGO);
  rig.vm.pageChangeStartCoroutine(&RPT::TITLE, 0.25f);
  rig.engine.runFrames(5);  // covered, changed, uncover begun
  ASSERT_EQ(rig.vm.currentPage, &RPT::TITLE);
  rig.engine.runFrames(2);
  // The uncover has run for two of its five frames, from 1 down to 0.6. The new cover goes on from
  // there, to 0.8 and then 1, so the picture never jumps and the change comes after two frames,
  // not five.
  ASSERT_NEAR(rig.fade.coverage(), 0.6, 1e-5);
  rig.vm.pageChangeStartCoroutine(&RPT::INTRODUCTION, 0.25f);
  rig.engine.tick();
  EXPECT_NEAR(rig.fade.coverage(), 0.8, 1e-5);
  rig.engine.tick();
  EXPECT_EQ(rig.vm.currentPage, &RPT::INTRODUCTION);
}

TEST(ViewManager, AZeroTimeChangeDuringACoverComesFirstAndTheOtherAfter) {
  PageRig rig;
  rig.engine.setStep(0.05);
  rig.vm.pageChangeAction(&RPT::LOGO);
  rig.vm.pageChangeStartCoroutine(&RPT::TITLE, 0.25f);
  rig.engine.runFrames(2);
  // A time of 0 changes the page inside the call and leaves the running cover alone, so the change
  // to TITLE still comes when that cover is full, three frames later.
  rig.vm.pageChangeStartCoroutine(&RPT::INTRODUCTION, 0);
  EXPECT_EQ(rig.vm.currentPage, &RPT::INTRODUCTION);
  rig.engine.runFrames(3);
  EXPECT_EQ(rig.vm.currentPage, &RPT::TITLE);
  // The opening LOGO, then LOGO as left for INTRODUCTION, then INTRODUCTION as left for TITLE.
  EXPECT_EQ(rig.vm.pageHistory, (std::vector<const RPT*>{&RPT::LOGO, &RPT::LOGO, &RPT::INTRODUCTION}));
}

TEST(PageRefresh, APageRefreshesOnceAfterItIsShownWithCommonUpdatesFirst) {
  PageRig rig;
  NotingPage& title = rig.page(RPT::TITLE, "title");
  rig.vm.pageChangeAction(&RPT::LOGO);
  rig.vm.pageChangeAction(&RPT::MAIN_MENU);
  rig.vm.pageChangeAction(&RPT::MAIN_MENU);
  rig.engine.runFrames(3);
  // The counter has risen three times, but a page that is not shown does not refresh.
  EXPECT_EQ(title.updates, 0);
  rig.vm.pageChangeAction(&RPT::TITLE);
  rig.engine.tick();
  EXPECT_EQ(title.updates, 1);
  rig.engine.runFrames(5);
  EXPECT_EQ(title.updates, 1);
  // The music belongs to the change itself and comes first; the refresh follows in the next frame,
  // with the common part before the page's own.
  EXPECT_EQ(rig.trace, (std::vector<std::string>{"PlayBGM TITLE_BGM 1.000000", "common", "title"}));
  // Called directly, the counter is not looked at.
  title.pageUpdate();
  rig.engine.tick();
  EXPECT_EQ(title.updates, 2);
}

TEST(PageRefresh, EveryActivePageRunsCommonUpdatesBeforeItsOwnRefresh) {
  PageRig rig;
  // Three pages shown at once: the header, the footer and the menu.
  rig.object(PageObject::header).addComponent<NotingPage>(&RPT::MAIN_MENU, &rig.trace, "header");
  rig.object(PageObject::footer_withNews).addComponent<NotingPage>(&RPT::MAIN_MENU, &rig.trace, "footer");
  rig.page(RPT::MAIN_MENU, "menu");
  rig.vm.pageChangeAction(&RPT::MAIN_MENU);
  // A page looks at whether the counter has changed, not by how much, so a jump of three gives one
  // refresh.
  rig.vm.pageUpdateCount += 2;  // several raises in one frame: still one refresh each
  rig.engine.tick();
  // The common part runs once for each active page, three times here, so it has to bear being
  // repeated within a frame.
  EXPECT_EQ(rig.trace, (std::vector<std::string>{"common", "header", "common", "footer", "common", "menu"}));
}

TEST(PageRefresh, BeforeTheStartUpLoadCommonUpdatesLeavesTheHeaderAlone) {
  PageRig rig;
  rig.system.loaded = false;
  plat::TextWidget& pageName =
      rig.object(PageObject::header_pageName).addComponent<plat::TextWidget>("scene text");
  rig.vp.headerPageName = &pageName;
  rig.vm.pageChangeAction(&RPT::INBOX);
  // Called by hand, without a frame, so the result depends only on the load flag; the header keeps
  // the text from the scene.
  rig.vp.commonUpdates();
  EXPECT_EQ(pageName.text(), "scene text");
  EXPECT_TRUE(rig.trace.empty());
  rig.system.loaded = true;
  rig.vp.commonUpdates();
  EXPECT_EQ(pageName.text(), RPT::INBOX.nameLocalized().loc());
}

}  // namespace
}  // namespace Pages::testing
