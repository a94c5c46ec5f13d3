// The draw path from a queued request to a pooled sprite renderer: the one-frame publish lag,
// z order by depth and queue position, pool ageing and reuse, mirror and rotation, culling and
// clamping, window effects, materials, the 16:9 box, and the destination's merge.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "../media/sheet_fixture.h"
#include "core/coord_provider.h"
#include "core/exceptions.h"
#include "platform/headless/recording_renderers.h"
#include "render/calculatable.h"
#include "render/camera_r.h"
#include "render/common_renderer.h"
#include "render/effector_state.h"
#include "render/fight_material_type.h"
#include "render/renders.h"
#include "render/scr_manager_fp.h"

namespace {

using plat::headless::RecordingRenderers;
using render::CommonRenderer;
using render::FightMaterialType;
using render::RenderToInfo;
using render::SectionProp;
using Keys = std::vector<std::string>;

class DrawTest : public ::testing::Test {
 protected:
  explicit DrawTest(plat::SpriteRenderers::WorldRect view = RecordingRenderers::kDefaultView)
      : platform(view) {}

  // Queues the sheet's section under the key at a whole-unit position.
  void draw(const std::string& key, double depth, std::string_view section = "a", int x = 450, int y = 250) {
    CommonRenderer(key).from(sheet.scr, section).to(&sm, x, y, depth).draw(false);
  }
  void draw(const std::string& key, const RenderToInfo& to, std::string_view section = "a") {
    CommonRenderer(key).from(sheet.scr, section).to(to).draw(false);
  }
  // What a frame's start does: the previous frame's queue goes to the renderers.
  void publish() { sm.runAndRunChildren(); }

  const RecordingRenderers::Entry* shown(const std::string& key) {
    snap = platform.snapshot();
    for (const auto& e : snap)
      if (e.key == key) return &e;
    return nullptr;
  }
  render::KelvaneSpriteRenderer* rendererOf(const std::string& key) { return renders.sprites.get(key); }

  RecordingRenderers platform;
  render::Renders renders{platform};
  render::ScrManagerFP sm{{900, 500, nullptr, &renders}};
  rendertest::TestSheet sheet{{{"a", SectionProp(0, 0, 32, 32, 16, 16)},
                               {"b", SectionProp(32, 0, 16, 16, 8, 8)},
                               {"m", SectionProp(0, 0, -32, 32, 16, 16)},
                               {"lean", SectionProp(0, 0, 32, 32, 16, 16, 6, 6)}}};
  std::vector<RecordingRenderers::Entry> snap;
};

TEST_F(DrawTest, ADrawShowsFromTheNextPublishOn) {
  draw("k", 0);
  EXPECT_EQ(sm.renderInfos().size(), 1u);
  EXPECT_EQ(platform.activeCount(), 0);  // queued, not shown
  publish();
  EXPECT_TRUE(sm.renderInfos().empty());
  const auto* k = shown("k");
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k->texture, "assets/graphic/test.png");
  EXPECT_EQ(k->spriteW, 32);

  // The next frame queues another section: the renderer still shows the old one until then.
  draw("k", 0, "b");
  EXPECT_EQ(shown("k")->spriteW, 32);
  publish();
  EXPECT_EQ(shown("k")->spriteW, 16);
}

TEST_F(DrawTest, PositionsMapTheLogicalScreenOntoTheBox) {
  draw("mid", 0, "a", 450, 250);
  draw("corner", 0, "a", 0, 0);
  publish();
  // The default view is the 900 x 506.25 box itself.
  EXPECT_FLOAT_EQ(shown("mid")->x, 0);
  EXPECT_FLOAT_EQ(shown("mid")->y, 0);
  EXPECT_FLOAT_EQ(shown("corner")->x, -450);
  EXPECT_FLOAT_EQ(shown("corner")->y, 253.125f);
  EXPECT_FLOAT_EQ(shown("mid")->z, 400);  // 500 - 0.01 x (0 - -10000)
}

TEST_F(DrawTest, DepthThenQueuePositionDecideWhatIsInFront) {
  draw("first", 5);
  draw("second", 5);
  draw("deep", 100);
  publish();
  EXPECT_EQ(platform.keysFarToNear(), (Keys{"first", "second", "deep"}));

  // A tenth of a unit of depth per place in the queue.
  struct Case {
    int gap;
    double laterDepth;
    bool laterInFront;
  };
  for (const Case& c : {Case{20, 300, true}, Case{5, 300, false}, Case{0, 301.5, true}}) {
    draw("early", 301);
    for (int i = 1; i < c.gap; ++i) draw("filler" + std::to_string(i), -500);
    draw("late", c.laterDepth);
    publish();
    const Keys order = platform.keysFarToNear();
    const auto at = [&](const std::string& k) {
      return std::find(order.begin(), order.end(), k) - order.begin();
    };
    EXPECT_EQ(at("late") > at("early"), c.laterInFront) << c.gap << " places, depth " << c.laterDepth;
  }
}

