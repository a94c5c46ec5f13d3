#pragma once
// ScriptedController: a controller that plays a key script instead of reading a device, for
// fights that must repeat frame for frame: the direct fight's scripted cast and the recording
// of the CPU brain's log (whose recorder reads what a fighter's own controller pressed). Each
// frame (each refresh by its key state) it holds the keys its script gives for the frame's
// number, counting from 0 at its first refresh, and where the nearest fighter of another team
// stands (so that "forward" means towards the opponent wherever the fight placed them), or that
// the step is won. It belongs to no supplier.
#include <cstdint>
#include <functional>

#include "input/controller.h"

namespace fight {
class Owner;
}

namespace sys {

// Where the nearest opponent stands from the scripted fighter: its offsets along and across the
// lane (positive: to the right, nearer the viewer). walkOut: the course step is won and nobody of
// another team stands on stage (the fallen lie there for a while), and the fighter is one of the
// player's: it is time to walk out at the stage's right wall, as the CPU brain does, which is
// what ends a quest.
struct ScriptedOpponent {
  double dx = 1;
  double dy = 0;
  bool walkOut = false;
};

// The keys held in frame `frame` of a fighter's script: one bit per key, by key index (A, B, C,
// UP, RIGHT, DOWN, LEFT).
using KeyScript = std::function<std::uint32_t(std::int32_t frame, const ScriptedOpponent& opponent)>;

constexpr std::uint32_t keyBit(input::KeyIndex key) {
  return 1u << static_cast<std::uint32_t>(key);
}

class ScriptedController final : public input::Controller {
 public:
  // owner must outlive the controller's refreshes (its key state is the owner's).
  ScriptedController(KeyScript script, const fight::Owner* owner)
      : Controller(nullptr), script_(std::move(script)), owner_(owner) {}
  void routineUpdate() override;
  bool push(const Key& key) override { return (held_ >> key.key2int) & 1u; }
  std::uint32_t pushedBits() override { return held_; }

 private:
  KeyScript script_;
  const fight::Owner* owner_;
  // Kept while no opponent stands on stage.
  ScriptedOpponent opponent_;
  std::int32_t frame_ = 0;
  std::uint32_t held_ = 0;
};

}  // namespace sys
