#include "fight/owner/sub_owner.h"

#include "body/pose.h"
#include "fight/loop/fight.h"

namespace fight {

render::CameraR* SubOwner::camera() const {
  return fightAvailable ? fightAvailable->camera : nullptr;
}

const body::Pose* SubOwner::pose() const {
  return &body::Pose::EMPTY;
}

Tree::Children SubOwner::ggetChildren() {
  children_ = {effectorStates(), feffectorState(), markingerState(), &hitSpots, moverState()};
  return children_;
}

Tree::FrameProceeder* SubOwner::ggetFrameProceeder() {
  return fightAvailable;
}

}  // namespace fight
