// Every member of the page-type table in the window's scene of the game's own start: from the
// main menu of a booted game, a change to each page shows it with every object its header,
// footer and content name, active. A page this build has not made yet is listed below: the
// change to it goes on to the main menu instead of stalling. Once a page lands, its name leaves
// the list (the test fails until it does), so the list says what is left to build.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

#include "../boot/booted_game.h"
#include "app/launch_pages.h"
#include "fight/loop/win_or_lose.h"
#include "platform/fade_overlay.h"
#include "platform/headless/recording_renderers.h"
#include "platform/scene_object.h"
#include "player/record/party.h"
#include "player/record/user.h"
#include "render/renders.h"
#include "system/lstring.h"
#include "ui/fight/fight_result_page.h"
#include "ui/framework/page_object.h"
#include "ui/framework/rpt.h"
#include "ui/framework/view_manager.h"
#include "ui/framework/view_param.h"

namespace {

using Pages::RPT;

// The pages of later work: the login bonus, the ranking, the lottery screens, the friend list,
// and the developer tools' pages (the pose editor's and the card table's are made in their own launch modes
// only).
const std::set<std::string_view> kNotMadeYet = {
    "PMEX", "EMEX", "CARD_WINDOW",
};

struct Walk {
  boottest::BootedGame game{boottest::BootedGame::kCaptureLog};
  plat::headless::RecordingRenderers sprites;
  render::Renders renders{sprites};
  app::PageScene screen;
  Pages::ViewManager& vm;

  static app::LaunchChoice choice() {
    app::LaunchChoice c;
    c.game = true;
    c.page = "MAIN_MENU";
    c.systemLanguage = "English";
    return c;
  }
  Walk() : screen(game.engine, *game.zorq, renders, choice(), {}), vm(screen.viewManager()) {}
  ~Walk() { sys::CurrentLocale::set(nullptr); }

  bool settled(const RPT& page, int limit) {
    for (int i = 0; i < limit; ++i) {
      if (vm.currentPage == &page && !screen.fade().running()) return true;
      game.engine.tick();
    }
    return vm.currentPage == &page;
  }
  // The page change behind no fade, as every route makes it, and one frame for its refresh.
  void change(const RPT& page) {
    vm.pageChangeStartCoroutine(&page, 0);
    game.engine.tick();
  }
};

TEST(PageTableWalk, EveryPageShowsWithAllItsObjectsOrGoesOnToTheMainMenu) {
  Walk w;
  ASSERT_TRUE(w.game.ready);
  ASSERT_TRUE(w.settled(RPT::MAIN_MENU, 1200)) << "--page MAIN_MENU never opened";
  EXPECT_EQ(w.screen.missingPage(), "");
  std::set<std::string_view> notMade;
  for (const RPT* page : RPT::values()) {
    if (page == &RPT::PREVIOUS_PAGE) continue;
    const std::string name(page->name());
    // From a page of its own each time: the world page, so that a change to the main menu is a change.
    w.change(RPT::WORLD_SEL);
    ASSERT_EQ(w.vm.currentPage, &RPT::WORLD_SEL) << "before " << name;
    w.change(*page);
    if (!w.vm.object(page->content)) {
      notMade.insert(page->name());
      EXPECT_EQ(w.vm.currentPage, &RPT::MAIN_MENU) << name << " not made: the change must go on";
      EXPECT_TRUE(w.game.log->contains("ViewManager: no page for " + name + ", going on to MAIN_MENU"))
          << name;
      continue;
    }
    EXPECT_EQ(w.vm.currentPage, page) << "the change to " << name << " stayed put";
    const auto required = page->requires_(w.vm);
    const auto names = [&] {
      std::string all;
      for (Pages::PageObject id : page->headerType->objects.list())
        all += std::string(Pages::nameOf(id)) + " ";
      for (Pages::PageObject id : page->footerType->objects.list())
        all += std::string(Pages::nameOf(id)) + " ";
      return all + std::string(Pages::nameOf(page->content));
    };
    for (plat::SceneObject* o : required) {
      ASSERT_NE(o, nullptr) << name << " requires an object the scene has not made: " << names();
      EXPECT_TRUE(o->active()) << name << ": " << o->name() << " is not shown";
    }
  }
  EXPECT_EQ(notMade, kNotMadeYet) << "a page that lands leaves kNotMadeYet";
}

// A page opened by name (--page) holds what its routes would have handed it: the result page a
// won quest's result, the character pages the party's leader as the selected character.
TEST(PageTableWalk, APageOpenedByNameHasTheHandOverItsRoutesWouldGiveIt) {
  for (const char* name : {"FIGHT_RESULT", "CHAR_STATUS", "SKILL_EDIT"}) {
    boottest::BootedGame game{boottest::BootedGame::kCaptureLog};
    plat::headless::RecordingRenderers sprites;
    render::Renders renders{sprites};
    app::LaunchChoice c;
    c.game = true;
    c.page = name;
    c.systemLanguage = "English";
    app::PageScene screen(game.engine, *game.zorq, renders, c, {});
    const RPT* page = RPT::valueOf(name);
    ASSERT_NE(page, nullptr);
    for (int i = 0; i < 1500 && screen.viewManager().currentPage != page; ++i) game.engine.tick();
    game.engine.runFrames(30);
    ASSERT_EQ(screen.viewManager().currentPage, page) << name;
    Pages::ViewParam& vp = *game.zorq->viewParam;
    if (page == &RPT::FIGHT_RESULT) {
      EXPECT_EQ(vp.winOrLose, &fight::WinOrLose::WIN);
      auto* result = screen.viewManager().object(page->content)->getComponent<Pages::FightResultPage>();
      ASSERT_NE(result, nullptr);
      EXPECT_EQ(result->w.coin->text(), "480");
      continue;
    }
    const player::Party* party = game.zorq->usr()->partyBox.selectedParty();
    ASSERT_TRUE(party && !party->members.empty()) << name;
    EXPECT_EQ(vp.selectedUps(), party->members.front().get()) << name;
    sys::CurrentLocale::set(nullptr);
  }
  sys::CurrentLocale::set(nullptr);
}

}  // namespace
