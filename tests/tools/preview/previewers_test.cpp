// The action and effect previewers driven frame by frame over a scripted development server
// that answers at once, late, never, or fails: their loads, switches, polls and retries.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/aziele_scale.h"
#include "core/per_boot.h"
#include "motion/effect_state.h"
#include "motion/motion_state.h"
#include "preview_rig.h"
#include "tools/preview/amex.h"
#include "tools/preview/emex.h"
#include "tools/preview/preview_pages.h"

namespace {

using Pages::Amex;
using Pages::Emex;

// The three motions: the plane shows st001, the main st002 (3 frames each), the enemy st003
// for 10 frames.
const std::string kPlane = "#plane\n===\nL0*st001*3";
const std::string kMain = "#main\n===\nL0*st002*3";
const std::string kEnemy = "#enemy\n===\nL0*st003*10";

struct AmexRig : previewtest::Rig {
  Pages::AmexPage page{*this};

  void serveAll(const std::string& main = kMain) {
    serve(Amex::MAIN, main);
    serve(Amex::PLANE, kPlane);
    serve(Amex::ENEMY, kEnemy);
  }
  // One frame of the game with the page's step in it.
  void frame() {
    engine.tick();
    page.step();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  bool tickUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit && !done(); ++i) frame();
    return done();
  }
  Amex& amex() { return *page.amex; }
  // The pose the shown motion shows, by name.
  std::string shown() {
    const auto* s = amex().runningMotionState;
    if (!s || !s->state || !s->state->castedSnap()) return "-";
    return s->state->castedSnap()->poseName;
  }
};

struct AmexRun : ::testing::Test, AmexRig {};

TEST_F(AmexRun, ItLoadsOnceTheServerAnswersThenShowsThePlaneAndTheMainMotionInTurn) {
  serveAll();
  frame();
  EXPECT_EQ(amex().frame, 0);
  EXPECT_EQ(core::AzieleScale::rate(), 0.125);
  EXPECT_TRUE(amex().loadRunning());
  EXPECT_EQ(amex().runningMotionState, nullptr) << "nothing is shown before the load";
  frame();
  EXPECT_EQ(amex().frame, 1) << "the first two steps see frame 0: the second advances it at its end";
  int guard = 0;
  while (!amex().loaded && guard++ < 50) frame();
  ASSERT_TRUE(amex().loaded);
  EXPECT_EQ(cleared, 1);
  EXPECT_EQ(refilled, 1);
  EXPECT_EQ(asked(Amex::MAIN), 1) << "no command is read before the load";
  EXPECT_EQ(amex().runningMotionState, &amex().planeMotionState);
  // The three stand on one point; only the enemy faces left.
  EXPECT_EQ(amex().motionState.provider->ggetLandFixedCoord(),
            amex().enemyMotionState.provider->ggetLandFixedCoord());
  EXPECT_FALSE(amex().planeMotionState.provider->isLeft());
  EXPECT_TRUE(amex().enemyMotionState.provider->isLeft());

  std::vector<std::string> seen;
  std::vector<int> enemyFrames;
  for (int f = 0; f < 14; ++f) {
    frame();
    seen.push_back(shown());
    enemyFrames.push_back(amex().enemyMotionState.state->frame);
  }
  // A motion ends in its frame's advance and the next step switches: each shows its three
  // frames, plane and main in turn.
  std::vector<std::string> runs;
  std::vector<int> lengths;
  for (const std::string& s : seen) {
    if (s == "-") continue;
    if (runs.empty() || runs.back() != s) {
      runs.push_back(s);
      lengths.push_back(0);
    }
    ++lengths.back();
  }
  EXPECT_EQ(runs, (std::vector<std::string>{"st001", "st002", "st001", "st002"}));
  EXPECT_EQ(lengths[1], 3);
  EXPECT_EQ(lengths[2], 3);
  // The enemy motion (10 frames) starts again at every switch, in the middle of its chain.
  EXPECT_LT(*std::max_element(enemyFrames.begin(), enemyFrames.end()), 6);
}

TEST_F(AmexRun, PollsRunEveryThirtyFramesAndOverlapWhenTheServerIsSlow) {
  serveAll();
  frames(10);
  ASSERT_TRUE(amex().loaded);
  const int start = amex().frame;
  // From now on the command file answers only after 45 frames: two reads are out at once, and
  // each answer is run on its own.
  serve(Amex::MAIN, "slowOn", 45);
  const int before = asked(Amex::MAIN);
  std::vector<int> polledAt;
  bool slowBeforeAnswer = false;
  for (int f = 0; f < 90; ++f) {
    const int asks = asked(Amex::MAIN);
    frame();
    if (asked(Amex::MAIN) > asks) polledAt.push_back(amex().frame);
    if (polledAt.size() == 2 && !amex().slowMode) slowBeforeAnswer = true;
  }
  (void)start;
  ASSERT_EQ(asked(Amex::MAIN) - before, 3);
  EXPECT_EQ(polledAt[1] - polledAt[0], 30);
  EXPECT_EQ(polledAt[2] - polledAt[1], 30);
  EXPECT_TRUE(slowBeforeAnswer) << "the second read went out before the first had answered";
  EXPECT_TRUE(amex().slowMode);
}

