#pragma once
// FightOrder: a step on the fight queued during one frame; it runs once at the
// start of the fight's children in the next fight step and is then dropped.
// (An order given before the fight's step in a frame, from the event manager,
// runs in that same frame.)
#include <functional>
#include <utility>

#include "system/tree_runner_with_frame.h"

namespace fight {

class Fight;

class FightOrder final : public Tree::DeadableTreeRunnerWithFrame {
 public:
  using Order = std::function<void(Fight&)>;
  FightOrder(Fight* fight, Order order) : fight(fight), order(std::move(order)) {}

  void run() override {
    if (order) order(*fight);
  }
  bool deadCheck() override { return true; }
  Tree::FrameProceeder* ggetFrameProceeder() override;

  Fight* fight;
  Order order;
};

}  // namespace fight
