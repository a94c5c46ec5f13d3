#pragma once
// The handle of a started task, and the state it shares with the scheduler.
//
// A handle may outlive the task and its host: it keeps the small shared state (how the task
// ended) alive, never the coroutine frame.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "platform/task.h"

namespace plat {

// The message of a failure a task ended with, for log lines.
inline std::string describeError(const std::exception_ptr& e) {
  if (!e) return "no error";
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    return ex.what();
  } catch (...) {
    return "unknown exception";
  }
}

class Component;
class Scheduler;

namespace detail {

enum class TaskStatus : std::uint8_t { Running, Succeeded, Failed, Cancelled };

// A task waiting for another to end: the frame to resume and the task it belongs to.
struct TaskWaiter {
  std::shared_ptr<TaskState> task;
  std::coroutine_handle<> handle;
};

struct TaskState : std::enable_shared_from_this<TaskState> {
  Scheduler* scheduler = nullptr;
  Component* host = nullptr;     // valid while Running; the host may be gone after
  std::coroutine_handle<> root;  // owned while running; destroyed when the task ends
  PromiseBase* rootPromise = nullptr;
  TaskStatus status = TaskStatus::Running;
  std::exception_ptr error;         // set when status is Failed
  std::vector<TaskWaiter> waiters;  // resumed in the frame in which this task ends
};

}  // namespace detail

class TaskHandle {
 public:
  TaskHandle() = default;  // refers to no task; counts as done
  explicit TaskHandle(std::shared_ptr<detail::TaskState> state) : state_(std::move(state)) {}

  bool valid() const { return state_ != nullptr; }
  // Ended in any way: returned, threw, or was ended by the destruction of its host.
  bool done() const { return !state_ || state_->status != detail::TaskStatus::Running; }
  bool failed() const { return state_ && state_->status == detail::TaskStatus::Failed; }
  bool cancelled() const { return state_ && state_->status == detail::TaskStatus::Cancelled; }
  std::exception_ptr error() const { return state_ ? state_->error : nullptr; }

  // `co_await handle` inside a task: does not suspend when the task has already ended;
  // otherwise resumes in the frame, and the stage of the frame, in which the task ends, right
  // after it. A failure is re-thrown in the awaiter; an end by host destruction is not an
  // error (check cancelled()).
  class Awaiter {
   public:
    explicit Awaiter(std::shared_ptr<detail::TaskState> state) : state_(std::move(state)) {}
    bool await_ready() const noexcept { return !state_ || state_->status != detail::TaskStatus::Running; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
      state_->waiters.push_back({h.promise().task->shared_from_this(), h});
    }
    void await_resume() const {
      if (state_ && state_->status == detail::TaskStatus::Failed) std::rethrow_exception(state_->error);
    }

   private:
    std::shared_ptr<detail::TaskState> state_;
  };
  Awaiter operator co_await() const { return Awaiter(state_); }

 private:
  std::shared_ptr<detail::TaskState> state_;
};

}  // namespace plat