TEST_F(DrawTest, AnUndrawnKeyGoesStaleThenHiddenAndItsRendererIsReused) {
  draw("a", 0);
  draw("b", 0);
  draw("c", 0);
  publish();
  draw("b", 0);
  draw("c", 0);
  publish();
  // One publish without its draw: still showing.
  EXPECT_NE(shown("a"), nullptr);
  draw("c", 0);
  publish();
  // Two: hidden and free.
  EXPECT_EQ(shown("a"), nullptr);
  EXPECT_NE(shown("b"), nullptr);
  publish();
  EXPECT_EQ(shown("b"), nullptr);
  EXPECT_NE(shown("c"), nullptr);
  ASSERT_EQ(renders.deadSprites.size(), 2u);
  render::KelvaneSpriteRenderer* hiddenLast = rendererOf("b");
  EXPECT_EQ(renders.deadSprites.back(), hiddenLast);

  // A new key takes the renderer hidden last; its old key has none any more.
  draw("new", 0);
  publish();
  EXPECT_EQ(renders.pooledCount(), 3);
  EXPECT_EQ(rendererOf("new"), hiddenLast);
  EXPECT_EQ(rendererOf("b"), nullptr);
  EXPECT_NE(rendererOf("a"), nullptr);  // still under its key while nobody takes it
  EXPECT_NE(shown("new"), nullptr);
  // The same publish hid "c", which was last drawn two publishes before.
  EXPECT_EQ(renders.deadSprites,
            (std::vector<render::KelvaneSpriteRenderer*>{rendererOf("a"), rendererOf("c")}));
}

TEST_F(DrawTest, AHiddenKeyDrawnAgainTakesItsOwnRendererBack) {
  draw("a", 0);
  publish();
  publish();
  publish();
  render::KelvaneSpriteRenderer* own = rendererOf("a");
  ASSERT_TRUE(own->disable);
  draw("a", 0);
  draw("z", 0);  // queued after: the free pool no longer holds a's renderer
  publish();
  EXPECT_EQ(rendererOf("a"), own);
  EXPECT_FALSE(own->disable);
  EXPECT_NE(rendererOf("z"), own);
  EXPECT_EQ(renders.pooledCount(), 2);
  EXPECT_TRUE(renders.deadSprites.empty());
  EXPECT_NE(shown("a"), nullptr);
  EXPECT_NE(shown("z"), nullptr);
}

TEST_F(DrawTest, MirrorAndRotationFollowTheSectionAndTheDestination) {
  struct Case {
    const char* section;
    bool xrev;
    double rot;
    float scaleX;
    float rotation;
  };
  // 0.5 rad is 28 whole degrees. A section stored mirrored flips the destination's mirror and
  // negates its turn.
  const Case cases[] = {
      {"a", false, 0.5, 1, 28},
      {"a", true, 0.5, -1, -28},
      {"m", false, 0.5, -1, 28},
      {"m", true, 0.5, 1, -28},
      {"a", false, -0.5, 1, -28},
      // Top-fix point up and to the left: the section leans 45 degrees, turned upright.
      {"lean", false, 0, 1, -45},
      {"lean", true, 0, -1, 45},
  };
  for (const Case& c : cases) {
    draw("k",
         RenderToInfo::of(&sm, 450, 250, 0, c.xrev, c.rot, render::Flash::ZERO, render::Alpha::ONE, 1, 1,
                          nullptr),
         c.section);
    publish();
    const auto* k = shown("k");
    ASSERT_NE(k, nullptr);
    EXPECT_FLOAT_EQ(k->scaleX, c.scaleX) << c.section << " " << c.xrev << " " << c.rot;
    EXPECT_NEAR(k->rotation, c.rotation, 1e-4) << c.section << " " << c.xrev << " " << c.rot;
  }
}

