/*
 * Fills the joint table: registerRows stores one Joint per key with its body half and the group it
 * drags, then hands the library to Joint::jointInit, which derives the remaining fields. Halves
 * and groups are kept as pointers to static objects that the rows do not own.
 */
#include "body/joint_library.h"

#include "body/body_group.h"
#include "body/joint.h"
#include "body/parts_joint_group.h"
#include "platform/waits.h"

namespace body {

JointLibrary::JointLibrary() = default;
// Defined here because the header only forward-declares Joint, and destroying the owned rows needs
// the complete type.
JointLibrary::~JointLibrary() = default;

void JointLibrary::registerRows() {
  using K = Key;
  const PartsJointGroup* upper = &PartsJointGroup::UPPER_LUM;
  const PartsJointGroup* lower = &PartsJointGroup::LOWER_LUM;
  struct Row {
    const K* key;
    bool hidden;
    const PartsJointGroup* half;
    // With nullptr, JointProperty::distFixUnit shifts only the joint itself.
    const BodyGroup* movesWith;
  };
  // Key order; "moves with" is the body group a distance correction of the
  // joint drags along.
  const Row rows[] = {
      {&K::PARIETAL, false, upper, nullptr},
      {&K::NECK, false, upper, &BodyGroup::UPPER_NECK},
      {&K::COLLAR_L, true, upper, &BodyGroup::LEFTER_SHOULDER},
      {&K::COLLAR_R, true, upper, &BodyGroup::RIGHTER_SHOULDER},
      {&K::SHOULDER_POINT_L, true, upper, &BodyGroup::LEFTER_SHOULDER},
      {&K::SHOULDER_POINT_R, true, upper, &BodyGroup::RIGHTER_SHOULDER},
      {&K::ELBOW_L, false, upper, nullptr},
      {&K::ELBOW_R, false, upper, nullptr},
      {&K::WRIST_L, false, upper, &BodyGroup::LEFTER_WRIST},
      {&K::WRIST_R, false, upper, &BodyGroup::RIGHTER_WRIST},
      {&K::FINGERTIP_L, true, upper, nullptr},
      {&K::FINGERTIP_R, true, upper, nullptr},
      {&K::LUMBAR, false, lower, &BodyGroup::ALL},
      {&K::GROIN_L, true, lower, &BodyGroup::LEFTER_GROIN},
      {&K::GROIN_R, true, lower, &BodyGroup::RIGHTER_GROIN},
      {&K::KNEE_L, false, lower, nullptr},
      {&K::KNEE_R, false, lower, nullptr},
      {&K::ANKLE_L, false, lower, &BodyGroup::LEFTER_ANKLE},
      {&K::ANKLE_R, false, lower, &BodyGroup::RIGHTER_ANKLE},
      {&K::TOE_L, true, lower, nullptr},
      {&K::TOE_R, true, lower, nullptr},
      {&K::CROTCH, false, lower, nullptr},
      {&K::SCAPULA_L, true, upper, nullptr},
      {&K::SCAPULA_R, true, upper, nullptr},
      {&K::WINGTIP_L, true, upper, nullptr},
      {&K::WINGTIP_R, true, upper, nullptr},
      {&K::WEAPONTIP_L, true, upper, nullptr},
      {&K::WEAPONTIP_R, true, upper, nullptr},
  };
  for (const Row& r : rows) set(r.key, std::make_unique<Joint>(r.key, r.hidden, r.half, r.movesWith));
  // Has to follow the whole loop, since the passes store pointers to other rows: PARIETAL, the
  // first row, gets WEAPONTIP_R, the last one, as its backJoint.
  Joint::jointInit(*this);
}

}  // namespace body
