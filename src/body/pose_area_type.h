#pragma once
// PoseArea: a pose's bounding box, which hit tests, effects and the fight read of a pose without
// needing the pose itself.
#include "core/dim3.h"

namespace body {

// A pose's bounding box as the corners of a hit-test box: LT holds the
// smallest x and y and the largest z, RB the largest x and y and the smallest
// z. DUMMY (both corners Dim3::DUMMY) stands for no box.
struct PoseArea {
  arithmetic::Dim3 LT = arithmetic::Dim3::DUMMY;
  arithmetic::Dim3 RB = arithmetic::Dim3::DUMMY;
  static const PoseArea DUMMY;
  bool operator==(const PoseArea&) const = default;
};
inline constexpr PoseArea PoseArea::DUMMY{};

}  // namespace body