TEST_F(DrawTest, ZoomAlphaAndFlashAreCulledOrClampedAtPublish) {
  struct Case {
    double alpha, zoomX, zoomY, flashPower;
    bool drawn;
    float shownAlpha, shownFlash;
  };
  const Case cases[] = {
      {0, 1, 1, 0, false, 0, 0},
      {1, 0, 1, 0, false, 0, 0},
      {1, 1, -2, 0, false, 0, 0},
      {1.5, 1, 1, 2, true, 1, 1},
      {0.25, 2, 3, 0.5, true, 0.25f, 0.5f},
      {1, 1, 1, -1, true, 1, 0},
  };
  for (const Case& c : cases) {
    draw("k", RenderToInfo::of(&sm, 450, 250, 0, false, 0, render::Flash::flash(c.flashPower, 300, -5, 51),
                               render::Alpha(c.alpha), c.zoomX, c.zoomY, nullptr));
    // Another key is drawn, so that a culled "k" ages as an undrawn one.
    draw("other", 0);
    publish();
    publish();
    const auto* k = shown("k");
    if (!c.drawn) {
      // Culled twice running: hidden.
      EXPECT_EQ(k, nullptr) << c.alpha << " " << c.zoomX << " " << c.zoomY;
      continue;
    }
    ASSERT_NE(k, nullptr);
    EXPECT_FLOAT_EQ(k->alpha, c.shownAlpha);
    EXPECT_FLOAT_EQ(k->flash, c.shownFlash);
    EXPECT_FLOAT_EQ(k->scaleX, static_cast<float>(c.zoomX));
    EXPECT_FLOAT_EQ(k->scaleY, static_cast<float>(c.zoomY));
    EXPECT_FLOAT_EQ(k->r, 1);
    EXPECT_FLOAT_EQ(k->g, 0);
    EXPECT_FLOAT_EQ(k->b, 0.2f);
  }
  // No colour: nothing to tint toward.
  draw("plain", 0);
  publish();
  EXPECT_FLOAT_EQ(shown("plain")->r + shown("plain")->g + shown("plain")->b + shown("plain")->flash, 0);
}

TEST_F(DrawTest, MissingSectionsAndSheetsQueueButShowNothing) {
  draw("k", 0, "none");
  const render::Scr notLoaded("graphic/none.png", false, 1.0);
  CommonRenderer("n").from(notLoaded, "").to(&sm, 0, 0, 0).draw(false);
  EXPECT_EQ(sm.renderInfos().size(), 2u);
  publish();
  EXPECT_EQ(platform.activeCount(), 0);
  EXPECT_EQ(renders.pooledCount(), 0);
  EXPECT_THROW(CommonRenderer("x").from(sheet.scr, "a").to(nullptr, 0, 0, 0).draw(false),
               core::IllegalStateException);
}

// A window effect that halves the opacity while it applies and dies at a given frame.
class HalfAlpha : public render::EffectorState {
 public:
  HalfAlpha(render::ScrManagerFP& sm, bool applies, int dieAt) : sm_(sm), applies_(applies), dieAt_(dieAt) {}
  void run() override { ++runs; }
  Tree::FrameProceeder* ggetFrameProceeder() override { return &sm_; }
  bool deadCheck() override { return frame >= dieAt_; }
  bool appliable() override { return applies_; }
  void affect(RenderToInfo& toInfo) override { toInfo.merge(render::Calculatable(render::Alpha(0.5))); }
  int runs = 0;

 private:
  render::ScrManagerFP& sm_;
  bool applies_;
  int dieAt_;
};

TEST_F(DrawTest, WindowEffectsChangeOnlyTheirTargets) {
  auto effect = std::make_shared<HalfAlpha>(sm, true, 3);
  sm._effectorStates.list().push_back(effect);
  sm._effectorStates.list().push_back(std::make_shared<HalfAlpha>(sm, false, 100));
  CommonRenderer("stage").from(sheet.scr, "a").to(&sm, 450, 250, -10000).draw(true);
  draw("fighter", 0);
  ASSERT_EQ(sm.windowEffectTargetInfos().size(), 1u);
  EXPECT_EQ(sm.windowEffectTargetInfos()[0], 0);
  publish();
  EXPECT_FLOAT_EQ(shown("stage")->alpha, 0.5f);
  EXPECT_FLOAT_EQ(shown("fighter")->alpha, 1.0f);

  // The states are the manager's children: they run, count frames through it and die.
  EXPECT_EQ(effect->runs, 1);
  publish();
  publish();
  EXPECT_EQ(effect->frame, 2);
  publish();
  publish();
  EXPECT_EQ(sm._effectorStates.list().size(), 1u);
  EXPECT_EQ(sm.frame, 4);
}

// A window effect that tints and turns its targets: a plain draw (no flash or turn of its own)
// is kept without either until the publish gives it them.
class TintAndTurn : public render::EffectorState {
 public:
  explicit TintAndTurn(render::ScrManagerFP& sm) : sm_(sm) {}
  Tree::FrameProceeder* ggetFrameProceeder() override { return &sm_; }
  bool deadCheck() override { return false; }
  bool appliable() override { return true; }
  void affect(RenderToInfo& toInfo) override {
    toInfo.merge(render::Calculatable(render::Flash::flash(0.5, 255, 0, 0)));
    toInfo.merge(render::Calculatable(body::Angle(0.5)));
  }

 private:
  render::ScrManagerFP& sm_;
};

