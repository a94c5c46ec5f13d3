#pragma once
// Runs the resumable tasks of one engine. Game code starts tasks (start(), or
// Component::startTask) and awaits the waits of waits.h; the frame loop drives the rest.
//
// Each started task belongs to a host component. The scheduler resumes a task only while its
// host is alive and not marked for destruction; when the host is removed at the end of the
// frame, its tasks end for good (cancelled): their coroutine frames are destroyed and they
// never resume. Tasks awaiting such a task resume, as they would on any other end.
//
// An exception escaping a started task ends it: the handle reports the failure, awaiters get
// it re-thrown, and the diagnostic log gets one line naming the host and the error.
#include <coroutine>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/log.h"
#include "platform/task.h"
#include "platform/task_handle.h"

namespace plat {

class Clock;
class Component;
class Engine;
class Scene;

namespace detail {

enum class WaitKind : std::uint8_t { NextFrame, Seconds, RealSeconds, Until };

// The condition of a waitUntil, which lives in the waiting coroutine frame.
class UntilCheck {
 public:
  virtual bool test() = 0;
  std::exception_ptr error;  // a throwing predicate ends the wait and is re-thrown in the task

 protected:
  ~UntilCheck() = default;
};

struct WaitAccess;

}  // namespace detail

class Scheduler {
 public:
  Scheduler(const Clock& clock, Log& log) : clock_(clock), log_(log) {}
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Starts the task on host and runs its first step at once, up to its first suspension, even
  // inside another task's step. A task that ends in that step is done when this returns.
  template <class T>
  TaskHandle start(Component& host, Task<T> task) {
    auto h = task.release();
    return startRoot(host, h, &h.promise());
  }

 private:
  friend class Engine;
  friend class Scene;
  friend struct detail::WaitAccess;

  // A task waiting in the task stage of a later frame.
  struct FrameWait {
    std::shared_ptr<detail::TaskState> task;  // empty once resumed or dropped
    std::coroutine_handle<> handle;           // the innermost frame, maybe a nested task
    detail::WaitKind kind;
    std::int64_t frame;  // when the wait began; the wait is over in a later frame at the soonest
    double since;        // clock reading when it began, for the seconds kinds
    double seconds;
    detail::UntilCheck* until;
  };

  TaskHandle startRoot(Component& host, std::coroutine_handle<> root, detail::PromiseBase* promise);
  void addFrameWait(std::coroutine_handle<> h, detail::PromiseBase& p, detail::WaitKind kind, double seconds,
                    detail::UntilCheck* until);
  void addEndOfFrameWait(std::coroutine_handle<> h, detail::PromiseBase& p);

  // Frame loop entry points.
  void resumeDue();         // the task stage
  void resumeEndOfFrame();  // the end-of-frame stage
  void cancelTasksOf(Component& host);
  void setShuttingDown() { shuttingDown_ = true; }

  bool due(FrameWait& w) const;
  bool resumable(const detail::TaskState& t) const;
  void step(detail::TaskState& t, std::coroutine_handle<> h);
  void finish(detail::TaskState& t);
  void cancel(detail::TaskState& t);
  void wake(detail::TaskState& t);
  void drainReady();

  const Clock& clock_;
  Log& log_;
  std::vector<FrameWait> frameWaits_;  // in the order the waits began
  std::vector<detail::TaskWaiter> endOfFrameWaits_;
  std::vector<detail::TaskWaiter> endOfFrameRunning_;  // the batch being resumed, reused
  std::vector<detail::TaskWaiter> ready_;              // awaiters of tasks that just ended
  bool draining_ = false;
  bool shuttingDown_ = false;
};

}  // namespace plat
