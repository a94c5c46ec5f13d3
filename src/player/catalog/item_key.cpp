/*
 * Answers an item key's questions by switching on its family tag and forwarding to the member
 * behind it. The typed accessors return null for any family but their own, so each case may
 * dereference only the accessor that matches it. A sender key keeps its target's family and member
 * pointer and differs by a flag alone, which is why its name, ordinal, rate group and hash come
 * out as the target's without extra code.
 */
#include "player/catalog/item_key.h"

#include "actions/skills/skill_library_key.h"
#include "core/exceptions.h"
#include "core/map.h"
#include "fight/catalog/badge_library_key.h"
#include "fight/stats/status.h"
#include "player/catalog/item_library_enum_key.h"
#include "player/catalog/item_lot_rate_group.h"
#include "player/catalog/person_library_key.h"

namespace player {

ItemKey ItemKey::senderOf(const ItemKey& target) {
  // The flag can hold only one level of wrapping: a sender of a sender would equal the plain
  // sender, and targetItemKey would unwrap both levels at once.
  if (target.sender_)
    throw core::IllegalArgumentException("a sender key wraps an item's own key: " + target.toString());
  ItemKey k = target;
  // A key of no family is accepted too. The result is no longer empty(), though its name is still
  // "" and its ordinal -1.
  k.sender_ = true;
  return k;
}

ItemKey ItemKey::targetItemKey() const {
  // An empty key, not the key itself, so a caller can test the result with empty().
  if (!sender_) return {};
  ItemKey k = *this;
  k.sender_ = false;
  return k;
}

std::string ItemKey::itemUniqueName() const {
  switch (family_) {
    case Family::ENUM:
      return enumKey()->itemUniqueName();
    case Family::SKILL:
      return skillKey()->itemUniqueName();
    case Family::BADGE:
      return badgeKey()->itemUniqueName();
    case Family::STATUS:
      return statusKey()->itemUniqueName();
    case Family::PERSON:
      return personKey()->itemUniqueName();
    case Family::NONE:
      break;
  }
  return {};
}

int ItemKey::ordinalSupplier() const {
  switch (family_) {
    case Family::ENUM:
      return enumKey()->ordinalSupplier();
    case Family::SKILL:
      return skillKey()->ordinalSupplier();
    case Family::BADGE:
      return badgeKey()->ordinalSupplier();
    case Family::STATUS:
      return statusKey()->ordinalSupplier();
    case Family::PERSON:
      return personKey()->ordinalSupplier();
    case Family::NONE:
      break;
  }
  return -1;
}

const ItemLotRateGroup* ItemKey::itemLotRateGroup() const {
  switch (family_) {
    case Family::ENUM:
      return enumKey()->itemLotRateGroup;
    // The keys below the player's folder name their group; the groups live here.
    case Family::SKILL:
      return ItemLotRateGroup::valueOf(skillKey()->itemLotRateGroupName());
    case Family::BADGE:
      return ItemLotRateGroup::valueOf(badgeKey()->itemLotRateGroupName());
    case Family::STATUS:
      return ItemLotRateGroup::valueOf(statusKey()->itemLotRateGroupName());
    case Family::PERSON:
      return personKey()->itemLotRateGroup();
    case Family::NONE:
      break;
  }
  return nullptr;
}

std::string ItemKey::toString() const {
  std::string target;
  switch (family_) {
    case Family::ENUM:
      target = enumKey()->toString();
      break;
    case Family::SKILL:
      target = skillKey()->toString();
      break;
    case Family::BADGE:
      target = badgeKey()->toString();
      break;
    case Family::STATUS:
      target = statusKey()->toString();
      break;
    case Family::PERSON:
      target = personKey()->toString();
      break;
    case Family::NONE:
      target = "null";
      break;
  }
  // A sender without a family reads "SenderKey(null)".
  return sender_ ? "SenderKey(" + target + ")" : target;
}

std::size_t ItemKey::hashCode() const {
  // A sender hashes as its target, so that both land together; equality still tells them apart.
  if (family_ == Family::NONE) return 0;
  // Ordinals are counted per family, so the family is mixed in to keep, say, a skill and a badge
  // of equal ordinal apart.
  return core::detail::hashCombine(static_cast<std::size_t>(family_),
                                   static_cast<std::size_t>(ordinalSupplier()));
}

}  // namespace player
