#pragma once
// HitAreaSource: what a hit area reads of the attacker that carries it. The
// attacker (an owner, or a particle or field item carrying the hit for it)
// implements this.
#include "core/dim3.h"

namespace body {
class JointLibraryKey;
}
namespace render {
struct EffectorParam;
}

namespace fight {

class HitAreaSource {
 public:
  virtual ~HitAreaSource() = default;
  // The land-fixed world position of the joint in the enforcing owner's
  // current pose (the enforcer's position when it has no pose), even when a
  // sub-owner carries the hit.
  virtual arithmetic::Dim3 enforcerJointCoord(const body::JointLibraryKey* joint) const = 0;
  // The land-fixed position of the coordinate source: the sub-owner when
  // there is one, else the enforcer.
  virtual arithmetic::Dim3 cdLandFixedCoord() const = 0;
  // How the sub-owner (the particle) was last drawn; nullptr without a
  // sub-owner or before it has been drawn.
  virtual const render::EffectorParam* subOwnerEffectorParam() const = 0;
};

}  // namespace fight
