/*
 * Ties a component to its object's scene. Switching and destruction set flags here, and
 * syncEnabled() compares them with the last reported state to decide whether a hook is due.
 */
#include "platform/component.h"

#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/scene_object.h"

namespace plat {

Engine& Component::engine() const {
  return object_->scene().engine();
}

Scheduler& Component::scheduler() const {
  return engine().scheduler();
}

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  syncEnabled();
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && object_->active();
}

void Component::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  object_->scene().markDestroyed(*this);
}

void Component::syncEnabled() {
  const bool want = enabled_ && object_->active() && !destroyed_;
  if (want == reportedEnabled_) return;
  // Recorded before the hook runs, so that a setEnabled() inside it is compared with the new
  // state.
  reportedEnabled_ = want;
  Scene& scene = object_->scene();
  if (want)
    scene.call(*this, &Component::onEnable, "onEnable");
  else
    scene.call(*this, &Component::onDisable, "onDisable");
}

}  // namespace plat
