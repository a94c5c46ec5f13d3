#pragma once
// Which widget lies over which: the layout tree, depth first. The objects without a parent come
// in creation order; under each, its children in the order they were given to it, each child
// before its own children. The window draws in this order and the pointer router hands a press
// to the last object of it under the pointer, so what the player sees on top is what takes the
// press.
//
// Why not creation order: a page's list makes its cells while the game runs (at a refresh, long
// after the scene was built), and creation order would put every such cell over the dialogs made
// at the start, the one open over the page included. In the tree a cell lies where its list
// lies, under every dialog that lies over the page.
//
// Objects without a layout rectangle are not in the order (nothing draws them). Destroyed ones
// still are until their removal, for the callers to skip. Nothing here allocates; the walk
// recurses as deep as the tree goes (a few levels).
#include <vector>

#include "platform/rect_transform.h"
#include "platform/scene.h"
#include "platform/scene_object.h"

namespace plat {

namespace detail {

template <class Visit>
void walkDown(RectTransform& t, Visit& visit) {
  visit(t.object());
  for (RectTransform* child : t.children()) walkDown(*child, visit);
}

template <class Pred>
SceneObject* walkUp(RectTransform& t, Pred& pred) {
  const std::vector<RectTransform*>& children = t.children();
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if (SceneObject* hit = walkUp(**it, pred)) return hit;
  return pred(t.object()) ? &t.object() : nullptr;
}

}  // namespace detail

// Calls `visit(SceneObject&)` for each object, bottom first.
template <class Visit>
void forEachInDrawOrder(const Scene& scene, Visit&& visit) {
  for (const auto& owned : scene.objects()) {
    RectTransform* t = owned->getComponent<RectTransform>();
    if (t && !t->parent()) detail::walkDown(*t, visit);
  }
}

// The topmost object for which `pred(SceneObject&)` holds, or null: the order above walked from
// its end.
template <class Pred>
SceneObject* topmostInDrawOrder(const Scene& scene, Pred&& pred) {
  const auto& objects = scene.objects();
  for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
    RectTransform* t = (*it)->getComponent<RectTransform>();
    if (!t || t->parent()) continue;
    if (SceneObject* hit = detail::walkUp(*t, pred)) return hit;
  }
  return nullptr;
}

}  // namespace plat
