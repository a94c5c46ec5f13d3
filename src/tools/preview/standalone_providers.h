#pragma once
// The hosts that motions and effects stand on in the previewers, which have no fight and no
// fighter:
//
//   MotionStateStandalonePCDPprovider  behind each motion state of the action previewer: one
//                                      fixed point of the preview, lifted to the person's
//                                      lumbar height, and a facing; the pose and effectors are
//                                      the motion state's own
//   DummyEPCD                          the empty host of the effect previewer's effects: the
//                                      origin, facing right, no pose, no frame proceeder (the
//                                      effect's own coordinate rule places it)
#include "core/dim3.h"
#include "motion/effect_creator.h"
#include "render/effector_state.h"

namespace body {
class BodySize;
class SolvedPose;
}  // namespace body
namespace motion {
class MotionState;
}
namespace Tree {
class FrameProceeder;
}

namespace Pages {

class MotionStateStandalonePCDPprovider final : public Aura::EPCDprovider {
 public:
  // The point is taken from the world-to-screen rate in force now and never again: the action
  // previewer sets its 0.125 before it builds its motion states.
  MotionStateStandalonePCDPprovider(motion::MotionState& motionState, const body::BodySize& bodySize,
                                    bool left);

  // The motion state's current unit's pose; null once it has ended.
  const body::SolvedPose* pose() const;
  Tree::FrameProceeder* ggetFrameProceeder() const;
  render::EffectorStateList* effectorStates() const;
  arithmetic::Dim3 ggetLandFixedCoord() const override;
  bool isLeft() const override { return left; }
  // Effects aimed at a joint stand on the joint of the pose shown, mirrored with the facing.
  arithmetic::Dim3 jointLandFixedCoord(const body::JointLibraryKey* joint) const override;
  Tree::TreeRunnerWithFrame* holderNode() override;
  render::EffectorStatesProvider* holderEffectors() override;

  motion::MotionState& motionState;
  const body::BodySize& bodySize;
  bool left;
  arithmetic::Dim3 p;
};

class DummyEPCD final : public Aura::EPCDprovider {
 public:
  DummyEPCD() = default;

  const body::SolvedPose* pose() const { return nullptr; }
  Tree::FrameProceeder* ggetFrameProceeder() const { return nullptr; }
  // Particles put the effectors they apply to their host here; nothing runs or clears them.
  render::EffectorStateList* effectorStates() { return &_effectorStates; }
  arithmetic::Dim3 ggetLandFixedCoord() const override { return arithmetic::Dim3::ZERO; }
  bool isLeft() const override { return false; }

  render::EffectorStateList _effectorStates{Tree::DeadTiming::DEAD_TO_RUN};
};

}  // namespace Pages
