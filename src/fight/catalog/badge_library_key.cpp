/*
 * Joins badge keys to their texts and turns their table rows into status packs, item names and
 * fixed lists. The texts and lists are function-local statics, built on first call and then
 * returned by reference, so callers may keep the reference.
 */
#include "fight/catalog/badge_library_key.h"

#include <cstddef>

#include "core/exceptions.h"
#include "core/kelvanes_text.h"
#include "fight/catalog/badge_library_key_table.h"

namespace fight {

namespace {

struct Texts {
  sys::Lstring name;
  sys::Lstring text;
};

const Texts& textsOf(const BadgeLibraryKey& key) {
  static_assert(detail::kBadgeTexts.size() == BadgeLibraryKey::memberCount());
  // If a row throws while this is being built, the static stays unset and the next call tries
  // again.
  static const std::vector<Texts> table = [] {
    std::vector<Texts> built(BadgeLibraryKey::values().size());
    for (const detail::BadgeTexts& row : detail::kBadgeTexts) {
      const BadgeLibraryKey* k = BadgeLibraryKey::valueOf(row.member);
      // A row naming no badge is a mistake in the table itself.
      if (!k) throw core::IllegalStateException("badge text row of no badge: " + std::string(row.member));
      // Placed by the key's ordinal, so the text rows may stand in any order.
      built[static_cast<std::size_t>(k->ordinal())] =
          Texts{sys::Lstring(std::string(row.nameJa), std::string(row.nameEn)),
                sys::Lstring(std::string(row.textJa), std::string(row.textEn))};
    }
    return built;
  }();
  return table[static_cast<std::size_t>(key.ordinal())];
}

}  // namespace

const sys::Lstring& BadgeLibraryKey::badgeName() const {
  return textsOf(*this).name;
}

const sys::Lstring& BadgeLibraryKey::badgeText() const {
  return textsOf(*this).text;
}

StatusPack BadgeLibraryKey::effectPack() const {
  StatusPack pack;
  if (kind != BadgeKind::STATUS_UP) return pack;
  // The order must follow the ordinals of Status, which index this array below.
  const std::array<std::int32_t, 8> values{effect.hp, effect.mp, effect.pp,  effect.kp,
                                           effect.ep, effect.dp, effect.edp, effect.sp};
  for (const Status* s : Status::values()) {
    const std::int32_t v = values[static_cast<std::size_t>(s->ordinal())];
    // Tests for nonzero, not positive, so reductions are kept: HP_DOWN puts a single entry of
    // -200.
    if (v != 0) pack.put(s, v);
  }
  return pack;
}

// HP_UP becomes "hp_up", so renaming a member also changes its item name.
std::string BadgeLibraryKey::itemUniqueName() const {
  return core::toLowerCase(name());
}

const std::vector<BadgeDropUp>& BadgeLibraryKey::dropUpTypes() {
  static const std::vector<BadgeDropUp> map{
      {&COIN_HEART_DROPUP, "DROPUP_COIN_HEART"},
      {&ELEMENT_DROPUP, "DROPUP_ELEMENT"},
      {&POWERUP_DROPUP, "DROPUP_POWERUP"},
      {&RARE_DROPUP, "DROPUP_RARE"},
  };
  return map;
}

// Lists the drop-up keys separately from dropUpTypes(), so a new drop-up badge that enemies must
// not get has to be added here too.
const std::vector<const BadgeLibraryKey*>& BadgeLibraryKey::ENEMY_NOT_SETTABLE_BADGES() {
  static const std::vector<const BadgeLibraryKey*> list{&EXP_BONUS, &COIN_HEART_DROPUP, &ELEMENT_DROPUP,
                                                        &POWERUP_DROPUP, &RARE_DROPUP};
  return list;
}

}  // namespace fight
