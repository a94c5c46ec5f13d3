/*
 * Supplies a person's description, star strings and item-key answers from its member row; the two
 * shared tables are built on first use and then kept.
 */
#include "player/catalog/person_library_key.h"

#include <vector>

#include "core/kelvanes_text.h"
#include "player/catalog/item_lot_rate_group.h"

namespace player {

const sys::Lstring& PersonLibraryKey::dispText() const {
  static const std::vector<sys::Lstring> texts = [] {
    std::vector<sys::Lstring> t;
    for (const PersonLibraryKey* k : values()) t.emplace_back(std::string(k->ja_), std::string(k->en_));
    return t;
  }();
  // The table was filled in values() order, so the ordinal is its index: AIR, the third member,
  // reads texts[2].
  return texts[static_cast<std::size_t>(ordinal())];
}

std::string PersonLibraryKey::stars(std::int32_t n) {
  std::string s;
  // A star takes several bytes in UTF-8, so the result's size() is not the rating; zero or less
  // gives an empty string.
  for (std::int32_t i = 0; i < n; ++i) s += "★";
  return s;
}

std::string PersonLibraryKey::itemUniqueName() const {
  return "icon_" + core::toLowerCase(name());
}

const ItemLotRateGroup* PersonLibraryKey::itemLotRateGroup() const {
  return &ItemLotRateGroup::PERSON_CAPSULE;
}

const std::array<const PersonLibraryKey*, 12>& PersonLibraryKey::as12() {
  static const std::array<const PersonLibraryKey*, 12> all = [] {
    std::array<const PersonLibraryKey*, 12> a{};
    for (std::size_t i = 0; i < a.size(); ++i) a[i] = values()[i];
    return a;
  }();
  return all;
}

}  // namespace player
