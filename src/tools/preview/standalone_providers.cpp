/*
 * Gives a previewed motion state a place to stand. The ground point is computed once in the
 * constructor, while pose, frame proceeder and effectors are asked of the motion state at each
 * call. The motion state and body size are held by reference and must outlive the provider.
 */
#include "tools/preview/standalone_providers.h"

#include "body/body_size.h"
#include "body/solved_pose.h"
#include "core/aziele_scale.h"
#include "motion/motion_state.h"
#include "tools/preview/preview_consts.h"

namespace Pages {

// The 600 x 500 preview gives the screen point (150, 500), which maximize() turns into world
// units.
MotionStateStandalonePCDPprovider::MotionStateStandalonePCDPprovider(motion::MotionState& motionState,
                                                                     const body::BodySize& bodySize,
                                                                     bool left)
    : motionState(motionState),
      bodySize(bodySize),
      left(left),
      p(core::AzieleScale::maximize(AmexConst::CTR_X), core::AzieleScale::maximize(AmexConst::CTR_Y), 0.0) {}

const body::SolvedPose* MotionStateStandalonePCDPprovider::pose() const {
  return motionState.pose();
}

Tree::FrameProceeder* MotionStateStandalonePCDPprovider::ggetFrameProceeder() const {
  return motionState.ggetFrameProceeder();
}

render::EffectorStateList* MotionStateStandalonePCDPprovider::effectorStates() const {
  return &motionState.standaloneEffectorStates;
}

// The lift is added at each read and p stays at ground height, so repeated calls do not add it up.
arithmetic::Dim3 MotionStateStandalonePCDPprovider::ggetLandFixedCoord() const {
  return arithmetic::Dim3(p.x(), p.y(), p.z() + bodySize.defaultAdjY());
}

arithmetic::Dim3 MotionStateStandalonePCDPprovider::jointLandFixedCoord(
    const body::JointLibraryKey* joint) const {
  // A motion state that has ended shows no pose, and the joint then falls back to the body's own
  // point.
  const body::SolvedPose* shown = pose();
  return shown ? shown->landFixedP(*this, joint) : ggetLandFixedCoord();
}

Tree::TreeRunnerWithFrame* MotionStateStandalonePCDPprovider::holderNode() {
  return &motionState;
}

render::EffectorStatesProvider* MotionStateStandalonePCDPprovider::holderEffectors() {
  return &motionState;
}

}  // namespace Pages
