#pragma once
// CpuBrainRegister: records one human-played fighter into the CPU brain log, measured against
// one opponent. It runs as the fighter's last per-frame child (after its key state, movement and
// action state), in development builds that record free battles. Per frame, at the situation
// toward the opponent:
//
//   1. the raw answers of the fighter's own controller for the seven keys (the key state's
//      masking of UP by DOWN and LEFT by RIGHT does not apply)
//   2. attack       type 0 +1 on frame 4 of an action with an attack button; type 1 +1 on
//                   frames 1, 65, 129 ... of one without
//   3. stance       counted under the condition of the frame before: type 2 (stay) +1 on the
//                   first frame of a new action in the same condition; a change into a run or
//                   the air moves one count from type 2 (not below 0) to type 3 (run) or 4 (air)
//   4. direction    type 5 + the direction code the keys form, under the current condition
//   5. the three sums of the current condition's situation are refreshed
//
// Direction code from keys: toward is RIGHT when dx >= 0, near is DOWN when dy >= 0 (the brain
// treats dx = 0 and dy = 0 otherwise). Starting from 1 when toward is down, else 0, each test
// that holds replaces it in order: near 3, away 5, far 7, toward+near 2, away+near 4,
// away+far 6, toward+far 8.
#include <array>
#include <cstdint>

#include "input/cpu_brain_fight.h"
#include "input/legacy_log.h"
#include "system/tree_runner.h"

namespace input {

class CpuBrainRegister final : public Tree::TreeRunner {
 public:
  // owner, aimFob (may be null: nothing is recorded) and fight outlive the recorder.
  CpuBrainRegister(const KeyOwner& owner, const KeyOwner* aimFob, const CpuBrainFight& fight)
      : owner(&owner), aimFob(aimFob), fight(&fight) {}

  void run() override;
  Tree::Children ggetChildren() override { return {}; }

  // The direction code of the raw keys (by key2int) toward a target at (dx, dy).
  static std::int32_t directionCodeOf(const std::array<std::int32_t, 7>& keys, double dx, double dy);

  const KeyOwner* owner;
  const KeyOwner* aimFob;
  const CpuBrainFight* fight;
  std::int32_t old_condition = 0;
  std::array<std::int32_t, 7> input{};
};

}  // namespace input
