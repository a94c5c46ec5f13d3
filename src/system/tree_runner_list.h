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
#include <array>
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

namespace detail {
// A short list kept inside its owner: the first N items need no memory of their own, the rest
// go to a vector that keeps its memory. What a list drops in one frame (its dead elements) is
// nearly always a few, so a list's first deaths allocate nothing.
template <class E, std::size_t N>
class InlineList {
 public:
  void push_back(E e) {
    if (count_ < N) {
      inline_[count_++] = std::move(e);
    } else {
      more_.push_back(std::move(e));
    }
  }
  std::size_t size() const { return count_ + more_.size(); }
  // Only a full inline part spills into the vector.
  bool empty() const { return count_ == 0; }
  // Room for n items in all.
  void reserve(std::size_t n) {
    if (n > N) more_.reserve(n - N);
  }
  E& operator[](std::size_t i) { return i < N ? inline_[i] : more_[i - N]; }
  bool contains(const E& e) const {
    for (std::size_t i = 0; i < count_; ++i)
      if (inline_[i] == e) return true;
    for (const E& m : more_)
      if (m == e) return true;
    return false;
  }
  // Empties the list (each item reset to E()).
  void clear() {
    for (std::size_t i = 0; i < count_; ++i) inline_[i] = E();
    count_ = 0;
    more_.clear();
  }

 private:
  // The count first: an empty list is told apart by its first word.
  std::size_t count_ = 0;
  std::vector<E> more_;
  std::array<E, N> inline_{};
};

// The elements a list drops at its dead check: each once.
template <class T>
class DeadMarks {
 public:
  void Add(T* e) {
    if (!marks_.contains(e)) marks_.push_back(e);
  }
  bool Contains(T* e) const { return marks_.contains(e); }
  int Count() const { return static_cast<int>(marks_.size()); }
  bool empty() const { return marks_.empty(); }
  void Clear() { marks_.clear(); }
  void reserve(std::size_t n) { marks_.reserve(n); }

 private:
  InlineList<T*, 16> marks_;
};
}  // namespace detail

// Tag of the constructor that shares another container's list object.
struct SharedList {
  explicit SharedList() = default;
};
inline constexpr SharedList sharedList{};

// On a line of its own: what the walk reads of a list each frame (the vtable, the kind, where
// the elements are, the elements' bounds and the dead set's count) lies in its first 56 bytes,
// so a list met in a step costs one line of the cache, not the two it would straddle where it
// happened to start inside its owner.
// The element type may be only declared where a list is declared (an owner's header names its
// lists without the headers of their elements); it must be a runner wherever a list is made.
template <class T>
class alignas(64) TreeRunnerList : public TreeRunner {
 public:
  using Element = std::shared_ptr<T>;
  using List = core::ConcurrentList<Element>;

  TreeRunnerList() { static_assert(std::derived_from<T, TreeRunner>); }
  template <RunnerSequence<T> R>
  explicit TreeRunnerList(const R& toList) : TreeRunnerList() {
    append(toList);
  }
  TreeRunnerList(std::initializer_list<Element> toList) : TreeRunnerList() { append(toList); }
  // A second container over the very same list object: what one adds, the
  // other runs.
  TreeRunnerList(SharedList, const TreeRunnerList& toList) : shared_(toList.share()) {
    elements_ = shared_.get();
  }

  TreeRunnerList(const TreeRunnerList&) = delete;
  TreeRunnerList& operator=(const TreeRunnerList&) = delete;

