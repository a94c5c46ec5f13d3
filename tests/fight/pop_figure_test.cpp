// Damage popups: the digits and sheet a value shows, where each digit goes, how the number rises
// and when it ends, and the pool of 100 render-key prefixes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../media/sheet_fixture.h"
#include "core/aziele_scale.h"
#include "core/dim3_ext.h"
#include "core/truncate.h"
#include "fight/gauges/pop_figure.h"
#include "fight_fixture.h"
#include "media/graphic.h"
#include "platform/headless/log_capture.h"
#include "render/camera_r.h"
#include "render/scr_manager_fp.h"

namespace {

using arithmetic::Dim3;
using fight::PopFigure;
using fight::PopFigureKeys;
using fighttest::FightRig;

// Ten digit sections of the given width, 48 high, each placed by its centre as the game's are.
constexpr int kDigitHeight = 48;
std::vector<std::pair<std::string, render::SectionProp>> digitSections(int width) {
  std::vector<std::pair<std::string, render::SectionProp>> out;
  for (int d = 0; d < 10; ++d)
    out.emplace_back("figure_" + std::to_string(d),
                     render::SectionProp(d * width, 0, width, kDigitHeight, width / 2, kDigitHeight / 2));
  return out;
}

struct PopRig : FightRig {
  PopRig() {
    damage.scr = damageSheet.scr;
    heal.scr = healSheet.scr;
    screen.graphics["figures"] = &damage;
    screen.graphics["figures_heal"] = &heal;
  }
  render::ScrManagerFP& sm() { return *fac->scrManager; }
  // This frame's queued draws of the popup, in queue order.
  std::vector<render::CommonRenderer::RenderInfo> drawsOf(const PopFigure& p) {
    std::vector<render::CommonRenderer::RenderInfo> out;
    for (const auto& info : sm().renderInfos())
      if (info.srkey.starts_with(p.uniqueKey())) out.push_back(info);
    return out;
  }

