#pragma once
// JointProperty: one joint's position in one pose.
//
// A plain value (a row pointer and three doubles): poses hold 28 of them in a
// fixed array and are copied whole.
#include <array>
#include <optional>

#include "core/dim3.h"
#include "core/gradatable.h"

namespace body {

class Joint;
class PmexProperty;

class JointProperty {
 public:
  static constexpr const char* MID_JOINT_MISMATCH = "内分を取るJoint種別が異なっています";

  JointProperty() = default;
  JointProperty(const Joint* joint, const arithmetic::Dim3& coord) : xyz(coord), joint(joint) {}

  // A coord equal to Dim3::DUMMY ("no position") is stored as ZERO.
  static JointProperty of(const Joint* joint, const arithmetic::Dim3& coord);
  // The placeholder of a joint a pose has no entry for: no joint, at zero.
  static JointProperty nan() { return of(nullptr, arithmetic::Dim3::DUMMY); }

  JointProperty clone() const { return JointProperty(joint, xyz); }

  // The point n percent of the way from this joint to o; both must be the same
  // joint (IllegalArgumentException otherwise).
  JointProperty getMidPropWith(const JointProperty& o, int n) const;

  // Moves this joint along the line from `from` until it lies targetLen from
  // it. A joint that drags a body group moves the whole group of pose `prop`
  // by the same step, so a limb keeps its shape while its root is corrected.
  // A joint on top of `from` stays where it is.
  JointProperty& distFixUnit(PmexProperty& prop, const JointProperty& from, double targetLen);

  // The blend with oo, this weighing m and oo weighing n; oo's joint is not
  // compared.
  JointProperty midOf(const JointProperty& oo, double n, double m) const;

  // Marker colour [r, g, b] in the pose editor; none for the placeholder.
  std::optional<std::array<int, 3>> ggetDrawColor() const;
  bool iisSelected() const { return false; }

  arithmetic::Dim3 xyz;
  const Joint* joint = nullptr;
};

static_assert(Gradatable<JointProperty>);

}  // namespace body
