/*
 * Hashes a cell from its members' ordinals rather than their addresses, so the value does not
 * depend on memory layout.
 */
#include "actions/skills/skill_key.h"

#include <cstdint>

namespace actions {

namespace {
template <class E>
std::uint32_t memberHash(const E* member) {
  return member ? static_cast<std::uint32_t>(member->ordinal()) + 1u : 0u;
}
}  // namespace

std::size_t SkillKey::hashCode() const {
  return static_cast<std::size_t>((memberHash(skillGroup) * 397u) ^ memberHash(skillPart));
}

}  // namespace actions
