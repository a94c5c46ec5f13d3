#pragma once
// Facilitation: a one-shot instruction that stops (disables) or starts
// (enables) a node of the fight. It runs once and is dropped. Nothing in the
// game queues one yet; the facilitator runs their list as its second child.
#include "core/kelvane_enum.h"
#include "system/activatable.h"
#include "system/tree_runner.h"

namespace fight {

// The nodes a facilitation may act on.
class Facilitatable {
 public:
  virtual ~Facilitatable() = default;
  virtual Facilitators::Activatable* asFacilitatable() = 0;
};

namespace facilitation_detail {
inline void stop(Facilitatable& target) {
  if (auto* a = target.asFacilitatable()) a->ssetDesable(true);
}
inline void start(Facilitatable& target) {
  if (auto* a = target.asFacilitatable()) a->ssetDesable(false);
}
}  // namespace facilitation_detail

#define VOP_FACILITATION_TYPE_MEMBERS(X) \
  X(STOP, &facilitation_detail::stop)    \
  X(START, &facilitation_detail::start)

class FacilitationType final : public core::KelvaneEnum<FacilitationType> {
  KELVANE_ENUM(FacilitationType, VOP_FACILITATION_TYPE_MEMBERS)
 public:
  using Procedure = void (*)(Facilitatable& target);
  Procedure procedure;

 private:
  constexpr FacilitationType(core::EnumSeed seed, Procedure procedure)
      : KelvaneEnum(seed), procedure(procedure) {}
};
#define VOP_FACILITATION_TYPE_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(FacilitationType, NAME, __VA_ARGS__)
VOP_FACILITATION_TYPE_MEMBERS(VOP_FACILITATION_TYPE_DEFINE)
#undef VOP_FACILITATION_TYPE_DEFINE

class Facilitation final : public Tree::DeadableTreeRunner {
 public:
  Facilitation(Facilitatable* facilitatable, const FacilitationType& type)
      : facilitatable(facilitatable), type(&type) {}

  void run() override {
    if (facilitatable) type->procedure(*facilitatable);
  }
  bool deadCheck() override { return true; }

  Facilitatable* facilitatable;
  const FacilitationType* type;
};

}  // namespace fight
