// Curved text: where each character of a short text goes, turned how far, for each alignment.
#include "ui/framework/arched_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using ui::ArchedText;
using ui::TextMesh;

// A line of characters 10 wide with their baselines at height 5, the first at x 0; a space is
// laid out but not visible.
TextMesh line(const char* text, float d = 10.0f) {
  TextMesh mesh;
  float x = 0.0f;
  for (const char* c = text; *c; ++c) {
    TextMesh::Character ch;
    ch.baseline = 5.0f;
    ch.visible = *c != ' ';
    // Corners counter-clockwise from the bottom left; the first and third are opposite.
    ch.vertices = {{{x - 4, 5, 0}, {x + 4, 5, 0}, {x + 4, 17, 0}, {x - 4, 17, 0}}};
    mesh.characters.push_back(ch);
    x += d;
  }
  return mesh;
}

struct Placed {
  float x, y, degrees;
};
// The baseline middle of a character and how far its bottom edge turned (0 to 360).
Placed placed(const TextMesh::Character& c) {
  const auto& v = c.vertices;
  const float dx = v[1].x - v[0].x, dy = v[1].y - v[0].y;
  float degrees = std::atan2(dy, dx) * 57.29578f;
  if (degrees < -0.01f) degrees += 360.0f;
  return {(v[0].x + v[1].x) / 2.0f, (v[0].y + v[1].y) / 2.0f, degrees};
}

TEST(ArchedText, AnEmptyTextIsLeftAloneAndOneCharacterOnlyTurnsInPlace) {
  TextMesh empty;
  ArchedText().UpdateCurveMesh(empty);
  EXPECT_TRUE(empty.characters.empty());

  for (auto h :
       {ArchedText::HAlignment::Left, ArchedText::HAlignment::Center, ArchedText::HAlignment::Right}) {
    for (auto v : {ArchedText::TextVAlignment::Base, ArchedText::TextVAlignment::Top,
                   ArchedText::TextVAlignment::Bottom}) {
      ArchedText arched;
      arched.hAlignment = h;
      arched.vAlignment = v;
      TextMesh one = line("A");
      arched.UpdateCurveMesh(one);
      const Placed p = placed(one.characters[0]);
      EXPECT_NEAR(p.x, 0.0f, 1e-4);
      EXPECT_NEAR(p.y, 5.0f, 1e-4);
      // At the arch's flat top the turn is tiny (either side of 0).
      EXPECT_LT(std::min(p.degrees, 360.0f - p.degrees), 0.1f);
    }
  }
}

TEST(ArchedText, ThreeCharactersFollowTheArchWithEachAlignment) {
  const float d = 10.0f;
  struct Case {
    ArchedText::HAlignment h;
    ArchedText::TextVAlignment v;
    float dx, dy;  // in d
  };
  const Case cases[] = {
      {ArchedText::HAlignment::Left, ArchedText::TextVAlignment::Base, 0.0f, 0.0f},
      {ArchedText::HAlignment::Right, ArchedText::TextVAlignment::Base, 0.1026f, 0.0f},
      {ArchedText::HAlignment::Center, ArchedText::TextVAlignment::Base, 0.0513f, 0.0f},
      {ArchedText::HAlignment::Left, ArchedText::TextVAlignment::Top, 0.0f, -0.3162f},
      {ArchedText::HAlignment::Left, ArchedText::TextVAlignment::Bottom, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    ArchedText arched;
    arched.hAlignment = c.h;
    arched.vAlignment = c.v;
    TextMesh mesh = line("ABC", d);
    arched.UpdateCurveMesh(mesh);
    const Placed a = placed(mesh.characters[0]), b = placed(mesh.characters[1]),
                 e = placed(mesh.characters[2]);
    const float ox = c.dx * d, oy = c.dy * d;
    EXPECT_NEAR(a.x, 0.0f + ox, 0.01f);
    EXPECT_NEAR(a.y, 5.0f + oy, 0.01f);
    EXPECT_NEAR(a.degrees, 36.87f, 0.01f);
    EXPECT_NEAR(b.x, 0.9487f * d + ox, 0.01f);
    EXPECT_NEAR(b.y, 5.0f + 0.3162f * d + oy, 0.01f);
    EXPECT_LT(std::min(b.degrees, 360.0f - b.degrees), 0.1f);
    EXPECT_NEAR(e.x, 1.8974f * d + ox, 0.01f);
    EXPECT_NEAR(e.y, 5.0f + oy, 0.01f);
    EXPECT_NEAR(e.degrees, 360.0f - 36.87f, 0.01f);
  }
}

TEST(ArchedText, ASpaceIsSkippedButCountsInPlaceAndDistance) {
  TextMesh mesh = line("A B");
  ArchedText().UpdateCurveMesh(mesh);
  // The space keeps its straight quad; B is laid off its full unbent distance from A (2 d),
  // along the halfway direction of the tangents at 1/4 and 3/4: level.
  EXPECT_NEAR(placed(mesh.characters[1]).x, 10.0f, 1e-5);
  EXPECT_NEAR(placed(mesh.characters[1]).y, 5.0f, 1e-5);
  const Placed b = placed(mesh.characters[2]);
  EXPECT_NEAR(b.x, 20.0f, 0.01f);
  EXPECT_NEAR(b.y, 5.0f, 0.01f);
}

TEST(ArchedText, AConstantCurveLeavesALineWhereItWas) {
  ArchedText arched;
  arched.vertexCurve = plat::AnimationCurve({{0.0f, 0.3f, 0.0f, 0.0f}, {1.0f, 0.3f, 0.0f, 0.0f}});
  arched.hAlignment = ArchedText::HAlignment::Right;
  arched.vAlignment = ArchedText::TextVAlignment::Top;
  TextMesh mesh = line("ABCD");
  const TextMesh straight = mesh;
  arched.UpdateCurveMesh(mesh);
  for (std::size_t i = 0; i < mesh.characters.size(); ++i)
    for (std::size_t k = 0; k < 4; ++k) {
      EXPECT_NEAR(mesh.characters[i].vertices[k].x, straight.characters[i].vertices[k].x, 1e-4);
      EXPECT_NEAR(mesh.characters[i].vertices[k].y, straight.characters[i].vertices[k].y, 1e-4);
    }
}

}  // namespace
