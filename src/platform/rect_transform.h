#pragma once
// Where a scene object sits on the screen, and under which parent: the layout of widgets.
//
// A rectangle is in logical screen units (the desktop back end's 900 x 506 screen), relative to
// the parent's rectangle's top-left corner; an object without a parent is placed on the screen
// itself. The local scale stretches the rectangle about its centre and is passed down to the
// children (a pulsing button pulses with its label). An object shows only while it and every
// parent are active, as a page's widgets vanish with the page.
//
// A parent that is removed takes its children with it: they are destroyed at its removal and
// go at the end of the next frame, so no child ever points at a freed parent.
#include <vector>

#include "platform/component.h"

namespace plat {

struct Rect {
  float x = 0;
  float y = 0;
  float w = 0;
  float h = 0;
  bool contains(float px, float py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

struct Scale3 {
  float x = 1;
  float y = 1;
  float z = 1;
  bool operator==(const Scale3&) const = default;
};

class RectTransform : public Component {
 public:
  explicit RectTransform(Rect rect = {}, RectTransform* parent = nullptr);
  ~RectTransform() override;

  RectTransform* parent() const { return parent_; }
  const std::vector<RectTransform*>& children() const { return children_; }

  Rect rect;
  Scale3 localScale;

  // Its own object and every parent's are active.
  bool activeInHierarchy() const;
  // The rectangle on the screen, scales applied.
  Rect screenRect() const;
  // The product of its own and every parent's scale.
  Scale3 lossyScale() const;

 protected:
  void onDestroy() override;

 private:
  void detach();

  RectTransform* parent_ = nullptr;
  std::vector<RectTransform*> children_;
};

}  // namespace plat
