#include "platform/scene.h"

#include <exception>
#include <string>

#include "platform/engine.h"

namespace plat {

Scene::~Scene() = default;

SceneObject& Scene::create(std::string name, std::string tag) {
  objects_.push_back(std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name), std::move(tag))));
  return *objects_.back();
}

SceneObject* Scene::findByTag(std::string_view tag) const {
  for (const auto& o : objects_)
    if (o->tag() == tag && o->active() && !o->destroyed()) return o.get();
  return nullptr;
}

SceneObject* Scene::findByName(std::string_view name) const {
  for (const auto& o : objects_)
    if (o->name() == name && o->active() && !o->destroyed()) return o.get();
  return nullptr;
}

void Scene::added(Component& c) {
  components_.push_back(&c);
  unstarted_.push_back(&c);
}

void Scene::markDestroyed(Component& c) {
  dying_.push_back(&c);
}

void Scene::call(Component& c, Hook hook, const char* hookName) {
  try {
    (c.*hook)();
  } catch (const std::exception& e) {
    engine_.log().write(std::string("Exception in ") + hookName + " of \"" + c.object().name() +
                        "\": " + e.what());
  } catch (...) {
    engine_.log().write(std::string("Exception in ") + hookName + " of \"" + c.object().name() + "\"");
  }
}

void Scene::runStarts() {
  // By index: start hooks may add components, which start in this same stage.
  for (std::size_t i = 0; i < unstarted_.size(); ++i) {
    Component* c = unstarted_[i];
    if (c == nullptr || c->destroyed_ || !c->isActiveAndEnabled()) continue;
    unstarted_[i] = nullptr;
    c->started_ = true;
    call(*c, &Component::onStart, "onStart");
  }
  std::erase(unstarted_, nullptr);
}

void Scene::runPerFrame(Hook hook, const char* hookName) {
  // Components added during the stage have not started, so the count at the start suffices.
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    if (c->started_ && !c->destroyed_ && c->isActiveAndEnabled()) call(*c, hook, hookName);
  }
}

void Scene::removeDestroyed() {
  if (dying_.empty() && !objectsToRemove_) return;
  objectsToRemove_ = false;
  // The batch is what was destroyed up to now; destroy() calls from the hooks below refill
  // dying_ for the next frame.
  removing_.swap(dying_);
  for (Component* c : removing_) {
    c->removed_ = true;
    c->syncEnabled();
    call(*c, &Component::onDestroy, "onDestroy");
  }
  // Every hook has run before any task frame is destroyed, and every frame is destroyed before
  // any component is freed: each may still refer to the others.
  Scheduler& scheduler = engine_.scheduler();
  for (Component* c : removing_) scheduler.cancelTasksOf(*c);
  auto removed = [](const Component* c) { return c->removed_; };
  std::erase_if(components_, removed);
  std::erase_if(unstarted_, removed);
  for (Component* c : removing_) c->object_->hasRemoved_ = true;
  removing_.clear();
  // Components are freed object by object, after every pointer to them has been dropped. An
  // object goes once it is destroyed and bare; one that a hook gave a new component keeps it
  // until the next frame's removal.
  std::erase_if(objects_, [this](const std::unique_ptr<SceneObject>& o) {
    if (o->hasRemoved_) {
      o->hasRemoved_ = false;
      std::erase_if(o->components_, [](const std::unique_ptr<Component>& c) { return c->removed_; });
    }
    if (!o->destroyed()) return false;
    if (o->components_.empty()) return true;
    objectsToRemove_ = true;
    return false;
  });
  scheduler.drainReady();
}

void Scene::destroyAll() {
  engine_.scheduler().setShuttingDown();
  // Hooks run at shutdown may create objects; a few rounds settle any sane scene.
  for (int round = 0; round < 8 && !objects_.empty(); ++round) {
    for (std::size_t i = 0; i < objects_.size(); ++i) objects_[i]->destroy();
    removeDestroyed();
  }
  for (Component* c : components_) engine_.scheduler().cancelTasksOf(*c);
  components_.clear();
  unstarted_.clear();
  dying_.clear();
  objects_.clear();
}

}  // namespace plat
