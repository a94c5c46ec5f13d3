// Sprite sheets: cutting sections into sprites, section rates and cuts, the animation
// sequence, body-part view sections, and what a sheet hands a draw request.
#include <gtest/gtest.h>

#include <limits>

#include <memory>
#include <string>
#include <vector>

#include "core/exceptions.h"
#include "media/aziele_section_prop.h"
#include "media/scr.h"
#include "media/scr_animation_sequence.h"
#include "media/section_prop.h"
#include "render/common_renderer.h"
#include "sheet_fixture.h"

namespace {

using body::AzieleSectionProp;
using render::SectionProp;

// Hand-worked numbers are checked against the section, animation and view types without an engine
// or a file system; the textures have a size but no pixels. A section turns into a sprite when
// createSprite() cuts it against a texture, and a sequence turns a frame number into a section
// key. The last test joins the two through TestSheet, where a draw request picks its sprite by key
// or by frame. Where nothing can be shown, the result is a null pointer or a sprite of zero area.
std::shared_ptr<const plat::Texture> texture(int w, int h) {
  return std::make_shared<plat::Texture>(plat::Texture{w, h, "assets/t.png", nullptr});
}

TEST(SectionCutting, RectanglesAreFoundFromTheBottomAndCutToTheTexture) {
  struct Case {
    const char* what;
    SectionProp section;
    int x, yFromTop, w, h;
    float pivotX, pivotY;
    bool mirrored;
  };
  // A 128 x 64 texture. The pivot lands one row below the centre pixel's top edge: the sheet's
  // platform places it at (ctrX, hei - 1 - ctrY) from the bottom-left.
  const Case cases[] = {
      {"mirrored", SectionProp(10, 0, -64, 32, 32, 16, 32, 15), 10, 0, 64, 32, 32, 17, true},
      {"its unmirrored twin", SectionProp(10, 0, 64, 32, 32, 16, 32, 15), 10, 0, 64, 32, 32, 17, false},
      {"past the right edge", SectionProp(100, 8, 64, 16, 14, 0), 100, 8, 28, 16, 14, 1, false},
      {"left of the texture", SectionProp(-10, 0, 20, 10, 5, 5), 0, 0, 20, 10, 5, 6, false},
      // The lower edge would lie below the texture: the rectangle counts from the bottom row.
      {"below the bottom", SectionProp(0, 50, 8, 30, 4, 10), 0, 34, 8, 30, 4, 11, false},
  };
  // Only the right edge shortens a rectangle: from x 100, 128 - 100 = 28 of the 64 columns remain.
  // One that starts left of the texture or ends below it is moved inside and keeps its size, so y
  // 50 with height 30 becomes 64 - 30 = 34. The pivot follows the section's centre in each case:
  // ctrX, and ctrY + 1 from the top.
  for (const Case& c : cases) {
    const render::SpriteWithOption s = c.section.createSprite(texture(128, 64));
    EXPECT_EQ(s.sprite.x, c.x) << c.what;
    EXPECT_EQ(s.sprite.yFromTop, c.yFromTop) << c.what;
    EXPECT_EQ(s.sprite.width, c.w) << c.what;
    EXPECT_EQ(s.sprite.height, c.h) << c.what;
    EXPECT_FLOAT_EQ(s.sprite.pivotX, c.pivotX) << c.what;
    EXPECT_FLOAT_EQ(s.sprite.pivotY, c.pivotY) << c.what;
    EXPECT_EQ(s.option.mirror, c.mirrored) << c.what;
    // This is the size of the whole texture, not of the section.
    EXPECT_EQ(s.width, 128) << c.what;
    EXPECT_EQ(s.height, 64) << c.what;
  }

  const render::SpriteWithOption leaning =
      SectionProp(0, 0, 32, 32, 16, 16, 6, 4).createSprite(texture(128, 64));
  // The offset is the section's last two numbers minus its centre: 6 - 16 = -10 and 4 - 16 = -12.
  EXPECT_EQ(leaning.option.topFixDim3(), arithmetic::Dim3(-10, -12, 0));

  // Wholly outside, or no texture at all: nothing to show, and no pivot divided by zero.
  for (const auto& [section, tex] : {std::pair{SectionProp(200, 0, 16, 16, 8, 8), texture(128, 64)},
                                     std::pair{SectionProp(0, 0, 16, -16, 8, 8), texture(128, 64)},
                                     std::pair{SectionProp(0, 0, 16, 16, 8, 8), texture(0, 0)}}) {
    // The first section starts at column 200 of 128, the second has a negative height, and the
    // third meets a texture of size zero.
    const render::SpriteWithOption s = section.createSprite(tex);
    EXPECT_EQ(s.sprite.width * s.sprite.height, 0);
    EXPECT_EQ(s.sprite.pivotX, 0.0f);
    EXPECT_EQ(s.sprite.pivotY, 0.0f);
  }
}

TEST(SectionRates, NumbersAreScaledTowardZeroAndCutsClamp) {
  // At rate 0.5 a 3 becomes 1.5 and then 1, and a 1 becomes 0. The negative numbers below show
  // that this is not rounding down: -5 gives -2, not -3.
  EXPECT_EQ(SectionProp("3,3,5,5,2,2,2,1", 0.5), SectionProp(1, 1, 2, 2, 1, 1, 1, 0));
  EXPECT_EQ(SectionProp(std::vector<std::string>{"-3", "0", "-5", "4", "0", "0", "0", "0"}, 0.5),
            SectionProp(-1, 0, -2, 2, 0, 0, 0, 0));
  EXPECT_THROW(SectionProp("1,2,3,4,5,6,x,8", 1.0), core::FormatException);

  struct Cut {
    double rate;
    int wid, hei;
  };
  // The rate is held between 0 and 1, so 1.7 keeps the full size and -0.2 leaves nothing.
  // Fractions are dropped: 101 * 0.333 = 33.6 gives 33. The cuts change the section itself, hence
  // a new one for each rate.
  for (const Cut& c : {Cut{0.5, 50, 25}, Cut{1.7, 101, 51}, Cut{-0.2, 0, 0}, Cut{0.333, 33, 16}}) {
    SectionProp s(0, 0, 101, 51, 0, 0);
    s.widthCut(c.rate).heightCut(c.rate);
    EXPECT_EQ(s.wid, c.wid) << c.rate;
    EXPECT_EQ(s.hei, c.hei) << c.rate;
  }
  SectionProp mirrored(0, 0, -101, 51, 0, 0);
  // The minus sign that marks a mirrored section survives the cut: -50.5 becomes -50.
  EXPECT_EQ(mirrored.widthCut(0.5).wid, -50);
}

TEST(ScrAnimation, UnitsFollowOneAnotherAndRepeat) {
  const render::ScrAnimationSequence seq(std::vector<std::string>{"a, 2", " b ,3"});
  EXPECT_EQ(seq.frameSum(), 5);
  // Spaces around key and count are dropped. The counts 2 and 3 make a cycle of five frames, so
  // frame 5 shows "a" again.
  const char* expected[] = {"a", "a", "b", "b", "b", "a", "a", "b"};
  for (int f = 0; f < 8; ++f) {
    ASSERT_NE(seq.decideSecKey(f), nullptr) << f;
    EXPECT_EQ(*seq.decideSecKey(f), expected[f]) << f;
  }
  // With a frame sum of zero there is no cycle to take a remainder by; the answer is null, as for
  // an empty sequence.
  EXPECT_EQ(render::ScrAnimationSequence(std::vector<std::string>{"a,0"}).decideSecKey(3), nullptr);
  EXPECT_EQ(render::ScrAnimationSequence().decideSecKey(0), nullptr);

  try {
    render::ScrAnimationSequence(std::vector<std::string>{"a,1", "b,2", "c"});
    FAIL() << "a line without a count was read";
  } catch (const core::FormatException& e) {
    // The message is checked too, since it must name the bad line, counted from 1.
    EXPECT_NE(std::string(e.what()).find("line 3"), std::string::npos) << e.what();
  }
  EXPECT_THROW(render::ScrAnimationUnit("a,two"), core::FormatException);
}

TEST(AzieleSections, TextFormRoundTripsAndKeysNameTheView) {
  // The text form is azimuth, elevation, an optional # with the type, then the eight numbers of a
  // plain section. Spaces around the pieces are dropped.
  const AzieleSectionProp typed(" -45 , 30 # T2 , 1, 2, -3, 4, 5, 6, 7, 8");
  EXPECT_EQ(typed.aziele, body::Aziele::of(-45, 30));
  EXPECT_EQ(typed.type, "T2");
  EXPECT_EQ(static_cast<const SectionProp&>(typed), SectionProp(1, 2, -3, 4, 5, 6, 7, 8));
  EXPECT_EQ(typed.toSpriteKey(), "-45:30:T2");
  EXPECT_EQ(typed.saveString(), "-45,30#T2,1,2,-3,4,5,6,7,8");
  EXPECT_EQ(AzieleSectionProp(typed.saveString()).saveString(), typed.saveString());

  const AzieleSectionProp plain("-45,30,0,0,10,10,5,5,5,4");
  EXPECT_EQ(plain.type, "");
  // The last colon stays when the type is empty, so keys have the same shape with and without a
  // type.
  EXPECT_EQ(plain.toSpriteKey(), "-45:30:");
  EXPECT_EQ(AzieleSectionProp(plain.saveString()).toSpriteKey(), "-45:30:");

  // Two angles leave only seven numbers here, which is a different exception from a piece that is
  // no number.
  EXPECT_THROW(AzieleSectionProp("0,0,1,2,3,4,5,6,7"), core::ArgumentOutOfRangeException);
  EXPECT_THROW(AzieleSectionProp("0,0#T1,1,2,3,4,5,six,7,8"), core::FormatException);

  // The distance is the sum of the squared differences, without a root: 5 * 5 + 2 * 2.
  EXPECT_EQ(typed.azieleDist(-40, 28), 25 + 4);
  const AzieleSectionProp upright(body::Aziele::of(0, 0), "", 0, 0, 10, 10, 5, 5);
  // When the last two numbers are left out, tpfY becomes ctrY - 1.
  EXPECT_EQ(upright.tpfY, 4);
}

// Found by fuzzing: a view asked for at the 32-bit limits is 2^32 degrees from one at the
// other, and the sum of the two squares overflowed.
TEST(AzieleSections, DistanceAtThe32BitLimitsSticksAtTheLargest) {
  constexpr std::int32_t lo = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t hi = std::numeric_limits<std::int32_t>::max();
  constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
  // From view (0, 0) one difference is -2^31, and its square 2^62 still fits. Two such squares add
  // up to 2^63, one more than the largest 64-bit value, so the result stops at that value.
  const struct {
    body::Aziele view;
    std::int32_t az, el;
    std::int64_t distance;
  } cases[] = {
      {body::Aziele::of(0, 0), lo, lo, most},
      {body::Aziele::of(hi, hi), lo, lo, most},
      {body::Aziele::of(hi, 0), lo, 0, most},  // (2^32 - 1)^2 alone is beyond it
      {body::Aziele::of(0, 0), lo, 0, std::int64_t{1} << 62},
      {body::Aziele::of(0, 0), -40, 28, 1600 + 784},
  };
  for (const auto& c : cases) {
    const AzieleSectionProp section(c.view, "", 0, 0, 10, 10, 5, 5);
    EXPECT_EQ(section.azieleDist(c.az, c.el), c.distance) << c.az << "," << c.el;
  }
}

TEST(AzieleSections, MirrorsNegateAzimuthAndWidth) {
  const AzieleSectionProp front(body::Aziele::of(0, 10), "", 0, 0, 20, 20, 10, 10);
  // Azimuth 0 is its own mirror image, so no second entry is added that would have the same view.
  ASSERT_EQ(front.mirrorAddedList().size(), 1u);

  const AzieleSectionProp side(body::Aziele::of(30, 10), "T1", 0, 0, 20, 20, 10, 10);
  // Asking for the key before mirroring matters: it fills the cache that the copy must not take
  // over.
  EXPECT_EQ(side.toSpriteKey(), "30:10:T1");
  const std::vector<AzieleSectionProp> both = side.mirrorAddedList();
  ASSERT_EQ(both.size(), 2u);
  EXPECT_EQ(both[0].aziele.azi, 30);
  EXPECT_EQ(both[1].aziele.azi, -30);
  EXPECT_EQ(both[1].wid, -20);
  EXPECT_EQ(both[1].type, "T1");
  // The copy keys itself by its own view, not by the original's cached key.
  EXPECT_EQ(both[1].toSpriteKey(), "-30:10:T1");
  EXPECT_EQ(side.wid, 20);

  AzieleSectionProp inPlace = side;
  inPlace.toR();
  EXPECT_EQ(inPlace.aziele.azi, -30);
  EXPECT_EQ(inPlace.wid, -20);
}

TEST(SheetSources, SectionsByKeyByFrameAndMissing) {
  rendertest::TestSheet sheet(
      {{"walk1", SectionProp(0, 0, 16, 16, 8, 8)}, {"walk2", SectionProp(16, 0, 16, 16, 8, 8)}});
  const render::Scr& scr = sheet.scr;

  ASSERT_NE(scr.spriteWithOption(), nullptr);
  // Without a key the main section is meant. Equal pointers show that one stored sprite is handed
  // out rather than a new one per call.
  EXPECT_EQ(scr.spriteWithOption(), scr.spriteWithOption("walk1"));
  EXPECT_EQ(scr.sprite(), &scr.spriteWithOption()->sprite);

  const render::CommonRenderer::F main(scr, "");
  EXPECT_EQ(main.spriteWithOption, scr.spriteWithOption("walk1"));
  // Four frames each: frame 5 shows the second section.
  const render::CommonRenderer::F byFrame(scr, std::int64_t{5});
  EXPECT_EQ(byFrame.sectionKey, "walk2");
  EXPECT_EQ(byFrame.spriteWithOption, scr.spriteWithOption("walk2"));
  EXPECT_EQ(render::CommonRenderer::F(scr, "run").spriteWithOption, nullptr);

  // This Scr has no image behind it, so both ways of choosing a section must cope with that and
  // give null.
  const render::Scr notLoaded("graphic/none.png", false, 1.0);
  EXPECT_EQ(render::CommonRenderer::F(notLoaded, "").spriteWithOption, nullptr);
  EXPECT_EQ(render::CommonRenderer::F(notLoaded, std::int64_t{0}).spriteWithOption, nullptr);

  const render::Scr screen(900, 500);
  // Both maximized sizes are eight times the given ones: 8 * 900 and 8 * 500. They need no image.
  EXPECT_EQ(screen.azieleMaximizedWidth(), 7200);
  EXPECT_EQ(screen.azieleMaximizedHeight(), 4000);
  EXPECT_EQ(screen.spriteWithOption(), nullptr);
}

}  // namespace
