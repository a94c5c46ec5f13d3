#pragma once
// Waiting for a callback inside a task: the one way the game turns "call this, and I will call
// you back later" (an asset read, a sound, an HTTP reply, a server call) into a `co_await`.
//
//   plat::Task<> Sheet::readTexture(plat::AssetStore& store, std::string address) {
//     // A named local of the task, made before the call; it owns the answer.
//     plat::CallbackWait<std::shared_ptr<const plat::Texture>> texture(address);
//     texture.watch(alive_);                       // optional: the object the answer is for
//     store.loadTexture(address, texture.callback());
//     switch (co_await texture) {
//       case plat::CallbackOutcome::Delivered:     // the answer came in time
//         show(texture.value());
//         break;
//       case plat::CallbackOutcome::TimedOut:      // logged already, with the address:
//         showNothing();                           //   "timed out after 150 frames: " + address
//         break;
//       case plat::CallbackOutcome::HostGone:      // the watched object is gone: touch nothing
//         co_return;                               //   of it, just end
//     }
//   }
//
// - callback() gives the completion handler to hand to the callback API. It holds only a small
//   shared slot, never the task or the wait, so it may be called at any time: after the wait
//   timed out, after the task's host was destroyed (which destroys the task and the wait with
//   it), after the watched object is gone. Only the first answer counts; an answer that comes
//   after the wait has ended, or a second one, is dropped. Handlers run on the game's thread
//   (the stores deliver in a frame's input stage), never concurrently with the task.
// - `co_await wait` gives the outcome. It does not suspend when the answer is already there
//   (a call that answers inside itself) or the watched object is already gone. Otherwise, with
//   F the frame in which the wait begins, it resumes in the task stage of the first frame after
//   F in which the answer is there (Delivered) or the watched object is gone (HostGone), and at
//   the latest in the task stage of frame F + timeoutFrames + 1, when an answer arriving in that
//   very frame still counts; failing that, it writes one line to the diagnostic log and gives
//   TimedOut. A watched object that is gone wins over an answer that came in the same frame. The wait is a
//   loop on nextFrame() inside a nested task, so it takes its turn in the task stage exactly as a
//   hand-written loop would.
// - A wait is awaited once. It is not movable: keep it as a named local (or in a container of
//   stable addresses) of the task that awaits it; never `co_await` a temporary one (see the
//   note on g++ 12 in waits.h).
// - The timeout is in frames, not seconds: a wait that gives up is a bug or a missing file, and
//   frames keep the headless runs exact. kCallbackTimeoutFrames is the default for every asset,
//   sound and server wait; pass another where a caller has its own rule.
#include <coroutine>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/log.h"
#include "platform/task.h"
#include "platform/waits.h"

namespace plat {

// Five seconds at the game's 30 frames a second. Assets are delivered within a frame or two of
// being asked for on every store we have, so this only ever ends a wait for one that is not
// coming.
inline constexpr int kCallbackTimeoutFrames = 150;

enum class CallbackOutcome { Delivered, TimedOut, HostGone };

template <class T>
class CallbackWait {
 public:
  // `address` names what was asked for in the failure line. `timeoutLine` replaces the whole
  // failure line where a caller has its own; empty gives
  // "timed out after N frames: " + address.
  explicit CallbackWait(std::string address, int timeoutFrames = kCallbackTimeoutFrames,
                        std::string timeoutLine = {})
      : address_(std::move(address)),
        timeoutFrames_(timeoutFrames < 0 ? 0 : timeoutFrames),
        timeoutLine_(std::move(timeoutLine)),
        slot_(std::make_shared<Slot>()) {}
  ~CallbackWait() { slot_->open = false; }
  CallbackWait(const CallbackWait&) = delete;
  CallbackWait& operator=(const CallbackWait&) = delete;

  // Ends the wait with HostGone once `owner` has expired.
  CallbackWait& watch(std::weak_ptr<const void> owner) {
    watched_ = std::move(owner);
    watching_ = true;
    return *this;
  }

  // The completion handler; converts to any std::function<void(T)>.
  auto callback() const {
    return [slot = slot_](T answer) {
      if (slot->open && !slot->value) slot->value.emplace(std::move(answer));
    };
  }

  detail::NestedAwaiter<CallbackOutcome> operator co_await() & {
    if (running_) throw std::logic_error("plat::CallbackWait: awaited twice: " + address_);
    running_ = true;
    task_ = run(this);
    return task_.operator co_await();
  }

  // Whether the answer has come (also before and without awaiting).
  bool delivered() const { return slot_->value.has_value(); }
  // The outcome of the finished wait; empty before it has finished.
  std::optional<CallbackOutcome> outcome() const { return outcome_; }
  // The answer; only once delivered.
  T& value() {
    if (!slot_->value) throw std::logic_error("plat::CallbackWait: no answer from " + address_);
    return *slot_->value;
  }
  const std::string& address() const { return address_; }
  int timeoutFrames() const { return timeoutFrames_; }
  // For waits that share a deadline: set before awaiting.
  void setTimeoutFrames(int frames) { timeoutFrames_ = frames < 0 ? 0 : frames; }

 private:
  struct Slot {
    std::optional<T> value;
    bool open = true;  // false once nobody waits any more: a late answer is dropped
  };

  // The scheduler's log of the task that runs this, reached without suspending.
  struct HostLog {
    Log* log = nullptr;
    bool await_ready() const noexcept { return false; }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> h) {
      log = &detail::WaitAccess::logOf(h.promise());
      return false;
    }
    Log& await_resume() const noexcept { return *log; }
  };

  static Task<CallbackOutcome> run(CallbackWait* self) {
    Log& log = co_await HostLog{};
    for (int waited = 0;; ++waited) {
      // The watched object first: an answer for an object that is gone must not be used.
      if (self->watching_ && self->watched_.expired()) co_return self->finish(CallbackOutcome::HostGone);
      if (self->slot_->value) co_return self->finish(CallbackOutcome::Delivered);
      if (waited > self->timeoutFrames_) {
        log.write(self->timeoutLine_.empty() ? "timed out after " + std::to_string(self->timeoutFrames_) +
                                                   " frames: " + self->address_
                                             : self->timeoutLine_);
        co_return self->finish(CallbackOutcome::TimedOut);
      }
      co_await nextFrame();
    }
  }

  CallbackOutcome finish(CallbackOutcome outcome) {
    if (outcome != CallbackOutcome::Delivered) slot_->open = false;
    outcome_ = outcome;
    return outcome;
  }

  std::string address_;
  int timeoutFrames_;
  std::string timeoutLine_;
  std::shared_ptr<Slot> slot_;
  std::weak_ptr<const void> watched_;
  bool watching_ = false;
  bool running_ = false;
  std::optional<CallbackOutcome> outcome_;
  Task<CallbackOutcome> task_;  // the nested wait; destroyed with this, inside the awaiting frame
};

}  // namespace plat
