#pragma once
// The engine's one scene: owns the scene objects and calls their components' hooks in the
// stages of the frame loop (engine.h).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene_object.h"

namespace plat {

class Engine;

class Scene {
 public:
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  // A new active object, with no components yet.
  SceneObject& create(std::string name, std::string tag = {});

  // The first object in creation order with that tag or name that is active and not
  // destroyed, as the engine the game was written for finds them; nullptr if none.
  SceneObject* findByTag(std::string_view tag) const;
  SceneObject* findByName(std::string_view name) const;

  Engine& engine() const { return engine_; }

  // Every object in creation order, destroyed ones included until their removal; for drawers,
  // which must not hold on to the list across frames.
  const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }

 private:
  friend class Engine;
  friend class SceneObject;
  friend class Component;

  using Hook = void (Component::*)();

  explicit Scene(Engine& engine) : engine_(engine) {}

  void added(Component& c);
  void markDestroyed(Component& c);
  void objectDestroyed() { objectsToRemove_ = true; }
  void call(Component& c, Hook hook, const char* hookName);

  // Frame stages.
  void runStarts();
  void runUpdates() { runPerFrame(&Component::onUpdate, "onUpdate"); }
  void runLateUpdates() { runPerFrame(&Component::onLateUpdate, "onLateUpdate"); }
  void runPerFrame(Hook hook, const char* hookName);
  void removeDestroyed();
  void destroyAll();

  Engine& engine_;
  std::vector<std::unique_ptr<SceneObject>> objects_;  // creation order
  std::vector<Component*> components_;                 // creation order, across all objects
  std::vector<Component*> unstarted_;                  // creation order
  std::vector<Component*> dying_;                      // in the order destroy() was called
  std::vector<Component*> removing_;                   // the batch being removed, reused
  bool objectsToRemove_ = false;
};

}  // namespace plat
