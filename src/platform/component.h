#pragma once
// A behaviour attached to a scene object. Game classes derive from it and override the hooks
// they need; the scene calls them (the order within a frame is in engine.h):
//
//   onCreate      once, at once inside SceneObject::addComponent
//   onEnable      when it becomes active and enabled: at once after onCreate if the object is
//                 active and the component enabled, and at every later switch on
//   onStart       once, in the start stage of the first frame it is about to run in (active
//                 and enabled), before its first onUpdate
//   onUpdate      every frame while active and enabled, after onStart
//   onLateUpdate  likewise, later in the frame
//   onDisable     when it stops being active and enabled, and on removal if it was
//   onDestroy     once, when it is removed at the end of the frame of its destroy()
//
// An exception escaping a hook is written to the diagnostic log and the frame goes on.
// The component is bound to its object only after construction: object(), engine() and
// startTask() are not for constructors; use onCreate.
#include <memory>
#include <vector>

#include "platform/scheduler.h"
#include "platform/task.h"
#include "platform/task_handle.h"

namespace plat {

class Engine;
class Scene;
class SceneObject;

class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  SceneObject& object() const { return *object_; }
  Engine& engine() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  // Marks the component for removal at the end of this frame. From now on it gets no more
  // per-frame hooks and its tasks do not resume; getComponent() no longer finds it.
  void destroy();
  bool destroyed() const { return destroyed_; }

  // Starts a task hosted by this component; see Scheduler::start.
  template <class T>
  TaskHandle startTask(Task<T> task) {
    return scheduler().start(*this, std::move(task));
  }

 protected:
  virtual void onCreate() {}
  virtual void onEnable() {}
  virtual void onStart() {}
  virtual void onUpdate() {}
  virtual void onLateUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}

 private:
  friend class Scene;
  friend class SceneObject;
  friend class Scheduler;

  Scheduler& scheduler() const;
  // Calls onEnable or onDisable when being active and enabled has changed since the last
  // such call. Comparing with what was last reported keeps the pairs balanced even when a
  // hook switches things again from inside.
  void syncEnabled();

  SceneObject* object_ = nullptr;
  bool enabled_ = true;
  bool reportedEnabled_ = false;  // onEnable called and not yet matched by onDisable
  bool started_ = false;
  bool destroyed_ = false;
  bool removed_ = false;  // its onDestroy ran; freed within the removal stage
  std::vector<std::shared_ptr<detail::TaskState>> tasks_;  // hosted here; ended ones pruned lazily
};

}  // namespace plat
