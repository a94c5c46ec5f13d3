#pragma once
// PointerRouter: one pointer (the mouse, or the first finger) over the scene's widgets. It finds
// the topmost shown object under the pointer that takes pointers (one holding a ButtonWidget or a
// PointerHandler component; topmost in the order the window draws, draw_order.h) and tells it
// the events of pointer_events.h in their order. A ButtonWidget there is `touched` from the
// press until the release or until the pointer leaves it, and clicked at a release over the
// object it was pressed on.
//
// The desktop back end feeds it SDL's mouse and finger events; tests feed it directly. It keeps
// the objects it points at by pointer, so an object destroyed in between is forgotten at the next
// event rather than touched (it is looked up again among the scene's live objects). Nothing here
// allocates.
#include "platform/pointer_events.h"

namespace plat {

class Scene;
class SceneObject;

class PointerRouter {
 public:
  // Logical units the pointer must travel from its press before a drag begins.
  static constexpr float kDragDistance = 10.0f;

  explicit PointerRouter(Scene& scene) : scene_(scene) {}

  void move(float x, float y, PointerKind kind);
  void down(float x, float y, PointerKind kind);
  void up(float x, float y, PointerKind kind);

  // The object the pointer is over (the last event's), and the one it went down on; null for none.
  SceneObject* hovered() const { return live(hovered_); }
  SceneObject* pressed() const { return live(pressed_); }
  // Counts the presses routed so far (the tap effect compares it from frame to frame).
  long long presses() const { return presses_; }
  // Where the last press was.
  float lastPressX() const { return pressX_; }
  float lastPressY() const { return pressY_; }

  // The topmost shown object under the point that takes pointers, or null.
  SceneObject* targetAt(float x, float y) const;

 private:
  SceneObject* live(SceneObject* o) const;
  void enter(SceneObject* o, const PointerEventData& e);
  void exit(SceneObject* o, const PointerEventData& e);

  Scene& scene_;
  SceneObject* hovered_ = nullptr;
  SceneObject* pressed_ = nullptr;
  bool dragging_ = false;
  bool down_ = false;
  float pressX_ = 0;
  float pressY_ = 0;
  long long presses_ = 0;
};

}  // namespace plat
