/*
 * Does the arithmetic on single joint positions of a pose: blending two of them, correcting the
 * distance from another joint, and choosing the editor's marker colour.
 */
#include "body/joint_property.h"

#include "body/body_group.h"
#include "body/joint.h"
#include "body/pmex_property.h"
#include "core/dim3_ext.h"
#include "core/exceptions.h"

namespace body {

using arithmetic::Dim3;
using arithmetic::Dim3Ext;
using JK = JointLibrary::Key;

JointProperty JointProperty::of(const Joint* joint, const Dim3& coord) {
  return JointProperty(joint, coord == Dim3::DUMMY ? Dim3::ZERO : coord);
}

JointProperty JointProperty::getMidPropWith(const JointProperty& o, int n) const {
  if (o.joint != joint) throw core::IllegalArgumentException(MID_JOINT_MISMATCH);
  // The weights are whole percents, scaled back by 0.01 below: x values 0 and 8 with n = 25 sum to
  // 200, which becomes 2.
  const Dim3 sum = Dim3Ext::add(Dim3Ext::multiple(xyz, 100 - n), Dim3Ext::multiple(o.xyz, n));
  return JointProperty(joint, Dim3Ext::multiple(sum, 0.01));
}

JointProperty& JointProperty::distFixUnit(PmexProperty& prop, const JointProperty& from, double targetLen) {
  const Dim3 v = Dim3Ext::sub(xyz, from.xyz);
  const Dim3 w = Dim3Ext::setLength(v, targetLen);
  // The step is the wanted offset minus the present one: an offset of 3 along x with targetLen 5
  // gives 2 along x. A step, unlike a new position, can be applied to a whole group.
  const Dim3 d = Dim3Ext::sub(w, Dim3Ext::sub(xyz, from.xyz));
  const BodyGroup* group = joint ? joint->affectBodyGroup : nullptr;
  if (group) {
    group->jointsTrans(prop, d);
  } else {
    xyz = Dim3Ext::add(xyz, d);
  }
  return *this;
}

JointProperty JointProperty::midOf(const JointProperty& oo, double n, double m) const {
  // Going through of() turns a blend that equals DUMMY into ZERO.
  return of(joint, Dim3Ext::midOf(xyz, oo.xyz, n, m));
}

std::optional<std::array<int, 3>> JointProperty::ggetDrawColor() const {
  if (!joint) return std::nullopt;
  const JK* k = joint->key;
  if (k == &JK::COLLAR_L || k == &JK::SHOULDER_POINT_L) return std::array<int, 3>{0, 128, 255};
  if (k == &JK::COLLAR_R || k == &JK::SHOULDER_POINT_R) return std::array<int, 3>{128, 0, 255};
  return std::array<int, 3>{0, 0, 255};
}

}  // namespace body
