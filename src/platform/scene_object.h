#pragma once
// A named, tagged object of the scene that carries components. Created by Scene::create and
// owned by the scene; others refer to it by pointer until the end of the frame in which it is
// destroyed.
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/component.h"

namespace plat {

class Scene;

class SceneObject {
 public:
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  ~SceneObject();

  const std::string& name() const { return name_; }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  Scene& scene() const { return scene_; }

  // Switching calls onEnable / onDisable of its enabled components, in the order they were
  // added. An inactive object's components get no per-frame hooks; their tasks go on.
  bool active() const { return active_; }
  void setActive(bool active);

  // Creates the component, calls its onCreate and, if it is active and enabled, its onEnable,
  // all before returning. It starts in the next start stage (engine.h). Added to an object
  // that is being destroyed, it is destroyed with it.
  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from plat::Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    attach(std::move(component));
    return ref;
  }

  // The first component of kind T (or derived from it), in the order added, that is not
  // destroyed; nullptr if none.
  template <class T>
  T* getComponent() const {
    for (const auto& c : components_) {
      if (c->destroyed()) continue;
      if (T* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }

  // Calls f with every component of kind T (or derived from it), in the order added, that is
  // not destroyed; T may be an interface a component implements besides Component.
  template <class T, class F>
  void forEachComponent(F&& f) const {
    for (std::size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i].get();
      if (c->destroyed()) continue;
      if (T* t = dynamic_cast<T*>(c)) f(*t);
    }
  }

  // Marks the object and all its components for removal at the end of this frame (see
  // Component::destroy); Scene::findBy* no longer find it.
  void destroy();
  bool destroyed() const { return destroyed_; }

 private:
  friend class Scene;

  SceneObject(Scene& scene, std::string name, std::string tag);
  void attach(std::unique_ptr<Component> component);

  Scene& scene_;
  std::string name_;
  std::string tag_;
  bool active_ = true;
  bool destroyed_ = false;
  bool hasRemoved_ = false;  // some of its components are to be freed in this removal
  std::vector<std::unique_ptr<Component>> components_;  // in the order added
};

}  // namespace plat
