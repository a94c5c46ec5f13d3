/*
 * Bends laid-out text in one pass over the visible characters, then shifts them all by one offset
 * for alignment. Each step needs the previous character's unbent pivot, bent pivot and tangent, so
 * characters must be handled in layout order.
 */
#include "ui/framework/arched_text.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace ui {

namespace {
struct V2 {
  float x;
  float y;
};
// A zero vector stays zero instead of dividing by zero.
V2 unit(V2 v) {
  const float length = std::sqrt(v.x * v.x + v.y * v.y);
  return length > 0.0f ? V2{v.x / length, v.y / length} : V2{0.0f, 0.0f};
}
void moveBy(TextMesh::Character& c, float dx, float dy) {
  for (TextMesh::Vertex& v : c.vertices) {
    v.x += dx;
    v.y += dy;
  }
}
}  // namespace

plat::AnimationCurve ArchedText::defaultCurve() {
  return plat::AnimationCurve(
      {{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 0.25f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}});
}

void ArchedText::UpdateCurveMesh(TextMesh& mesh) const {
  const std::size_t n = mesh.characters.size();
  if (n == 0) return;

  bool first = true;
  V2 prevP{}, prevM{}, prevU{};
  V2 lastM{}, lastP{};
  float baseline = 0.0f;
  float maxY = -FLT_MAX;
  float minY = FLT_MAX;
  for (std::size_t i = 0; i < n; ++i) {
    TextMesh::Character& c = mesh.characters[i];
    if (!c.visible) continue;
    // The pivot: the middle of the character's baseline.
    const V2 m{(c.vertices[0].x + c.vertices[2].x) / 2.0f, c.baseline};
    // Moves the pivot to the origin, so the rotation below turns the character about it.
    moveBy(c, -m.x, -m.y);

    // With n = 3 the positions are 0.25, 0.5 and 0.75.
    const float x = static_cast<float>(i + 1) / static_cast<float>(n + 1);
    const float s = vertexCurve.Evaluate(x + 0.0001f) - vertexCurve.Evaluate(x);
    const V2 u = unit({0.0001f, s});
    const float angle = std::acos(u.x) * 57.29578f;
    // acos gives no sign, so a falling curve takes the mirrored angle: s = 0.0001 turns by 45
    // degrees, s = -0.0001 by 315.
    const float rotation = s > 0.0f ? angle : 360.0f - angle;
    const float radians = rotation / 57.29578f;
    const float cs = std::cos(radians);
    const float sn = std::sin(radians);
    for (TextMesh::Vertex& v : c.vertices) {
      const float rx = v.x * cs - v.y * sn;
      const float ry = v.x * sn + v.y * cs;
      v.x = rx;
      v.y = ry;
    }

    V2 p = m;
    if (!first) {
      const float dx = m.x - prevM.x;
      const float dy = m.y - prevM.y;
      const float distance = std::sqrt(dx * dx + dy * dy);
      const V2 direction = unit({prevU.x + u.x, prevU.y + u.y});
      // Steps on from the bent pivot, but by the unbent distance, which keeps the letter spacing.
      p = {prevP.x + distance * direction.x, prevP.y + distance * direction.y};
    } else {
      baseline = c.baseline;
    }
    moveBy(c, p.x, p.y);
    // The extremes cover pivots, not glyph corners.
    maxY = std::max(maxY, p.y);
    minY = std::min(minY, p.y);
    first = false;
    prevP = p;
    prevM = m;
    prevU = u;
    lastM = m;
    lastP = p;
  }
  if (first) return;  // nothing visible

  float dx = 0.0f;
  // With lastM.x = 100 and lastP.x = 90, Center shifts by 5 and Right by 10.
  if (hAlignment == HAlignment::Center) dx = (lastM.x - lastP.x) / 2.0f;
  if (hAlignment == HAlignment::Right) dx = lastM.x - lastP.x;
  float dy = 0.0f;
  if (vAlignment == TextVAlignment::Top) dy = baseline - maxY;
  if (vAlignment == TextVAlignment::Bottom) dy = baseline - minY;
  if (hAlignment == HAlignment::Left && vAlignment == TextVAlignment::Base) return;
  for (TextMesh::Character& c : mesh.characters)
    if (c.visible) moveBy(c, dx, dy);
}

}  // namespace ui
