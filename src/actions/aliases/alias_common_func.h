#pragma once
// AliasCommonFunc: a conditional piece of movement, transitions, spot making
// and item dropping that an alias adds to every action played under it.
//
// A function counts for an owner in a frame when its cheap pre-check holds
// and then its apply condition holds (the pre-check spares a costly
// condition, such as a scan of every opponent's finish-skill spots, while it
// cannot matter). The pieces are sorted in by kind (actions/pieces/action_args.h):
//
//     auto f = AliasCommonFunc::withPrePred(IS_LAND, std::move(move), std::move(trans));
//
// Common functions are built once at start-up and shared by every fighter;
// nothing changes them afterwards.
#include <memory>
#include <utility>
#include <vector>

#include "actions/pieces/action_args.h"
#include "actions/pieces/dropper.h"
#include "actions/pieces/markinger.h"
#include "fight/base/owner_pred.h"
#include "fight/movement/move.h"
#include "fight/transitions/trans.h"

namespace actions {

using OwnerState::Markinger;

class AliasCommonFunc {
 public:
  using Ptr = std::shared_ptr<AliasCommonFunc>;
  using List = std::vector<Ptr>;
  using Slots = ArgSlots<fight::Move, fight::Trans, Markinger, Dropper>;
  class Table;

  template <class... A>
  explicit AliasCommonFunc(fight::OwnerPred applyPred, A&&... args)
      : applyPred(std::move(applyPred)), preCheck(alwaysTrue()) {
    slots_.sort(std::forward<A>(args)...);
    learnAlways();
  }

  template <class... A>
  static Ptr withPrePred(fight::OwnerPred applyPred, A&&... args) {
    return std::make_shared<AliasCommonFunc>(std::move(applyPred), std::forward<A>(args)...);
  }
  template <class... A>
  static Ptr of(A&&... args) {
    return withPrePred(alwaysTrue(), std::forward<A>(args)...);
  }

  AliasCommonFunc& setPreCheck(fight::OwnerPred check) {
    preCheck = std::move(check);
    learnAlways();
    return *this;
  }

  // The pre-check first, the apply condition only when it holds. A condition that is the
  // shared alwaysTrue is known to hold when the piece is built, and is not called each frame.
  bool countsFor(fight::Owner& owner) const {
    return (preAlways_ || !preCheck || preCheck(owner)) && (applyAlways_ || !applyPred || applyPred(owner));
  }

  // The pieces of the list's functions that count for the owner now, merged
  // in list order into `into`, which is emptied first (an alias's matching).
  static void matchTrans(const Table& commons, fight::Owner& owner, fight::Trans& into);
  static void matchMove(const Table& commons, fight::Owner& owner, fight::Move& into);
  // The transitions matchTrans would merge, appended to `out` in the same order.
  static void listTrans(const Table& commons, fight::Owner& owner, std::vector<const fight::Trans*>& out);
  // The moves matchMove would merge, appended to `out` in the same order.
  static void listMoves(const Table& commons, fight::Owner& owner, std::vector<const fight::Move*>& out);
  static void matchSpotManager(const Table& commons, fight::Owner& owner, Markinger& into);
  static void matchDropper(const Table& commons, fight::Owner& owner, Dropper& into);

  const fight::Move& move() const { return slots_.get<fight::Move>(); }
  const fight::Trans& trans() const { return slots_.get<fight::Trans>(); }
  const Markinger& markinger() const { return slots_.get<Markinger>(); }
  const Dropper& dropper() const { return slots_.get<Dropper>(); }

  // The shared condition that holds for every owner.
  static const fight::OwnerPred& alwaysTrue();

 private:
  // Whether the predicate is a copy of alwaysTrue.
  static bool isAlwaysTrue(const fight::OwnerPred& pred);
  void learnAlways() {
    applyAlways_ = isAlwaysTrue(applyPred);
    preAlways_ = isAlwaysTrue(preCheck);
  }

  // Set by the constructor and setPreCheck only.
  fight::OwnerPred applyPred;
  fight::OwnerPred preCheck;
  bool applyAlways_ = false;
  bool preAlways_ = false;
  Slots slots_;
};

// A list laid out for the matching every fighter does every frame. Beside the list, which keeps
// the functions alive, the table holds in arrays what each function adds and, where it has a
// condition to ask, the function itself (null where it always counts). A frame's walk reads
// those arrays and reaches a function object only to ask its condition: the functions lie
// apart on the heap, and by a fighter's next turn the other fighters' states have pushed them
// out of the cache. Null entries of the list never count and are left out of the arrays.
class AliasCommonFunc::Table {
 public:
  Table() = default;
  explicit Table(List list);

  const List& list() const { return list_; }
  // The functions of the list, null entries included.
  std::size_t size() const { return list_.size(); }

  // Calls f(piece) with the move, the transitions or the function itself of each function that
  // counts for the owner now, in list order.
  template <class F>
  void forEachMove(fight::Owner& owner, F&& f) const {
    forEachCounting(moves_, owner, f);
  }
  template <class F>
  void forEachTrans(fight::Owner& owner, F&& f) const {
    forEachCounting(trans_, owner, f);
  }
  template <class F>
  void forEachFunction(fight::Owner& owner, F&& f) const {
    forEachCounting(functions_, owner, f);
  }

 private:
  // The arrays are read through plain pointers: f may add to a vector, which would otherwise
  // make the walk read the arrays' bounds anew at every function.
  template <class Piece, class F>
  void forEachCounting(const std::vector<const Piece*>& pieces, fight::Owner& owner, F& f) const {
    const AliasCommonFunc* const* asked = asked_.data();
    const Piece* const* piece = pieces.data();
    const std::size_t count = asked_.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (asked[i] == nullptr || asked[i]->countsFor(owner)) f(*piece[i]);
    }
  }

  List list_;
  std::vector<const AliasCommonFunc*> asked_;
  std::vector<const AliasCommonFunc*> functions_;
  std::vector<const fight::Move*> moves_;
  std::vector<const fight::Trans*> trans_;
};

}  // namespace actions