  rendertest::TestSheet damageSheet{digitSections(40), 400, 48, "assets/graphic/figures.png"};
  rendertest::TestSheet healSheet{digitSections(40), 400, 48, "assets/graphic/figures_heal.png"};
  sys::Graphic damage{"graphic/figures.png"};
  sys::Graphic heal{"graphic/figures_heal.png"};
};

TEST(PopFigureTest, AValueShowsTheDigitsOfItsWholePartOnItsSheet) {
  struct Case {
    double value;
    std::vector<std::string> sections;
    bool heal;
  };
  const Case cases[] = {
      {-123.7, {"figure_1", "figure_2", "figure_3"}, false},
      {30, {"figure_3", "figure_0"}, true},
      {0, {"figure_0"}, false},
      {-3e12,
       {"figure_2", "figure_1", "figure_4", "figure_7", "figure_4", "figure_8", "figure_3", "figure_6",
        "figure_4", "figure_7"},
       false},
  };
  for (const Case& c : cases) {
    PopRig rig;
    fighttest::TestOwner& owner = rig.add(rig.screen.player);
    const auto popup = PopFigure::pop(owner, c.value, 50, 1);
    rig.step();
    const auto draws = rig.drawsOf(*popup);
    ASSERT_EQ(draws.size(), c.sections.size()) << c.value;
    for (std::size_t i = 0; i < draws.size(); ++i) {
      EXPECT_EQ(draws[i].sectionKey, c.sections[i]) << c.value;
      EXPECT_EQ(draws[i].srkey, popup->uniqueKey() + std::to_string(i));
      EXPECT_EQ(draws[i].partScr, c.heal ? &rig.heal.scr : &rig.damage.scr);
      EXPECT_EQ(draws[i].to.toInfo.depth, 9000);
      EXPECT_EQ(draws[i].to.toInfo.zoomX, 0.75);
      EXPECT_EQ(draws[i].to.toInfo.zoomY, 0.75);
      EXPECT_FALSE(draws[i].to.toInfo.xrev);
    }
  }
}

TEST(PopFigureTest, DigitsFollowEachOtherByThreeQuartersOfTheirWidth) {
  PopRig rig;
  fighttest::TestOwner& owner = rig.add(rig.screen.player);
  const auto popup = PopFigure::pop(owner, -123, 50, 1);
  rig.step();
  const auto draws = rig.drawsOf(*popup);
  ASSERT_EQ(draws.size(), 3u);
  const double x = draws[0].to.toInfo.posX;
  EXPECT_EQ(draws[1].to.toInfo.posX, x + 30);
  EXPECT_EQ(draws[2].to.toInfo.posX, x + 60);
  EXPECT_EQ(draws[2].to.toInfo.posY, draws[0].to.toInfo.posY);
}

TEST(PopFigureTest, ItRisesFiftySixUnitsAFrameAndEndsAtItsLifeSpan) {
  PopRig rig;
  fighttest::TestOwner& owner = rig.add(rig.screen.player);
  // Inside the camera's frame: the number rises from where the fighter stands.
  owner.at(3000, 4500);
  const auto popup = PopFigure::pop(owner, -5, 50, 1);
  int drawnFrames = 0;
  for (int step = 0; step < 60; ++step) {
    rig.step();
    const auto draws = rig.drawsOf(*popup);
    if (draws.empty()) continue;
    ++drawnFrames;
    const std::int32_t f = popup->frame;
    EXPECT_EQ(f, step);
    EXPECT_EQ(popup->calcCoord(), Dim3(3000, 4500, 56.0 * f));
    const Dim3 d = rig.fight->camera->getDrawPos(popup->calcCoord());
    EXPECT_EQ(draws[0].to.toInfo.posY, core::truncToInt(d.z()));
    EXPECT_EQ(draws[0].to.toInfo.posX, core::truncToInt(d.x()));
  }
  EXPECT_EQ(drawnFrames, 50);
  EXPECT_TRUE(owner.popFigures.list().empty());
  EXPECT_EQ(popup->frame, 50);
}

TEST(PopFigureTest, AFighterOutsideTheFrameHasItsNumbersRiseFromWhereItsBodyIsDrawn) {
  struct Case {
    Dim3 at;
    const char* where;
  };
  const Case cases[] = {
      {Dim3(60000, 2000, 0), "far right of the frame"},
      {Dim3(-60000, 2000, 0), "far left of the frame"},
      {Dim3(3000, 2000, 40000), "thrown far above the top"},
  };
  for (const Case& c : cases) {
    PopRig rig;
    fighttest::TestOwner& owner = rig.add(rig.screen.player);
    owner.at(c.at.x(), c.at.y(), c.at.z());
    const auto popup = PopFigure::pop(owner, -5, 50, 1);
    rig.step();
    const auto draws = rig.drawsOf(*popup);
    ASSERT_FALSE(draws.empty()) << c.where;
    const render::CameraR& camera = *rig.fight->camera;
    const Dim3 stands = owner.spaceState->landFixP();
    const Dim3 moved = camera.intoFrame(stands, Dim3::ZERO);
    ASSERT_NE(moved, Dim3::ZERO) << c.where << ": the case must stand outside the frame";
    // The body's feet as the fight screen draws them, and the number's first frame there.
    const Dim3 body = camera.getDrawPos(arithmetic::Dim3Ext::add(stands, moved));
    EXPECT_EQ(draws[0].to.toInfo.posX, core::truncToInt(body.x())) << c.where;
    EXPECT_EQ(draws[0].to.toInfo.posY, core::truncToInt(body.z())) << c.where;
    EXPECT_GE(draws[0].to.toInfo.posX, 0) << c.where;
    EXPECT_LT(draws[0].to.toInfo.posX, render::CameraR::WIDTH) << c.where;
    EXPECT_GE(draws[0].to.toInfo.posY, 0) << c.where;
    EXPECT_LT(draws[0].to.toInfo.posY, render::CameraR::HEIGHT) << c.where;
  }
}

// Where a fighter stands on the lane drawn at the screen point (sx, sy) with the camera as it is
// now, thrown `height` world units up.
Dim3 drawnAt(const render::CameraR& camera, double sx, double sy, double height) {
  const double rate = core::AzieleScale::rate();
  return Dim3(camera.roiLT.x() + sx / rate, camera.roiLT.z() + sy / rate, height);
}

TEST(PopFigureTest, ANumberStaysWhollyInsideTheFrameForItsWholeLife) {
  // Screen points: the frame is 900 x 500; a digit of the rig's sheet covers 30 x 36 about its
  // centre, digits 30 apart; a number rises 7 a frame, 343 over its life.
  struct Case {
    double sx, sy, height;
    double value;
    // Whether it starts within its rise of the top, so that it reaches the top edge.
    bool toTop;
    const char* where;
  } const cases[] = {
      {850, 300, 1100, -13, true, "thrown high near the top, at the right"},
      {450, 170, 0, -7, true, "standing on the farthest lane"},
      {450, 300, 40000, -7, true, "thrown far above the top"},
      {880, 400, 0, -1234567, false, "a long number at the right edge"},
      {450, 499, 0, -5, false, "at the bottom edge"},
  };
  constexpr int kHalfWide = 15, kHalfHigh = 18;
  for (const Case& c : cases) {
    PopRig rig;
    fighttest::TestOwner& owner = rig.add(rig.screen.player);
    // The camera settles on its own centre first: nobody is followed.
    rig.step(40);
    const render::CameraR& camera = *rig.fight->camera;
    const Dim3 at = drawnAt(camera, c.sx, c.sy, c.height);
    owner.at(at.x(), at.y(), at.z());
    const auto popup = PopFigure::pop(owner, c.value, 50, 1);
    int drawnFrames = 0, lastY = render::CameraR::HEIGHT;
    for (int step = 0; step < 50; ++step) {
      rig.step();
      const auto draws = rig.drawsOf(*popup);
      ASSERT_FALSE(draws.empty()) << c.where << ", frame " << step;
      ++drawnFrames;
      for (const auto& d : draws) {
        const int x = d.to.toInfo.posX, y = d.to.toInfo.posY;
        EXPECT_GE(x - kHalfWide, 0) << c.where << ", frame " << step;
        EXPECT_LE(x + kHalfWide, render::CameraR::WIDTH) << c.where << ", frame " << step;
        EXPECT_GE(y - kHalfHigh, 0) << c.where << ", frame " << step;
        EXPECT_LE(y + kHalfHigh, render::CameraR::HEIGHT) << c.where << ", frame " << step;
      }
      // The body may fall meanwhile (the number goes with it); the rise itself is above.
      const int y = draws[0].to.toInfo.posY;
      lastY = y;
    }
    EXPECT_EQ(drawnFrames, 50) << c.where;
    // One that reaches the top stays there, readable, until it ends.
    EXPECT_EQ(lastY == kHalfHigh, c.toTop) << c.where << ": last at " << lastY;
  }
}

TEST(PopFigureTest, WithoutItsSheetItDrawsNothingAndStillLivesItsSpan) {
  PopRig rig;
  rig.screen.graphics.erase("figures");
  fighttest::TestOwner& owner = rig.add(rig.screen.player);
  const auto popup = PopFigure::pop(owner, -10, 3, 1);
  EXPECT_EQ(popup->graphic, nullptr);
  for (int step = 0; step < 3; ++step) {
    rig.step();
    EXPECT_TRUE(rig.drawsOf(*popup).empty());
    EXPECT_EQ(owner.popFigures.list().size(), 1u);
  }
  rig.step();
  EXPECT_TRUE(owner.popFigures.list().empty());
}

TEST(PopFigureKeysTest, NewPopupsSkipKeysStillHeldAndShareOnlyWhenAllAre) {
  PopRig rig;
  plat::headless::LogCapture log(rig.engine.log());
  fighttest::TestOwner& owner = rig.add(rig.screen.player);
  EXPECT_EQ(PopFigure::uniqueKeyList().size(), 100u);
  EXPECT_EQ(PopFigure::uniqueKeyList()[99], "popFigure99");
  std::vector<std::shared_ptr<PopFigure>> alive;
  for (int i = 0; i < 100; ++i) alive.push_back(PopFigure::pop(owner, -1, 50, 1));
  for (int i = 0; i < 100; ++i)
    EXPECT_EQ(alive[static_cast<std::size_t>(i)]->uniqueKey(), "popFigure" + std::to_string(i));
  EXPECT_FALSE(log.contains("in use"));
  // Every key is held: the 101st shares the next in turn, and says so.
  alive.push_back(PopFigure::pop(owner, -1, 50, 1));
  EXPECT_EQ(alive.back()->uniqueKey(), "popFigure0");
  EXPECT_TRUE(log.contains("every damage popup key is in use: popFigure0"));
  // While every key stays held, the next share is not said again.
  alive.push_back(PopFigure::pop(owner, -1, 50, 1));
  EXPECT_EQ(alive.back()->uniqueKey(), "popFigure1");
  EXPECT_EQ(log.count("every damage popup key is in use"), 1);
  // Keys 1 .. 4 are still held and 5 is free again: the next popup takes 5.
  owner.popFigures.list().clear();
  alive.erase(alive.begin() + 5);
  auto next = PopFigure::pop(owner, -1, 50, 1);
  EXPECT_EQ(next->uniqueKey(), "popFigure5");
  // Every key is held once more: the next share is said again.
  auto shared = PopFigure::pop(owner, -1, 50, 1);
  EXPECT_EQ(shared->uniqueKey(), "popFigure6");
  EXPECT_EQ(log.count("every damage popup key is in use"), 2);
  shared.reset();
  // With the first popup of a run still alive and the others gone, the 101st takes a free key.
  alive.clear();
  next.reset();
  PopFigureKeys keys;
  const std::int32_t first = keys.take();
  for (int i = 1; i < 100; ++i) keys.release(keys.take());
  EXPECT_EQ(keys.take(), 1);
  EXPECT_TRUE(keys.held(first));
  EXPECT_EQ(keys.count, 101);
}

}  // namespace
