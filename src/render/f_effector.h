#pragma once
// FEffector: a source-side effector. Particles and dropped items keep one running
// (FEffectorState, a LEFT_TO_RIGHT one) among their children, and the draw source has a hook
// for it (CommonRenderer::F::setEffect), but neither kind changes anything: what reaches the
// screen is only what the destination-side effectors (effector.h) do.
#include "core/kelvane_enum.h"
#include "render/common_renderer.h"
#include "system/frame_proceeder.h"
#include "system/tree_runner_with_frame.h"

namespace render {

class FEffectorState;

namespace detail {
inline void noSourceEffect(FEffectorState&, const CommonRenderer::F&) {}
}  // namespace detail

#define VOP_F_EFFECTER_TYPE_MEMBERS(X) \
  X(UP_TO_DOWN_SHOW, &detail::noSourceEffect) X(LEFT_TO_RIGHT, &detail::noSourceEffect)

class FEffecterType final : public core::KelvaneEnum<FEffecterType> {
  KELVANE_ENUM(FEffecterType, VOP_F_EFFECTER_TYPE_MEMBERS)
 public:
  using Effect = void (*)(FEffectorState& state, const CommonRenderer::F& from);
  // What the kind does to a draw source: nothing, for both kinds.
  Effect effect;

 private:
  constexpr FEffecterType(core::EnumSeed seed, Effect effect) : KelvaneEnum(seed), effect(effect) {}
};
#define VOP_F_EFFECTER_TYPE_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(FEffecterType, NAME, __VA_ARGS__)
VOP_F_EFFECTER_TYPE_MEMBERS(VOP_F_EFFECTER_TYPE_DEFINE)
#undef VOP_F_EFFECTER_TYPE_DEFINE

struct FEffector {
  using FEffecterType = render::FEffecterType;
  const FEffecterType* type = &FEffecterType::LEFT_TO_RIGHT;
};

// A running source-side effector: counts its frames, does nothing, never ends.
class FEffectorState final : public Tree::TreeRunnerWithFrame {
 public:
  FEffectorState(FEffector fEffector, Tree::FrameProceeder* frameProceeder)
      : fEffector(fEffector), frameProceeder(frameProceeder) {}

  void run() override {}
  void runAndRunChildren() override { Tree::runFrameLeaf(*this); }
  Tree::FrameProceeder* ggetFrameProceeder() override { return frameProceeder; }

  FEffector fEffector;
  Tree::FrameProceeder* frameProceeder;
};

}  // namespace render
