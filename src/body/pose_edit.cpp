// Changes made to a pose in place: turns, mirror images, moves, and single
// joint, angle and offset steps. Motions apply them to the copy a frame shows;
// the pose editor to the pose being edited.
#include <vector>

#include "body/joint.h"
#include "body/parts.h"
#include "body/pmex_property.h"
#include "core/diag_log.h"

namespace body {

using arithmetic::Dim3;
using arithmetic::Dim3Ext;

void PmexProperty::rot(int deg, const JK* core) {
  rot(Angle::getInstance(deg).radian(), core);
}

void PmexProperty::rot(double radian, const JK* core) {
  // coord(core) is read again for each joint, core included, so the centre holds still only as
  // long as rot2D leaves a point turned about itself in place.
  for (auto [key, jp] : jMap) jp.xyz = Dim3Ext::rot2D(jp.xyz, radian, coord(core));
  partsJointFix();
}

void PmexProperty::addAzi(const PK* parts, int deg) {
  PartsProperty& pp = prop(parts);
  pp.relazi = AngleExt::add(pp.relazi, Angle::getInstance(deg));
  partsJointFix();
}

// Turns in steps: addAzi(5, 3) runs three steps of 5 degrees. partsJointFix waits until after the
// last, as addAziUnit leaves it to its caller; with amount zero or less it is all that runs.
void PmexProperty::addAzi(int deg, int amount) {
  for (int i = 0; i < amount; ++i) addAziUnit(deg);
  partsJointFix();
}

void PmexProperty::addAziUnit(int deg) {
  LOWER().relazi = AngleExt::add(LOWER().relazi, Angle::getInstance(deg));
  // Copied before the loop, which moves LUMBAR along with the other joints; the axis must be the
  // same for all of them.
  const Dim3 axisFrom = LUMBAR().xyz;
  const Dim3 axisTo = Dim3Ext::add(axisFrom, vertical);
  const Angle turn = Angle::getInstance(deg);
  for (auto [key, jp] : jMap) jp.xyz = Dim3Ext::rotNew(jp.xyz, axisFrom, axisTo, turn);
}

void PmexProperty::xrev() {
  xfj_mirror();
  xfj_swap();
  xfp_mirror();
  xfp_swap();
  partsJointFix();
}

// Touches joint positions only and, unlike xrev, does not call partsJointFix.
void PmexProperty::xrev_fixJoint() {
  xfj_mirror();
  xfj_swap();
}

void PmexProperty::xrev_fixParts() {
  xfp_mirror();
  xfp_swap();
}

void PmexProperty::xfj_mirror() {
  // Read once, since the loop rewrites LUMBAR too. With m = 10 a joint at x = 13 goes to 7, and
  // LUMBAR stays at 10.
  const double m = LUMBAR().xyz.x();
  for (auto [key, jp] : jMap) jp.xyz = Dim3Ext::xSetNew(jp.xyz, 2 * m - jp.xyz.x());
}

void PmexProperty::xfj_swap() {
  // Chosen before anything moves; a middle joint is its own mirror.
  std::vector<const JK*> leftOrMiddle;
  for (const auto& [key, jp] : jMap) {
    // Taking right joints as well would swap each pair twice and so undo it.
    if (jp.joint && jp.joint->param.lr != PartsParam::LR::R) leftOrMiddle.push_back(key);
  }
  for (const JK* key : leftOrMiddle) {
    JointProperty& jp = prop(key);
    JointProperty& mirror = prop(jp.joint->param.xrevJoint->key);
    const Dim3 kept = jp.xyz;
    jp.xyz = mirror.xyz;
    mirror.xyz = kept;
  }
}

void PmexProperty::xfp_mirror() {
  for (auto [key, pp] : pMap) pp.xrevSet();
}

void PmexProperty::xfp_swap() {
  for (auto [key, pp] : pMap) {
    if (pp.parts->param.lr == PartsParam::LR::R) continue;
    // A copy, because pp is overwritten before the mirror receives its values.
    const PartsProperty kept = pp.clone();
    PartsProperty& mirror = prop(pp.parts->param.xrevParts->key);
    pp.setExceptParts(mirror);
    mirror.setExceptParts(kept);
  }
}

void PmexProperty::addY(const JK* joint, int y) {
  JointProperty& jp = prop(joint);
  jp.xyz = Dim3Ext::yAdd(jp.xyz, y);
  partsJointFix();
}

void PmexProperty::addPartsZ(const PK* parts, int z) {
  PartsProperty& pp = prop(parts);
  pp.vec = Dim3Ext::zAdd(pp.vec, z);
  partsJointFix();
}

void PmexProperty::addPartsX(const PK* parts, int x) {
  PartsProperty& pp = prop(parts);
  pp.vec = Dim3Ext::xAdd(pp.vec, x);
  partsJointFix();
}

void PmexProperty::trans(double x, double z) {
  for (auto [key, jp] : jMap) jp.xyz = Dim3Ext::add(jp.xyz, x, 0.0, z);
  partsJointFix();
}

void PmexProperty::fixCenter(const JK* chainCenterJoint, const PmexProperty& baseProp) {
  const Dim3 d = Dim3Ext::sub(LUMBAR().xyz, coord(chainCenterJoint));
  const Dim3 e = baseProp.coord(chainCenterJoint);
  core::log::write("baseFixDim3" + e.toString());
  core::log::write("fixDim3" + d.toString());
  // With LUMBAR at x = 0, the chain joint at 4 and its base position at 10, the shift is 0 - 4 +
  // 10 = 6, which brings the joint to 10. Height gets no such shift.
  trans(d.x() + e.x(), d.z() + e.z());
  centerJoint = chainCenterJoint;
}

}  // namespace body