TEST_F(DrawTest, AWindowEffectGivesAPlainTargetItsFlashAndTurn) {
  sm._effectorStates.list().push_back(std::make_shared<TintAndTurn>(sm));
  CommonRenderer("stage").from(sheet.scr, "a").to(&sm, 450, 250, -10000).draw(true);
  draw("fighter", 0);
  publish();
  const RecordingRenderers::Entry stage = *shown("stage");
  EXPECT_FLOAT_EQ(stage.flash, 0.5f);
  EXPECT_FLOAT_EQ(stage.r, 1.0f);
  EXPECT_FLOAT_EQ(stage.g, 0.0f);
  EXPECT_FLOAT_EQ(std::abs(stage.rotation), 28.0f);  // 0.5 rad in whole degrees
  const RecordingRenderers::Entry fighter = *shown("fighter");
  EXPECT_FLOAT_EQ(fighter.flash, 0.0f);
  EXPECT_FLOAT_EQ(fighter.rotation, 0.0f);
}

TEST_F(DrawTest, MaterialsAreSetWhenARendererIsMadeReKeyedOrChangesType) {
  draw("k", 0);
  publish();
  EXPECT_EQ(shown("k")->material, "");  // before the materials are prepared
  renders.prepare(render::RenderMaterials::builtin());

  draw("k", RenderToInfo::of(&sm, 450, 250, 0, false, &FightMaterialType::INV_RED));
  draw("fresh", 0);
  publish();
  EXPECT_EQ(shown("k")->material, "invRed");
  EXPECT_EQ(shown("fresh")->material, "default");

  draw("k", RenderToInfo::of(&sm, 450, 250, 0, false, &FightMaterialType::INV_LIGHTBLUE));
  draw("fresh", RenderToInfo::of(&sm, 450, 250, 0, false, nullptr));
  publish();
  EXPECT_EQ(shown("k")->material, "invLightBlue");
  EXPECT_EQ(shown("fresh")->material, "default");

  // "fresh" stops: its renderer goes to the next new key, with that key's material.
  draw("k", RenderToInfo::of(&sm, 450, 250, 0, false, &FightMaterialType::INV_LIGHTBLUE));
  publish();
  draw("k", RenderToInfo::of(&sm, 450, 250, 0, false, &FightMaterialType::INV_LIGHTBLUE));
  publish();
  render::KelvaneSpriteRenderer* freed = renders.deadSprites.at(0);
  draw("k", RenderToInfo::of(&sm, 450, 250, 0, false, &FightMaterialType::INV_LIGHTBLUE));
  draw("purple", RenderToInfo::of(&sm, 450, 250, 0, false, &FightMaterialType::INV_PURPLE));
  publish();
  EXPECT_EQ(rendererOf("purple"), freed);
  EXPECT_EQ(shown("purple")->material, "invPurple");
}

TEST(FightMaterialTypes, WidgetAndSpriteMaterials) {
  const render::RenderMaterials m = render::RenderMaterials::builtin();
  ASSERT_EQ(FightMaterialType::values().size(), 10u);
  EXPECT_EQ(FightMaterialType::values()[0], &FightMaterialType::DEFAULT);
  EXPECT_EQ(FightMaterialType::DEFAULT.matSupplier(m), nullptr);  // widgets keep their own
  EXPECT_EQ(FightMaterialType::DEFAULT.matForFightSupplier(m), m.defMat);
  struct Case {
    const FightMaterialType* type;
    const plat::SpriteMaterial* material;
  };
  for (const Case& c :
       {Case{&FightMaterialType::INV_BLUE, m.invBlueMat}, Case{&FightMaterialType::INV_BLACK, m.invBlackMat},
        Case{&FightMaterialType::INV_ORANGE, m.invOrangeMat}}) {
    EXPECT_EQ(c.type->matSupplier(m), c.material) << c.type->name();
    EXPECT_EQ(c.type->matForFightSupplier(m), c.material) << c.type->name();
  }
  EXPECT_EQ(FightMaterialType::INV_RED.matForFightSupplier(render::RenderMaterials{}), nullptr);
  EXPECT_EQ(FightMaterialType::valueOf("INV_LIGHTGREEN"), &FightMaterialType::INV_LIGHTGREEN);
}

