/*
 * Builds closures that copy the joint pointer and offset and read pose and facing at each call, so
 * the joint must outlive them.
 */
#include "fight/owner/owner_coords.h"

#include "body/solved_pose.h"
#include "core/dim3_ext.h"
#include "fight/owner/owner.h"

namespace fight {

namespace {
using arithmetic::Dim3;
using arithmetic::Dim3Ext;

// For an owner facing left, (5, 2, 0) becomes (-5, 2, 0). DUMMY is replaced first, so its marker
// value never enters a sum.
Dim3 offsetOf(const Owner& o, const Dim3& coord) {
  const Dim3 c = coord == Dim3::DUMMY ? Dim3(0, 0, 0) : coord;
  return o.isLeft() ? Dim3Ext::xrev(c) : c;
}
}  // namespace

OwnerCoords::CoordOf OwnerCoords::COORD_OF(const JK* joint, Dim3 coord) {
  return [joint, coord](const Owner& o) {
    const body::SolvedPose* pose = o.pose();
    const Dim3 base = pose ? pose->landFixedP(o, joint) : o.ggetLandFixedCoord();
    return Dim3Ext::add(base, offsetOf(o, coord));
  };
}

OwnerCoords::CoordOf OwnerCoords::RELATIVR_XABS_COORD_OF(const JK* joint, Dim3 coord) {
  return [joint, coord](const Owner& o) {
    const body::SolvedPose* pose = o.pose();
    const Dim3 offset = offsetOf(o, coord);
    return pose ? Dim3Ext::add(pose->coord(joint), offset) : offset;
  };
}

}  // namespace fight
