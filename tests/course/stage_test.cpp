// Stages: the keys and their image names, the pictures' scale and side files, the walkable
// ranges, the library's fallback picture, and where the parallax draw puts a picture for a
// camera.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "course/stage.h"
#include "course/stage_library.h"
#include "platform/headless/headless_engine.h"
#include "platform/headless/log_capture.h"
#include "render/render_key.h"
#include "render/scr_manager_fp.h"
#include "stage_assets.h"

namespace coursetest {
namespace {

using course::PastingType;
using course::Stage;
using course::StageImage;
using course::StageLibraryKey;

// The checked positions up to 143 follow the digits of the name: with w, s and v as the three
// digits, a key sits at (w-1)*24 + (s-1)*3 + (v-1). STG_121 gives 3, and STG_683 gives 120 + 21 +
// 2 = 143. A key inserted in the middle shifts every position after it.
TEST(StageLibraryKey, HasTheStagesInOrderWithTheirImageNames) {
  const auto& keys = StageLibraryKey::values();
  // A wrong size ends the test here, because keys[158] below would read past the end of a shorter
  // list.
  ASSERT_EQ(keys.size(), 159u);
  EXPECT_EQ(keys[0], &StageLibraryKey::STG_111);
  EXPECT_EQ(keys[3], &StageLibraryKey::STG_121);
  EXPECT_EQ(keys[143], &StageLibraryKey::STG_683);
  EXPECT_EQ(keys[144], &StageLibraryKey::STG_711);
  EXPECT_EQ(keys[152], &StageLibraryKey::FREE_CHALLENGE);
  EXPECT_EQ(keys[158], &StageLibraryKey::STG_7_DARK);

  // The first digit goes 1->1, 2->2, 3->3, 4->5, 5->4, 6->7, 7->6.
  const std::pair<const StageLibraryKey*, const char*> cases[] = {
      {&StageLibraryKey::STG_111, "111"},           {&StageLibraryKey::STG_283, "283"},
      {&StageLibraryKey::STG_352, "352"},           {&StageLibraryKey::STG_411, "511"},
      {&StageLibraryKey::STG_511, "411"},           {&StageLibraryKey::STG_683, "783"},
      {&StageLibraryKey::STG_611, "711"},           {&StageLibraryKey::STG_711, "611"},
      {&StageLibraryKey::STG_732, "632"},           {&StageLibraryKey::FREE_CHALLENGE, "free_challenge"},
      {&StageLibraryKey::STG_7_FIRE, "6_fire"},     {&StageLibraryKey::STG_7_WATER, "6_water"},
      {&StageLibraryKey::STG_7_NATURE, "6_nature"}, {&StageLibraryKey::STG_7_THUNDER, "6_thunder"},
      {&StageLibraryKey::STG_7_SHINE, "6_shine"},   {&StageLibraryKey::STG_7_DARK, "6_dark"},
  };
  for (const auto& [key, image] : cases) EXPECT_EQ(key->imageName, image) << key->name();
}

// ---------------------------------------------------------------- pictures and side files

TEST(StageImage, TakesItsScaleFromItsFolder) {
  struct Case {
    const char* path;
    std::int32_t percent;
    double rate;
    double zoom;  // at the game's 0.125
  };
  // The rate is percent / 400, the zoom 0.125 / rate and the world rate 1 / rate. So 25 % gives a
  // rate of 0.0625, a zoom of 2, and 16 world units per picture pixel.
  const Case cases[] = {
      {"stage/50/castle.jpg", 50, 0.125, 1.0},
      {"stage/100/cave.jpg", 100, 0.25, 0.5},
      {"stage/25/sky.jpg", 25, 0.0625, 2.0},
      {"stage/w1/50/deep.jpg", 50, 0.125, 1.0},  // the folder right above the picture counts
  };
  for (const Case& c : cases) {
    const auto percent = StageImage::percentOf(c.path);
    // percentOf returns an optional, so an empty one has to end the test before it is
    // dereferenced.
    ASSERT_TRUE(percent) << c.path;
    EXPECT_EQ(*percent, c.percent) << c.path;
    const StageImage image(c.path, *percent);
    EXPECT_DOUBLE_EQ(image.azieleMinimizeRate, c.rate) << c.path;
    EXPECT_DOUBLE_EQ(image.publishZoomRate(), c.zoom) << c.path;
    EXPECT_DOUBLE_EQ(image.worldRate(), 1.0 / c.rate) << c.path;
  }
  EXPECT_EQ(StageImage("stage/50/castle.jpg", 50).name, "castle");
  EXPECT_EQ(StageImage("stage/50/castle.jpg", 50).sideFilePath(), "stage/50/castle_def.txt");
}

TEST(StageImage, AFolderThatNamesNoScaleIsLeftOutAndAZeroPercentIsOne) {
  plat::headless::HeadlessEngine engine;
  // The capture is attached to the engine's log before the first percentOf call, so that the
  // messages checked below are caught.
  plat::headless::LogCapture logs{engine.log()};
  EXPECT_FALSE(StageImage::percentOf("stage/big/sky.jpg"));
  EXPECT_TRUE(logs.contains("stage/big/sky.jpg"));
  EXPECT_FALSE(StageImage::percentOf("stage/sky.jpg"));  // "stage" is no number
  // These are all digits, but the number is above 2147483647, the largest 32-bit percent, so the
  // folder counts as naming no scale.
  EXPECT_FALSE(StageImage::percentOf("stage/99999999999/sky.jpg"));
  // A percent of 0 is raised to 1, since a rate of 0 would leave the world rate, 1 / rate, without
  // a finite value. An empty optional would fail this comparison too.
  EXPECT_EQ(StageImage::percentOf("stage/0/sky.jpg"), 1);
  EXPECT_TRUE(logs.contains("taken as 1 %: stage/0/sky.jpg"));
}

// Lines of a side file and the corners they give, in the side file's own units.
TEST(StageImage, ReadsTheCornersOfItsSideFile) {
  plat::headless::HeadlessEngine engine;
  using Corner = StageImage::Corner;
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    // nullopt means that the lines gave no such corner, which differs from a corner given as (0,
    // 0).
    std::optional<Corner> lt, rb;
  };
  const Case cases[] = {
      {"both", {"LT : 10, 20", "RB : 300, 400"}, Corner{10, 20}, Corner{300, 400}},
      {"only RB", {"RB:5,6"}, std::nullopt, Corner{5, 6}},
      {"blank lines and other keys",
       {"", "   ", "NAME: castle", "LT: 1.5 , -2"},
       Corner{1.5, -2},
       std::nullopt},
      {"a second colon ends the value", {"LT : 7, 8 : ignored"}, Corner{7, 8}, std::nullopt},
      {"the last line of a key wins", {"LT: 1, 1", "LT: 2, 3"}, Corner{2, 3}, std::nullopt},
      {"a malformed later line keeps the earlier",
       {"RB: 9, 9", "RB: 10", "RB: a, 1", "RB: 1, 2, 3", "RB 4, 4"},
       std::nullopt,
       Corner{9, 9}},
  };
  for (const Case& c : cases) {
    // The lines are handed in directly, so no asset tree is needed; the path is what log messages
    // name.
    const StageImage::SideFile side = StageImage::readSideFile(c.lines, "stage/50/x_def.txt");
    EXPECT_EQ(side.lt, c.lt) << c.name;
    EXPECT_EQ(side.rb, c.rb) << c.name;
  }
}

TEST(StageImage, LogsEachMalformedSideFileLineWithItsFileAndLine) {
  plat::headless::HeadlessEngine engine;
  plat::headless::LogCapture logs{engine.log()};
  StageImage::readSideFile({"LT: 0, 0", "RB: 10", "", "RB: x, 1", "no colon here", "RB: 1, 2, 3", "RB: 1, 2"},
                           "stage/50/x_def.txt");
  EXPECT_TRUE(logs.contains("stage/50/x_def.txt: line 2"));
  EXPECT_TRUE(logs.contains("stage/50/x_def.txt: line 4"));
  EXPECT_TRUE(logs.contains("stage/50/x_def.txt: line 5"));
  EXPECT_TRUE(logs.contains("stage/50/x_def.txt: line 6"));
  EXPECT_FALSE(logs.contains("stage/50/x_def.txt: line 1"));
  EXPECT_FALSE(logs.contains("stage/50/x_def.txt: line 7"));
}

class StagePictures : public StageAssets {};

// A side-file unit is 100 / percent world units: a quarter of a picture pixel.
TEST_F(StagePictures, ConvertsSideFileCornersToWorldUnitsByTheFolder) {
  // At 25 % a pixel is 16 world units and a side-file unit is 100 / 25 = 4. LT (100, 40) becomes
  // (400, 160), and RB (599, 249) becomes (2396, 996).
  build({{"stage/25/111.jpg", 600, 250},
         {"stage/25/111_def.txt", "LT: 100, 40\nRB: 599, 249\n"},
         {"stage/50/112.jpg", 1200, 500},
         {"stage/big/113.jpg", 1200, 500}});
  EXPECT_EQ(images->count(), 2);  // the picture of no scale is left out
  EXPECT_EQ(images->get("113"), nullptr);
  EXPECT_TRUE(logs.contains("stage/big/113.jpg"));

  StageImage& small = *images->get("111");
  // The catalogue already knows the picture, but its size and corners are checked only after its
  // own load has run to the end.
  run(small.load(io));
  EXPECT_DOUBLE_EQ(small.worldWidth(), 9600);  // 16 x its pixels
  EXPECT_TRUE(small.worldLTRBchanged);
  EXPECT_EQ(small.worldLT, (StageImage::Corner{400, 160}));
  EXPECT_EQ(small.worldRB, (StageImage::Corner{2396, 996}));
  EXPECT_TRUE(logs.contains("stage/25/111_def.txt| Stage定義書 Load"));

  StageImage& plain = *images->get("112");
  run(plain.load(io));
  EXPECT_FALSE(plain.worldLTRBchanged);
  EXPECT_EQ(plain.worldLT, (StageImage::Corner{0, 0}));
  // Without a side file the corners span the whole picture, and RB is the last unit inside it:
  // 1200 x 8 - 1 = 9599 and 500 x 8 - 1 = 3999.
  EXPECT_EQ(plain.worldRB, (StageImage::Corner{9599, 3999}));
}

// ---------------------------------------------------------------- stages

TEST_F(StagePictures, WalkableRangesComeFromThePictureOrItsSideFile) {
  build({{"stage/50/111.jpg", 1200, 500},
         {"stage/50/112.jpg", 1200, 500},
         {"stage/50/112_def.txt", "RB: 4400, 1920"},
         {"stage/50/113.jpg", 1200, 500},
         {"stage/50/113_def.txt", "LT: 100, 800\nRB: 4700, 1920"}});
  struct Case {
    const StageLibraryKey* key;
    std::array<double, 2> x, y;
  };
  // Ranges are the picture's world corners, with y moved by the main image's shift of -550. For
  // STG_113 a side-file unit is 2 world units: LT y is 800 x 2 - 550 = 1050, RB y is 1920 x 2 -
  // 550 = 3290, and x runs from 200 to 9400 unshifted.
  const Case cases[] = {
      {&StageLibraryKey::STG_111, {0, 9599}, {-550, 3449}},  // no side file
      {&StageLibraryKey::STG_112, {0, 8800}, {-550, 3290}},  // only RB: LT stays (0, 0)
      {&StageLibraryKey::STG_113, {200, 9400}, {1050, 3290}},
  };
  for (const Case& c : cases) {
    const Stage& stage = loadedStage(*c.key);
    EXPECT_TRUE(stage.loaded);
    EXPECT_DOUBLE_EQ(stage.width, 9600) << c.key->name();
    EXPECT_DOUBLE_EQ(stage.height, 4000) << c.key->name();
    EXPECT_EQ(stage.xRealm, c.x) << c.key->name();
    EXPECT_EQ(stage.yRealm, c.y) << c.key->name();
    // The middle is that of the walkable range, not of the picture: for STG_113 it is 200 + 9200 x
    // 0.5 = 4800, and its y middle is 2170.
    EXPECT_DOUBLE_EQ(stage.xMid, c.x[0] + (c.x[1] - c.x[0]) * 0.5) << c.key->name();
    EXPECT_DOUBLE_EQ(stage.yMid, c.y[0] + (c.y[1] - c.y[0]) * 0.5) << c.key->name();
    ASSERT_EQ(stage.components.size(), 1u);
    EXPECT_DOUBLE_EQ(stage.components[0]->shiftH, -550);  // bottom-aligned main image
  }
}

TEST_F(StagePictures, AKeyWhosePictureIsMissingIsBuiltOnTheFallbackAndTheBootSaysSoOnce) {
  build({{"stage/50/111.jpg", 1200, 500}, {"stage/50/511.jpg", 800, 500}});
  course::StageLibrary& library = stageLibrary();
  EXPECT_EQ(library.count(), 159);
  // This is no fallback: STG_411 has the image name "511", which is in the catalogue. The next two
  // keys have no picture of their own and take "111".
  EXPECT_EQ(library.get(StageLibraryKey::STG_411)->name, "511");
  EXPECT_EQ(library.get(StageLibraryKey::STG_112)->name, "111");
  EXPECT_EQ(library.get(StageLibraryKey::FREE_CHALLENGE)->name, "111");
  EXPECT_EQ(logs.count("stage pictures are not in the catalogue"), 1);
  // The number counts keys, not files: of 159 keys only STG_111 and STG_411 find their own
  // picture, which leaves 157. They are summed up in one message instead of one per key.
  EXPECT_TRUE(logs.contains("157 stage pictures are not in the catalogue"));

  // Two keys on one picture share it.
  const Stage& a = loadedStage(StageLibraryKey::STG_112);
  const Stage& b = loadedStage(StageLibraryKey::STG_113);
  // The comparison is of pointers: two separate stages refer to the same StageImage object, so a
  // change made to it through one stage shows in the other.
  EXPECT_EQ(a.components[0]->stageImage, b.components[0]->stageImage);
}

TEST_F(StagePictures, AStageWithoutAnyPictureLoadsEmptyAndSaysSo) {
  // With an empty catalogue even the fallback "111" is absent. Loading must still end without an
  // error, and drawing must add nothing to the screen.
  build({});
  Stage& stage = loadedStage(StageLibraryKey::STG_111);
  EXPECT_TRUE(stage.loaded);
  EXPECT_TRUE(stage.components.empty());
  EXPECT_DOUBLE_EQ(stage.width, 0);
  EXPECT_TRUE(logs.contains("has no picture \"111\""));
  stage.draw(camera, render::CameraR::STAGE_DEFAULT_DEPTH);
  EXPECT_TRUE(sm.renderInfos().empty());
}

// ---------------------------------------------------------------- drawing

TEST_F(StagePictures, ThePictureFollowsTheCamera) {
  build({{"stage/50/111.jpg", 1800, 500}});
  Stage& stage = loadedStage(StageLibraryKey::STG_111);
  struct Case {
    double x, z;  // the camera's top-left corner
    double posX, posY;
  };
  // posX is -x / 8 and posY is (-550 - z) / 8 with the fraction dropped: z = 0 gives -68.75, so
  // -68, and z = 1000 gives -193.75, so -193. At z = -950 the result is +50.
  const Case cases[] = {
      {0, 0, 0, -68},                             // the picture's top is 550 world units above the view
      {800, 0, -100, -68},                        // 0.125 x 800
      {7200, 1000, -900, -193}, {0, -550, 0, 0},  // the view's top meets the picture's
      {0, -950, 0, 50},                           // above the picture: pushed down
  };
  for (const Case& c : cases) {
    // The camera's vertical position is the third component of Dim3; the middle one stays 0.
    camera.roiLT = arithmetic::Dim3(c.x, 0, c.z);
    stage.draw(camera, render::CameraR::STAGE_DEFAULT_DEPTH);
    ASSERT_EQ(sm.renderInfos().size(), 1u);
    const render::CommonRenderer::RenderInfo& drawn = sm.renderInfos()[0];
    EXPECT_EQ(drawn.srkey, stage.components[0]->uniqueKey);
    EXPECT_DOUBLE_EQ(drawn.to.toInfo.posX, c.posX) << c.x << ", " << c.z;
    EXPECT_DOUBLE_EQ(drawn.to.toInfo.posY, c.posY) << c.x << ", " << c.z;
    EXPECT_DOUBLE_EQ(drawn.to.toInfo.depth, -10000);
    EXPECT_DOUBLE_EQ(drawn.to.toInfo.zoomX, 1.0);
    EXPECT_EQ(sm.windowEffectTargetInfos().size(), 1u);
    // Publishing ends the frame, so the size checks of the next case see its own drawing alone.
    sm.publish();
  }
}

TEST_F(StagePictures, ANarrowerBackImageScrollsSlowerSoBothEndsMeet) {
  // At 8 world units a pixel the main picture is 14400 wide and the back one 10800. The camera can
  // travel 7200, the back picture only 3600, so it scrolls at half the speed.
  build({{"stage/50/111.jpg", 1800, 500}, {"stage/50/sky.jpg", 1350, 300}});
  Stage stage("111", {Stage::ImageKeyAndPastingType::ip("111", PastingType::BOTTOM_ALIGN, true),
                      Stage::ImageKeyAndPastingType::ip("sky", PastingType::TOP_ALIGN, false)});
  run(stage.load(images, io));
  // The back picture's own load is ended before the draw, because its scroll speed depends on its
  // width.
  run(images->get("sky")->load(io));
  ASSERT_EQ(stage.components.size(), 2u);
  EXPECT_DOUBLE_EQ(stage.components[1]->shiftH, 0);
  // At the stage's right end (14400 - 7200) the back image (10800 wide) shows its right edge.
  camera.roiLT = arithmetic::Dim3(7200, 0, 0);
  stage.draw(camera, -10000);
  // The drawings come in the order of the components: index 0 is the main picture, index 1 the
  // back one.
  ASSERT_EQ(sm.renderInfos().size(), 2u);
  EXPECT_DOUBLE_EQ(sm.renderInfos()[0].to.toInfo.posX, -900);
  EXPECT_DOUBLE_EQ(sm.renderInfos()[1].to.toInfo.posX, -450);  // (10800 - 7200) / 8
  EXPECT_DOUBLE_EQ(sm.renderInfos()[1].to.toInfo.posY, 0);
}

TEST_F(StagePictures, AStageOneScreenWideDrawsWithoutScrollingAndSaysSoOnce) {
  // The camera's travel, picture width minus screen width, is 0 here. A scroll ratio computed from
  // it would be 0 / 0, hence the NaN check; posX has to stay 0 even for a camera at 5000.
  build({{"stage/50/111.jpg", 900, 500}});  // 7200 world units: the screen's width
  Stage& stage = loadedStage(StageLibraryKey::STG_111);
  for (double x : {0.0, 300.0, 5000.0}) {
    camera.roiLT = arithmetic::Dim3(x, 0, 0);
    stage.draw(camera, -10000);
    ASSERT_EQ(sm.renderInfos().size(), 1u);
    const double posX = sm.renderInfos()[0].to.toInfo.posX;
    EXPECT_FALSE(std::isnan(posX));
    EXPECT_DOUBLE_EQ(posX, 0) << x;
    sm.publish();
  }
  EXPECT_EQ(logs.count("exactly one screen wide"), 1);
}

TEST_F(StagePictures, ComponentsTakeTheThreeStageKeysInTurn) {
  build({{"stage/50/111.jpg", 1200, 500}});
  // The component counter is shared by the whole program, so tests that ran earlier have moved it.
  // It is read before the stages load, and the expected keys start from it: with 5 they are
  // stage2, stage0, stage1, stage2.
  const std::int32_t before = course::StageComponent::count();
  std::vector<std::string> keys;
  // Only "111" exists, so the last three stages use the fallback picture. Each still gets a
  // component and a key of its own, and the fourth key repeats the first.
  for (const StageLibraryKey* key : {&StageLibraryKey::STG_111, &StageLibraryKey::STG_112,
                                     &StageLibraryKey::STG_113, &StageLibraryKey::STG_121})
    keys.push_back(loadedStage(*key).components[0]->uniqueKey);
  const auto keyAt = [&](int i) { return "stage" + std::to_string((before + i) % 3); };
  EXPECT_EQ(keys, (std::vector<std::string>{keyAt(0), keyAt(1), keyAt(2), keyAt(3)}));
}

// A stage lives for the run and is drawn on the screen of each fight in turn.
TEST_F(StagePictures, IsDrawnOnOneFightsScreenAfterAnothers) {
  build({{"stage/50/111.jpg", 1200, 500}});
  Stage& stage = loadedStage(StageLibraryKey::STG_111);
  for (int fight = 0; fight < 2; ++fight) {
    // Screen and camera are destroyed at the end of each round while the stage lives on, so a
    // stage must not hold on to anything of an earlier screen.
    render::ScrManagerFP screen{{render::CameraR::WIDTH, render::CameraR::HEIGHT, nullptr, nullptr}};
    render::CameraR fightCamera{&screen};
    stage.draw(fightCamera, -10000);
    ASSERT_EQ(screen.renderInfos().size(), 1u);
    EXPECT_EQ(screen.renderInfos()[0].srkey, stage.components[0]->uniqueKey);
  }
}

// What draws the stage on a fight's screen keeps its keys interned there: only the first drawing
// on a screen looks a key up by its text, and a screen of another table gets keys of its own.
TEST_F(StagePictures, KeysKeptForAScreenAreLookedUpOnlyAtItsFirstDrawing) {
  build({{"stage/50/111.jpg", 1200, 500}});
  Stage& stage = loadedStage(StageLibraryKey::STG_111);
  render::ScrManagerFP first{{render::CameraR::WIDTH, render::CameraR::HEIGHT, nullptr, nullptr}};
  render::ScrManagerFP second{{render::CameraR::WIDTH, render::CameraR::HEIGHT, nullptr, nullptr}};
  // With one shared table the lookup counts below would not show whether keys are renewed for
  // another screen.
  ASSERT_NE(&first.renderKeys(), &second.renderKeys());
  // Made after the screens, so gone before them, as a fight's course state is.
  course::StageRenderKeys keys;
  // The first screen comes back on purpose: the third round expects new text lookups again, so the
  // kept keys serve one table at a time, and switching back costs a new lookup.
  for (render::ScrManagerFP* screen : {&first, &second, &first}) {
    render::CameraR fightCamera{screen};
    const render::RenderKeys& table = screen->renderKeys();
    const std::uint64_t before = table.textLookups();
    stage.draw(fightCamera, -10000, keys);
    const std::uint64_t afterFirst = table.textLookups();
    EXPECT_GT(afterFirst, before);
    // Publishing comes before drawing, so the last of these frames stays unpublished and can be
    // examined below.
    for (int frame = 0; frame < 3; ++frame) {
      screen->publish();
      stage.draw(fightCamera, -10000, keys);
    }
    EXPECT_EQ(table.textLookups(), afterFirst);
    ASSERT_EQ(screen->renderInfos().size(), 1u);
    EXPECT_EQ(screen->renderInfos()[0].key.table(), &table);
    EXPECT_EQ(screen->renderInfos()[0].srkey, stage.components[0]->uniqueKey);
    screen->publish();
  }
}

}  // namespace
}  // namespace coursetest