TEST_F(DrawTest, TheDrawingBoxIsTheLargest16By9InTheView) {
  struct Case {
    plat::SpriteRenderers::WorldRect view;
    double width, height;
    float zoom;
  };
  const Case cases[] = {
      {{-800, -450, 800, 450}, 1600, 900, 1},         // exactly 16:9
      {{-1000, -300, 1000, 300}, 1066.6667, 600, 1},  // wider: the full height
      {{-400, -300, 400, 300}, 800, 450, 0.75f},      // 4:3: the full width, 9/16 of it high
  };
  for (const Case& c : cases) {
    RecordingRenderers view(c.view);
    render::Renders back(view);
    render::ScrManagerFP screen({900, 500, nullptr, &back});
    EXPECT_NEAR(back.WIDTH(), c.width, 1e-3);
    EXPECT_NEAR(back.HEIGHT(), c.height, 1e-3);
    EXPECT_FLOAT_EQ(back.ZOOM, c.zoom);
    CommonRenderer("k").from(sheet.scr, "a").to(&screen, 0, 500, 0, 2.0, 1.0).draw(false);
    screen.runAndRunChildren();
    const auto s = view.snapshot();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_NEAR(s[0].x, -c.width / 2, 1e-3);
    EXPECT_NEAR(s[0].y, -c.height / 2, 1e-3);
    EXPECT_FLOAT_EQ(s[0].scaleX, 2 * c.zoom);
    EXPECT_FLOAT_EQ(s[0].scaleY, c.zoom);
  }
}

TEST_F(DrawTest, DestinationFormsAndTheDrawQueueInterface) {
  const render::Flash flash = render::Flash::flash(0.4, 10, 20, 30);
  struct Form {
    const char* name;
    CommonRenderer r;
    bool xrev;
    double rot, flashPower, alpha, zoomX, zoomY;
  };
  Form forms[] = {
      {"plain", CommonRenderer("k").to(&sm, 1, 2, 3), false, 0, 0, 1, 1, 1},
      {"turned", CommonRenderer("k").to(&sm, 1, 2, 3, true, 0.7), true, 0.7, 0, 1, 1, 1},
      {"flashed", CommonRenderer("k").to(&sm, 1, 2, 3, flash), false, 0, 0.4, 1, 1, 1},
      {"flashed zoomed", CommonRenderer("k").to(&sm, 1, 2, 3, flash, 2.0, 3.0), false, 0, 0.4, 1, 2, 3},
      {"faded", CommonRenderer("k").to(&sm, 1, 2, 3, flash, render::Alpha(0.3), 2.0, 3.0), false, 0, 0.4, 0.3,
       2, 3},
      {"zoomed", CommonRenderer("k").to(&sm, 1, 2, 3, 2.0, 3.0), false, 0, 0, 1, 2, 3},
  };
  for (const Form& f : forms) {
    const RenderToInfo& t = f.r.t.toInfo;
    EXPECT_EQ(t.sm, &sm) << f.name;
    EXPECT_EQ(t.posX, 1) << f.name;
    EXPECT_EQ(t.posY, 2) << f.name;
    EXPECT_EQ(t.depth, 3) << f.name;
    EXPECT_EQ(t.xrev, f.xrev) << f.name;
    EXPECT_EQ(t.rot, f.rot) << f.name;
    EXPECT_EQ(t.flash.power(), f.flashPower) << f.name;
    EXPECT_EQ(t.alpha.value(), f.alpha) << f.name;
    EXPECT_EQ(t.zoomX, f.zoomX) << f.name;
    EXPECT_EQ(t.zoomY, f.zoomY) << f.name;
    EXPECT_EQ(t.matType, &FightMaterialType::DEFAULT) << f.name;
  }
  EXPECT_EQ(CommonRenderer::T(RenderToInfo::of(&sm, 0, 0, 0, true, 0.25, render::Flash::ZERO,
                                               render::Alpha::ONE, 1, 1, nullptr))
                .reversedXrevRot(),
            std::make_pair(false, -0.25));

  // Through the queue interface: a destination without a manager is queued on this one.
  render::DrawQueue& queue = sm;
  RenderToInfo to;
  to.posX = 450;
  to.posY = 250;
  queue.push(render::DrawRequest{"part", &sheet.scr, "b", to});
  queue.push(render::DrawRequest{"none", nullptr, "b", to});
  ASSERT_EQ(sm.renderInfos().size(), 1u);
  EXPECT_EQ(sm.renderInfos()[0].srkey, "part");
  EXPECT_EQ(sm.renderInfos()[0].sectionKey, "b");
  EXPECT_EQ(sm.renderInfos()[0].to.toInfo.sm, &sm);
  publish();
  EXPECT_EQ(shown("part")->spriteW, 16);
}

