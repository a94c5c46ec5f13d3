#pragma once
// What the window's tests ask of the scene as a player meets it: whether an object is shown, and
// a finger's tap at its middle through the real pointer router.

#include "platform/pointer_router.h"
#include "platform/rect_transform.h"
#include "platform/scene_object.h"

namespace scenetest {

// Shown: the object and every parent active.
inline bool shown(plat::SceneObject* o) {
  if (!o) return false;
  for (plat::RectTransform* t = o->getComponent<plat::RectTransform>(); t; t = t->parent())
    if (!t->object().active()) return false;
  return true;
}

// A finger's tap (down and up) at the middle of the object, handed to the pointer router as the
// window hands it a touch; false, with nothing pressed, when the object is not shown or another
// widget lies over it there. The caller runs the frames the tap takes effect in.
inline bool tapAtMiddle(plat::PointerRouter& pointer, plat::SceneObject* o) {
  if (!shown(o)) return false;
  const plat::RectTransform* t = o->getComponent<plat::RectTransform>();
  if (!t) return false;
  const plat::Rect r = t->screenRect();
  const float x = r.x + r.w / 2, y = r.y + r.h / 2;
  if (pointer.targetAt(x, y) != o) return false;
  pointer.down(x, y, plat::PointerKind::TOUCH);
  pointer.up(x, y, plat::PointerKind::TOUCH);
  return true;
}

}  // namespace scenetest
