#pragma once
// EquippedBadges: the badges a person has set in its badge box, as fight code
// asks about them (an air action chosen by two badges, the experience bonus).
// The badge box and the badge library that turns a key into its badge live
// above the fight; the person implements this over them.
namespace fight {

class BadgeLibraryKey;

class EquippedBadges {
 public:
  virtual ~EquippedBadges() = default;
  // Whether the set badges hold the badge of the key; false when the badge
  // library has no badge for it.
  virtual bool contains(const BadgeLibraryKey& key) const = 0;
};

}  // namespace fight