// The queue keeps its requests compact; reading it back must give every value as it was queued,
// to the bit (a negative zero, a null material and a culled request included).
TEST_F(DrawTest, TheQueueGivesEveryRequestBackAsItWasQueued) {
  const render::Flash tint = render::Flash::flash(0.35, 200, -4, 300);
  const RenderToInfo cases[] = {
      RenderToInfo::of(&sm, 450, 250, 0, false, 0.0, render::Flash::ZERO, render::Alpha::ONE, 1, 1, nullptr),
      RenderToInfo::of(&sm, 12.75, -3.5, 9000.125, true, -0.0, tint, render::Alpha(1.5), 0.5, 2.25,
                       &FightMaterialType::INV_BLACK),
      RenderToInfo::of(&sm, -1e9, 1e9, -10000, false, 3.0, tint, render::Alpha(0.0), 0.0, -1.0,
                       &FightMaterialType::INV_RED),
  };
  RenderToInfo nullMaterial = cases[0];
  nullMaterial.matType = nullptr;
  const std::string sections[] = {"a", "m", "lean", "b"};
  const RenderToInfo* queued[] = {&cases[0], &cases[1], &cases[2], &nullMaterial};
  for (int k = 0; k < 4; ++k) draw("k" + std::to_string(k), *queued[k], sections[k]);
  ASSERT_EQ(sm.renderInfos().size(), 4u);
  int i = 0;
  for (const auto& info : sm.renderInfos()) {
    const RenderToInfo& want = *queued[i];
    const RenderToInfo& got = info.to.toInfo;
    SCOPED_TRACE(i);
    EXPECT_EQ(info.srkey, "k" + std::to_string(i));
    EXPECT_EQ(info.key.text(), info.srkey);
    EXPECT_EQ(info.addedAt, i);
    EXPECT_EQ(info.partScr, &sheet.scr);
    EXPECT_EQ(info.sectionKey, sections[i]);
    EXPECT_EQ(info.spriteWithOption, sheet.scr.spriteWithOption(sections[i]));
    EXPECT_EQ(got.sm, &sm);
    for (const auto& [a, b] : {std::pair{got.posX, want.posX},
                               {got.posY, want.posY},
                               {got.depth, want.depth},
                               {got.rot, want.rot},
                               {got.zoomX, want.zoomX},
                               {got.zoomY, want.zoomY},
                               {got.alpha.value(), want.alpha.value()},
                               {got.flash.power(), want.flash.power()}})
      EXPECT_EQ(std::bit_cast<std::uint64_t>(a), std::bit_cast<std::uint64_t>(b));
    EXPECT_EQ(got.flash.color(), want.flash.color());
    EXPECT_EQ(got.xrev, want.xrev);
    EXPECT_EQ(got.matType, want.matType);
    ++i;
  }
}

TEST(RenderToInfoMerge, EachKindChangesItsOwnValue) {
  RenderToInfo to = RenderToInfo::of(nullptr, 0, 0, 0, false, 3.0, render::Flash::flash(0.2, 10, 10, 10),
                                     render::Alpha(0.8), 2, 3, nullptr);
  EXPECT_EQ(to.matType, &FightMaterialType::DEFAULT);
  to.merge(render::Calculatable(body::Angle(1.0)));
  EXPECT_NEAR(to.rot, 4.0 - 2 * std::numbers::pi, 1e-12);  // kept within -pi..pi
  to.merge(render::Calculatable(render::Alpha(0.5)));
  EXPECT_DOUBLE_EQ(to.alpha.value(), 0.4);
  to.merge(render::Calculatable(render::Zoom(0.5, 2)));
  EXPECT_DOUBLE_EQ(to.zoomX, 1);
  EXPECT_DOUBLE_EQ(to.zoomY, 6);
  to.merge(render::Calculatable(render::Flash::flash(0.6, 200, 0, 0)));
  EXPECT_DOUBLE_EQ(to.flash.power(), 0.6);
  to.merge(render::Calculatable(render::Color(1, 2, 3)));
  to.merge(static_cast<const render::Calculatable*>(nullptr));
  EXPECT_DOUBLE_EQ(to.alpha.value(), 0.4);
  EXPECT_DOUBLE_EQ(to.zoomY, 6);
  EXPECT_EQ(to.setMat(&FightMaterialType::INV_RED).matType, &FightMaterialType::INV_RED);
}

class Standing : public core::CoordAndDirProvider {
 public:
  arithmetic::Dim3 ggetLandFixedCoord() const override { return arithmetic::Dim3(2000, 300, 100); }
  bool isLeft() const override { return true; }
};

