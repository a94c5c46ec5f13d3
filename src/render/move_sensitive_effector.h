#pragma once
// MoveSensitiveEffector: a zoom or a turn that follows how its target has lately moved:
//
//   ZOOM_IF_FAST, SLIM_IF_FAST     a Zoom from the mean step (Calculators::zoomLogicOf)
//   DIRECT_ROT, DIRECT_ROT_REV     an Angle toward the mean step (Calculators::angleLogicOf)
//
// Its state tracks the target's land-fixed position once per frame in which it runs and keeps
// the mean of the last HOLD_COORD_NUM steps; a target drawn before its states run in a frame
// is therefore changed by the movement up to the frame before.
#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "core/coord_provider.h"
#include "core/dim3.h"
#include "render/calculatable.h"
#include "render/calculators.h"
#include "render/effector.h"
#include "render/effector_state.h"

namespace render {

class MoveSensitiveEffectorState;

class MoveSensitiveEffector final : public Effector {
 public:
  // Dead once the state's frame reaches deadFrame when deadFrame > 0, else never; always applies.
  static std::shared_ptr<const MoveSensitiveEffector> effectorM(
      const MoveSensitiveEffectType* moveSensitiveEffectType, std::int32_t deadFrame);
  // A null applyWhen always applies, a null deadWhen never dies.
  static std::shared_ptr<const MoveSensitiveEffector> effectorM(
      const MoveSensitiveEffectType* moveSensitiveEffectType, Pred applyWhen, Pred deadWhen);

  // Made through the builders. A null type fails (IllegalStateException).
  MoveSensitiveEffector(const MoveSensitiveEffectType* type, Pred applyWhen, Pred deadWhen);

  // What the logic's value is built on: Zoom (0, 0) or Angle 0.
  Calculatable plane() const { return Calculators::initialOf(type)(); }

  // Acts on a MoveSensitiveEffectorState only; another state is a misuse (IllegalStateException).
  void affect(EffectorState& es, RenderToInfo& renderToInfo) const override;
  void affect(const MoveSensitiveEffectorState& es, RenderToInfo& renderToInfo) const;
  std::shared_ptr<MoveSensitiveEffectorState> createState(
      const core::CoordAndDirProvider* coordAndDirProvider, Tree::FrameProceeder* proceeder) const;

  const MoveSensitiveEffectType* const type;

 private:
  // One of the two, by the type.
  Calculators::ZoomLogic zoomLogic_ = nullptr;
  Calculators::AngleLogic angleLogic_ = nullptr;
};

class MoveSensitiveEffectorState final : public EffectorState,
                                         public core::CoordAndDirProvider,
                                         public MoveSensitiveInput {
 public:
  // The positions kept between frames.
  static constexpr std::int32_t HOLD_COORD_NUM = 3;

  MoveSensitiveEffectorState(std::shared_ptr<const MoveSensitiveEffector> e,
                             const core::CoordAndDirProvider* coordAndDirProvider,
                             Tree::FrameProceeder* proceeder);

  const Effector* effector() const override { return e.get(); }
  void setEffector(std::shared_ptr<const MoveSensitiveEffector> effector) { e = std::move(effector); }
  bool appliable() override { return e->applies(*this); }
  bool deadCheck() override { return e->dead(*this); }
  // The effector's value merged in, then the destination recorded in param.
  void affect(RenderToInfo& toInfo) override;
  // Also forgets the tracked positions and the mean step.
  void reset() override;

  // Tracks the target's position:
  //   1. the provider's land-fixed position is appended to tracks;
  //   2. averageDim3 = the sum of the steps between consecutive positions, divided by their
  //      number (with one position there is no step, and the mean stays zero);
  //   3. the oldest positions go while more than HOLD_COORD_NUM remain.
  void run() override;
  void runAndRunChildren() override { Tree::runFrameLeaf(*this); }

  // The provider's position, or the origin without a provider.
  arithmetic::Dim3 ggetLandFixedCoord() const override;
  // The provider's facing, or not left without a provider.
  bool isLeft() const override;
  // The mean step of the tracked positions (world units per frame).
  arithmetic::Dim3 averageDim3() const override {
    return arithmetic::Dim3(averageDim3_x, averageDim3_y, averageDim3_z);
  }
  // The tracked positions, oldest first.
  std::span<const arithmetic::Dim3> tracks() const { return {tracks_.data(), trackCount_}; }

  std::shared_ptr<const MoveSensitiveEffector> e;
  double averageDim3_x = 0.0;
  double averageDim3_y = 0.0;
  double averageDim3_z = 0.0;

 private:
  // One more than is kept: the new position joins before the oldest goes. A fixed array, so
  // that tracking allocates nothing.
  std::array<arithmetic::Dim3, HOLD_COORD_NUM + 1> tracks_{};
  std::size_t trackCount_ = 0;
};

}  // namespace render
