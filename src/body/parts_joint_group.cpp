/*
 * Finds the joint and part keys of one half of the body by walking each table's keys and comparing
 * the group pointer in the row with this object. Nothing is cached, so a result shows the tables
 * as they stand at the call.
 */
#include "body/parts_joint_group.h"

#include "body/joint.h"
#include "body/parts.h"

namespace body {

core::ConcurrentHashSet<const JointLibrary::Key*> PartsJointGroup::joints(const JointLibrary& lib) const {
  core::ConcurrentHashSet<const JointLibrary::Key*> keys;
  for (const JointLibrary::Key* key : JointLibrary::Key::values()) {
    const Joint* joint = lib.get(key);
    // A key that has no row is skipped rather than dereferenced.
    if (joint && joint->partsJointGroup == this) keys.Add(key);
  }
  return keys;
}

core::ConcurrentHashSet<const PartsLibrary::Key*> PartsJointGroup::parts(const PartsLibrary& lib) const {
  core::ConcurrentHashSet<const PartsLibrary::Key*> keys;
  for (const PartsLibrary::Key* key : PartsLibrary::Key::values()) {
    const Parts* parts = lib.get(key);
    if (parts && parts->param.group == this) keys.Add(key);
  }
  return keys;
}

}  // namespace body
