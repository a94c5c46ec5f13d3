#pragma once
// OwnerPred: a condition on an owner. Transitions, moves, flags, switchers,
// killers and hits take their conditions in this type, built from the owner
// queries (owner.h). An empty OwnerPred is "no condition set", which the
// users of each field treat as the field says.
#include <functional>

namespace fight {

class Owner;

using OwnerPred = std::function<bool(Owner&)>;
// A procedure on an owner: the step of a candidate, the body of an owner order.
using OwnerProc = std::function<void(Owner&)>;

}  // namespace fight
