/*
 * Builds hit boxes that keep their size and sit on a joint: the areaJ overloads all end in one
 * shared-pointer factory, and the offset function asks the attacker for the joint's position only
 * when it is called.
 */
#include "fight/hits/joint_stick_area_calculator.h"

#include "body/joint_library.h"
#include "fight/hits/hit_area_source.h"

namespace fight {

JointStickAreaCalculator::JointStickAreaCalculator(const Dim3& lt, const Dim3& rb,
                                                   const body::JointLibraryKey* joint)
    : HitAreaCalculator(lt, rb) {
  // The parameter hides the inherited field, hence this->; the key is held unowned and must
  // outlive the calculator.
  this->joint = joint ? joint : &body::JointLibraryKey::LUMBAR;
}

const JointStickAreaCalculator::Ptr& JointStickAreaCalculator::EMPTY() {
  static const Ptr empty = areaJ(HitAreaSize::M_600, &body::JointLibraryKey::LUMBAR);
  return empty;
}

JointStickAreaCalculator::Ptr JointStickAreaCalculator::areaJ(const Dim3& lt, const Dim3& rb,
                                                              const body::JointLibraryKey* joint) {
  return std::make_shared<const JointStickAreaCalculator>(lt, rb, joint);
}

JointStickAreaCalculator::Ptr JointStickAreaCalculator::areaJ(const HitAreaSize& hitAreaSize,
                                                              const body::JointLibraryKey* joint) {
  return areaJ(hitAreaSize.LT(), hitAreaSize.RB(), joint);
}

JointStickAreaCalculator::Ptr JointStickAreaCalculator::areaJ(const body::JointLibraryKey* joint) {
  return areaJ(HitAreaSize::M_600, joint);
}

HitAreaCalculator::OffsetCalculator JointStickAreaCalculator::provideOffsetCalculator() const {
  // Copying the pointer keeps the calculator itself out of the closure, so the function stays
  // usable after the calculator is gone.
  const body::JointLibraryKey* stuckTo = joint;
  return [stuckTo](const HitAreaSource& attacker) { return attacker.enforcerJointCoord(stuckTo); };
}

}  // namespace fight
