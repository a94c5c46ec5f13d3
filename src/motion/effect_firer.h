#pragma once
// EffectFirer: where a motion state hands the effect creators of each unit that
// becomes current: a fighter's effect manager (fight/effects/) or a previewer's
// (tools/preview/), which turns them into firings from its next run on.
// CountingEffectFirer only counts them, for the motion's own tests and benchmarks.
//
// A firer may know the fighter it fires for (motionOwner()): a motion state then
// takes that fighter's position, facing and draw state as its own.
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

#include "core/coord_provider.h"
#include "core/dim3.h"

namespace body {
struct DrawOwner;
}
namespace Aura {
class EffectCreatorPack;
}

namespace motion {

// What a motion state reads of the fighter it plays for. It stands on its own (no base), so
// that the fighter's one ggetLandFixedCoord() and isLeft() answer for it and for its other
// coordinate roles.
class MotionOwner {
 public:
  virtual ~MotionOwner() = default;
  virtual arithmetic::Dim3 ggetLandFixedCoord() const = 0;
  virtual bool isLeft() const = 0;
  // What drawing the fighter's pose reads of it; nullptr draws as no fighter.
  virtual const body::DrawOwner* drawOwner() const = 0;
};

class EffectFirer {
 public:
  virtual ~EffectFirer() = default;
  // One firing per creator of the pack, in order. Called in the frame the unit
  // starts; the pack belongs to the motion and outlives every firing.
  virtual void appendFires(const Aura::EffectCreatorPack& pack) = 0;
  // The fighter this firer fires for; nullptr for none (a preview).
  virtual const MotionOwner* motionOwner() const { return nullptr; }
};

// Counts the firings. A spawn whose effect does not exist is logged with its
// key and still counts as fired: a misspelt key in a motion file must never
// stop a fight.
class CountingEffectFirer : public EffectFirer {
 public:
  // Whether an effect of the key exists; none given: the creator's own lookup
  // tells (a creator built without a catalogue names an existing effect).
  using EffectExists = std::function<bool(std::string_view effectKey)>;

  explicit CountingEffectFirer(EffectExists exists = {}, const MotionOwner* owner = nullptr)
      : exists_(std::move(exists)), owner_(owner) {}

  void appendFires(const Aura::EffectCreatorPack& pack) override;
  const MotionOwner* motionOwner() const override { return owner_; }

  // Every firing, unknown keys included.
  std::int32_t fired = 0;
  // The firings whose effect did not exist.
  std::int32_t unknown = 0;

 private:
  EffectExists exists_;
  const MotionOwner* owner_;
};

}  // namespace motion