TEST_F(DrawTest, TheCameraQueuesShadowsAndPlaneDestinations) {
  render::CameraR camera(&sm);
  camera.roiLT = arithmetic::Dim3(1000, 0, -2000);
  camera.drawAdditional(sheet.scr, "owner0shade", arithmetic::Dim3(2000, 300, 0), 1.5);
  ASSERT_EQ(sm.renderInfos().size(), 1u);
  const RenderToInfo& shade = sm.renderInfos()[0].to.toInfo;
  EXPECT_EQ(shade.posX, 125);  // (2000 - 1000) / 8
  EXPECT_EQ(shade.posY, 287);  // trunc((300 + 2000) / 8)
  EXPECT_EQ(shade.depth, render::CameraR::SHADE_DEFAULT_DEPTH);
  EXPECT_EQ(shade.zoomX, 1.5);
  EXPECT_EQ(shade.zoomY, 1.5);
  EXPECT_EQ(sm.renderInfos()[0].spriteWithOption, sheet.scr.spriteWithOption());
  EXPECT_TRUE(sm.windowEffectTargetInfos().empty());

  const auto [plane, key] = camera.createRenderToInfoPlane(Standing(), "owner0", arithmetic::Dim3::ZERO);
  EXPECT_EQ(plane.sm, &sm);
  EXPECT_EQ(plane.flash.power(), 0);
  EXPECT_EQ(plane.matType, &FightMaterialType::DEFAULT);
}

// Keys interned once draw exactly as their texts do, on the one renderer of the key; a key of
// another screen's table is drawn here under its text.
TEST_F(DrawTest, AnInternedKeyIsTheSameKeyAsItsText) {
  const render::RenderKey k = sm.renderKeys().intern("k");
  EXPECT_EQ(sm.renderKeys().intern("k"), k);
  EXPECT_EQ(renders.renderKeys().find("k"), k);  // the back end's table
  CommonRenderer(k).from(sheet.scr, "a").to(&sm, 450, 250, 0).draw(false);
  publish();
  render::KelvaneSpriteRenderer* own = rendererOf("k");
  ASSERT_NE(own, nullptr);
  draw("k", 0, "b");
  publish();
  EXPECT_EQ(rendererOf("k"), own);
  EXPECT_EQ(shown("k")->spriteW, 16);

  render::RenderKeys elsewhere;
  CommonRenderer(elsewhere.intern("far")).from(sheet.scr, "a").to(&sm, 450, 250, 0).draw(false);
  ASSERT_EQ(sm.renderInfos().size(), 1u);
  EXPECT_EQ(sm.renderInfos()[0].key.table(), &renders.renderKeys());
  EXPECT_EQ(sm.renderInfos()[0].srkey, "far");
  publish();
  EXPECT_NE(shown("far"), nullptr);
  EXPECT_EQ(renders.pooledCount(), 2);
}

// A hidden renderer taken back by its own key leaves the free pool from the middle; the others
// keep their order, and a new key still takes the one hidden last.
TEST_F(DrawTest, TakingARendererBackFromTheMiddleOfTheFreePoolKeepsTheRestInOrder) {
  for (const char* k : {"a", "b", "c"}) draw(k, 0);
  publish();
  publish();
  publish();
  publish();
  ASSERT_EQ(renders.deadSprites.size(), 3u);
  render::KelvaneSpriteRenderer* a = rendererOf("a");
  render::KelvaneSpriteRenderer* b = rendererOf("b");
  render::KelvaneSpriteRenderer* c = rendererOf("c");
  EXPECT_EQ(renders.deadSprites, (std::vector<render::KelvaneSpriteRenderer*>{a, b, c}));
  draw("b", 0);
  publish();
  EXPECT_EQ(rendererOf("b"), b);
  EXPECT_EQ(renders.deadSprites, (std::vector<render::KelvaneSpriteRenderer*>{a, c}));
  draw("b", 0);
  draw("new", 0);
  publish();
  EXPECT_EQ(rendererOf("new"), c);
  EXPECT_EQ(rendererOf("c"), nullptr);
  EXPECT_EQ(renders.deadSprites, (std::vector<render::KelvaneSpriteRenderer*>{a}));
  EXPECT_EQ(renders.pooledCount(), 3);
}

}  // namespace

