#pragma once
// ViewManagers: switching scene objects on and off, one or many, in order; null entries (an
// object the scene left out) are skipped.
#include <span>
#include <type_traits>

#include "platform/component.h"
#include "platform/scene_object.h"

namespace Pages {

struct ViewManagers {
  static void activate(plat::SceneObject* o) {
    if (o) o->setActive(true);
  }
  static void disable(plat::SceneObject* o) {
    if (o) o->setActive(false);
  }
  static void activate(std::span<plat::SceneObject* const> os) { activates(os); }
  static void disable(std::span<plat::SceneObject* const> os) { disables(os); }
  static void activates(std::span<plat::SceneObject* const> os) {
    for (plat::SceneObject* o : os) activate(o);
  }
  static void disables(std::span<plat::SceneObject* const> os) {
    for (plat::SceneObject* o : os) disable(o);
  }
  // The objects of components.
  template <class C>
  static void activates(std::span<C* const> components) {
    for (C* c : components)
      if (c) c->object().setActive(true);
  }
  template <class C>
  static void disables(std::span<C* const> components) {
    for (C* c : components)
      if (c) c->object().setActive(false);
  }
};

// Shows or hides an object, or a component's object; a null one (left out of the scene) is skipped.
inline void show(plat::SceneObject* o, bool shown) {
  if (o) o->setActive(shown);
}
template <class C>
requires(!std::is_same_v<C, plat::SceneObject>) void show(C* c, bool shown) {
  if (c) c->object().setActive(shown);
}

}  // namespace Pages
