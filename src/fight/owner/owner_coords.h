#pragma once
// OwnerCoords: functions that turn a joint and an offset into a position on an
// owner, for hit areas that stick to a joint and effects attached to one. Each
// call of a returned function computes afresh from the joint and offset given
// when it was made.
#include <functional>

#include "body/pmex_property.h"
#include "core/dim3.h"

namespace fight {

class Owner;

struct OwnerCoords {
  using JK = body::PmexProperty::JK;
  using CoordOf = std::function<arithmetic::Dim3(const Owner&)>;

  // The joint's land-fixed position in the owner's pose (its land-fixed
  // coordinate without a pose) plus the offset, x mirrored by facing.
  // Dim3::DUMMY as the offset counts as no offset.
  static CoordOf COORD_OF(const JK* joint, arithmetic::Dim3 coord);
  // The joint's stored position in the pose (relative to the body, not
  // mirrored; nothing without a pose) plus the offset mirrored by facing.
  static CoordOf RELATIVR_XABS_COORD_OF(const JK* joint, arithmetic::Dim3 coord);
};

}  // namespace fight
