/*
 * Ties a marker colour back to the joint of the same name, and a pair of colours to the first body
 * part carrying both, throwing where nothing matches.
 */
#include "body/joint_color.h"

#include <string>

#include "body/parts.h"
#include "body/parts_library.h"
#include "core/exceptions.h"

namespace body {

const JointLibrary::Key* JointColor::relatedJoint() const {
  const JointLibrary::Key* key = JointLibrary::Key::valueOf(name());
  if (!key) throw core::IllegalStateException(std::string(name()) + "に有効なrelatedJointがありません");
  return key;
}

bool JointColor::inn(const core::ConcurrentHashSet<const JointColor*>& pair, const JointColor* a,
                     const JointColor* b) {
  return pair.Contains(a) && pair.Contains(b);
}

const Parts* JointColor::relatedParts(const PartsLibrary& lib, const JointColor* from, const JointColor* to) {
  for (const PartsLibrary::Key* key : PartsLibrary::Key::values()) {
    const Parts* parts = lib.get(key);
    // The order of from and to does not matter, and keys without a stored part are skipped.
    if (parts && inn(parts->param.jointColors, from, to)) return parts;
  }
  // The message is written as it stands, without the two colours filled in.
  throw core::IllegalStateException("変な組み合わせです！: $from + $to");
}

}  // namespace body
