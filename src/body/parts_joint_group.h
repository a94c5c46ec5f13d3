#pragma once
// The two halves of the body. Every joint and every part but the placeholder
// NAN belongs to one; LUMBAR belongs to the lower half. Compared by identity.
#include <string_view>

#include "body/joint_library.h"
#include "body/parts_library.h"
#include "core/map.h"

namespace body {

class PartsJointGroup {
 public:
  // Upper trunk, head, shoulders, arms, wings and weapons.
  static const PartsJointGroup UPPER_LUM;
  // The lumbar joint, lower trunk, skirts and legs.
  static const PartsJointGroup LOWER_LUM;

  PartsJointGroup(const PartsJointGroup&) = delete;
  PartsJointGroup& operator=(const PartsJointGroup&) = delete;

  std::string_view name() const { return name_; }

  // The keys whose row belongs to this half, in key declaration order.
  core::ConcurrentHashSet<const JointLibrary::Key*> joints(const JointLibrary& lib) const;
  core::ConcurrentHashSet<const PartsLibrary::Key*> parts(const PartsLibrary& lib) const;

 private:
  constexpr explicit PartsJointGroup(std::string_view name) : name_(name) {}
  std::string_view name_;
};

inline constexpr PartsJointGroup PartsJointGroup::UPPER_LUM{"UPPER_LUM"};
inline constexpr PartsJointGroup PartsJointGroup::LOWER_LUM{"LOWER_LUM"};

}  // namespace body
