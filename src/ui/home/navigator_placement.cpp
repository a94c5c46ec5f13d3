#include "ui/home/navigator_placement.h"

#include <algorithm>
#include <string_view>

#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"
#include "ui/framework/window_scene.h"

namespace Pages {

namespace {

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
    if (count_ == kMaxClear) break;
    if (o->destroyed()) continue;
    const bool button = o->getComponent<plat::ButtonWidget>() != nullptr;
    bool named = false;
    if (!button)
      for (const char* name : kKeptClearByName) named = named || o->name() == std::string_view(name);
    if (!button && !named) continue;
    const plat::RectTransform* t = o->getComponent<plat::RectTransform>();
    if (!t || !t->activeInHierarchy() || under(t, own)) continue;
    const plat::Rect r = t->screenRect();
    if (r.w <= 0 || r.h <= 0 || (button && r.w * r.h >= kHalfScreen)) continue;
    clear_[static_cast<std::size_t>(count_++)] = r;
    signature_ = signature_ * 1.000001 + r.x * 3 + r.y * 5 + r.w * 7 + r.h * 11 + count_;
  }
}

float NavigatorPlacement::overlap(const plat::Rect& a, const plat::Rect& b) {
  const float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
  const float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
  return w > 0 && h > 0 ? w * h : 0;
}

float NavigatorPlacement::covered(std::span<const plat::Rect> boxes, Offset at) const {
  float sum = 0;
  for (const plat::Rect& b : boxes) {
    const plat::Rect moved{b.x + at.x, b.y + at.y, b.w, b.h};
    for (const plat::Rect& c : clear()) sum += overlap(moved, c);
  }
  return sum;
}

NavigatorPlacement::Offset NavigatorPlacement::choose(std::span<const plat::Rect> boxes,
                                                      std::span<const Offset> candidates) const {
  Offset best{};
  float least = -1;
  for (const Offset& at : candidates) {
    const float c = covered(boxes, at);
    if (c == 0) return at;
    if (least < 0 || c < least) least = c, best = at;
  }
  // None of the usual places is free: any place on the screen that is, nearest the first.
  float left = 0, top = 0, right = kScreenRect.w, bottom = kScreenRect.h;
  for (const plat::Rect& b : boxes) {
    left = std::min(left, -b.x);
    top = std::min(top, -b.y);
    right = std::min(right, kScreenRect.w - (b.x + b.w));
    bottom = std::min(bottom, kScreenRect.h - (b.y + b.h));
  }
  const Offset first = candidates.empty() ? Offset{} : candidates.front();
  float nearest = -1;
  for (float y = top; y <= bottom; y += kSearchStep)
    for (float x = left; x <= right; x += kSearchStep) {
      const float d = (x - first.x) * (x - first.x) + (y - first.y) * (y - first.y);
      if (nearest >= 0 && d >= nearest) continue;
      if (covered(boxes, {x, y}) == 0) nearest = d, best = {x, y};
    }
  return best;
}

}  // namespace Pages
