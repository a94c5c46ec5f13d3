#pragma once
// ItemKey (ItemLibrary::Key): the key of an item, one value type for the six key families:
//
//   family    member type                     unique name              lottery rate group
//   ENUM      ItemLibraryEnumKey              "element_1"              the member's own
//   SKILL     actions::SkillLibraryKey        "fire_01" (group_part)   its rarity's SKILL_ group
//   BADGE     fight::BadgeLibraryKey          "pp_up"                  its rarity's BADGE_ group
//   STATUS    fight::Status (a plus jewel)    "hp"                     PLUS_1
//   PERSON    PersonLibraryKey (a capsule)    "icon_aria"              PERSON_CAPSULE
//   sender    any of the above, wrapped       the target's             the target's
//
// A sender key (ItemLibrary::senderKey) names the sender item through which a priced item lies in
// the field and in drop tables. Senders are made afresh wherever one is looked up, so keys compare
// by value: two sender keys are equal when their targets are, a sender key never equals its target
// (nor any key of the other families), and its hash is its target's (0 without one). The unique
// name is always lower case: saved data, server presents and icon lookups name items by it.
#include <cstddef>
#include <cstdint>
#include <string>

namespace actions {
class SkillLibraryKey;
}
namespace fight {
class BadgeLibraryKey;
class Status;
}  // namespace fight

namespace player {

class ItemLibraryEnumKey;
class ItemLotRateGroup;
class PersonLibraryKey;

class ItemKey {
 public:
  enum class Family : std::uint8_t { NONE, ENUM, SKILL, BADGE, STATUS, PERSON };

  // No key.
  ItemKey() = default;
  ItemKey(const ItemLibraryEnumKey& key) : ItemKey(Family::ENUM, &key) {}
  ItemKey(const actions::SkillLibraryKey& key) : ItemKey(Family::SKILL, &key) {}
  ItemKey(const fight::BadgeLibraryKey& key) : ItemKey(Family::BADGE, &key) {}
  ItemKey(const fight::Status& key) : ItemKey(Family::STATUS, &key) {}
  ItemKey(const PersonLibraryKey& key) : ItemKey(Family::PERSON, &key) {}

  // The sender key of a target; the target must not be a sender key itself
  // (IllegalArgumentException), since a sender is the field form of an item.
  static ItemKey senderOf(const ItemKey& target);

  Family family() const { return family_; }
  bool empty() const { return family_ == Family::NONE && !sender_; }
  bool isSender() const { return sender_; }
  // A sender key's target; no key for any other key.
  ItemKey targetItemKey() const;

  // The member of the family (of the target, for a sender key); null for another family.
  const ItemLibraryEnumKey* enumKey() const { return as<ItemLibraryEnumKey>(Family::ENUM); }
  const actions::SkillLibraryKey* skillKey() const { return as<actions::SkillLibraryKey>(Family::SKILL); }
  const fight::BadgeLibraryKey* badgeKey() const { return as<fight::BadgeLibraryKey>(Family::BADGE); }
  const fight::Status* statusKey() const { return as<fight::Status>(Family::STATUS); }
  const PersonLibraryKey* personKey() const { return as<PersonLibraryKey>(Family::PERSON); }

  // "" for no key.
  std::string itemUniqueName() const;
  // The member's ordinal in its own family (a sender key's target's); -1 for no key.
  int ordinalSupplier() const;
  // Null for no key.
  const ItemLotRateGroup* itemLotRateGroup() const;
  // The member name, "SenderKey(<target>)" for a sender key, "null" for no key.
  std::string toString() const;

  bool operator==(const ItemKey&) const = default;
  std::size_t hashCode() const;

 private:
  ItemKey(Family family, const void* member) : family_(family), member_(member) {}
  template <class T>
  const T* as(Family f) const {
    return family_ == f ? static_cast<const T*>(member_) : nullptr;
  }

  Family family_ = Family::NONE;
  bool sender_ = false;
  const void* member_ = nullptr;
};

// The key as a sender names its item (its unique name).
struct ItemKeyEx {
  static std::string toSenderName(const ItemKey& key) { return key.itemUniqueName(); }
};

}  // namespace player

template <>
struct std::hash<player::ItemKey> {
  std::size_t operator()(const player::ItemKey& k) const { return k.hashCode(); }
};
