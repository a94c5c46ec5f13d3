// Sprite sheets: sections and their side file, the default section and sequence, the sequence
// file, sprites, the sheet cache of the file system, and the shared-texture test mode.
#include "media/zorq_image_fp.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/exceptions.h"
#include "io_test_support.h"
#include "media/section_prop.h"

namespace systest {
namespace {

using render::SectionProp;
using Keys = std::vector<std::string>;

// Sheets are loaded through the real file system: loadIo() gives it an index of addresses and a
// bundle of side-file texts, the store supplies the textures, and load() joins texture, sections
// and sequence. In the bundle each path is followed by -QzvKV- and its text, with -QzvF- between
// files. A malformed side-file line ends the load with an exception, which start() keeps as the
// outcome's error. A section off the sheet or an asset that never arrives is logged or replaced by
// a default, and the load still ends. Sheets asked for through imageIO() are also kept for reuse.
TEST(SectionPropTest, ParsesEightNumbersScaledAndTruncated) {
  struct Case {
    const char* value;
    double rate;
    SectionProp expected;
  };
  const Case cases[] = {
      {"0,0,101,51,50,25,50,0", 0.5, SectionProp(0, 0, 50, 25, 25, 12, 25, 0)},
      {" 1 , 2,3,4,5,6,7,8,99,junk", 1.0, SectionProp(1, 2, 3, 4, 5, 6, 7, 8)},  // extra pieces ignored
      {"-3,0,-101,0,0,0,0,0", 0.5, SectionProp(-1, 0, -50, 0, 0, 0, 0, 0)},      // toward zero
  };
  for (const Case& c : cases) EXPECT_EQ(SectionProp(c.value, c.rate), c.expected) << c.value;

  EXPECT_THROW(SectionProp("1,2,3,4,5,6,7", 1.0), core::ArgumentOutOfRangeException);
  EXPECT_THROW(SectionProp("1,2,3,4,5,6,7,1.5", 1.0), core::FormatException);
  // The last comma makes an empty eighth piece, so this is a number that cannot be read and not a
  // missing one.
  EXPECT_THROW(SectionProp("1,2,3,4,5,6,7,", 1.0), core::FormatException);
}

TEST(SectionPropTest, SpriteKeepsThePixelsOfAMirroredSection) {
  const auto texture = std::make_shared<plat::Texture>(plat::Texture{64, 64, "assets/t.png", nullptr});
  // A negative width means mirrored: the sprite gets the 16 columns from x 8 as a positive width,
  // and only the option carries the mirroring.
  const render::SpriteWithOption s = SectionProp(8, 4, -16, 20, 6, 18, 10, 0).createSprite(texture);
  EXPECT_EQ(s.sprite.texture, texture);
  EXPECT_EQ(s.sprite.x, 8);
  EXPECT_EQ(s.sprite.yFromTop, 4);
  EXPECT_EQ(s.sprite.width, 16);
  EXPECT_EQ(s.sprite.height, 20);
  EXPECT_EQ(s.sprite.pivotX, 6.0f);
  // The pivot row counts from the bottom as hei - 1 - ctrY: one row below ctrY from the top.
  EXPECT_EQ(s.sprite.pivotY, 19.0f);
  EXPECT_TRUE(s.option.mirror);
  // Last two numbers minus centre: 10 - 6 = 4 and 0 - 18 = -18.
  EXPECT_EQ(s.option.topFixX, 4.0f);
  EXPECT_EQ(s.option.topFixY, -18.0f);
  EXPECT_FALSE(SectionProp(0, 0, 16, 20, 6, 18).createSprite(texture).option.mirror);
  EXPECT_EQ(SectionProp(0, 0, 16, 20, 6, 18).tpfY, 17);
}

class SheetTest : public IoTest {
 protected:
  // Launch mode and shared texture are static and outlive a test. Left set, they would make later
  // tests show the wrong texture. This body runs before the engine and the store of the base class
  // are destroyed.
  ~SheetTest() override {
    sys::ZorqImageFP::remoteLaunchMode().clear();
    sys::ZorqImageFP::resetSharedTexture();
  }

