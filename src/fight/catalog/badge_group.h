#pragma once
// BadgeGroup: the three badge boards, and NONE for "no group" (no badge
// belongs to it).
#include <array>

#include "core/kelvane_enum.h"

namespace fight {

#define VOP_BADGE_GROUP_MEMBERS(X) \
  X(POWER_UP)                      \
  X(POWER_SAVE)                    \
  X(OTHER)                         \
  X(NONE)

class BadgeGroup final : public core::KelvaneEnum<BadgeGroup> {
  KELVANE_ENUM(BadgeGroup, VOP_BADGE_GROUP_MEMBERS)
 public:
  // The three boards, NONE left out; the same array on every call.
  static const std::array<const BadgeGroup*, 3>& as4() {
    static constexpr std::array<const BadgeGroup*, 3> boards{&POWER_UP, &POWER_SAVE, &OTHER};
    return boards;
  }

 private:
  constexpr explicit BadgeGroup(core::EnumSeed seed) : KelvaneEnum(seed) {}
};

#define VOP_BADGE_GROUP_DEFINE(NAME) KELVANE_ENUM_MEMBER(BadgeGroup, NAME)
VOP_BADGE_GROUP_MEMBERS(VOP_BADGE_GROUP_DEFINE)
#undef VOP_BADGE_GROUP_DEFINE

}  // namespace fight
