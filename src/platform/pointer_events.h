#pragma once
// Pointer events: what a widget under the pointer is told of a mouse or a finger. A component
// that implements PointerHandler (besides being a Component) on an object with a RectTransform
// gets the events the pointer router delivers to that object (pointer_router.h); a handler it
// does not override does nothing.
//
// For one press the order is: down; then moves (the first move past the drag distance begins a
// drag, every move of a drag is a drag move); then up, click (only when the pointer is still over
// the object it went down on), end of drag. A mouse also enters and exits the objects it hovers;
// a finger enters an object as it lands and exits it as it lifts, after the end of the drag.
namespace plat {

enum class PointerKind { MOUSE, TOUCH };

struct PointerEventData {
  // In logical screen units, y growing downwards from the top edge.
  float x = 0;
  float y = 0;
  PointerKind kind = PointerKind::MOUSE;
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void onPointerEnter(const PointerEventData&) {}
  virtual void onPointerDown(const PointerEventData&) {}
  virtual void onPointerUp(const PointerEventData&) {}
  virtual void onPointerClick(const PointerEventData&) {}
  virtual void onPointerExit(const PointerEventData&) {}
  virtual void onBeginDrag(const PointerEventData&) {}
  virtual void onDrag(const PointerEventData&) {}
  virtual void onEndDrag(const PointerEventData&) {}
};

}  // namespace plat
