#include "platform/scheduler.h"

#include <algorithm>
#include <string>

#include "platform/clock.h"
#include "platform/component.h"
#include "platform/log.h"
#include "platform/scene_object.h"

namespace plat {
namespace {

// Clock readings short of a wait's end by less than this still end it: summed frame steps
// and float-typed seconds (0.1f) carry rounding far below a frame, which must not turn into a
// whole extra frame.
double tolerance(double seconds) {
  return 1e-6 * std::max(1.0, seconds);
}

}  // namespace

Scheduler::~Scheduler() = default;

TaskHandle Scheduler::startRoot(Component& host, std::coroutine_handle<> root, detail::PromiseBase* promise) {
  auto state = std::make_shared<detail::TaskState>();
  state->scheduler = this;
  state->host = &host;
  state->root = root;
  state->rootPromise = promise;
  promise->task = state.get();
  // Ended tasks are dropped from the host's list only when it would grow: a host that runs
  // thousands of short tasks (a loader) keeps a short list without paying for each removal.
  auto& hosted = host.tasks_;
  if (hosted.size() == hosted.capacity())
    std::erase_if(hosted, [](const auto& t) { return t->status != detail::TaskStatus::Running; });
  hosted.push_back(state);
  step(*state, root);
  return TaskHandle(std::move(state));
}

void Scheduler::addFrameWait(std::coroutine_handle<> h, detail::PromiseBase& p, detail::WaitKind kind,
                             double seconds, detail::UntilCheck* until) {
  double since = 0.0;
  if (kind == detail::WaitKind::Seconds) since = clock_.timeAsDouble();
  if (kind == detail::WaitKind::RealSeconds) since = clock_.realTime();
  // A NaN would never compare as reached; it waits as 0 does, one frame.
  if (!(seconds > 0.0)) seconds = 0.0;
  frameWaits_.push_back({p.task->shared_from_this(), h, kind, clock_.frameCount(), since, seconds, until});
}

void Scheduler::addEndOfFrameWait(std::coroutine_handle<> h, detail::PromiseBase& p) {
  endOfFrameWaits_.push_back({p.task->shared_from_this(), h});
}

bool Scheduler::resumable(const detail::TaskState& t) const {
  return t.status == detail::TaskStatus::Running && !t.host->destroyed() && !shuttingDown_;
}

bool Scheduler::due(FrameWait& w) const {
  switch (w.kind) {
    case detail::WaitKind::NextFrame:
      return true;
    case detail::WaitKind::Seconds:
      return clock_.timeAsDouble() - w.since >= w.seconds - tolerance(w.seconds);
    case detail::WaitKind::RealSeconds:
      return clock_.realTime() - w.since >= w.seconds - tolerance(w.seconds);
    case detail::WaitKind::Until:
      try {
        return w.until->test();
      } catch (...) {
        w.until->error = std::current_exception();
        return true;
      }
  }
  return false;
}

void Scheduler::resumeDue() {
  const std::int64_t frame = clock_.frameCount();
  // By index and up to the count at the start: resumed tasks append new waits, which belong
  // to later frames, and may grow (reallocate) the list.
  const std::size_t count = frameWaits_.size();
  for (std::size_t i = 0; i < count; ++i) {
    FrameWait& w = frameWaits_[i];
    if (!w.task) continue;
    if (w.task->status != detail::TaskStatus::Running) {
      w.task.reset();
      continue;
    }
    // A host marked for destruction keeps its waits until its removal ends them.
    if (w.frame >= frame || !resumable(*w.task) || !due(w)) continue;
    std::shared_ptr<detail::TaskState> task = std::move(w.task);
    step(*task, w.handle);
    drainReady();
  }
  std::erase_if(frameWaits_, [](const FrameWait& w) { return !w.task; });
}

void Scheduler::resumeEndOfFrame() {
  // Only the waits that began before this stage; those begun in it go into the emptied list,
  // for the next frame.
  endOfFrameRunning_.swap(endOfFrameWaits_);
  for (detail::TaskWaiter& w : endOfFrameRunning_) {
    if (resumable(*w.task)) step(*w.task, w.handle);
    drainReady();
  }
  endOfFrameRunning_.clear();
}

void Scheduler::cancelTasksOf(Component& host) {
  // Destroying frames runs destructors, which might start yet another task on this host.
  while (!host.tasks_.empty()) {
    auto hosted = std::move(host.tasks_);
    host.tasks_.clear();
    for (auto& t : hosted) cancel(*t);
  }
}

void Scheduler::step(detail::TaskState& t, std::coroutine_handle<> h) {
  h.resume();
  if (t.root.done()) finish(t);
}

void Scheduler::finish(detail::TaskState& t) {
  std::exception_ptr error = t.rootPromise->error;
  std::exchange(t.root, {}).destroy();
  t.rootPromise = nullptr;
  if (error) {
    t.status = detail::TaskStatus::Failed;
    t.error = error;
    log_.write("Exception in a task of \"" + t.host->object().name() + "\": " + plat::describeError(error));
  } else {
    t.status = detail::TaskStatus::Succeeded;
  }
  wake(t);
}

void Scheduler::cancel(detail::TaskState& t) {
  if (t.status != detail::TaskStatus::Running) return;
  t.status = detail::TaskStatus::Cancelled;
  t.rootPromise = nullptr;
  std::exchange(t.root, {}).destroy();  // nested frames go with it: their Task objects live in it
  wake(t);
}

void Scheduler::wake(detail::TaskState& t) {
  for (detail::TaskWaiter& w : t.waiters) ready_.push_back(std::move(w));
  t.waiters.clear();
}

void Scheduler::drainReady() {
  if (draining_) return;
  draining_ = true;
  // By index: resumed awaiters may end in turn and append their own awaiters.
  for (std::size_t i = 0; i < ready_.size(); ++i) {
    detail::TaskWaiter w = std::move(ready_[i]);
    if (resumable(*w.task)) step(*w.task, w.handle);
  }
  ready_.clear();
  draining_ = false;
}

}  // namespace plat
