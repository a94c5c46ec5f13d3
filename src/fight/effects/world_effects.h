#pragma once
// WorldEffects: the effects running in a fight's world and the draw keys of what they move.
// Firings add new effect states to effectStatesRsv during a frame; the world state's next
// step moves them to the end of effectStates (join), which drops each state at the start of
// the first frame in which it is dead, before running the others.
#include <memory>
#include <vector>

#include "motion/effect_state.h"
#include "motion/mover_state.h"
#include "system/dtree_runner_with_frame_list.h"

namespace fight {

class WorldEffects {
 public:
  WorldEffects() {
    // Sized once for a crowded fight's effects at a time (a crowd of four dozen runs more than
    // forty at its peaks).
    effectStatesRsv.reserve(32);
    effectStates.reserve(128);
  }
  void join() {
    if (effectStatesRsv.empty()) return;
    auto& running = effectStates.list();
    for (auto& state : effectStatesRsv) running.push_back(std::move(state));
    effectStatesRsv.clear();
  }

  std::vector<std::shared_ptr<Aura::EffectState>> effectStatesRsv;
  Tree::DTreeRunnerWithFrameList<Aura::EffectState> effectStates{Tree::DeadTiming::DEAD_TO_RUN};
  // The draw keys of the fight's particles (and of anything else moved by movers).
  ::SpaceState::MoverKeyPool moverKeys;
};

}  // namespace fight
