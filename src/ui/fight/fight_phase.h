#pragma once
// FightPhase: where the fight page stands in one fight. The page steps its facilitator only
// while the phase allows it: before the start banner (the fight's first twelve frames), and
// after it; the banner itself holds the fight still.
#include "core/kelvane_enum.h"

namespace Pages {

#define VOP_FIGHT_PHASE_MEMBERS(X) \
  X(PRE_FIGHT, true)               \
  X(STARTING_FIGHT, false)         \
  X(IN_FIGHT, true)                \
  X(POST_FIGHT, false)

class FightPhase final : public core::KelvaneEnum<FightPhase> {
  KELVANE_ENUM(FightPhase, VOP_FIGHT_PHASE_MEMBERS)

 public:
  // The page steps the facilitator while this phase holds.
  bool facilitatorValid;

 private:
  constexpr FightPhase(core::EnumSeed seed, bool facilitatorValid)
      : KelvaneEnum(seed), facilitatorValid(facilitatorValid) {}
};
#define VOP_FIGHT_PHASE_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(FightPhase, NAME, __VA_ARGS__)
VOP_FIGHT_PHASE_MEMBERS(VOP_FIGHT_PHASE_DEFINE)
#undef VOP_FIGHT_PHASE_DEFINE

}  // namespace Pages
