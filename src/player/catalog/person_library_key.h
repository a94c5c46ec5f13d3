#pragma once
// PersonLibraryKey: the twelve playable persons. Saves, parties, friends and character capsules
// name a person by its member name, so a name never changes; the order is values() and ordinal().
//
// Each carries the star ratings the first-character choice shows (attack, defence, element
// attack, element defence, speed, one to five stars), its one-line description there, and
// whether its fighter stands, walks, runs and air-dashes with the boy variants of those actions.
// As an item key (the person's character capsule) it is named "icon_" and its name in lower case.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/kelvane_enum.h"
#include "system/lstring.h"

namespace player {

class ItemLotRateGroup;

// member, A, D, EA, ED, S stars, boy actions, description (Japanese, English)
// clang-format off
#define VOP_PERSON_LIBRARY_KEY_MEMBERS(X) \
  X(FLADE,    5, 5, 2, 4, 2, true,  "肉弾戦にとても高い能力を持ちます。反面、魔法はやや苦手です", "Good at punch and defence, Not good at magic.") \
  X(FLARE,    5, 3, 3, 3, 4, false, "非常に高いキック力と、高い素早さを活かして攻撃します", "Extremely high kick power and high quickness") \
  X(AIR,      4, 4, 3, 3, 4, true,  "攻守・打撃魔法全てこなすオールラウンドな能力を持ちます。", "All-round ability to handle offensive and defensive") \
  X(ARIA,     2, 2, 5, 5, 4, false, "肉弾戦は苦手ですが、魔法は攻守共にとても得意です", "Not good at a hand‐to‐hand battle, but extremely good at magic") \
  X(RIONA,    3, 3, 5, 4, 3, false, "非常に強い魔法を放ちます。打撃もそこそここなします", "Emits strong magic, and do hand‐to‐hand battle moderately ") \
  X(WYNTHIA,  4, 5, 3, 4, 2, false, "素早さは低いですが、耐久を中心に高い戦闘能力を持ちます", "Although it is not quick, it has high fighting ability") \
  X(EARTH,    3, 3, 3, 3, 3, true,  "", "") \
  X(NAVY,     3, 3, 3, 3, 3, false, "", "") \
  X(LIGHTPEL, 3, 3, 3, 3, 3, true,  "", "") \
  X(LILY,     3, 3, 3, 3, 3, false, "", "") \
  X(LAIN,     3, 3, 3, 3, 3, true,  "", "") \
  X(LAINA,    3, 3, 3, 3, 3, false, "", "")
// clang-format on

class PersonLibraryKey final : public core::KelvaneEnum<PersonLibraryKey> {
  KELVANE_ENUM(PersonLibraryKey, VOP_PERSON_LIBRARY_KEY_MEMBERS)
 public:
  std::int32_t Astar;
  std::int32_t Dstar;
  std::int32_t EAstar;
  std::int32_t EDstar;
  std::int32_t Sstar;
  bool isBoyAction;

  // The description in both languages; the same object on every call.
  const sys::Lstring& dispText() const;

  // "★" once per star of the rating.
  std::string AstarString() const { return stars(Astar); }
  std::string DstarString() const { return stars(Dstar); }
  std::string EAstarString() const { return stars(EAstar); }
  std::string EDstarString() const { return stars(EDstar); }
  std::string SstarString() const { return stars(Sstar); }

  // As an item key: the capsule's name and icon name ("icon_flade"), the ordinal, and the
  // lottery group of every capsule (PERSON_CAPSULE).
  std::string itemUniqueName() const;
  int ordinalSupplier() const { return ordinal(); }
  const ItemLotRateGroup* itemLotRateGroup() const;

  // The twelve in declaration order; the same array on every call.
  static const std::array<const PersonLibraryKey*, 12>& as12();

 private:
  static std::string stars(std::int32_t n);
  constexpr PersonLibraryKey(core::EnumSeed seed, std::int32_t a, std::int32_t d, std::int32_t ea,
                             std::int32_t ed, std::int32_t s, bool boy, std::string_view ja,
                             std::string_view en)
      : KelvaneEnum(seed),
        Astar(a),
        Dstar(d),
        EAstar(ea),
        EDstar(ed),
        Sstar(s),
        isBoyAction(boy),
        ja_(ja),
        en_(en) {}
  std::string_view ja_;
  std::string_view en_;
};

#define VOP_PERSON_LIBRARY_KEY_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(PersonLibraryKey, NAME, __VA_ARGS__)
VOP_PERSON_LIBRARY_KEY_MEMBERS(VOP_PERSON_LIBRARY_KEY_DEFINE)
#undef VOP_PERSON_LIBRARY_KEY_DEFINE

}  // namespace player
