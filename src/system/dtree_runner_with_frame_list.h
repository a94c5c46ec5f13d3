#pragma once
// A list of frame runners that can finish, dropped at the moment its
// DeadTiming chooses.
#include <initializer_list>

#include "core/exceptions.h"
#include "system/dead_timing.h"
#include "system/tree_runner_list.h"

namespace Tree {

// As with TreeRunnerList, T may be only declared where a list is declared; it is checked where a
// list is made.
template <class T>
class DTreeRunnerWithFrameList : public TreeRunnerList<T> {
  using Base = TreeRunnerList<T>;

 public:
  using Base::runAndRunChildren;
  using typename Base::Element;

  explicit DTreeRunnerWithFrameList(DeadTiming deadTiming) : deadTiming(deadTiming) {
    static_assert(DeadableFrameRunner<T>);
  }
  template <RunnerSequence<T> R>
  DTreeRunnerWithFrameList(DeadTiming deadTiming, const R& toList) : Base(toList), deadTiming(deadTiming) {
    static_assert(DeadableFrameRunner<T>);
  }
  DTreeRunnerWithFrameList(DeadTiming deadTiming, std::initializer_list<Element> toList)
      : Base(toList), deadTiming(deadTiming) {
    static_assert(DeadableFrameRunner<T>);
  }

  // Sets the policy and replaces the content (none for null).
  void reflesh(DeadTiming timing, std::nullptr_t) {
    deadTiming = timing;
    Base::reflesh(nullptr);
  }
  template <RunnerSequence<T> R>
  void reflesh(DeadTiming timing, const R& toList) {
    deadTiming = timing;
    Base::reflesh(toList);
  }
  void reflesh(DeadTiming timing, std::initializer_list<Element> toList) {
    deadTiming = timing;
    Base::reflesh(toList);
  }

  void runAndRunChildren() override {
    if (this->idle()) return;
    runByTiming();
  }

  // The run the policy chooses.
  [[gnu::noinline]] void runByTiming() {
    switch (deadTiming) {
      case DeadTiming::DEAD_TO_RUN:
        deadAndRun();
        return;
      case DeadTiming::RUN_TO_DEAD:
        runAndDead();
        return;
      case DeadTiming::FIRST_ELEM_RUN_TO_DEAD:
        firstElemRunAndDead(false);
        return;
      case DeadTiming::FIRST_ELEM_RUN_TO_DEAD_NO_INTERVAL:
        firstElemRunAndDead(true);
        return;
    }
    throw core::ArgumentOutOfRangeException("deadTiming");
  }

  // Drops the dead, then runs the rest.
  void deadAndRun() {
    dtrwfDeadCheck();
    this->runAll();
  }

  // Runs everything, then drops the dead.
  void runAndDead() {
    this->runAll();
    dtrwfDeadCheck();
  }

  // The list as a queue: the head runs and leaves once dead. Elements behind
  // the head are neither run nor asked whether they are dead. With noInterval
  // the next head runs at once in the same frame.
  void firstElemRunAndDead(bool noInterval) {
    for (;;) {
      Base::runAndRunChildren(1);
      bool dropped = false;
      const auto& items = this->list();
      if (!items.empty() && items.front() && items.front()->deadCheck()) {
        this->deadSet.Add(items.front().get());
        dropped = true;
      }
      this->removeDeadSet();
      if (!(noInterval && dropped)) return;
    }
  }

  // Drops every element that reports itself dead.
  void dtrwfDeadCheck() {
    this->collectDead();
    this->removeDeadSet();
  }

  DeadTiming deadTiming;
};

}  // namespace Tree
