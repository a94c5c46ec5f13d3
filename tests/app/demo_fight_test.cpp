// The introduction's demo fight as a new player meets it, headless over the real assets and the
// window's scene: it plays the same fight to the same end whatever the frames last (the headless
// engine's fixed step, or the uneven, sometimes long frames of a window), and a tap or a key
// skips it to the first character choice.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "../boot/booted_game.h"
#include "app/launch_pages.h"
#include "fight/loop/facilitator.h"
#include "fight/loop/fight.h"
#include "fight/loop/fight_mode.h"
#include "platform/fade_overlay.h"
#include "platform/headless/recording_renderers.h"
#include "platform/pointer_router.h"
#include "platform/rect_transform.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"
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

struct Demo {
  boottest::BootedGame game;
  plat::headless::RecordingRenderers sprites;
  render::Renders renders{sprites};
  app::PageScene screen;
  Pages::ViewManager& vm;
  plat::PointerRouter pointer{game.engine.scene()};
  // The length of each frame, in turn; empty: the headless engine's own step.
  std::vector<double> frameLengths;
  std::size_t frameNo = 0;

  static app::LaunchChoice gameChoice() {
    app::LaunchChoice c;
    c.game = true;
    c.systemLanguage = "English";
    return c;
  }
  Demo() : screen(game.engine, *game.zorq, renders, gameChoice(), {}), vm(screen.viewManager()) {
    screen.connectOutside(nullptr, nullptr, &pointer);
  }
  ~Demo() { sys::CurrentLocale::set(nullptr); }

  void frame() {
    if (!frameLengths.empty()) game.engine.setStep(frameLengths[frameNo++ % frameLengths.size()]);
    game.engine.tick();
  }
  bool until(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit && !done(); ++i) frame();
    return done();
  }
  bool onPage(const RPT& page, int limit = 300) {
    return until([&] { return vm.currentPage == &page && !screen.fade().running(); }, limit);
  }
  static bool shown(plat::SceneObject* o) { return scenetest::shown(o); }
  plat::SceneObject* find(std::string_view name) { return game.engine.scene().findByName(name); }
  bool tap(std::string_view name) {
    if (!scenetest::tapAtMiddle(pointer, find(name))) return false;
    frame();
    frame();
    return true;
  }
  // The navigator's pages of the phase read, as a player taps through them.
  void readThePages() {
    for (int i = 0; i < 400 && shown(find("navyWindow")); ++i) {
      if (!tap("navyBubble")) frame();
      for (int p = 1; p <= 6; ++p) tap("pop0" + std::to_string(p));
    }
  }
  // From the title through the first run's dialogs to the introduction's demo, running.
  bool toTheDemo() {
    if (!onPage(RPT::TITLE, 600)) return false;
    for (int i = 0; i < 15; ++i) frame();
    if (!tap("titleTap")) return false;
    for (int i = 0; i < 5; ++i) frame();
    if (!(tap("agreementAccept") && tap("userinitConfirm") && tap("userinitComplete") &&
          onPage(RPT::INTRODUCTION)))
      return false;
    readThePages();
    if (!tap("introductionDemo") || !onPage(RPT::FIGHT_WINDOW, 900)) return false;
    return until([&] { return page() && page()->fight() && page()->fight()->frame > 0; }, 900);
  }
  Pages::FightPage* page() { return screen.fightPage(); }
};

// How long the introduction's demo fights, in fight frames, when every frame lasts as given.
struct DemoRun {
  std::int64_t fightFrames = -1;
  const fight::FightMode* mode = nullptr;
};
DemoRun playTheDemo(std::vector<double> frameLengths) {
  Demo d;
  DemoRun run;
  if (!d.game.ready) return run;
  d.frameLengths = std::move(frameLengths);
  if (!d.toTheDemo()) return run;
  run.mode = d.page()->facilitator()->fightMode;
  // The fight frame of its end: the frames after it (the page change's fade) run on the clock.
  std::int64_t endedAt = -1;
  const bool ended = d.until(
      [&] {
        fight::Fight* f = d.page()->fight();
        if (endedAt < 0 && f && d.page()->outcome()) endedAt = f->frame;
        return d.vm.currentPage == &RPT::INITIAL_PERSON_SEL;
      },
      20000);
  if (ended) run.fightFrames = endedAt;
  return run;
}

