#pragma once
// TutorialPhase: the tutorial's steps, as the player's record keeps them (saved by name). The
// tutorial has ended at the last, PHASE_99_ALLDONE. What each phase shows and waits for belongs to
// the tutorial navigator, with the fight screens.
#include "core/kelvane_enum.h"

namespace player {

#define VOP_TUTORIAL_PHASE_MEMBERS(X) \
  X(PHASE_00)                         \
  X(PHASE_01)                         \
  X(PHASE_01_01)                      \
  X(PHASE_02)                         \
  X(PHASE_03_02)                      \
  X(PHASE_04)                         \
  X(PHASE_05)                         \
  X(PHASE_06)                         \
  X(PHASE_07)                         \
  X(PHASE_08)                         \
  X(PHASE_10)                         \
  X(PHASE_11)                         \
  X(PHASE_50_TUTORIALSTAGECLEARD)     \
  X(PHASE_51_GO_POWERUP)              \
  X(PHASE_52_POWERUP)                 \
  X(PHASE_53_GO_SKILLEDIT)            \
  X(PHASE_54_SKILLEDIT)               \
  X(PHASE_55_GO_LOTTERY)              \
  X(PHASE_56_LOTTERY)                 \
  X(PHASE_57)                         \
  X(PHASE_99_ALLDONE)

class TutorialPhase final : public core::KelvaneEnum<TutorialPhase> {
  KELVANE_ENUM(TutorialPhase, VOP_TUTORIAL_PHASE_MEMBERS)
 private:
  constexpr explicit TutorialPhase(core::EnumSeed seed) : KelvaneEnum(seed) {}
};
#define VOP_TUTORIAL_PHASE_DEFINE(NAME) KELVANE_ENUM_MEMBER(TutorialPhase, NAME)
VOP_TUTORIAL_PHASE_MEMBERS(VOP_TUTORIAL_PHASE_DEFINE)
#undef VOP_TUTORIAL_PHASE_DEFINE

}  // namespace player
