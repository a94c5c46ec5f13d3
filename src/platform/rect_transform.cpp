#include "platform/rect_transform.h"

#include <algorithm>

#include "platform/scene_object.h"

namespace plat {

RectTransform::RectTransform(Rect rect, RectTransform* parent) : rect(rect), parent_(parent) {
  if (parent_) parent_->children_.push_back(this);
}

RectTransform::~RectTransform() {
  detach();
  for (RectTransform* child : children_) child->parent_ = nullptr;
}

void RectTransform::detach() {
  if (!parent_) return;
  std::erase(parent_->children_, this);
  parent_ = nullptr;
}

void RectTransform::onDestroy() {
  // The children go too (at the end of the next frame); from now on they stand alone.
  for (RectTransform* child : children_) {
    child->parent_ = nullptr;
    child->object().destroy();
  }
  children_.clear();
  detach();
}

bool RectTransform::activeInHierarchy() const {
  for (const RectTransform* t = this; t; t = t->parent_) {
    if (!t->object().active() || t->object().destroyed()) return false;
  }
  return true;
}

Scale3 RectTransform::lossyScale() const {
  Scale3 s;
  for (const RectTransform* t = this; t; t = t->parent_) {
    s.x *= t->localScale.x;
    s.y *= t->localScale.y;
    s.z *= t->localScale.z;
  }
  return s;
}

Rect RectTransform::screenRect() const {
  // Each level maps its own coordinates (0..w, 0..h) onto the screen as offset + scale * point:
  // its local scale stretches it about its centre inside its parent's coordinates.
  float ox = 0, oy = 0, sx = 1, sy = 1;
  const RectTransform* chain[64];
  int n = 0;
  for (const RectTransform* t = this; t && n < 64; t = t->parent_) chain[n++] = t;
  for (int i = n - 1; i >= 0; --i) {
    const RectTransform& t = *chain[i];
    const float lx = t.rect.x + t.rect.w / 2 - t.localScale.x * t.rect.w / 2;
    const float ly = t.rect.y + t.rect.h / 2 - t.localScale.y * t.rect.h / 2;
    ox += sx * lx;
    oy += sy * ly;
    sx *= t.localScale.x;
    sy *= t.localScale.y;
  }
  return Rect{ox, oy, rect.w * sx, rect.h * sy};
}

}  // namespace plat
