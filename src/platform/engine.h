#pragma once
// The engine: one scene, one task scheduler, the clock, the diagnostic log and a random
// source, driven one frame per tick() through a platform back end (backend.h).
//
// One frame, in this order (FrameStage names the stages):
//
//   the clock advances by the back end's measure of the frame (beginFrame)
//   Input       the back end polls input; then the Input frame hooks (deliveries of
//               asynchronous work come here)
//   Start       creation hooks ran already, at once inside addComponent; now onStart of every
//               component about to run its first frame, in creation order. One added by a
//               start hook starts here too; one added later in the frame, in the next frame's
//               start stage; one that is inactive or disabled, in the first start stage that
//               finds it active and enabled.
//   Update      onUpdate of every started, active and enabled component, in creation order
//   Tasks       tasks waiting for the next frame, for seconds or for a condition resume, in the
//               order their waits began (waits.h)
//   Tweens      the Tweens frame hooks
//   LateUpdate  onLateUpdate, as Update
//   Draw        the Draw frame hooks, then the back end presents
//   EndOfFrame  tasks waiting for the end of the frame resume; then the EndOfFrame frame hooks
//               (the fade overlay steps there); then the back end's frame limiter
//   Removal     components and objects destroyed during the frame get onDisable (if enabled)
//               and onDestroy, their tasks end, and they are freed. Destroyed by those hooks,
//               they go at the end of the next frame.
//
// Tasks awaiting a task that ends resume right after it, in the same stage (Removal included,
// for tasks that end there with their host). No stage allocates in a steady frame: the lists
// the loop walks are reused from frame to frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/per_boot.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/scheduler.h"

namespace plat {

enum class FrameStage { Idle, Input, Start, Update, Tasks, Tweens, LateUpdate, Draw, EndOfFrame, Removal };

class Engine {
 public:
  explicit Engine(std::unique_ptr<Backend> backend);
  // Removes every object as at the end of a frame (onDisable, onDestroy, tasks ended) without
  // resuming any task.
  virtual ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Runs one frame. Not from inside a frame: that throws std::logic_error.
  void tick();
  void runFrames(int count);

  FrameStage stage() const { return stage_; }

  // Adds a function that later services (input devices, asset deliveries, tweens, the draw
  // queue, the fade overlay) run at a fixed point of every frame: in stage Input, Tweens, Draw
  // or EndOfFrame, as above, in the order added. Any other stage throws
  // std::invalid_argument. An exception escaping the function is logged.
  int addFrameHook(FrameStage stage, std::function<void()> hook);
  void removeFrameHook(int handle);

  Scene& scene() { return scene_; }
  Scheduler& scheduler() { return scheduler_; }
  Clock& clock() { return clock_; }
  const Clock& clock() const { return clock_; }
  Log& log() { return log_; }
  Random& random() { return random_; }
  Backend& backend() { return *backend_; }
  // This boot's state (core/per_boot.h); current while the engine exists.
  core::PerBoot& perBoot() { return perBoot_; }
  // The keyboard and joysticks of the back end, as polled in this frame's input stage.
  InputDevices& input() { return backend_->input(); }

 private:
  struct FrameHook {
    int handle;  // 0 once removed
    FrameStage stage;
    std::function<void()> fn;
  };

  void runFrameHooks(FrameStage stage);

  // First, so that it outlives everything else the engine owns: task frames that end with
  // the engine still give back what they hold in it.
  core::PerBoot perBoot_;
  core::PerBoot* previousBoot_ = nullptr;
  Log log_;
  Log* previousLog_ = nullptr;
  Clock clock_;
  Random random_;
  std::unique_ptr<Backend> backend_;
  Scheduler scheduler_;
  Scene scene_;
  FrameStage stage_ = FrameStage::Idle;
  std::vector<std::unique_ptr<FrameHook>> frameHooks_;  // each boxed: a running hook stays put
  int nextHookHandle_ = 1;
  int runningHooks_ = 0;
};

}  // namespace plat
