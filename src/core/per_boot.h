#pragma once
// Per-boot state: what the game keeps for one run of itself (counters that hand out draw keys,
// the loading throttle's limit, the bound system object, editor switches) lives here, never in
// a static, so that two boots, two fights or a replay in one process never see each other's.
//
// Each folder declares its own state as a plain struct beside the code that uses it, and keeps
// the name the game reads it by as an accessor:
//
//   // motion/motion_state.h
//   struct MotionStateCounter {
//     std::int32_t count = 0;  // the number of states made so far in this boot
//   };
//   class MotionState {
//    public:
//     static std::int32_t& count() { return core::PerBoot::current().get<MotionStateCounter>().count; }
//   };
//
//   // anywhere in the game, while an engine runs:
//   MotionState::count() = 0;
//
// - The engine owns one PerBoot (platform/engine.h) and makes it current for its lifetime: a
//   new engine is a new boot, and starts from clean state. Each struct is made, value-
//   initialised, the first time it is asked for, and destroyed with its PerBoot, in the reverse
//   order of making, after every task and object of the engine is gone.
// - Code that holds an engine or a host component asks that one (engine.perBoot()); code far
//   from any (a constructor, a draw helper) asks current(). Outside any engine (plain unit
//   tests of values) current() is a spare PerBoot that lasts for the process.
// - A reference got from get() stays valid as long as its PerBoot. Everything runs on the
//   game's thread.
#include <memory>
#include <vector>

namespace core {

class PerBoot {
 public:
  PerBoot() = default;
  ~PerBoot();
  PerBoot(const PerBoot&) = delete;
  PerBoot& operator=(const PerBoot&) = delete;

  template <class T>
  T& get() {
    const void* tag = &kTag<T>;
    for (Slot& s : slots_)
      if (s.tag == tag) return *static_cast<T*>(s.state);
    auto made = std::make_unique<T>();
    slots_.push_back(Slot{tag, made.get(), [](void* p) { delete static_cast<T*>(p); }});
    return *made.release();
  }

  // The PerBoot of the most recently created engine that still exists; the spare one when none
  // does.
  static PerBoot& current();

  // Makes `boot` current (nullptr: the spare one) and gives back the one that was; engines call
  // it when they are made and destroyed.
  static PerBoot* makeCurrent(PerBoot* boot);

 private:
  struct Slot {
    const void* tag;
    void* state;
    void (*destroy)(void*);
  };
  // One distinct address per state type: its key.
  template <class T>
  static constexpr char kTag = 0;

  std::vector<Slot> slots_;
};

}  // namespace core
