/*
 * Fills the part table with one row per part key, giving each its name text, its half of the body
 * and, for paired parts, its side. registerRows() checks the joint table, sets the rows, and then
 * has Parts::partsInit complete them in place. The joint library therefore has to be set and
 * loaded before this table is.
 */
#include "body/parts_library.h"

#include "body/joint_library.h"
#include "body/parts.h"
#include "body/parts_joint_group.h"
#include "core/exceptions.h"
#include "platform/waits.h"

namespace body {

// The pointer is kept, not owned, and may be null here; registerRows() is where a missing table is
// refused.
PartsLibrary::PartsLibrary(const JointLibrary* jointLibrary) : jointLibrary_(jointLibrary) {}
// Defined here because the header only forward-declares Parts, and destroying rows needs the
// complete type.
PartsLibrary::~PartsLibrary() = default;

void PartsLibrary::registerRows() {
  // The rows point into the joint table: without it they would be half-built.
  if (!jointLibrary_ || !jointLibrary_->iisLoaded()) {
    throw core::IllegalStateException("PartsLibrary.load needs a loaded JointLibrary");
  }
  using K = Key;
  using LR = PartsParam::LR;
  const PartsJointGroup* upper = &PartsJointGroup::UPPER_LUM;
  const PartsJointGroup* lower = &PartsJointGroup::LOWER_LUM;
  const auto mid = [&](const K& key, const char* name, const PartsJointGroup* half) {
    set(&key, std::make_unique<Parts>(&key, name, half));
  };
  const auto sided = [&](const K& key, const char* name, LR lr, const PartsJointGroup* half) {
    set(&key, std::make_unique<Parts>(&key, name, lr, half));
  };
  // The null half keeps NAN out of both groups, since PartsJointGroup::parts() matches by pointer.
  mid(K::NAN_, "NAN", nullptr);
  mid(K::HEAD, "Head", upper);
  mid(K::UPPER, "Upper", upper);
  mid(K::LOWER, "Lower", lower);
  sided(K::SHOULDER_L, "Shoulder_L", LR::L, upper);
  sided(K::SHOULDER_R, "Shoulder_R", LR::R, upper);
  sided(K::ARM1_L, "Arm1_L", LR::L, upper);
  sided(K::ARM1_R, "Arm1_R", LR::R, upper);
  sided(K::ARM2_L, "Arm2_L", LR::L, upper);
  sided(K::ARM2_R, "Arm2_R", LR::R, upper);
  sided(K::HAND_L, "Hand_L", LR::L, upper);
  sided(K::HAND_R, "Hand_R", LR::R, upper);
  sided(K::LEG1_L, "Leg1_L", LR::L, lower);
  sided(K::LEG1_R, "Leg1_R", LR::R, lower);
  sided(K::LEG2_L, "Leg2_L", LR::L, lower);
  sided(K::LEG2_R, "Leg2_R", LR::R, lower);
  sided(K::BOOTSLEG_L, "BootsLeg_L", LR::L, lower);
  sided(K::BOOTSLEG_R, "BootsLeg_R", LR::R, lower);
  sided(K::FOOT_L, "Foot_L", LR::L, lower);
  sided(K::FOOT_R, "Foot_R", LR::R, lower);
  mid(K::SKIRT, "Skirt", lower);
  mid(K::LONGSKIRT, "LongSkirt", lower);
  sided(K::WING_L, "Wing_L", LR::L, upper);
  sided(K::WING_R, "Wing_R", LR::R, upper);
  sided(K::WEAPON_L, "Weapon_L", LR::L, upper);
  sided(K::WEAPON_R, "Weapon_R", LR::R, upper);
  // Has to stay last: the passes work on the finished set of rows.
  Parts::partsInit(*this);
}

}  // namespace body
