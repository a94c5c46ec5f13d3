/*
 * Hashes a badge cell from member ordinals instead of addresses, so where the members lie in
 * memory has no effect.
 */
#include "fight/catalog/badge_key.h"

namespace fight {

namespace {
template <class E>
std::uint32_t memberHash(const E* member) {
  // The added 1 keeps ordinal 0 apart from a missing member.
  return member ? static_cast<std::uint32_t>(member->ordinal()) + 1u : 0u;
}
}  // namespace

std::size_t BadgeKey::hashCode() const {
  return static_cast<std::size_t>((memberHash(badgeGroup) * 397u) ^ memberHash(badgePart));
}

}  // namespace fight