// A key drawn twice in a frame (as a particle under its sub-owner is) shows its later draw:
// the later one stands in for the earlier, which is not published. The same frames queued as
// window-effect targets, on a screen without window effects, publish every request one by one;
// both show the same sprites, in the same order, with the same renderers reused.
TEST(DrawStandInTest, TheLaterDrawOfAKeyShowsWhatPublishingEveryDrawShows) {
  struct Rig {
    RecordingRenderers platform;
    render::Renders renders{platform};
    render::ScrManagerFP sm{{900, 500, nullptr, &renders}};
  };
  rendertest::TestSheet sheet{
      {{"a", SectionProp(0, 0, 32, 32, 16, 16)}, {"b", SectionProp(32, 0, 16, 16, 8, 8)}}};
  Rig standIn;
  Rig everyDraw;
  for (Rig* rig : {&standIn, &everyDraw}) rig->renders.prepare(render::RenderMaterials::builtin());
  struct Draw {
    std::string key;
    std::string_view section;
    int x;
    int y;
    double depth;
    bool xrev;
    double alpha;
    const FightMaterialType* material;
  };
  const FightMaterialType* plain = &FightMaterialType::DEFAULT;
  const FightMaterialType* other = &FightMaterialType::INV_RED;
  const std::vector<std::vector<Draw>> frames{
      // twice the same, twice moved and mirrored, one in between, a later one culled
      {{"p:shade", "a", 100, 100, -9999, false, 1, plain},
       {"p", "a", 100, 80, 50, false, 1, plain},
       {"q", "b", 300, 200, 50, false, 1, plain},
       {"p:shade", "a", 100, 100, -9999, false, 1, plain},
       {"p", "b", 120, 90, 40, true, 0.5, other},
       {"r", "a", 500, 300, 10, false, 1, plain},
       {"r", "a", 510, 300, 10, false, 0, plain}},
      // three draws of a key; a key first drawn culled, then shown
      {{"p", "a", 10, 10, 0, false, 1, other},
       {"s", "a", 700, 100, 0, false, 0, plain},
       {"p", "a", 20, 10, 0, false, 1, plain},
       {"s", "b", 710, 100, 0, false, 1, plain},
       {"p", "b", 30, 10, 60, false, 1, plain}},
      {},
      {},
      {},
      // new keys take the hidden renderers, in the order of their first draws
      {{"t", "a", 400, 400, 0, false, 1, plain},
       {"u", "b", 200, 400, 0, false, 1, plain},
       {"t", "b", 410, 400, 0, false, 1, plain}},
  };
  const auto entries = [](RecordingRenderers& platform) {
    std::vector<std::string> out;
    for (const auto& e : platform.snapshot()) {
      out.push_back(e.key + " " + e.texture + " " + std::to_string(e.spriteX) + "," +
                    std::to_string(e.spriteW) + " at " + std::to_string(e.x) + "," + std::to_string(e.y) +
                    "," + std::to_string(e.z) + " scale " + std::to_string(e.scaleX) + "," +
                    std::to_string(e.scaleY) + " alpha " + std::to_string(e.alpha) + " " + e.material);
    }
    return out;
  };
  int frame = 0;
  for (const auto& draws : frames) {
    for (const Draw& d : draws) {
      for (Rig* rig : {&standIn, &everyDraw}) {
        const RenderToInfo to =
            RenderToInfo::of(&rig->sm, d.x, d.y, d.depth, d.xrev, 0.0, render::Flash::ZERO,
                             render::Alpha(d.alpha), 1.0, 1.0, d.material);
        CommonRenderer(d.key).from(sheet.scr, d.section).to(to).draw(rig == &everyDraw);
      }
    }
    // The queue still lists every request.
    EXPECT_EQ(standIn.sm.renderInfos().size(), draws.size());
    standIn.sm.runAndRunChildren();
    everyDraw.sm.runAndRunChildren();
    const auto shown = entries(standIn.platform);
    EXPECT_EQ(shown, entries(everyDraw.platform)) << "frame " << frame;
    EXPECT_EQ(standIn.renders.pooledCount(), everyDraw.renders.pooledCount()) << "frame " << frame;
    if (frame == 0) {
      // p's later draw (mirrored, half transparent, another material); r's culled later draw
      // leaves its first one showing.
      ASSERT_EQ(shown.size(), 4u);
      const auto snapshot = standIn.platform.snapshot();
      const auto p =
          std::find_if(snapshot.begin(), snapshot.end(), [](const auto& e) { return e.key == "p"; });
      ASSERT_NE(p, snapshot.end());
      EXPECT_FLOAT_EQ(p->alpha, 0.5f);
      EXPECT_LT(p->scaleX, 0.0f);
      EXPECT_EQ(p->spriteW, 16);
      EXPECT_NE(standIn.renders.sprites.get("r"), nullptr);
    }
    ++frame;
  }
  // The two renderers hidden after the quiet frames went to t and u, in the same way.
  for (const char* key : {"t", "u", "p", "q"}) {
    const auto* a = standIn.renders.sprites.get(key);
    const auto* b = everyDraw.renders.sprites.get(key);
    ASSERT_EQ(a == nullptr, b == nullptr) << key;
    if (a) {
      EXPECT_EQ(a->spriteRenderer->key(), b->spriteRenderer->key()) << key;
    }
  }
}

// A window-effect target between two draws of a key keeps its place: the draw after it shows,
// not the target.
TEST_F(DrawTest, AWindowEffectTargetBetweenTwoDrawsOfAKeyKeepsTheLaterOneInFront) {
  draw("p", 0, "a", 100);
  CommonRenderer("p").from(sheet.scr, "a").to(&sm, 200, 250, 0).draw(true);
  draw("p", 0, "a", 300);
  draw("ref", 0, "a", 300);
  publish();
  ASSERT_NE(shown("p"), nullptr);
  EXPECT_FLOAT_EQ(shown("p")->x, shown("ref")->x);
}
