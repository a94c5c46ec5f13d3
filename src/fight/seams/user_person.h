#pragma once
// UserPerson: the character behind a fighter, as the fight sees it. The persons (an ally of the
// player's party, an enemy of a pack) live with the player's data and the enemies above the fight
// and implement this; the fight reads a person only through it.
#include <cstdint>
#include <memory>
#include <string_view>

#include "fight/seams/equipped_badges.h"
#include "fight/stats/owner_provider.h"
#include "fight/seams/skill_level_map.h"

namespace body {
class BodyType;
class BodySize;
}  // namespace body
namespace render {
class FightMaterialType;
}

namespace fight {

class BadgeLibraryKey;
class DropItemPack;
class PersonElements;
class Fight;
class Owner;
class TeamType;

class UserPerson : public OwnerProvider, public SkillLevelMap, public EquippedBadges {
 public:
  // The character's master record: its key and body.
  virtual std::string_view personKey() const = 0;
  virtual const body::BodyType* bodyType() const = 0;
  virtual const body::BodySize* bodySize() const = 0;
  // The sprite material the character is drawn with (DEFAULT unless coloured otherwise).
  virtual const render::FightMaterialType* matType() const = 0;
  // The character stands, walks, runs and air-dashes with the boy variants of those actions.
  virtual bool isBoyAction() const = 0;
  // The level of a learned skill (levelOf); 0 for a skill the person has not learned.
  // Whether one of the worn badges is the badge of the key.
  virtual bool hasBadge(const BadgeLibraryKey& key) const = 0;
  bool contains(const BadgeLibraryKey& key) const override { return hasBadge(key); }
  const EquippedBadges* equippedBadges() const override { return this; }
  // A person answers for itself as a user person.
  core::ClassAnswer asClassOf(const std::type_info& targetClass) override {
    return targetClass == typeid(UserPerson) ? core::ClassAnswer::of<UserPerson>(this) : core::ClassAnswer();
  }
  // Recomputes the badge effect (its status-up pack and badge skills) from the worn badges.
  virtual void applyBadges() = 0;
  virtual const DropItemPack* ggetDownDropItemPack() const = 0;
  virtual const DropItemPack* ggetDeadDropItemPack() const = 0;
  // An enemy person (its key counts the defeats of the player's record); an ally is not.
  virtual bool isEnemyPerson() const { return false; }
  virtual std::string_view enemyKey() const { return {}; }
  // Called when fromFighter was defeated by toFighter: an enemy may pass a skill on.
  virtual void propagateSkill(Owner& /*fromFighter*/, Owner& /*toFighter*/) {}
  // The master record's elements, which scale the person's hits; null for a person without one.
  virtual const PersonElements* personElements() const { return nullptr; }
  // The tutorial's plus reset: clears the plus counts; true when there was a count to clear.
  virtual bool clearPlusValues() { return false; }

  // The person's fighter for a fight: "player" for an ally, "enemy" for an enemy, starting in
  // INITIAL, steered by the CPU brain (an enemy of CPU level below 1 by the tutorial walk).
  // (A team's member makes its owner so.)
  virtual std::unique_ptr<Owner> createOwner(Fight* fight, const TeamType& teamType);
  // An enemy's CPU level; an ally has none.
  virtual std::int32_t cpuLevel() const { return 1; }

  // The sum of the levels of the bosses this person defeated.
  std::int32_t r_overcomeBossLevel = 0;
};

}  // namespace fight