TEST(DemoFight, TheIntroductionsDemoEndsAtTheSameFightFrameHowLongEachFrameLasts) {
  // The headless engine's even thirtieths; a window's uneven frames with a hitch now and then; a
  // slow window's eighths of a second.
  const DemoRun headless = playTheDemo({});
  ASSERT_EQ(headless.mode, &fight::FightMode::TUTORIAL_DEMO);
  ASSERT_GT(headless.fightFrames, 0) << "the demo did not end";
  const DemoRun window = playTheDemo({1 / 30.0, 1 / 29.0, 1 / 31.0, 1 / 30.0, 0.12, 1 / 33.0});
  const DemoRun slow = playTheDemo({1 / 8.0});
  EXPECT_EQ(window.fightFrames, headless.fightFrames);
  EXPECT_EQ(slow.fightFrames, headless.fightFrames);
}

}  // namespace

// The demo says how to skip it, and a tap anywhere on it or a key does: the first character
// choice follows at once, with the demo's outcome the exit's.
TEST(DemoFight, ATapOrAKeySkipsTheDemoToTheFirstCharacterChoice) {
  for (const bool byKey : {false, true}) {
    SCOPED_TRACE(byKey ? "a key" : "a tap");
    Demo d;
    ASSERT_TRUE(d.game.ready);
    ASSERT_TRUE(d.toTheDemo());
    for (int i = 0; i < 60; ++i) d.frame();
    ASSERT_TRUE(Demo::shown(d.find("demoSkipText")));
    EXPECT_EQ(d.find("demoSkipText")->getComponent<plat::TextWidget>()->text(), "Tap or press a key to skip");
    if (byKey) {
      auto& in = d.game.engine.scriptedInput();
      in.hold(122);
      d.frame();
      d.frame();
      in.release(122);
    } else {
      ASSERT_TRUE(d.tap("demoSkip"));
    }
    ASSERT_TRUE(d.onPage(RPT::INITIAL_PERSON_SEL, 120));
    EXPECT_NE(d.page()->outcome(), nullptr);
  }
}

// A key held down when the demo begins (the one that confirmed the page before) skips nothing
// until it is let go and pressed again.
TEST(DemoFight, AKeyStillHeldFromBeforeTheDemoDoesNotSkipIt) {
  Demo d;
  ASSERT_TRUE(d.game.ready);
  auto& in = d.game.engine.scriptedInput();
  ASSERT_TRUE(d.onPage(RPT::TITLE, 600));
  for (int i = 0; i < 15; ++i) d.frame();
  ASSERT_TRUE(d.tap("titleTap"));
  for (int i = 0; i < 5; ++i) d.frame();
  ASSERT_TRUE(d.tap("agreementAccept") && d.tap("userinitConfirm") && d.tap("userinitComplete"));
  ASSERT_TRUE(d.onPage(RPT::INTRODUCTION));
  d.readThePages();
  in.hold(32);
  ASSERT_TRUE(d.tap("introductionDemo"));
  ASSERT_TRUE(d.onPage(RPT::FIGHT_WINDOW, 900));
  for (int i = 0; i < 90; ++i) d.frame();
  EXPECT_EQ(d.vm.currentPage, &RPT::FIGHT_WINDOW);
  in.release(32);
  d.frame();
  in.hold(32);
  d.frame();
  in.release(32);
  EXPECT_TRUE(d.onPage(RPT::INITIAL_PERSON_SEL, 120));
}
