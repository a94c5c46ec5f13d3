#pragma once
// The enemies' set skills and badges as one constant table (enemy_skill_badge_table.cpp, written
// by scripts/generate_enemy_skill_table.py): 205 blocks, one per enemy in key order; in a block
// its PLANE skill settings, its SPECIAL ones, then its badge settings, in the order they apply.
#include <span>

namespace actions {
class FighterActionAlias;
class SkillLibraryKey;
}  // namespace actions
namespace fight {
class ActionType;
class BadgeLibraryKey;
}  // namespace fight

namespace enemies {

class EnemyLibraryKey;

// A skill setting (actionType, slot and skill) or a badge setting (badge alone).
struct EnemySkillBadgeSetting {
  const EnemyLibraryKey* enemy;
  const fight::ActionType* actionType;
  const actions::FighterActionAlias* slot;
  const actions::SkillLibraryKey* skill;
  const fight::BadgeLibraryKey* badge;

  bool isBadge() const { return badge != nullptr; }
};

std::span<const EnemySkillBadgeSetting> enemySkillBadgeTable();

}  // namespace enemies
