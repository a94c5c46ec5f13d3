#pragma once
// BadgeKey: one cell of the badge boards, a (group, part) pair. It keys
// dictionaries by value: two keys of the same group and part are equal and
// hash alike, however they were made.
#include <cstddef>
#include <cstdint>

#include "fight/catalog/badge_group.h"
#include "fight/catalog/badge_part.h"

namespace fight {

class BadgeKey {
 public:
  constexpr BadgeKey() = default;
  constexpr BadgeKey(const BadgeGroup* badgeGroup, const BadgePart* badgePart)
      : badgeGroup(badgeGroup), badgePart(badgePart) {}

  // A missing group or part, or NONE in either.
  constexpr bool isEmptyOrNone() const {
    return badgeGroup == nullptr || badgePart == nullptr || badgeGroup == &BadgeGroup::NONE ||
           badgePart == &BadgePart::NONE;
  }

  constexpr bool operator==(const BadgeKey& o) const {
    return badgeGroup == o.badgeGroup && badgePart == o.badgePart;
  }
  // (group x 397) XOR part, each member counted by ordinal + 1 and a missing
  // one as 0; unsigned, so the product wraps instead of overflowing.
  std::size_t hashCode() const;

  const BadgeGroup* badgeGroup = nullptr;
  const BadgePart* badgePart = nullptr;
};

}  // namespace fight
