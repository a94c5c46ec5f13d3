/*
 * Supplies the defaults sub-owners share: camera and frame advance come from the fight, children
 * from the kind's virtual getters.
 */
#include "fight/owner/sub_owner.h"

#include "body/pose.h"
#include "fight/loop/fight.h"
#include "fight/settlement/hit_spot.h"

namespace fight {

render::CameraR* SubOwner::camera() const {
  return fightAvailable ? fightAvailable->camera : nullptr;
}

const body::Pose* SubOwner::pose() const {
  return &body::Pose::EMPTY;
}

std::span<Hits::HitSpot* const> SubOwner::hitSpotList() const {
  // One buffer serves every call, so a span from an earlier call must not be used after the next.
  spotView_.clear();
  for (const auto& spot : hitSpots.list())
    if (auto* hit = dynamic_cast<Hits::HitSpot*>(spot.get())) spotView_.push_back(hit);
  return spotView_;
}

Tree::Children SubOwner::ggetChildren() {
  children_ = {effectorStates(), feffectorState(), markingerState(), &hitSpots, moverState()};
  return children_;
}

Tree::FrameProceeder* SubOwner::ggetFrameProceeder() {
  return fightAvailable;
}

}  // namespace fight
