#pragma once
// The badges a player owns and the badges a character wears.
//
// BadgeBox is the player's owned box (each badge at most once, never
// removed); SetBadgeList is one character's worn list (each badge at most
// once), inside the character's UpsBadgeBox. Both hold the badge library's
// shared objects and are saved as the list of key names "keyListForSave":
//
//   user:      "badgeBox":  {"keyListForSave": ["HP_UP", "CARTWHEEL"]}
//   character: "badgeBox":  {"setBadges": {"keyListForSave": ["STAY_WING"]}}
//
// The list itself is not saved. Reading back, a name that is no badge key, or
// a key the library has no badge for, is dropped and the rest keep their
// order; the hooks act only while core::Savables is bound.
#include <string>
#include <vector>

#include "fight/seams/equipped_badges.h"

namespace fight {
class BadgeLibraryKey;
}

namespace actions {

class Badge;
class BadgeLibrary;

namespace badge_box_detail {
// The list's key names, and the badges of saved names (see above).
std::vector<std::string> keyNamesOf(const std::vector<const Badge*>& list);
std::vector<const Badge*> badgesOf(const std::vector<std::string>& names);
bool containsKey(const std::vector<const Badge*>& list, const fight::BadgeLibraryKey& key);
void registInto(std::vector<const Badge*>& list, const BadgeLibrary& library,
                const fight::BadgeLibraryKey& key);
}  // namespace badge_box_detail

class BadgeBox {
 public:
  static BadgeBox badgeBox() { return BadgeBox(); }

  // Fails with ArgumentOutOfRangeException outside the list.
  const Badge* get(int index) const;
  const Badge* operator[](int index) const { return get(index); }
  bool contains(const Badge* badge) const;
  bool containsKey(const fight::BadgeLibraryKey& badgeKey) const {
    return badge_box_detail::containsKey(list, badgeKey);
  }
  // Appends the key's library badge unless it is held already.
  void regist(const BadgeLibrary& library, const fight::BadgeLibraryKey& badgeKey) {
    badge_box_detail::registInto(list, library, badgeKey);
  }
  // Appends, in the other box's order, the badges this box lacks.
  void merge(const BadgeBox& badgeBox);

  template <class F>
  void saveFields(F& f) {
    f("keyListForSave", keyListForSave);
  }
  void OnBeforeSerialize();
  void OnAfterDeserialize();

  std::vector<const Badge*> list;
  std::vector<std::string> keyListForSave;
};

// Also the view of the worn badges that fight code asks (EquippedBadges).
class SetBadgeList final : public fight::EquippedBadges {
 public:
  // Appends the key's library badge unless it is worn already. Neither
  // ownership nor cost is checked here: the badge screen checks the cost, the
  // automatic setter the ownership.
  void regist(const BadgeLibrary& library, const fight::BadgeLibraryKey& badgeKey) {
    badge_box_detail::registInto(list, library, badgeKey);
  }
  // Takes the key's library badge off; nothing when it is not worn.
  void release(const BadgeLibrary& library, const fight::BadgeLibraryKey& badgeKey);
  bool contains(const Badge* badge) const;
  bool containsKey(const fight::BadgeLibraryKey& badgeKey) const {
    return badge_box_detail::containsKey(list, badgeKey);
  }
  bool contains(const fight::BadgeLibraryKey& key) const override { return containsKey(key); }

  template <class F>
  void saveFields(F& f) {
    f("keyListForSave", keyListForSave);
  }
  void OnBeforeSerialize();
  void OnAfterDeserialize();

  std::vector<const Badge*> list;
  std::vector<std::string> keyListForSave;
};

class UpsBadgeBox {
 public:
  static UpsBadgeBox badgeBox() { return UpsBadgeBox(); }

  template <class F>
  void saveFields(F& f) {
    f("setBadges", setBadges);
  }

  SetBadgeList setBadges;
};

}  // namespace actions
