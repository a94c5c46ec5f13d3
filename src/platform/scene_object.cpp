#include "platform/scene_object.h"

#include "platform/scene.h"

namespace plat {

SceneObject::SceneObject(Scene& scene, std::string name, std::string tag)
    : scene_(scene), name_(std::move(name)), tag_(std::move(tag)) {}

SceneObject::~SceneObject() = default;

void SceneObject::setActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  // By index and up to the count at the start: a hook may add components, which report
  // their own state when added.
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count; ++i) components_[i]->syncEnabled();
}

void SceneObject::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  scene_.objectDestroyed();
  for (const auto& c : components_) c->destroy();
}

void SceneObject::attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.object_ = this;
  components_.push_back(std::move(component));
  scene_.added(c);
  if (destroyed_) c.destroy();
  scene_.call(c, &Component::onCreate, "onCreate");
  c.syncEnabled();
}

}  // namespace plat