  // Loads a sheet straight (not through the cache) and runs frames until it has loaded.
  std::unique_ptr<sys::ZorqImageFP> loaded(const std::string& path, bool middleCentered = false,
                                           double rate = 1.0, int frameLimit = 100) {
    // The sheet lives on the heap because load() works on it over several frames, and its address
    // must hold until the caller takes it over.
    auto sheet = std::make_unique<sys::ZorqImageFP>(io, path, middleCentered);
    auto out = start(sheet->load(rate));
    // The default limit of 100 frames is too short for a load that waits for a time-out, so such a
    // test must pass a larger one.
    runUntil(out, frameLimit);
    EXPECT_TRUE(out->done) << path << " did not load";
    EXPECT_EQ(out->error, "") << path;
    return sheet;
  }

  static Keys shown(const sys::ZorqImageFP& sheet, std::vector<int> frames) {
    Keys out;
    for (int f : frames) {
      // The key is a pointer and is null for an empty sequence; "(null)" keeps that case
      // comparable with the expected list.
      const std::string* key = sheet.decideSectionKey(f);
      out.push_back(key ? *key : "(null)");
    }
    return out;
  }
};

TEST_F(SheetTest, ALaterLineReplacesASectionButTheFirstLineStaysMain) {
  loadIo(
      "assets/g/x.png\nassets/g/x_sec.txt",
      "assets/g/x_sec.txt-QzvKV-a: 0,0,10,10,5,5,5,0\n\n  \nb: 1,2,3,4,5,6,7,8:ignored\na: 2,2,8,8,4,4,4,0");
  store.putTexture("assets/g/x.png", 32, 32);
  auto sheet = loaded("g/x.png");
  EXPECT_EQ(sheet->filename, "assets/g/x.png");
  // The main key comes from the first line and stays when the last line replaces the numbers of
  // "a". Blank lines in between are skipped, and whatever follows a second colon is dropped.
  EXPECT_EQ(sheet->mainSecKey, "a");
  EXPECT_EQ(sheet->sepaPropMap.Count(), 2);
  EXPECT_EQ(sheet->sepaPropMap.get("a"), SectionProp(2, 2, 8, 8, 4, 4, 4, 0));
  EXPECT_EQ(sheet->sepaPropMap.get("b"), SectionProp(1, 2, 3, 4, 5, 6, 7, 8));
  ASSERT_NE(sheet->defaultSprite(), nullptr);
  // The width of 8 comes from the later line; the first one said 10.
  EXPECT_EQ(sheet->defaultSprite()->width, 8);
  EXPECT_EQ(sheet->sprites.Count(), 2);
  EXPECT_TRUE(logs.contains("loadingImage: assets/g/x.png"));
}

TEST_F(SheetTest, SectionRateScalesEveryNumber) {
  loadIo("assets/p.png\nassets/p_sec.txt", "assets/p_sec.txt-QzvKV-s: 0,0,101,51,50,25,50,0");
  store.putTexture("assets/p.png", 128, 64);
  // The rate applies to the centre and the last two numbers as well as to the rectangle: 101 gives
  // 50 and 25 gives 12.
  EXPECT_EQ(loaded("p.png", false, 0.5)->sepaPropMap.get("s"), SectionProp(0, 0, 50, 25, 25, 12, 25, 0));
}

TEST_F(SheetTest, ASectionOffTheSheetIsRefusedNamingItsFileAndLine) {
  // A sheet of 32 x 16 read at 50 percent: the side file's numbers are halved first.
  loadIo("assets/o.png\nassets/o_sec.txt\nassets/all.png\nassets/all_sec.txt",
         "assets/o_sec.txt-QzvKV-a: 0,0,64,32,0,0,0,0\n"  // the whole sheet: kept
         "wide: 0,0,2147483647,2,0,0,0,0\n"               // 2^31 - 1 wide
         "low: 0,2,8,32,0,0,0,0\n"                        // one row below the sheet
         "left: -2,0,8,8,0,0,0,0\n"                       // one column before it
         "mirrored: 64,0,-8,8,0,0,0,0\n"                  // mirrored past the right edge
         "edge: 56,24,-8,8,0,0,0,0"                       // mirrored, on the last pixels: kept
         "-QzvF-assets/all_sec.txt-QzvKV-x: 0,0,99,1,0,0,0,0");
  store.putTexture("assets/o.png", 32, 16);
  store.putTexture("assets/all.png", 32, 16);
  auto sheet = loaded("o.png", false, 0.5);
  // The halved numbers are what is compared with the texture. "low" becomes row 1 with height 16
  // and ends at 17 of 16; "mirrored" becomes x 32 with width 4 and ends at 36 of 32. "edge"
  // becomes x 28, y 12 and 4 x 4, ending exactly at 32 and 16, so it is kept.
  EXPECT_EQ(sheet->sepaPropMap.Count(), 2);
  EXPECT_TRUE(sheet->sepaPropMap.ContainsKey("a"));
  EXPECT_TRUE(sheet->sepaPropMap.ContainsKey("edge"));
  const struct {
    const char* logged;
  } refused[] = {
      {"assets/o_sec.txt: line 2: the section \"wide\" (0, 0, 1073741823 x 1) lies outside the sheet's 32 x "
       "16 "
       "pixels: refused"},
      {"assets/o_sec.txt: line 3: the section \"low\" (0, 1, 4 x 16)"},
      {"assets/o_sec.txt: line 4: the section \"left\" (-1, 0, 4 x 4)"},
      {"assets/o_sec.txt: line 5: the section \"mirrored\" (32, 0, -4 x 4)"},
  };
  for (const auto& r : refused) EXPECT_TRUE(logs.contains(r.logged)) << r.logged;
  // The count is taken before the second sheet loads, because that one has a refused section of
  // its own: 99 halved is 49, wider than 32.
  EXPECT_EQ(countLines(logs.lines(), "lies outside the sheet"), 4);
  // A sheet whose every section is refused is one section over the whole texture.
  auto all = loaded("all.png", false, 0.5);
  EXPECT_EQ(all->mainSecKey, "main");
  EXPECT_EQ(all->sepaPropMap.get("main"), SectionProp(0, 0, 32, 16, 0, 0, 0, -1));
}

TEST_F(SheetTest, WithoutSectionsTheWholeTextureIsMain) {
  // w.png has no side file in the index, while blank.png has one without a single section. Both
  // must end the same way.
  loadIo("assets/w.png\nassets/blank.png\nassets/blank_sec.txt", "assets/blank_sec.txt-QzvKV-\n  \n");
  store.putTexture("assets/w.png", 99, 50);
  store.putTexture("assets/blank.png", 99, 50);
  struct Case {
    const char* path;
    bool middle;
    SectionProp main;
  };
  // Centred, the middle is 99 / 2 = 49 and 50 / 2 = 25, and the last number is one less, 24.
  // Otherwise the centre is 0, and the same rule gives -1.
  const Case cases[] = {
      {"w.png", true, SectionProp(0, 0, 99, 50, 49, 25, 49, 24)},
      {"w.png", false, SectionProp(0, 0, 99, 50, 0, 0, 0, -1)},
      {"blank.png", false, SectionProp(0, 0, 99, 50, 0, 0, 0, -1)},  // a file of blank lines only
  };
  for (const Case& c : cases) {
    auto sheet = loaded(c.path, c.middle);
    EXPECT_EQ(sheet->mainSecKey, "main") << c.path;
    EXPECT_EQ(sheet->sepaPropMap.Count(), 1) << c.path;
    EXPECT_EQ(sheet->sepaPropMap.get("main"), c.main) << c.path << " middle " << c.middle;
    // The default sequence has "main" as its only unit, so frame 5, past the first four, shows it
    // again.
    EXPECT_EQ(shown(*sheet, {0, 5}), (Keys{"main", "main"})) << c.path;
    ASSERT_NE(sheet->defaultSpriteWithOption(), nullptr);
  }
}

TEST_F(SheetTest, WithoutASequenceFileTheKeysCycleInTextOrderFourFramesEach) {
  loadIo("assets/x.png\nassets/x_sec.txt",
         "assets/x_sec.txt-QzvKV-b: 0,0,1,1,0,0,0,0\na: 0,0,1,1,0,0,0,0\n10: 0,0,1,1,0,0,0,0");
  store.putTexture("assets/x.png", 8, 8);
  auto sheet = loaded("x.png");
  // The first line decides the main key, whatever the sorted order of the cycle is.
  EXPECT_EQ(sheet->mainSecKey, "b");
  // As text "10" sorts before "a" and "a" before "b". Three keys of four frames make a cycle of
  // 12, so frame 12 is back at "10".
  EXPECT_EQ(shown(*sheet, {0, 3, 4, 7, 8, 11, 12}), (Keys{"10", "10", "a", "a", "b", "b", "10"}));
}

TEST_F(SheetTest, SequenceFileRunsItsUnitsInOrderAndRepeats) {
  // A .jpg sheet finds its side files by the same rule.
  loadIo("assets/y.jpg\nassets/y_seq.txt\nassets/y_sec.txt",
         "assets/y_seq.txt-QzvKV-a,3\n b , 1 ,extra-QzvF-assets/y_sec.txt-QzvKV-a: 0,0,1,1,0,0,0,0");
  store.putTexture("assets/y.jpg", 8, 8);
  auto sheet = loaded("y.jpg");
  // Counts 3 and 1 make a cycle of four, so "b" shows at frames 3 and 7. The spaces and the third
  // piece of its line have no effect.
  EXPECT_EQ(shown(*sheet, {0, 1, 2, 3, 4, 7, 8}), (Keys{"a", "a", "a", "b", "a", "b", "a"}));
  EXPECT_EQ(sheet->sprites.Count(), 1);  // the sequence names "b", which has no section
}

TEST_F(SheetTest, SideFilesThatNeverArriveGiveMainAndAnEmptySequence) {
  // No bundle is given, so the side files have to be asked from the store, which never delivers
  // them.
  loadIo("assets/z.png\nassets/z_sec.txt\nassets/z_seq.txt");
  store.putTexture("assets/z.png", 4, 4);
  store.putText("assets/z_sec.txt", "a: 0,0,1,1,0,0,0,0", plat::headless::MemoryAssetStore::kNever);
  store.putText("assets/z_seq.txt", "a,1", plat::headless::MemoryAssetStore::kNever);
  const std::int64_t asked = frame();
  // The two waits together take more than 2000 frames, hence the limit of 3000.
  auto sheet = loaded("z.png", false, 1.0, 3000);
  EXPECT_GT(frame() - asked, 2000);  // two time-outs, one after the other
  EXPECT_EQ(sheet->mainSecKey, "main");
  // A sequence file that is listed but never arrives leaves no key at all. It does not fall back
  // to cycling the sections, as a sheet without such a file does.
  EXPECT_EQ(sheet->decideSectionKey(0), nullptr);
}

TEST_F(SheetTest, ABlankFirstLineLeavesNoDefaultSprite) {
  // The text starts with a line feed, so its first line is empty and becomes the main key. No
  // section has that key, and the default sprite is null although "a" was read.
  loadIo("assets/k.png\nassets/k_sec.txt", "assets/k_sec.txt-QzvKV-\na: 0,0,1,1,0,0,0,0");
  store.putTexture("assets/k.png", 4, 4);
  auto sheet = loaded("k.png");
  EXPECT_EQ(sheet->mainSecKey, "");
  EXPECT_EQ(sheet->defaultSpriteWithOption(), nullptr);
  EXPECT_EQ(sheet->defaultSprite(), nullptr);
}

TEST_F(SheetTest, ABrokenSideFileLineFailsTheLoadNamingFileAndLine) {
  loadIo(
      "assets/s1.png\nassets/s1_sec.txt\nassets/s2.png\nassets/s2_sec.txt\nassets/s3.png\nassets/s3_seq.txt",
      "assets/s1_sec.txt-QzvKV-a: 0,0,1,1,0,0,0,0\nno colon here-QzvF-"
      "assets/s2_sec.txt-QzvKV-a: 0,0,1,1,0,0,0-QzvF-"
      "assets/s3_seq.txt-QzvKV-main,2\nmain,3\n");
  struct Case {
    const char* path;
    const char* where;
  };
  // The first file lacks a colon, and the second has seven numbers instead of eight. The third
  // ends in a line feed, which leaves an empty third line: a sequence file does not skip blank
  // lines as a section file does.
  const Case cases[] = {
      {"s1.png", "assets/s1_sec.txt: line 2"},
      {"s2.png", "assets/s2_sec.txt: line 1"},
      {"s3.png", "assets/s3_seq.txt: line 3"},  // the text after the final line feed
  };
  for (const Case& c : cases) {
    store.putTexture(std::string("assets/") + c.path, 4, 4);
    // The sheet is loaded by hand because loaded() expects a load without an error.
    sys::ZorqImageFP sheet(io, c.path, false);
    auto out = start(sheet.load(1.0));
    runUntil(out);
    ASSERT_TRUE(out->done) << c.path;
    EXPECT_NE(out->error.find(c.where), std::string::npos) << out->error;
  }
}

TEST_F(SheetTest, SideFileNumbersThatMeanNothingFailTheLoadNamingFileAndLine) {
  loadIo(
      "assets/s1.png\nassets/s1_sec.txt\nassets/s2.png\nassets/s2_sec.txt\nassets/s3.png\nassets/s3_seq.txt",
      "assets/s1_sec.txt-QzvKV-a: 0,0,1,1,0,0,0,0\nb: 0,0,1,-1,0,0,0,0-QzvF-"
      "assets/s2_sec.txt-QzvKV-a: 0,0,99999999999,1,0,0,0,0-QzvF-"
      "assets/s3_seq.txt-QzvKV-main,2\nmain,-5");
  struct Case {
    const char* path;
    const char* error;
  };
  // A negative width is allowed and means mirrored, but a negative height is an error. 99999999999
  // does not fit in 32 bits. Unlike a section off the sheet, which is only left out, each of these
  // ends the whole load.
  const Case cases[] = {
      {"s1.png", "assets/s1_sec.txt: line 2: a section's height cannot be negative: \"-1\""},
      {"s2.png", "assets/s2_sec.txt: line 1: \"99999999999\" is out of range"},
      {"s3.png", "assets/s3_seq.txt: line 2: a frame count cannot be negative: \"-5\""},
  };
  for (const Case& c : cases) {
    store.putTexture(std::string("assets/") + c.path, 4, 4);
    sys::ZorqImageFP sheet(io, c.path, false);
    auto out = start(sheet.load(1.0));
    runUntil(out);
    ASSERT_TRUE(out->done) << c.path;
    EXPECT_NE(out->error.find(c.error), std::string::npos) << out->error;
  }
}

TEST_F(SheetTest, ATextureThatNeverArrivesIsGivenUpOnAndLoggedOnce) {
  loadIo("assets/lost.png");
  sys::ZorqImageFP first(io, "lost.png", false);
  sys::ZorqImageFP second(io, "lost.png", false);
  auto a = start(first.load(1.0));
  auto b = start(second.load(1.0));
  // Both sheets are locals that their loads work on, so the frames must run until both are done,
  // before the test returns.
  engine.runFrames(3000);
  EXPECT_TRUE(a->done);
  EXPECT_TRUE(b->done);
  EXPECT_EQ(first.texture, nullptr);
  // The undelivered asset is logged once for the address, the time-out once for each waiting
  // sheet.
  EXPECT_EQ(countLines(logs.lines(), "asset never delivered: assets/lost.png"), 1);
  EXPECT_EQ(countLines(logs.lines(), "timed out after 150 frames: assets/lost.png"), 2);
}

TEST_F(SheetTest, ResetSectionReplacesTheSectionsAndTheirSprites) {
  loadIo("assets/r.png");
  store.putTexture("assets/r.png", 10, 10);
  auto sheet = loaded("r.png");
  sys::ZorqImageFP::SectionMap mine;
  mine.set("30:0:", SectionProp(1, 1, 2, 2, 1, 1));
  sheet->resetSection(mine);
  EXPECT_TRUE(sheet->sepaPropMap.matches(mine));
  // The sprites are rebuilt along with the sections, so the sprite of the old "main" is gone.
  EXPECT_EQ(sheet->sprites.Count(), 1);
  EXPECT_TRUE(sheet->sprites.ContainsKey("30:0:"));
  // The sequence still names "main", which no longer has a section, so a caller that wants the new
  // ones shown must set a sequence as well.
  EXPECT_EQ(shown(*sheet, {0}), Keys{"main"});  // the sequence stays
}

TEST_F(SheetTest, TheCacheGivesACopyBackOrLoadsOneWithOtherSections) {
  loadIo("assets/c.png");
  store.putTexture("assets/c.png", 10, 10, 1);
  auto first = start(io->imageIO("c.png", std::nullopt, false, 1.0));
  runUntil(first);
  ASSERT_TRUE(first->done);

  // No sections are given, so the sheet already held will do: the same pointer comes back without
  // a frame or a second store request.
  auto again = start(io->imageIO("c.png", std::nullopt, false, 1.0));
  EXPECT_TRUE(again->done);  // in the same step
  EXPECT_EQ(*again->value, *first->value);
  EXPECT_EQ(store.requestCount("assets/c.png"), 1);

  sys::InOutManagerFP::SectionMap other;
  other.set("k", SectionProp(0, 0, 5, 5, 2, 2));
  // The held sheet has other sections and cannot be used. The texture is requested again, and a
  // second sheet joins the first under the same path.
  auto withOther = start(io->imageIO("c.png", other, false, 1.0));
  runUntil(withOther);
  ASSERT_TRUE(withOther->done);
  EXPECT_NE(*withOther->value, *first->value);
  EXPECT_TRUE((*withOther->value)->sepaPropMap.matches(other));
  EXPECT_EQ(store.requestCount("assets/c.png"), 2);
  EXPECT_EQ(io->loadedImageMap().get("c.png").size(), 2u);

  // Sections are compared by content, so this request finds the second sheet and ends in its first
  // step.
  auto matching = start(io->imageIO("c.png", other, false, 1.0));
  EXPECT_TRUE(matching->done);
  EXPECT_EQ(*matching->value, *withOther->value);
}

TEST_F(SheetTest, OneTextureModeShowsTheFirstSheetsTextureEverywhere) {
  loadIo("assets/one.png\nassets/two.png");
  store.putTexture("assets/one.png", 10, 10);
  store.putTexture("assets/two.png", 20, 20);
  // The mode has to be set before the loads start.
  sys::ZorqImageFP::remoteLaunchMode() = "one_texture";
  sys::ZorqImageFP one(io, "one.png", false);
  sys::ZorqImageFP two(io, "two.png", false);
  // This load starts first, so its texture becomes the shared one, though no frame has run when
  // the second load starts.
  auto a = start(one.load(1.0));
  auto b = start(two.load(1.0));
  runUntil(a);
  runUntil(b);
  ASSERT_TRUE(a->done && b->done);
  EXPECT_EQ(one.texture, two.texture);
  // The width is that of one.png. The 20 x 20 texture is never asked from the store.
  EXPECT_EQ(two.wid(), 10);
  EXPECT_EQ(store.requestCount("assets/two.png"), 0);
}

}  // namespace
}  // namespace systest
