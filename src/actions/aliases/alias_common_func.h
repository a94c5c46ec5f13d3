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
#include "fight/movement/move.h"
#include "fight/base/owner_pred.h"
#include "fight/transitions/trans.h"

namespace actions {

using OwnerState::Markinger;

class AliasCommonFunc {
 public:
  using Ptr = std::shared_ptr<AliasCommonFunc>;
  using List = std::vector<Ptr>;
  using Slots = ArgSlots<fight::Move, fight::Trans, Markinger, Dropper>;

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
  static void matchTrans(const List& commons, fight::Owner& owner, fight::Trans& into);
  static void matchMove(const List& commons, fight::Owner& owner, fight::Move& into);
  // The transitions matchTrans would merge, appended to `out` in the same order.
  static void listTrans(const List& commons, fight::Owner& owner, std::vector<const fight::Trans*>& out);
  // The moves matchMove would merge, appended to `out` in the same order.
  static void listMoves(const List& commons, fight::Owner& owner, std::vector<const fight::Move*>& out);
  static void matchSpotManager(const List& commons, fight::Owner& owner, Markinger& into);
  static void matchDropper(const List& commons, fight::Owner& owner, Dropper& into);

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

}  // namespace actions