TEST_F(AmexRun, ALoadLeftInTheFileReloadsTheMainMotionAtEveryPoll) {
  serveAll("#main\n===\nL0*st002*3\nload");
  frames(10);
  ASSERT_TRUE(amex().loaded);
  const motion::MotionState* plane = amex().planeMotionState.state.get();
  const int framesBefore = amex().frame;
  int reloads = 0;
  bool wasLoaded = true;
  for (int f = 0; f < 100; ++f) {
    frame();
    if (wasLoaded && !amex().loaded) ++reloads;
    wasLoaded = amex().loaded;
  }
  EXPECT_GE(reloads, 3) << "the word stays in the file: every poll reloads";
  EXPECT_EQ(cleared, 1 + reloads) << "each reload empties and refills the catalogue";
  EXPECT_EQ(asked(Amex::PLANE), 1) << "the plane and enemy motions keep their first texts";
  EXPECT_NE(amex().planeMotionState.state.get(), plane);
  EXPECT_GT(amex().frame, framesBefore + 90) << "the frame keeps counting through reloads";
}

TEST_F(AmexRun, ReloadsAtEveryPollUnderEffectsThatAlwaysOverlapKeepOneOldCatalogueAtMost) {
  // Every unit of both motions starts an effect that outlives several polls, so from the first
  // one on some effect always runs: what came before a reload is never free of effects.
  addEffect("LONG", "=== p|A|$a*200");
  serveAll("#main\n===\nL0*st002*3;aura:LONG, -, ho, x\nload");
  serve(Amex::PLANE, "#plane\n===\nL0*st001*3;aura:LONG, -, whole, x");
  // The enemy motion fires on every frame of a long chain, so that it also fires while a reload
  // runs, from the motions and over the catalogue that the reload replaces.
  std::string enemy = "#enemy";
  for (int i = 0; i < 60; ++i) enemy += "\n===\nL0*st003*1;aura:LONG, -, ho, x";
  serve(Amex::ENEMY, enemy);
  frames(12);
  ASSERT_TRUE(amex().loaded);
  int reloads = 0;
  bool wasLoaded = true;
  bool alwaysRunning = true;
  int mostKept = 0;
  std::size_t mostRetired = 0;
  for (int f = 0; f < 900; ++f) {
    frame();
    if (wasLoaded && !amex().loaded) ++reloads;
    wasLoaded = amex().loaded;
    alwaysRunning &= !amex().effectStates().list().empty();
    mostKept = std::max(mostKept, keptCatalogues());
    mostRetired = std::max(mostRetired, amex().retiredCount());
  }
  EXPECT_GE(reloads, 25);
  ASSERT_TRUE(alwaysRunning) << "the effects did not overlap: the case is not shown";
  // One retired, and one let go within the last two frames.
  EXPECT_LE(mostKept, 2) << "catalogues taken out pile up, one a reload";
  EXPECT_LE(mostRetired, Pages::AmexEmexIF::kMaxRetired);
  // The effects of the previous load and of this one still run; only older ones were ended.
  std::uint32_t oldest = amex().era();
  for (const auto& e : amex().effectStates().list()) oldest = std::min(oldest, e->previewEra);
  EXPECT_GE(oldest + 2, amex().era());
}

TEST_F(AmexRun, WhatAReloadReplacedGoesOnceTheEffectsOfBeforeItHaveEnded) {
  addEffect("SPARK", "=== p|A|$a*20");
  serveAll("#main\n===\nL0*st002*3;aura:SPARK, -, ho, x");
  serve(Amex::PLANE, "#plane\n===\nL0*st001*3;aura:SPARK, -, ho, x");
  frames(12);
  ASSERT_TRUE(amex().loaded);
  serve(Amex::MAIN, "#main\n===\nL0*st002*3\nload");
  ASSERT_TRUE(tickUntil([&] { return !amex().loaded; }, 40));
  ASSERT_FALSE(amex().effectStates().list().empty()) << "no effect was running across the reload";
  ASSERT_TRUE(tickUntil([&] { return amex().loaded; }, 40));
  EXPECT_EQ(keptCatalogues(), 1) << "the catalogue of before the reload is read by running effects";
  // Without the word the file reloads no more; the plane's effects go on, the old ones end.
  serve(Amex::MAIN, "#main\n===\nL0*st002*3");
  ASSERT_TRUE(tickUntil([&] { return keptCatalogues() == 0; }, 120));
  EXPECT_EQ(amex().retiredCount(), 0u);
}

