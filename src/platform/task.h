#pragma once
// Resumable tasks: work that spans frames, written as C++20 coroutines.
//
//   plat::Task<> blink(Sprite* sprite, int times) {          // parameters by value
//     for (int i = 0; i < times; ++i) {
//       sprite->toggle();
//       co_await plat::waitSeconds(0.5);
//     }
//   }
//   plat::TaskHandle h = component.startTask(blink(sprite, 3));
//
// - A Task is lazy: calling the coroutine function only creates it. It runs when it is
//   either started on a host component (Component::startTask, Scheduler::start), whose first
//   step then runs at once, up to its first suspension; or awaited by another task
//   (`co_await child`), which runs it nested, on the awaiting task's host, at once; when the
//   child ends the awaiter continues in the same step with the child's result, or with its
//   exception re-thrown. A task runs once: starting or awaiting it a second time throws
//   std::logic_error.
// - Coroutine functions take their parameters by value and are never capturing lambdas. The
//   coroutine frame outlives the call that created it, so a reference parameter, or the
//   captures of a lambda object that is gone by the first suspension, dangle. Free functions
//   and member functions (the object outlives the task when it is the host) are fine. A
//   capturing lambda used inside a task (a waitUntil predicate) is fine: it is no coroutine.
// - A task lives as long as its host component: when the host is destroyed its coroutine
//   frames, nested ones included, are destroyed (locals' destructors run) and it never
//   resumes again.
// The waits a task can await, and the exact frame in which each resumes, are in waits.h.
#include <coroutine>
#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace plat {

class Scheduler;

namespace detail {

struct TaskState;

// What every task frame carries, whatever its result type; the scheduler and the waits only
// see this part.
struct PromiseBase {
  TaskState* task = nullptr;             // the started task this frame runs under
  std::coroutine_handle<> continuation;  // the awaiting frame, for a nested task
  bool runningInline = false;            // true while a nested task runs its first step
  std::exception_ptr error;

  // Ends a frame: a nested task that ends after it has suspended hands control straight back
  // to its awaiter. One that ends during its first step returns to the awaiter's
  // await_suspend, which then simply does not suspend (see NestedAwaiter): a loop over
  // thousands of children that end at once must not deepen the stack, and GCC does not turn
  // symmetric transfer into tail calls in unoptimised builds.
  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) const noexcept {
      PromiseBase& p = h.promise();
      if (p.continuation && !p.runningInline) return p.continuation;
      return std::noop_coroutine();
    }
    void await_resume() const noexcept {}
  };

  std::suspend_always initial_suspend() const noexcept { return {}; }
  FinalAwaiter final_suspend() const noexcept { return {}; }
  void unhandled_exception() noexcept { error = std::current_exception(); }
};

template <class T>
struct Promise;

template <class T>
class NestedAwaiter;

}  // namespace detail

template <class T = void>
class [[nodiscard]] Task {
 public:
  using promise_type = detail::Promise<T>;

  Task() = default;  // no coroutine; running it throws
  Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Task& operator=(Task&& other) noexcept {
    if (this != &other) {
      reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() { reset(); }

  // Runs the task nested on the awaiting task's host; see the file comment.
  detail::NestedAwaiter<T> operator co_await() noexcept { return detail::NestedAwaiter<T>(handle_); }

 private:
  friend struct detail::Promise<T>;
  friend class Scheduler;

  explicit Task(std::coroutine_handle<promise_type> h) : handle_(h) {}

  void reset() {
    if (handle_) std::exchange(handle_, {}).destroy();
  }

  // Hands the frame over to the scheduler, which owns it from then on.
  std::coroutine_handle<promise_type> release() {
    if (!handle_ || handle_.promise().task != nullptr)
      throw std::logic_error("plat::Task: this task is empty or has already run");
    return std::exchange(handle_, {});
  }

  std::coroutine_handle<promise_type> handle_;
};

namespace detail {

template <class T>
struct Promise : PromiseBase {
  std::optional<T> value;

  Task<T> get_return_object() { return Task<T>(std::coroutine_handle<Promise>::from_promise(*this)); }
  template <class U>
  void return_value(U&& v) {
    value.emplace(std::forward<U>(v));
  }
};

template <>
struct Promise<void> : PromiseBase {
  Task<void> get_return_object() { return Task<void>(std::coroutine_handle<Promise>::from_promise(*this)); }
  void return_void() const noexcept {}
};

template <class T>
class NestedAwaiter {
 public:
  explicit NestedAwaiter(std::coroutine_handle<Promise<T>> child) : child_(child) {}

  bool await_ready() const {
    if (!child_ || child_.promise().task != nullptr)
      throw std::logic_error("plat::Task: this task is empty or has already run");
    return false;
  }

  // Runs the child's first step right here; the awaiter only really suspends when the child
  // does, and the child's FinalAwaiter resumes it later.
  template <class P>
  bool await_suspend(std::coroutine_handle<P> parent) {
    static_assert(std::is_base_of_v<PromiseBase, P>, "a plat::Task can only be awaited from a plat::Task");
    PromiseBase& p = child_.promise();
    p.task = parent.promise().task;
    p.continuation = parent;
    p.runningInline = true;
    child_.resume();
    p.runningInline = false;
    return !child_.done();
  }

  T await_resume() {
    Promise<T>& p = child_.promise();
    if (p.error) std::rethrow_exception(p.error);
    if constexpr (!std::is_void_v<T>) return std::move(*p.value);
  }

 private:
  std::coroutine_handle<Promise<T>> child_;
};

}  // namespace detail
}  // namespace plat
