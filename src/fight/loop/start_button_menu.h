#pragma once
// StartButtonMenu: the facilitator's last child slot. Its step does nothing;
// nothing in the game fills the slot, which stays empty.
#include "system/activatable.h"
#include "system/tree_runner_with_frame.h"

namespace fight {

class Facilitator;

class StartButtonMenu final : public Tree::TreeRunnerWithFrame, public Facilitators::Activatable {
 public:
  void run() override {}
  Tree::FrameProceeder* ggetFrameProceeder() override;
  Facilitators::Activatable* asActivatable() override { return this; }
  bool iisDesable() const override { return !active; }
  void ssetDesable(bool desable) override { active = !desable; }

  Facilitator* facilitator = nullptr;
  bool active = true;
};

}  // namespace fight