  // The elements in run order.
  List& list() { return elements_->items; }
  const List& list() const { return elements_->items; }
  // Room for n elements, and for n of them to be dropped at once: a list that a steady fight
  // fills and empties then never grows.
  void reserve(std::size_t n) {
    list().reserve(n);
    dropped_.reserve(n);
    deadSet.reserve(n);
  }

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
    prefetchFirst(items);
    for (std::size_t i = 0; i < items.size(); ++i) {
      prefetchAfter(items, i);
      if (T* e = items[i].get()) e->runAndRunChildren();
    }
  }

  // Adds every element whose deadCheck() is true to deadSet.
  void collectDead() {
    List& items = list();
    prefetchFirst(items);
    for (std::size_t i = 0; i < items.size(); ++i) {
      prefetchAfter(items, i);
      if (T* e = items[i].get(); e && e->deadCheck()) deadSet.Add(e);
    }
  }

  // The elements lie apart on the heap, and in a crowd the other owners' frames have pushed most
  // of them out of the cache since their last one: a walk asks for each a few places ahead, so
  // that their loads overlap instead of coming one after another.
  static constexpr std::size_t kPrefetchAhead = 4;
  static void prefetchFirst(const List& items) {
    const std::size_t n = items.size() < kPrefetchAhead ? items.size() : kPrefetchAhead;
    for (std::size_t i = 0; i < n; ++i) __builtin_prefetch(items[i].get());
  }
  static void prefetchAfter(const List& items, std::size_t i) {
    if (i + kPrefetchAhead < items.size()) __builtin_prefetch(items[i + kPrefetchAhead].get());
  }

  // Removes, in one pass, every element contained in deadSet (the rest keep
  // their order), then empties deadSet. The dropped elements are let go only
  // once the list is consistent again.
  void removeDeadSet() {
    if (deadSet.Count() == 0) return;
    List& items = list();
    dropInto([&](Dropped& dropped) {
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
    });
  }

  // Nothing to run and nothing to drop. Most of an owner's many lists are empty in most frames:
  // their run is this one test, and the walk itself stays out of line, so that the code an
  // owner's frame runs stays small.
  bool idle() const { return list().empty() && deadSet.empty(); }

 private:
  struct Elements {
    List items;
    ~Elements() {
      for (Element& e : items) detail::letGo(std::move(e));
    }
  };

  // Whether a removal or a clear is letting go of dropped_ (dropInto). Declared first, so that it
  // takes the spare bytes after the runner's own fields: at the end it would make every list one
  // cache line longer.
  bool dropping_ = false;

  // What the test of an idle list reads lies together at the front: where the elements are,
  // the list's own elements and (below) the count of the dead set. The rest of the container
  // is read only when it has work. A list's elements lie inside the container, so the walk of
  // an owner's many (mostly empty) lists each frame reads them where it reads the container;
  // only a list another container shares moves them to the heap, where both hold them.
  mutable Elements* elements_ = &own_;
  mutable Elements own_;

 protected:
  // Scratch set of the elements to remove; empty between runs. It lives as long
  // as the container and holds its first few inside, so neither a frame without
  // deaths nor a list's first deaths allocate.
  detail::DeadMarks<T> deadSet;

 private:
  template <class R>
  void append(const R& toList) {
    List& items = list();
    for (auto&& e : toList) items.push_back(Element(e));
  }

  void clearList() {
    List& items = list();
    if (items.empty()) return;
    dropInto([&](Dropped& dropped) {
      for (Element& e : items) dropped.push_back(std::move(e));
      items.clear();
    });
  }

  // What a removal or a clear lets go of, once the list is consistent again; the first few
  // held inside, the memory of the rest kept between them.
  using Dropped = detail::InlineList<Element, 8>;

  // take(dropped) moves what leaves the list into `dropped` and leaves the list consistent; then
  // every one of them is let go. Letting go may destroy an element whose destructor changes this
  // very list again: that nested removal drops into a set of its own, so that each one lets go
  // of exactly what it took out.
  template <class Take>
  void dropInto(Take&& take) {
    if (dropping_) {
      Dropped nested;
      take(nested);
      letGoAll(nested);
      return;
    }
    struct Dropping {
      TreeRunnerList& list;
      ~Dropping() {
        list.dropped_.clear();
        list.dropping_ = false;
      }
    } dropping{*this};
    dropping_ = true;
    take(dropped_);
    letGoAll(dropped_);
  }

  static void letGoAll(Dropped& dropped) {
    for (std::size_t i = 0; i < dropped.size(); ++i) detail::letGo(std::move(dropped[i]));
    dropped.clear();
  }

  std::shared_ptr<Elements> share() const {
    if (!shared_) {
      shared_ = std::make_shared<Elements>();
      shared_->items = std::move(own_.items);
      own_.items.clear();
      elements_ = shared_.get();
    }
    return shared_;
  }

  mutable std::shared_ptr<Elements> shared_;
  Dropped dropped_;
};

template <DeadableRunner T>
class DTreeRunnerList : public TreeRunnerList<T> {
 public:
  using TreeRunnerList<T>::TreeRunnerList;
  using TreeRunnerList<T>::runAndRunChildren;

  void runAndRunChildren() override {
    if (this->idle()) return;
    runAndDead();
  }

  // Runs every element, then drops the dead ones in the same frame.
  [[gnu::noinline]] void runAndDead() {
    this->runAll();
    this->collectDead();
    this->removeDeadSet();
  }
};

}  // namespace Tree
