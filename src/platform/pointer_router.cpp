/*
 * Turns plain move, down and up calls into enter, exit, press, click and drag hooks on scene
 * objects. The three share the remembered hovered_ and pressed_ pointers, which go through live()
 * before use because the object may have gone since the last event. down() records the press that
 * move() measures a drag from, and up() clears it.
 */
#include "platform/pointer_router.h"

#include <cmath>

#include "platform/draw_order.h"
#include "platform/rect_transform.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"

namespace plat {

namespace {

bool takesPointers(const SceneObject& o) {
  return o.getComponent<ButtonWidget>() || o.getComponent<PointerHandler>();
}

template <class F>
void eachHandler(SceneObject* o, F&& f) {
  if (o) o->forEachComponent<PointerHandler>(f);
}

}  // namespace

// Compares addresses only, and dereferences `o` once it is found in the scene's list, so a pointer
// to a freed object is never followed. An object destroyed but not yet removed counts as gone.
SceneObject* PointerRouter::live(SceneObject* o) const {
  if (!o) return nullptr;
  for (const auto& owned : scene_.objects())
    if (owned.get() == o) return o->destroyed() ? nullptr : o;
  return nullptr;
}

SceneObject* PointerRouter::targetAt(float x, float y) const {
  return topmostInDrawOrder(scene_, [x, y](const SceneObject& o) {
    if (o.destroyed() || !takesPointers(o)) return false;
    const RectTransform* t = o.getComponent<RectTransform>();
    return t->activeInHierarchy() && t->screenRect().contains(x, y);
  });
}

void PointerRouter::enter(SceneObject* o, const PointerEventData& e) {
  eachHandler(o, [&](PointerHandler& h) { h.onPointerEnter(e); });
}

// Leaving a button clears its `touched` but not pressed_: sliding off and back leaves it
// untouched, yet a release there still clicks it.
void PointerRouter::exit(SceneObject* o, const PointerEventData& e) {
  if (!o) return;
  if (auto* b = o->getComponent<ButtonWidget>()) b->touched = false;
  eachHandler(o, [&](PointerHandler& h) { h.onPointerExit(e); });
}

void PointerRouter::move(float x, float y, PointerKind kind) {
  const PointerEventData e{x, y, kind};
  SceneObject* pressed = live(pressed_);
  // A finger hovers only while it is down; the mouse always does.
  if (kind == PointerKind::MOUSE || down_) {
    SceneObject* over = targetAt(x, y);
    SceneObject* was = live(hovered_);
    if (over != was) {
      exit(was, e);
      hovered_ = over;
      enter(over, e);
    }
  }
  if (!pressed) return;
  // After a press at (100, 100), a move to (106, 108) has travelled exactly 10 and begins the
  // drag; that same move is also delivered as onDrag. Coming back near the press does not end it.
  if (!dragging_ && std::hypot(x - pressX_, y - pressY_) >= kDragDistance) {
    dragging_ = true;
    eachHandler(pressed, [&](PointerHandler& h) { h.onBeginDrag(e); });
  }
  if (dragging_) eachHandler(pressed, [&](PointerHandler& h) { h.onDrag(e); });
}

void PointerRouter::down(float x, float y, PointerKind kind) {
  const PointerEventData e{x, y, kind};
  // Counted before the target is known, so a press over nothing counts too.
  ++presses_;
  down_ = true;
  pressX_ = x;
  pressY_ = y;
  dragging_ = false;
  SceneObject* over = targetAt(x, y);
  SceneObject* was = live(hovered_);
  if (over != was) {
    exit(was, e);
    hovered_ = over;
    enter(over, e);
  }
  pressed_ = over;
  if (!over) return;
  if (auto* b = over->getComponent<ButtonWidget>()) b->touched = true;
  eachHandler(over, [&](PointerHandler& h) { h.onPointerDown(e); });
}

void PointerRouter::up(float x, float y, PointerKind kind) {
  const PointerEventData e{x, y, kind};
  SceneObject* pressed = live(pressed_);
  // Cleared before the hooks run, so a hook that asks pressed() already gets null; the locals
  // carry the press through the rest.
  pressed_ = nullptr;
  down_ = false;
  const bool dragged = dragging_;
  dragging_ = false;
  SceneObject* over = targetAt(x, y);
  if (pressed) {
    ButtonWidget* b = pressed->getComponent<ButtonWidget>();
    if (b) b->touched = false;
    eachHandler(pressed, [&](PointerHandler& h) { h.onPointerUp(e); });
    if (pressed == over) {
      // A click handler may destroy the object; what it holds is looked up again after it.
      if (b) b->click();
      eachHandler(live(pressed), [&](PointerHandler& h) { h.onPointerClick(e); });
    }
    // Sent wherever the release happens, even off the object, so a begun drag is ended as long as
    // its object is still live.
    if (dragged) eachHandler(live(pressed), [&](PointerHandler& h) { h.onEndDrag(e); });
  }
  if (kind == PointerKind::TOUCH) {
    // A lifted finger hovers nothing.
    exit(live(hovered_), e);
    hovered_ = nullptr;
  } else if (over != live(hovered_)) {
    exit(live(hovered_), e);
    hovered_ = over;
    enter(over, e);
  }
}

}  // namespace plat
