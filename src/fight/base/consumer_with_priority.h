#pragma once
// ConsumerWithPriority: one candidate step. If its predicate holds for the
// owner its procedure may run, and of several candidates the one with the
// highest priority is taken. Transitions and manual moves are lists of these.
#include <cstdint>

#include "fight/base/owner_pred.h"

namespace fight {

class ConsumerWithPriority {
 public:
  ConsumerWithPriority(OwnerProc proc, OwnerPred pred, std::int32_t priority);
  // A candidate whose predicate always holds.
  ConsumerWithPriority(OwnerProc proc, std::int32_t priority);

  // A candidate that applies only when pred is set and holds: an empty pred
  // never applies.
  static ConsumerWithPriority of(OwnerProc proc, OwnerPred pred, std::int32_t priority);

  // Widens (or_) or narrows (and_) the predicate in place with value and gives
  // the candidate back; the predicate combined is the one in place at the call.
  // (Named with a trailing underscore: `or` and `and` are C++ operator words.)
  ConsumerWithPriority& or_(OwnerPred value);
  ConsumerWithPriority& and_(OwnerPred value);

  // Sorts higher priorities first: o.priority - priority.
  std::int32_t compareTo(const ConsumerWithPriority& o) const { return o.priority - priority; }

  bool holdsFor(Owner& owner) const { return pred && pred(owner); }

  OwnerProc proc;
  OwnerPred pred;
  std::int32_t priority;
};

}  // namespace fight
