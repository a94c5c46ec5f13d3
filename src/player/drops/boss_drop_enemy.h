#pragma once
// BossDropEnemy: what a boss's extra drops read of the enemy person behind a defeated boss. The
// enemies implement it on their enemy person; the drop draw finds it by asking the dropping
// owner's provider for it (a provider that is no enemy person gives a boss no extra drop).
//
//   the level          every rate x (level / 50 + 1), when the enemy has a growth level
//   the star rank      every rate but the elements' x (0.8 + dropRateWithStarRank x star rank / 25)
//   the person         only this person's character capsule can drop
//   the set skills     only the plates of skills set on the enemy can drop
#include <cstdint>
#include <optional>

namespace actions {
class SkillLibraryKey;
}

namespace player {

class PersonLibraryKey;

class BossDropEnemy {
 public:
  virtual ~BossDropEnemy() = default;
  // The enemy's growth level; none for an enemy without a growth record.
  virtual std::optional<std::int32_t> bossDropLevel() const = 0;
  virtual std::int32_t bossDropStarRank() const = 0;
  // The person the enemy is; null for none.
  virtual const PersonLibraryKey* bossDropPersonKey() const = 0;
  // Whether the skill is set in one of the enemy's slots (either action type).
  virtual bool bossDropHasSetSkill(const actions::SkillLibraryKey& skillKey) const = 0;
};

}  // namespace player
