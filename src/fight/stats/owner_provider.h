// The persons implement it: the owned characters of src/player/ and the enemy persons of src/enemies/.
#pragma once
// OwnerProvider: what the status formulas need of the person an owner is made
// from. The persons live above the fight (player data and enemies) and
// implement this; the fight reads a person only through it.
#include <cstdint>
#include <optional>
#include <typeinfo>

#include "core/class_answer.h"
#include "core/map.h"
#include "fight/stats/plus.h"
#include "fight/stats/status_pack.h"

namespace fight {

class BadgeLibraryKey;
class EquippedBadges;
class Owner;

// Plus counts by status; a status without an entry has no count.
using PlusMap = core::Map<const Status*, Plus>;

class OwnerProvider {
 public:
  virtual ~OwnerProvider() = default;

  // The base statuses of the person's master record.
  virtual const StatusPack& ggetBaseStatus() const = 0;
  // The person's current growth level.
  virtual std::int32_t growthLevel() const = 0;
  // The star rank when the provider is a user person (an ally's or an
  // enemy's); none for any other provider, which then counts as rate 1.
  virtual std::optional<std::int32_t> userPersonStarRank() const = 0;
  // A BLANK10 pack plus the person's own plus values plus its badge effect.
  virtual StatusPack additionalStatusPack() const = 0;
  // The same with the given plus counts instead of the person's own.
  virtual StatusPack additionalStatusPackOfPlusMapOf(const PlusMap& plusMap) const = 0;
  // Gives experience and returns the levels gained (an enemy person never
  // gains, an ally gains nothing in free battle).
  virtual std::int32_t expGetAndLevelUp(double exp, Owner* owner) = 0;
  // True only for an ally person whose worn badges hold the badge of the key.
  virtual bool allyPersonWearsBadge(const BadgeLibraryKey& key) const = 0;
  // Adds damage dealt in a quest or challenge to the person's ranking tally;
  // providers that keep no ranking ignore it.
  virtual void r_addDamage(double damage) { (void)damage; }
  // The badges the person has set, ally or enemy; null for a provider that is
  // no person.
  virtual const EquippedBadges* equippedBadges() const { return nullptr; }
  // The provider seen as the class asked for (a person answers its user, or
  // itself); no answer for any other class, and none from a provider that is
  // no person.
  virtual core::ClassAnswer asClassOf(const std::type_info&) { return {}; }
  // The level the CPU brain plays the person at: 50 for an ally person, the enemy's CPU level
  // for an enemy person, none for any other.
  virtual std::optional<std::int32_t> cpuBrainLevel() const { return std::nullopt; }
};

}  // namespace fight