TEST_F(AmexRun, WithTheServerDownItRetriesEveryFrameAndSaysWhy) {
  struct Case {
    const char* what;
    std::function<void(AmexRig&)> script;
  } cases[] = {
      {"refused",
       [](AmexRig& r) {
         r.down(Amex::MAIN);
         r.down(Amex::PLANE);
         r.down(Amex::ENEMY);
       }},
      {"an error page without sections",
       [](AmexRig& r) { r.http.reply(previewtest::kServer + Amex::MAIN, "<html>404</html>", 404); }},
      {"never answers", [](AmexRig& r) { r.serve(Amex::MAIN, "", plat::headless::ScriptedHttp::kNever); }},
  };
  for (const Case& c : cases) {
    AmexRig run;
    c.script(run);
    run.frames(200);
    EXPECT_FALSE(run.amex().loaded) << c.what;
    EXPECT_EQ(run.amex().runningMotionState, nullptr) << c.what;
    EXPECT_TRUE(run.logs.contains("含まれてない targetLabel = root。Amexの場合、Webサーバー立ち上げてる？"))
        << c.what;
    // One load at a time, each trying again as soon as the last has failed.
    EXPECT_GE(run.cleared, 2) << c.what;
    EXPECT_EQ(run.asked(Amex::PLANE), 0) << c.what << ": the main motion fails first";
    // Then the server comes up.
    run.serveAll();
    run.frames(200);
    EXPECT_TRUE(run.amex().loaded) << c.what;
  }
}

TEST_F(AmexRun, ARefreshBuildsANewPreviewerWithTheNextKeyInTurn) {
  serveAll();
  std::vector<std::string> keys;
  for (int i = 0; i < 6; ++i) {
    page.pageUpdate();
    frame();
    keys.push_back(amex().uniqueKey);
  }
  EXPECT_EQ(keys[5], keys[0]);
  EXPECT_NE(keys[1], keys[0]);
  EXPECT_EQ(keys[0].substr(0, 4), "amex");
}

TEST_F(AmexRun, TheShownMotionsEffectsStandOnItAndEndUp) {
  addEffect("SPARK", "=== p|A|$a*3");
  serveAll("#main\n===\nL0*st002*3;aura:SPARK, -, ho, x\n===\nL0*st002*3");
  serve(Amex::PLANE, "#plane\n===\nL0*st001*1;aura:SPARK, -, whole, x");
  frames(12);
  ASSERT_TRUE(amex().loaded);
  bool onEnemy = false;
  bool onMain = false;
  for (int f = 0; f < 20; ++f) {
    frame();
    for (const auto& e : amex().effectStates().list()) {
      onEnemy |= e->epcdProvider == amex().enemyMotionState.provider.get();
      onMain |= e->epcdProvider == amex().motionState.provider.get();
    }
  }
  EXPECT_TRUE(onEnemy) << "the plane's whole effect also stands on the enemy";
  EXPECT_TRUE(onMain);
}

struct EmexRun : ::testing::Test, previewtest::Rig {
  EmexRun() { Const::Const::setLaunchType(&Const::LaunchType::EMEX_MODE); }
  Pages::EmexPage page{*this};
  void frame() {
    engine.tick();
    page.step();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  Emex& emex() { return *page.emex; }
};

TEST_F(EmexRun, TheEffectStartsAtItsPointAndAgainWhenItDies) {
  serve(Emex::FILE, "#spark\n=== p|A|$a*3");
  frames(3);
  ASSERT_TRUE(emex().loaded);
  EXPECT_EQ(cleared, 0) << "the effect previewer leaves the catalogue alone";
  const Aura::EffectState* first = emex().runningEffectState.get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->epcdProvider->ggetLandFixedCoord(), arithmetic::Dim3(0, 0, 0));
  EXPECT_EQ(first->baseCoordDecision()(*first->epcdProvider), arithmetic::Dim3(1500, 0, 1000));
  std::vector<const Aura::EffectState*> states{first};
  for (int f = 0; f < 30; ++f) {
    frame();
    if (emex().runningEffectState.get() != states.back()) states.push_back(emex().runningEffectState.get());
  }
  EXPECT_GE(states.size(), 3u) << "a three-frame particle dies and starts again";
  EXPECT_EQ(emex().runningEffectState->epcdProvider, first->epcdProvider) << "a clone keeps its host";
}

TEST_F(EmexRun, WithTheServerDownItShowsNothingYetPollsAndALoadLaterBringsTheEffect) {
  down(Emex::FILE);
  frames(40);
  ASSERT_TRUE(emex().loaded) << "an empty effect loads";
  EXPECT_TRUE(emex().runningEffectState->particleStates.list().empty());
  const Aura::EffectState* a = emex().runningEffectState.get();
  frame();
  EXPECT_NE(emex().runningEffectState.get(), a) << "an empty effect is dead at once and cloned every frame";
  const int asks = asked(Emex::FILE);
  frames(60);
  EXPECT_EQ(asked(Emex::FILE) - asks, 2) << "polled every 30 frames";
  serve(Emex::FILE, "#spark\n=== p|A|$a*300\nload");
  frames(40);
  EXPECT_FALSE(emex().runningEffectState->particleStates.list().empty());
}

}  // namespace
