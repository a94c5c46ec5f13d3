#pragma once
// What effects attach to and what a creator's condition asks of its holder, without the creators
// themselves (effect_creator.h): an owner is both, and its header needs no more of effects.
#include <cstdint>
#include <string_view>

#include "core/coord_provider.h"
#include "core/dim3.h"

namespace body {
class JointLibraryKey;
}
namespace render {
class EffectorStatesProvider;
}
namespace Tree {
class TreeRunnerWithFrame;
}

namespace Aura {

using arithmetic::Dim3;

// What effects attach to: a position, a facing and, where it has one, a pose (an owner, a
// particle state or sub-owner, a motion state in the previews).
class EPCDprovider : public core::CoordAndDirProvider {
 public:
  // The land-fixed point of a joint in the holder's pose; the holder's own point when it has
  // no pose (the default).
  virtual Dim3 jointLandFixedCoord(const body::JointLibraryKey* joint) const {
    (void)joint;
    return ggetLandFixedCoord();
  }
  // The holder as a frame node of the runner tree and as a keeper of render effector states,
  // which the effects standing on it start their states with; null where it is not one (the
  // default). A holder that is one answers itself.
  virtual Tree::TreeRunnerWithFrame* holderNode() { return nullptr; }
  virtual render::EffectorStatesProvider* holderEffectors() { return nullptr; }
};

// The holder a creator's condition is asked about: an owner or a particle state.
class OwnerParticleIF {
 public:
  virtual ~OwnerParticleIF() = default;
  // The holder's frame counter (a particle: its frame within the current unit).
  virtual std::int32_t ggetFrame() const = 0;
  virtual bool isOwner() const { return false; }
  // An owner whose motion has just changed to a unit showing the pose.
  virtual bool motionChangedAndMatchPose(std::string_view poseName) const {
    (void)poseName;
    return false;
  }
};

}  // namespace Aura
