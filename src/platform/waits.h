#pragma once
// What a task can wait for, and exactly when it resumes.
//
// The frame stages are those of engine.h. "Frame F" is the frame running when the wait
// begins (Clock::frameCount(); 0 before the first frame), whatever its stage.
//
//   co_await nextFrame()          resumes in the task stage of frame F + 1.
//   co_await waitSeconds(s)       resumes in the task stage of the first frame G > F whose
//                                 scaled time is at least s past the time of frame F. So a
//                                 wait always lasts at least one frame, and at a fixed step of
//                                 1/30 s, waitSeconds(1.0) begun in frame 5 resumes in frame
//                                 35: exactly 30 frames. Readings that fall short by less than
//                                 a millionth of s (at least 1 microsecond) count as reached,
//                                 so that the rounding of summed steps, or of a float such as
//                                 0.1f, never costs an extra frame.
//   co_await waitRealSeconds(s)   the same on unscaled time (ignores the time scale).
//   co_await waitUntil(pred)      tests pred at once, and does not suspend if it holds; else
//                                 tests it once in the task stage of each frame after F and
//                                 resumes there when it holds. If pred throws, the exception
//                                 is re-thrown in the task at the co_await.
//   co_await endOfFrame()         resumes in the next end-of-frame stage to begin: that of
//                                 frame F when begun before it, else that of frame F + 1.
//   co_await childTask            task.h: runs the child at once; resumes in the step where
//                                 it ends.
//   co_await handle               task_handle.h: resumes right after the awaited task ends,
//                                 in that same stage; not at all if it has ended already.
//
// Within the task stage, tasks resume in the order in which their waits began (whatever
// the kind of wait); a task that starts to wait again there waits for a later frame.
#include <coroutine>
#include <exception>
#include <type_traits>
#include <utility>

#include "platform/scheduler.h"
#include "platform/task.h"

namespace plat {
namespace detail {

struct WaitAccess {
  template <class P>
  static void frameWait(std::coroutine_handle<P> h, WaitKind kind, double seconds, UntilCheck* until) {
    static_assert(std::is_base_of_v<PromiseBase, P>, "plat waits can only be awaited from a plat::Task");
    PromiseBase& p = h.promise();
    p.task->scheduler->addFrameWait(h, p, kind, seconds, until);
  }
  template <class P>
  static void endOfFrameWait(std::coroutine_handle<P> h) {
    static_assert(std::is_base_of_v<PromiseBase, P>, "plat waits can only be awaited from a plat::Task");
    PromiseBase& p = h.promise();
    p.task->scheduler->addEndOfFrameWait(h, p);
  }
  // The diagnostic log of the engine that runs the task (callback_wait.h).
  static Log& logOf(PromiseBase& p) { return p.task->scheduler->log_; }
};

}  // namespace detail

class NextFrame {
 public:
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) const {
    detail::WaitAccess::frameWait(h, detail::WaitKind::NextFrame, 0.0, nullptr);
  }
  void await_resume() const noexcept {}
};

class WaitSeconds {
 public:
  WaitSeconds(double seconds, bool real) : seconds_(seconds), real_(real) {}
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) const {
    detail::WaitAccess::frameWait(h, real_ ? detail::WaitKind::RealSeconds : detail::WaitKind::Seconds,
                                  seconds_, nullptr);
  }
  void await_resume() const noexcept {}

 private:
  double seconds_;
  bool real_;
};

template <class Pred>
class WaitUntil final : public detail::UntilCheck {
 public:
  explicit WaitUntil(Pred pred) : pred_(std::move(pred)) {}
  bool await_ready() { return static_cast<bool>(pred_()); }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    detail::WaitAccess::frameWait(h, detail::WaitKind::Until, 0.0, this);
  }
  void await_resume() const {
    if (error) std::rethrow_exception(error);
  }
  bool test() override { return static_cast<bool>(pred_()); }

 private:
  Pred pred_;
};

class EndOfFrame {
 public:
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) const {
    detail::WaitAccess::endOfFrameWait(h);
  }
  void await_resume() const noexcept {}
};

inline NextFrame nextFrame() {
  return {};
}
inline WaitSeconds waitSeconds(double seconds) {
  return WaitSeconds(seconds, false);
}
inline WaitSeconds waitRealSeconds(double seconds) {
  return WaitSeconds(seconds, true);
}
// g++ 12 destroys the captures of a temporary awaitable twice when they have destructors
// (a shared_ptr, a string) and it is awaited in place: `co_await waitUntil([s] {...})`. Bind
// such a wait to a named local first: `auto w = waitUntil([s] {...}); co_await w;`.
template <class Pred>
WaitUntil<std::decay_t<Pred>> waitUntil(Pred&& pred) {
  return WaitUntil<std::decay_t<Pred>>(std::forward<Pred>(pred));
}
inline EndOfFrame endOfFrame() {
  return {};
}

}  // namespace plat
