#pragma once
// Decorator<ME, TARGET>: a modifier held in a list on an owner (its parent)
// that reshapes the next settlements or knockbacks concerning that owner.
// ME is the concrete decorator, TARGET what it changes. A consumer walks the
// parent's active decorators (those whose apply predicate holds, tested as the
// walk reaches each) and calls use() on each in list order. The list drops a
// decorator at its dead check, which comes when the owner runs its decorator
// lists: a single-use decorator therefore serves every consumer that runs on
// the owner before that check.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "core/filtered_walk.h"
#include "system/dtree_runner_with_frame_list.h"
#include "system/tree_runner_with_frame.h"

namespace fight {

class Owner;

namespace decorator_detail {
Tree::FrameProceeder* fightOf(Owner* parent);
}

template <class ME, class TARGET>
class Decorator : public Tree::DeadableTreeRunnerWithFrame {
 public:
  using Pred = std::function<bool(const ME&)>;

  // Dies after its first use.
  static bool SINGLE(const ME& me) { return me.usedCount > 0; }
  // Never dies.
  static bool IMMOTAL(const ME&) { return false; }

  explicit Decorator(Owner* parent) : parent(parent), applyPredicate(&always), deadPredicate(&SINGLE) {}

  // apply, then one use more (counted even when apply changed nothing).
  ME& use(TARGET& target) {
    apply(target);
    ++usedCount;
    return self();
  }
  ME& applyWhen(Pred predicate) {
    applyPredicate = std::move(predicate);
    return self();
  }
  ME& deadWhen(Pred predicate) {
    // The standing decorators never die: their dead check, asked every frame, then answers
    // without calling the predicate (or reading where it lies).
    const auto* f = predicate.template target<bool (*)(const ME&)>();
    immortal_ = f != nullptr && *f == &IMMOTAL;
    deadPredicate = std::move(predicate);
    return self();
  }
  bool applies() const { return applyPredicate(self()); }

  bool deadCheck() override { return !immortal_ && deadPredicate(self()); }
  // Never dies (its dead predicate is IMMOTAL).
  bool standing() const { return immortal_; }
  // A decorator lives in a runner list only to be dropped by its dead check: it does nothing in
  // its run and has no children, so its step is only the registration for its frame advance.
  // A standing decorator (one that never dies) leaves even that out: no decorator reads its
  // frames, and the four standing ones of every owner would otherwise wait for an advance each
  // frame for nothing. Its frame stays where it was when it became standing.
  void run() final {}
  void runAndRunChildren() final {
    if (!immortal_) Tree::runFrameLeaf(*this);
  }
  Tree::FrameProceeder* ggetFrameProceeder() override { return decorator_detail::fightOf(parent); }

  virtual ME& apply(TARGET& target) = 0;

  Owner* parent;

 private:
  // deadPredicate is IMMOTAL (set by deadWhen); beside parent, which the frame's registration
  // reads too.
  bool immortal_ = false;

 public:
  Pred applyPredicate;
  Pred deadPredicate;
  std::int32_t usedCount = 0;

 private:
  static bool always(const ME&) { return true; }
  ME& self() { return static_cast<ME&>(*this); }
  const ME& self() const { return static_cast<const ME&>(*this); }
};

// The decorators of a list whose apply predicate holds, walked lazily in list
// order: each predicate is asked when the walk reaches its decorator, after the
// earlier ones were used. By position, so a list that grows meanwhile is safe.
template <class D>
struct ActiveDecoratorRule {
  using Items = typename Tree::DTreeRunnerWithFrameList<D>::List;
  struct Applies {
    bool operator()(const Items& items, std::size_t i) const {
      const D* d = items[i].get();
      return d && d->applies();
    }
  };
  struct At {
    D* operator()(const Items& items, std::size_t i) const { return items[i].get(); }
  };
};

template <class D>
using ActiveDecorators = core::FilteredWalk<typename ActiveDecoratorRule<D>::Items,
                                            typename ActiveDecoratorRule<D>::Applies,
                                            typename ActiveDecoratorRule<D>::At>;

template <class D>
ActiveDecorators<D> activeDecorators(Tree::DTreeRunnerWithFrameList<D>& list) {
  return ActiveDecorators<D>(&list.list(), {}, {});
}

}  // namespace fight
