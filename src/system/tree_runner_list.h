#pragma once
// List containers of runners: TreeRunnerList runs its elements in order;
// DTreeRunnerList also drops the elements that report themselves dead.
//
// A container is a runner but not a frame node: its own run() does nothing, it
// has no children and it never registers for a frame advance; its elements do.
// It does not test whether its elements are switched off (only a node's
// children are tested). It must not be changed while it runs itself; the dead
// removal happens after its iteration has ended.
//
// Elements are held by std::shared_ptr. An element the container drops while
// it still waits for its frame advance is kept by its proceeder until then
// (tree_runner_with_frame.h). Removing elements by editing list() directly is
// allowed but skips that hand-over: such an element, if destroyed, is simply
// not advanced.
#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <ranges>
#include <utility>

#include "core/map.h"
#include "system/tree_runner.h"
#include "system/tree_runner_with_frame.h"

namespace Tree {

// Any sequence whose items can be held as elements of a container of T.
template <class R, class T>
concept RunnerSequence =
    std::ranges::input_range<R> && std::convertible_to<std::ranges::range_reference_t<R>, std::shared_ptr<T>>;

// A runner that can report itself finished: a DeadableTreeRunner or a
// DeadableTreeRunnerWithFrame (the two are separate lines of the hierarchy).
template <class T>
concept DeadableRunner = std::derived_from<T, TreeRunner> && requires(T& t) {
  { t.deadCheck() } -> std::convertible_to<bool>;
};

// A frame runner that can report itself finished.
template <class T>
concept DeadableFrameRunner = DeadableRunner<T> && std::derived_from<T, TreeRunnerWithFrame>;

// Tag of the constructor that shares another container's list object.
struct SharedList {
  explicit SharedList() = default;
};
inline constexpr SharedList sharedList{};

template <class T>
requires std::derived_from<T, TreeRunner>
class TreeRunnerList : public TreeRunner {
 public:
  using Element = std::shared_ptr<T>;
  using List = core::ConcurrentList<Element>;

  TreeRunnerList() : elements_(std::make_shared<Elements>()) {}
  template <RunnerSequence<T> R>
  explicit TreeRunnerList(const R& toList) : TreeRunnerList() {
    append(toList);
  }
  TreeRunnerList(std::initializer_list<Element> toList) : TreeRunnerList() { append(toList); }
  // A second container over the very same list object: what one adds, the
  // other runs.
  TreeRunnerList(SharedList, const TreeRunnerList& toList) : elements_(toList.elements_) {}

  TreeRunnerList(const TreeRunnerList&) = delete;
  TreeRunnerList& operator=(const TreeRunnerList&) = delete;

  // The elements in run order.
  List& list() { return elements_->items; }
  const List& list() const { return elements_->items; }

  // Empties the list, then appends the given elements in order (none for null).
  void reflesh(std::nullptr_t) { clearList(); }
  template <RunnerSequence<T> R>
  void reflesh(const R& toList) {
    clearList();
    append(toList);
  }
  void reflesh(std::initializer_list<Element> toList) {
    clearList();
    append(toList);
  }

  void run() override {}
  Children ggetChildren() override { return {}; }
  void runAndRunChildren() override { runAll(); }
  // Runs elements from the first until `limit` have been visited (a null entry
  // counts as visited); at least the first is visited when there is one.
  void runAndRunChildren(int limit) {
    List& items = list();
    int visited = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (T* e = items[i].get()) e->runAndRunChildren();
      if (++visited >= limit) break;
    }
  }

 protected:
  // Every element in order, nulls skipped. By index, so that the walk never
  // holds an iterator into the vector across an element's run.
  void runAll() {
    List& items = list();
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (T* e = items[i].get()) e->runAndRunChildren();
    }
  }

  // Adds every element whose deadCheck() is true to deadSet.
  void collectDead() {
    List& items = list();
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (T* e = items[i].get(); e && e->deadCheck()) deadSet.Add(e);
    }
  }

  // Removes, in one pass, every element contained in deadSet (the rest keep
  // their order), then empties deadSet. The dropped elements are let go only
  // once the list is consistent again.
  void removeDeadSet() {
    if (deadSet.Count() == 0) return;
    List& items = list();
    List dropped = std::move(dropped_);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (items[i] && deadSet.Contains(items[i].get())) {
        dropped.push_back(std::move(items[i]));
      } else {
        if (kept != i) items[kept] = std::move(items[i]);
        ++kept;
      }
    }
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(kept), items.end());
    deadSet.Clear();
    letGoAll(dropped);
    dropped_ = std::move(dropped);
  }

  // Scratch set of the elements to remove; empty between runs. It lives as long
  // as the container, so a frame without deaths allocates nothing.
  core::ConcurrentHashSet<T*> deadSet;

 private:
  struct Elements {
    List items;
    ~Elements() {
      for (Element& e : items) detail::letGo(std::move(e));
    }
  };

  template <class R>
  void append(const R& toList) {
    List& items = list();
    for (auto&& e : toList) items.push_back(Element(e));
  }

  void clearList() {
    List dropped = std::move(dropped_);
    List& items = list();
    for (Element& e : items) dropped.push_back(std::move(e));
    items.clear();
    letGoAll(dropped);
    dropped_ = std::move(dropped);
  }

  static void letGoAll(List& dropped) {
    for (Element& e : dropped) detail::letGo(std::move(e));
    dropped.clear();
  }

  std::shared_ptr<Elements> elements_;
  List dropped_;  // reused between removals
};

template <DeadableRunner T>
class DTreeRunnerList : public TreeRunnerList<T> {
 public:
  using TreeRunnerList<T>::TreeRunnerList;
  using TreeRunnerList<T>::runAndRunChildren;

  void runAndRunChildren() override { runAndDead(); }

  // Runs every element, then drops the dead ones in the same frame.
  void runAndDead() {
    this->runAll();
    this->collectDead();
    this->removeDeadSet();
  }
};

}  // namespace Tree
