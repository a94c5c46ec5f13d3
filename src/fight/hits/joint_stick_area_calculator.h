#pragma once
// JointStickAreaCalculator: the ordinary melee box, stuck to a joint of the
// enforcing owner's body. Its box never changes.
#include <memory>

#include "fight/hits/hit_area_calculator.h"

namespace fight {

class JointStickAreaCalculator final : public HitAreaCalculator {
 public:
  using Ptr = std::shared_ptr<const JointStickAreaCalculator>;

  // A null joint means LUMBAR.
  JointStickAreaCalculator(const Dim3& lt, const Dim3& rb, const body::JointLibraryKey* joint);

  // The M_600 box at LUMBAR: the area of every hit that names none.
  static const Ptr& EMPTY();
  static Ptr areaJ(const Dim3& lt, const Dim3& rb, const body::JointLibraryKey* joint);
  static Ptr areaJ(const HitAreaSize& hitAreaSize, const body::JointLibraryKey* joint);
  static Ptr areaJ(const body::JointLibraryKey* joint);

  void areaUpdate(const HitAreaSource&, CuboidArea&) const override {}
  OffsetCalculator provideOffsetCalculator() const override;
};

}  // namespace fight
