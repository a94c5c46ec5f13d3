#pragma once
// MotionSnap: one unit of a motion: a pose of the fighter's body shown for some
// frames, the zoom, alpha and flash it is drawn with, the effects it spawns and
// the sound it plays when it starts, and an optional hit label with its hit
// sound. Each unit holds its own copy of its pose, finished while the motion is
// assembled (moved, turned, mirrored, parts taken over), so playing a motion
// never touches a pose.
//
// Gradation units (midOf) blend the pose, zoom, alpha and flash of the two
// units they join and carry nothing else: no label, hit label, sound or effect.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "body/joint_library.h"
#include "body/pose.h"
#include "motion/chainable_unit.h"
#include "motion/effect_spawn.h"
#include "render/alpha.h"
#include "render/flash.h"
#include "render/render_to_info.h"
#include "render/zoom.h"

namespace body {
class Parts;
class PersonBody;
struct DrawOwner;
}  // namespace body
namespace render {
class DrawQueue;
}
namespace sys {
class KelvaneSoundFP;
}

namespace motion {

class Motion;

class MotionSnap : public Chainable::ChainableUnit<Motion, MotionSnap> {
 public:
  // A unit of the motion's pose of that name (for its body type and size; the
  // name cut at "#" and trimmed for the lookup). A name the body type has no
  // pose for is logged, and the default pose of the size stands in under it.
  MotionSnap(Chainable::UnitSeed<Motion> seed, std::string poseName, std::int32_t frameNum);
  // A unit of that pose (held as it is) and those values; poseName is the
  // pose's own name.
  MotionSnap(Chainable::UnitSeed<Motion> seed, std::int32_t frameNum, body::Pose pose, render::Zoom zoom,
             render::Alpha alpha, render::Flash flash);

  body::Pose pose;
  render::Zoom zoom = render::Zoom::ONE;
  render::Alpha alpha = render::Alpha::ONE;
  render::Flash flash = render::Flash::ZERO;
  EffectSpawnPack effectCreatorPack;
  // None when the section gave no hit label (every gradation unit).
  std::optional<std::string> hitLabel;
  const sys::KelvaneSoundFP* hitSe = nullptr;
  // As written in the motion file, "#" suffix and all.
  std::string poseName;

  // Merges the unit's zoom, alpha and flash into the destination (zooms and
  // alphas multiply, flashes merge), then draws the pose there for the fighter
  // (nullptr: none).
  void draw(body::PersonBody& person, const std::pair<render::RenderToInfo, std::string_view>& toInfo,
            const body::DrawOwner* owner, render::DrawQueue& queue) const;
  // The destination as draw() hands it to the pose.
  render::RenderToInfo merged(const render::RenderToInfo& toInfo) const;
  body::PoseArea area(bool xrev) const { return pose.area(xrev); }

  // With a unit before: the pose moved so that the joint stands where it stands
  // in that unit's pose. Without one nothing happens.
  MotionSnap& fixAdjXY(const body::JointLibrary::Key* chainCenterJointKey);
  // With a unit before: each part's shape and the positions of its two end
  // joints copied from that unit's pose, then the pose solved again. Without
  // one nothing happens.
  MotionSnap& extend(const std::vector<const body::Parts*>& parts);

  // The gradation unit n / (n + m) of the way to other, current for one frame.
  MotionSnap* midOf(const MotionSnap& other, double n, double m) const;
};

}  // namespace motion
