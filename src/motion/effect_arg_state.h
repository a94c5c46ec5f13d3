#pragma once
// EffectArgState: one argument of an effect's timeline while it runs: a particle's creator
// (particle_state.h) or a sleep. Its effect's camera's screen manager advances it; the effect
// state runs the arguments as a queue (effect_state.h).
#include "system/tree_runner_with_frame.h"

namespace Aura {

class EffectSleep;
class EffectState;

// One timeline argument running: a particle creator or a sleep.
class EffectArgState : public Tree::DeadableTreeRunnerWithFrame {
 public:
  explicit EffectArgState(EffectState& effectState) : effectState(&effectState) {}
  Tree::FrameProceeder* ggetFrameProceeder() override;
  EffectState* effectState;
};

class EffectSleepState final : public EffectArgState {
 public:
  EffectSleepState(EffectState& effectState, const EffectSleep& sleep)
      : EffectArgState(effectState), effectSleep(&sleep) {}
  void run() override {}
  bool deadCheck() override;
  const EffectSleep* effectSleep;
};

}  // namespace Aura
