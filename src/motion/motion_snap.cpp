/*
 * Builds the units of a motion and adjusts their poses against the unit before. A unit named after
 * a pose starts with an editable working copy, which fixAdjXY and extend change by reading the
 * previous unit's working copy, so that unit has to be finished first. midOf makes the in-between
 * units from two working poses, and draw uses only the solved pose.
 */
#include "motion/motion_snap.h"

#include "body/body_size.h"
#include "body/body_type.h"
#include "body/joint.h"
#include "body/name.h"
#include "body/parts.h"
#include "body/pose.h"
#include "core/exceptions.h"
#include "core/kelvanes_text.h"
#include "motion/motion.h"

namespace motion {

namespace {

// Returns a fresh copy, so that a unit can edit its pose without changing the one looked up. The
// body type check stands outside the try block: its exception must reach the caller and not be
// answered with a default pose. Other exception types from the lookup also pass through.
std::shared_ptr<body::PmexProperty> poseOf(const Motion& motion, std::string_view poseName) {
  if (!motion.bodyType)
    throw core::IllegalStateException("a motion unit needs a body type: " + motion.fullPath);
  try {
    return std::make_shared<body::PmexProperty>(
        *body::Pose(*motion.bodyType, motion.bodySize, poseName).pmexProperty());
  } catch (const core::IllegalStateException&) {
    // The fighter keeps its timing and stands in the default pose, so one
    // missing pose file shows on screen instead of stopping the load.
    const std::size_t hash = poseName.find('#');
    const std::string name = core::trim(hash == std::string_view::npos ? poseName : poseName.substr(0, hash));
    motion.log("no pose \"" + name + "\" for " + body::BodySize::nameOf(motion.bodySize) +
               ": the default pose stands in");
    if (!motion.ctx.partsLibrary) {
      throw core::IllegalStateException("no part table to make a default pose for \"" + name + "\"");
    }
    return std::make_shared<body::PmexProperty>(
        *body::Pose(body::PmexProperty(body::Name(name), motion.bodySize, *motion.ctx.partsLibrary))
             .pmexProperty());
  }
}

}  // namespace

// Members are initialised in the order the class declares them, working before poseName, so the
// lookup reads the argument before it is moved away. Declaring poseName first would look up a
// moved-from string.
MotionSnap::MotionSnap(Chainable::UnitSeed<Motion> seed, std::string poseName, std::int32_t frameNum)
    : ChainableUnit(seed, frameNum),
      working(poseOf(seed.operatorr(), poseName)),
      poseName(std::move(poseName)) {}

MotionSnap::MotionSnap(Chainable::UnitSeed<Motion> seed, std::int32_t frameNum, const body::SolvedPose* pose,
                       std::shared_ptr<body::PmexProperty> working, render::Zoom zoom, render::Alpha alpha,
                       render::Flash flash)
    : ChainableUnit(seed, frameNum),
      pose(pose),
      working(std::move(working)),
      zoom(zoom),
      alpha(alpha),
      flash(flash),
      poseName(pose && pose->name() ? pose->name()->value() : std::string()) {}

// Works on a copy, leaving the caller's destination as it was. A destination zoom of 2 and a unit
// zoom of 1.5 give 3.
render::RenderToInfo MotionSnap::merged(const render::RenderToInfo& toInfo) const {
  render::RenderToInfo to = toInfo;
  to.zoomX *= zoom.zoomX();
  to.zoomY *= zoom.zoomY();
  to.alpha = to.alpha.merge(alpha);
  to.flash = to.flash.merge(flash);
  return to;
}

void MotionSnap::draw(body::PersonBody& person,
                      const std::pair<render::RenderToInfo, std::string_view>& toInfo,
                      const body::DrawOwner* owner, render::DrawQueue& queue) const {
  if (pose) pose->draw(person, {merged(toInfo.first), toInfo.second}, owner, queue, wingFrame_);
}

MotionSnap& MotionSnap::fixAdjXY(const body::JointLibrary::Key* chainCenterJointKey) {
  // The previous unit's working pose is tested too, since working copies are released once the
  // motion is built.
  if (backUnit && working && backUnit->working) working->fixCenter(chainCenterJointKey, *backUnit->working);
  return *this;
}

MotionSnap& MotionSnap::extend(const std::vector<const body::Parts*>& parts) {
  if (!backUnit || !working || !backUnit->working) return *this;
  body::PmexProperty& mine = *working;
  const body::PmexProperty& before = *backUnit->working;
  for (const body::Parts* part : parts) {
    mine.cloneBy(part->key, before);
    for (const body::Joint* end : {part->param.from, part->param.to}) {
      // Takes only the position; the rest of the joint's data stays this pose's own. A part may
      // lack an end joint, hence the null test.
      if (end) mine.prop(end->key).xyz = before.prop(end->key).xyz;
    }
  }
  // Runs once after the loop, when the shapes and end positions of all the parts are in place.
  mine.partsJointFix();
  return *this;
}

MotionSnap* MotionSnap::midOf(const MotionSnap& other, double n, double m) const {
  // With n 1 and m 2 the result lies a third of the way from this unit to other. The same n and m
  // go to zoom, alpha and flash, which keeps them in step with the pose.
  const Motion::Gradation g = operatorr->gradation(*this, other, n);
  return &operatorr->create(1, g.pose, g.working, zoom.midOf(other.zoom, n, m),
                            alpha.midOf(other.alpha, n, m), flash.midOf(other.flash, n, m));
}

}  // namespace motion
