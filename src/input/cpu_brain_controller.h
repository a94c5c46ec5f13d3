#pragma once
// CpuBrainController: the controller of every AUTO fighter (allies, the chosen friend, enemies,
// and the player while playing automatically). Each frame its key state calls routineUpdate:
//
//   thinking()   1. target: again when there is none and on every fifth fight frame, the
//                   nearest fighter of another team not lying defeated, by dx² + (3 dy)²
//                   (a tie keeps the earlier in the fight's list)
//                2. on even fight frames only, three draws from the CPU brain log for the
//                   situation toward the target, in this order of random numbers:
//                   attack (then A or B when it attacks), stance, direction
//   cpuInput()   the new key set: without a target, the exit run or letting go of a run;
//                with one, the drawn direction's keys, the holding rhythm, the stance keys,
//                and the attack key when the two would meet within 15 frames
//
// A draw with an empty group (log not loaded, situation never recorded) takes no random
// number and gives no attack, stance 1 (dash) and direction 0.
//
// Rhythm by CPU level (50 unless the fighter is an enemy with its own level): held keys stay
// held while the rhythm counter is below 51 - level, then are let go for one frame; the attack
// key is let go once held more than 53 - level frames, a downed fighter's A and B once held
// 53 - level frames. At level 50 the rhythm never holds and the attack key is pressed 4 frames
// out of 5.
//
// The controller is a runner-tree node with a frame counter, advanced by its fighter's fight;
// nothing runs it as a node, its work is all in routineUpdate.
#include <cstdint>

#include "input/controller.h"
#include "input/controller_key_set.h"
#include "input/cpu_brain_fight.h"
#include "input/legacy_log.h"
#include "system/tree_runner_with_frame.h"

namespace input {

class CpuBrainController final : public Controller, public Tree::TreeRunnerWithFrame {
 public:
  static constexpr std::int32_t DEFAULT_CPU_LEVEL = 50;

  explicit CpuBrainController(ControllerSupplier* controllerSupplier) : Controller(controllerSupplier) {}

  // Plays `owner`, reading its fight through `fight` (both outlive the controller: the
  // fighter's key state holds it). An ally plays at level 50, an enemy at its own level; any
  // other person keeps the level it had.
  CpuBrainController& bindOwner(const KeyOwner& owner, const CpuBrainFight& fight);

  void routineUpdate() override;
  bool push(const Key& key) override { return inputKeys.contains(key); }
  std::uint32_t pushedBits() override { return inputKeys.bits(); }
  // Its fighter's key state is gone: the supplier drops it, and it lets go of the fighter and
  // its target.
  void keyStateReleased() override;

  void thinking();
  ControllerKeySet cpuInput();

  // Runner tree.
  void run() override {}
  Tree::Children ggetChildren() override { return {}; }
  Tree::FrameProceeder* ggetFrameProceeder() override;

  const KeyOwner* owner = nullptr;
  const CpuBrainFight* fight = nullptr;
  const KeyOwner* aimFob = nullptr;
  std::int32_t CPUbrain_ATK = 0;
  std::int32_t CPUbrain_SDJ = 0;
  std::int32_t CPUbrain_DIR = 0;
  std::int32_t CPUbrain_AorB = 0;
  std::int32_t CPUheartFrame = 0;
  std::int32_t CPUlevel = DEFAULT_CPU_LEVEL;
  ControllerKeySet inputKeys;

 private:
  // One draw: a uniform point of [0, s) when the sum s is not 0 (one random number), else 0.
  double drawPoint(std::int32_t s);
};

}  // namespace input
