/*
 * Finds an offset at which a group of boxes hides as little as possible of what the player needs
 * to see. gather must run first: it stores the screen rectangles to keep clear and marks the
 * titles among them as yielding. choose then tries offsets against that stored list, first
 * respecting everything, then letting titles be covered, and at last settling for the least
 * overlap.
 */
#include "ui/home/navigator_placement.h"

#include <algorithm>
#include <string_view>

#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"
#include "ui/framework/text_wrap.h"
#include "ui/framework/window_scene.h"

namespace Pages {

namespace {

// The walk starts at `t` itself, so `own` counts as under itself. A null `own` matches nothing,
// and gather then leaves nothing out on its account.
bool under(const plat::RectTransform* t, const plat::RectTransform* own) {
  for (; t; t = t->parent())
    if (t == own) return true;
  return false;
}

}  // namespace

void NavigatorPlacement::gather(const plat::Scene& scene, const plat::RectTransform* own) {
  count_ = 0;
  signature_ = 0;
  constexpr float kHalfScreen = kScreenRect.w * kScreenRect.h / 2;
  for (const auto& o : scene.objects()) {
    // The arrays have a fixed size, so once they are full the later objects of the scene are
    // ignored.
    if (count_ == kMaxClear) break;
    if (o->destroyed()) continue;
    const bool button = o->getComponent<plat::ButtonWidget>() != nullptr;
    bool named = false;
    if (!button)
      for (const char* name : kKeptClearByName) named = named || o->name() == std::string_view(name);
    const plat::TextGraphic* title = !button && !named && std::string_view(o->name()).ends_with(kTitleSuffix)
                                         ? o->getComponent<plat::TextGraphic>()
                                         : nullptr;
    if (!button && !named && !title) continue;
    const plat::RectTransform* t = o->getComponent<plat::RectTransform>();
    if (!t || !t->activeInHierarchy() || under(t, own)) continue;
    if (title && title->color().a <= 0) continue;
    const plat::Rect r = title ? wordsOf(*title, t->screenRect(), t->lossyScale().y) : t->screenRect();
    // A button of half the screen's area or more is left out, since keeping clear of it would
    // leave hardly any place free. Titles without words come back from wordsOf with no size and
    // drop out here as well.
    if (r.w <= 0 || r.h <= 0 || (button && r.w * r.h >= kHalfScreen)) continue;
    yields_[static_cast<std::size_t>(count_)] = title != nullptr;
    clear_[static_cast<std::size_t>(count_++)] = r;
    // The factor makes the order of the rectangles count as well as their values. Whether a
    // rectangle yields is not part of the number.
    signature_ = signature_ * 1.000001 + r.x * 3 + r.y * 5 + r.w * 7 + r.h * 11 + count_;
  }
}

// Measures the words and not the often wider text box, taking them as centred in it. Two lines of
// size 20, the wider 120 long, in a 300 x 100 box at the origin give x 90, y 30, width 120, height
// 40. Only '\n' starts a new line here.
plat::Rect NavigatorPlacement::wordsOf(const plat::TextGraphic& text, const plat::Rect& in, float scale) {
  const float size = text.fontSize() * scale;
  float width = 0;
  int lines = 0;
  std::string_view rest = text.text();
  if (rest.empty()) return {};
  while (true) {
    const std::size_t nl = rest.find('\n');
    width = std::max(width, textWidth(rest.substr(0, nl), size));
    ++lines;
    if (nl == std::string_view::npos) break;
    rest.remove_prefix(nl + 1);
  }
  const float height = static_cast<float>(lines) * size;
  return {in.x + (in.w - width) / 2, in.y + (in.h - height) / 2, width, height};
}

// Boxes that merely touch give exactly 0, which lets free() compare the sum with 0 without a
// tolerance.
float NavigatorPlacement::overlap(const plat::Rect& a, const plat::Rect& b) {
  const float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
  const float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
  return w > 0 && h > 0 ? w * h : 0;
}

// Sums over each pair, so an area shared by two kept rectangles counts twice: the result is a
// weight for comparing places, not an exact area. `firm` leaves the yielding titles out.
float NavigatorPlacement::covered(std::span<const plat::Rect> boxes, Offset at, bool firm) const {
  float sum = 0;
  for (const plat::Rect& b : boxes) {
    const plat::Rect moved{b.x + at.x, b.y + at.y, b.w, b.h};
    for (int i = 0; i < count_; ++i)
      if (!firm || !yields_[static_cast<std::size_t>(i)])
        sum += overlap(moved, clear_[static_cast<std::size_t>(i)]);
  }
  return sum;
}

std::optional<NavigatorPlacement::Offset> NavigatorPlacement::free(std::span<const plat::Rect> boxes,
                                                                   std::span<const Offset> candidates,
                                                                   bool firm) const {
  // The order of the candidates is their preference: the first free one wins, however near the
  // others are.
  for (const Offset& at : candidates)
    if (covered(boxes, at, firm) == 0) return at;
  // None of the usual places is free: any place on the screen that is, nearest the first.
  float left = 0, top = 0, right = kScreenRect.w, bottom = kScreenRect.h;
  for (const plat::Rect& b : boxes) {
    left = std::min(left, -b.x);
    top = std::min(top, -b.y);
    right = std::min(right, kScreenRect.w - (b.x + b.w));
    bottom = std::min(bottom, kScreenRect.h - (b.y + b.h));
  }
  const Offset first = candidates.empty() ? Offset{} : candidates.front();
  std::optional<Offset> best;
  float nearest = -1;
  for (float y = top; y <= bottom; y += kSearchStep)
    for (float x = left; x <= right; x += kSearchStep) {
      const float d = (x - first.x) * (x - first.x) + (y - first.y) * (y - first.y);
      // Distances stay squared, as they are only compared. A spot no nearer than the best so far
      // skips the costlier overlap test, and on a tie the one found first stays.
      if (nearest >= 0 && d >= nearest) continue;
      if (covered(boxes, {x, y}, firm) == 0) nearest = d, best = Offset{x, y};
    }
  return best;
}

NavigatorPlacement::Offset NavigatorPlacement::choose(std::span<const plat::Rect> boxes,
                                                      std::span<const Offset> candidates) const {
  if (const std::optional<Offset> at = free(boxes, candidates, false)) return *at;
  if (const std::optional<Offset> at = free(boxes, candidates, true)) return *at;
  // Reached when even covering titles frees no place. The least covered candidate wins, the
  // earlier one on a tie; with no candidates the boxes keep a zero offset.
  Offset best{};
  float least = -1;
  for (const Offset& at : candidates) {
    const float c = covered(boxes, at, true);
    if (least < 0 || c < least) least = c, best = at;
  }
  return best;
}

}  // namespace Pages
