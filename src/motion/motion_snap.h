#pragma once
// MotionSnap: one unit of a motion: a pose of the fighter's body shown for some
// frames, the zoom, alpha and flash it is drawn with, the effects it spawns and
// the sound it plays when it starts, and an optional hit label with its hit
// sound.
//
// While the motion is assembled a unit made from a pose file holds a copy of
// its own of the pose (working), which its arguments finish (moved, turned,
// mirrored, parts taken over) and later units read; a gradation unit holds
// the blend it shows. Once finished the pose is
// solved into the motion's store, and the unit shows that solved pose (pose),
// shared with every unit of the motion that shows the very same; the working
// copies go when the motion is built. Playing a motion never touches a pose.
//
// Gradation units (midOf) blend the pose, zoom, alpha and flash of the two
// units they join and carry nothing else: no label, hit label, sound or effect.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <memory>

#include "body/joint_library.h"
#include "body/pmex_property.h"
#include "body/solved_pose.h"
#include "motion/chainable_unit.h"
#include "motion/effect_creator.h"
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
  // name cut at "#" and trimmed for the lookup), a working copy until the
  // motion has finished it. A name the body type has no pose for is logged,
  // and the default pose of the size stands in under it.
  MotionSnap(Chainable::UnitSeed<Motion> seed, std::string poseName, std::int32_t frameNum);
  // A unit showing that solved pose (the motion's) of that full pose, with
  // those values; poseName is the pose's own name.
  MotionSnap(Chainable::UnitSeed<Motion> seed, std::int32_t frameNum, const body::SolvedPose* pose,
             std::shared_ptr<body::PmexProperty> working, render::Zoom zoom, render::Alpha alpha,
             render::Flash flash);

  // The solved pose shown, owned by the motion; nullptr until the unit's
  // arguments have finished its working pose.
  const body::SolvedPose* pose = nullptr;
  // The full pose while the motion is assembled; nullptr once the motion is
  // built. The gradation units of one blend share theirs (nothing changes a
  // gradation unit's pose).
  std::shared_ptr<body::PmexProperty> working;
  render::Zoom zoom = render::Zoom::ONE;
  render::Alpha alpha = render::Alpha::ONE;
  render::Flash flash = render::Flash::ZERO;
  Aura::EffectCreatorPack effectCreatorPack;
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
  // DUMMY while the unit shows no pose yet.
  body::PoseArea area(bool xrev) const { return pose ? pose->area(xrev) : body::PoseArea::DUMMY; }

  // With a unit before: the pose moved so that the joint stands where it stands
  // in that unit's pose. Without one nothing happens.
  MotionSnap& fixAdjXY(const body::JointLibrary::Key* chainCenterJointKey);
  // With a unit before: each part's shape and the positions of its two end
  // joints copied from that unit's pose, then the pose solved again. Without
  // one nothing happens.
  MotionSnap& extend(const std::vector<const body::Parts*>& parts);

  // The gradation unit n / (n + m) of the way to other, current for one frame.
  // Both must still hold their working poses (the motion is being built).
  MotionSnap* midOf(const MotionSnap& other, double n, double m) const;

 private:
  // What the wing flap of a draw without a fighter counts on: a unit's own
  // pose counted its draws, so each unit keeps counting its own.
  mutable std::int32_t wingFrame_ = 0;
};

}  // namespace motion
