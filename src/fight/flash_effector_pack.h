#pragma once
// FlashEffectorPack: a flash that a fight rule asks the renderer to run on a
// fighter or on the whole screen (an assist effect's glow, the orange flash of
// a finishing blow-away). The fight describes the flash; the render effectors
// turn the description into running effector states on the target (through
// HitServices, hit_services.h), so the rules need no drawing code.
//
// The description is immutable and shared: each rule builds its pack once.
#include <cstdint>
#include <functional>
#include <vector>

#include "render/flash.h"

namespace fight {

class Owner;

enum class EffectorCurve : std::uint8_t { LINEAR, COS };
// ME: the owner the effect runs on; WINDOW: the whole fight screen.
enum class EffectorTargetType : std::uint8_t { ME, WINDOW };

struct FlashEffector {
  render::Flash from = render::Flash::zero();
  render::Flash to = render::Flash::zero();
  EffectorCurve curve = EffectorCurve::LINEAR;
  // Frames from `from` to `to`.
  std::int32_t reachTime = 0;
  // The frame at which the effector ends; negative: only by deadWhen.
  std::int32_t deadFrame = -1;
  EffectorTargetType targetType = EffectorTargetType::ME;
  // Ends the effector when it holds for the effector's provider (null when
  // the provider is not an owner); empty: never.
  std::function<bool(const Owner* provider)> deadWhen;
};

class FlashEffectorPack {
 public:
  FlashEffectorPack() = default;
  explicit FlashEffectorPack(std::vector<FlashEffector> effectors) : effectors(std::move(effectors)) {}
  static const FlashEffectorPack& EMPTY() {
    static const FlashEffectorPack empty;
    return empty;
  }
  bool isEmpty() const { return effectors.empty(); }

  std::vector<FlashEffector> effectors;
};

}  // namespace fight
