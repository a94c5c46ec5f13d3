/*
 * Builds candidate steps and combines their conditions by wrapping predicates in closures. Calls
 * nest in call order, so a.or_(b).and_(c) tests (a or b) and c.
 */
#include "fight/base/consumer_with_priority.h"

#include <utility>

namespace fight {

ConsumerWithPriority::ConsumerWithPriority(OwnerProc proc, OwnerPred pred, std::int32_t priority)
    : proc(std::move(proc)), pred(std::move(pred)), priority(priority) {}

ConsumerWithPriority::ConsumerWithPriority(OwnerProc proc, std::int32_t priority)
    : ConsumerWithPriority(
          std::move(proc), [](Owner&) { return true; }, priority) {}

ConsumerWithPriority ConsumerWithPriority::of(OwnerProc proc, OwnerPred pred, std::int32_t priority) {
  // Calling an empty std::function throws, so the guard answers false instead.
  OwnerPred guarded = [p = std::move(pred)](Owner& owner) { return p && p(owner); };
  return ConsumerWithPriority(std::move(proc), std::move(guarded), priority);
}

ConsumerWithPriority& ConsumerWithPriority::or_(OwnerPred value) {
  // The old predicate is moved into the closure before pred is reassigned, so the closure never
  // calls itself. An empty side counts as false.
  pred = [before = std::move(pred), value = std::move(value)](Owner& owner) {
    return (before && before(owner)) || (value && value(owner));
  };
  return *this;
}

ConsumerWithPriority& ConsumerWithPriority::and_(OwnerPred value) {
  pred = [before = std::move(pred), value = std::move(value)](Owner& owner) {
    return before && before(owner) && value && value(owner);
  };
  return *this;
}

}  // namespace fight
