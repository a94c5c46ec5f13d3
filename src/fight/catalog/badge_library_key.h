#pragma once
// BadgeLibraryKey: the names of the 27 badges. Every other part of the game
// refers to a badge through its key: saves store the key's name, items and
// drops use it as an item key, the automatic setter takes it as a candidate,
// and fight code asks whether a fighter wears the badge of a key. Each key
// names one cell of the badge boards and carries the badge's table row.
//
// The key lives with the fight because fight code asks for badges by key (a
// fighter wears a badge; the experience bonus); the badge objects themselves
// and their boxes are built from these rows by the badge library above it.
//
// As an item key it answers itemUniqueName(), ordinalSupplier() and
// itemLotRateGroupName() (its rarity's badge group, by member name).
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/kelvane_enum.h"
#include "fight/catalog/badge_key.h"
#include "fight/catalog/rarity.h"
#include "fight/stats/status_pack.h"
#include "system/lstring.h"

namespace fight {

enum class BadgeKind : int {
  STATUS_UP = 0,  // adds a fixed status pack to its wearer
  FLAG = 1,       // changes nothing itself; the code concerned asks whether it is worn
};

// The status values a status-up badge adds, in declaration order of Status.
struct BadgeEffect {
  std::int32_t hp, mp, pp, kp, ep, dp, edp, sp;
};

// A drop-up badge and the drop-up type it switches on, by the type's member
// name (the drop tables that resolve it live above the fight).
struct BadgeDropUp {
  const class BadgeLibraryKey* key;
  std::string_view dropUpTypeName;
};

// The badges in their fixed order: member, board group, cell, rarity, cost,
// kind, status-up values (HP, MP, PP, KP, EP, DP, EDP, SP). Saves store badges
// by member name, so a name never changes; the order is values() and ordinal().
// Names and texts are in badge_library_key_table.cpp. One row per badge reads
// and diffs best, so the list stays out of clang-format.
// clang-format off
#define VOP_BADGE_LIBRARY_KEY_MEMBERS(X) \
  X(HP_UP, POWER_UP, S1, RP, 40, BadgeKind::STATUS_UP, (BadgeEffect{200, 0, 0, 0, 0, 0, 0, 0})) \
  X(MP_UP, POWER_UP, S2, RP, 40, BadgeKind::STATUS_UP, (BadgeEffect{0, 200, 0, 0, 0, 0, 0, 0})) \
  X(PP_UP, POWER_UP, S3, RP, 40, BadgeKind::STATUS_UP, (BadgeEffect{0, 0, 20, 0, 0, 0, 0, 0})) \
  X(KP_UP, POWER_UP, S4, RP, 40, BadgeKind::STATUS_UP, (BadgeEffect{0, 0, 0, 20, 0, 0, 0, 0})) \
  X(EP_UP, POWER_UP, S5, RP, 40, BadgeKind::STATUS_UP, (BadgeEffect{0, 0, 0, 0, 20, 0, 0, 0})) \
  X(DP_UP, POWER_UP, S6, RP, 40, BadgeKind::STATUS_UP, (BadgeEffect{0, 0, 0, 0, 0, 20, 0, 0})) \
  X(EDP_UP, POWER_UP, S7, RP, 40, BadgeKind::STATUS_UP, (BadgeEffect{0, 0, 0, 0, 0, 0, 20, 0})) \
  X(SP_UP, POWER_UP, S8, RP, 40, BadgeKind::STATUS_UP, (BadgeEffect{0, 0, 0, 0, 0, 0, 0, 20})) \
  X(ALL_UP, POWER_UP, S9, SRP, 100, BadgeKind::STATUS_UP, (BadgeEffect{100, 100, 10, 10, 10, 10, 10, 10})) \
  X(HP_DOWN, POWER_SAVE, S1, R, -25, BadgeKind::STATUS_UP, (BadgeEffect{-200, 0, 0, 0, 0, 0, 0, 0})) \
  X(MP_DOWN, POWER_SAVE, S2, R, -25, BadgeKind::STATUS_UP, (BadgeEffect{0, -200, 0, 0, 0, 0, 0, 0})) \
  X(PP_DOWN, POWER_SAVE, S3, R, -25, BadgeKind::STATUS_UP, (BadgeEffect{0, 0, -20, 0, 0, 0, 0, 0})) \
  X(KP_DOWN, POWER_SAVE, S4, R, -25, BadgeKind::STATUS_UP, (BadgeEffect{0, 0, 0, -20, 0, 0, 0, 0})) \
  X(EP_DOWN, POWER_SAVE, S5, R, -25, BadgeKind::STATUS_UP, (BadgeEffect{0, 0, 0, 0, -20, 0, 0, 0})) \
  X(DP_DOWN, POWER_SAVE, S6, R, -25, BadgeKind::STATUS_UP, (BadgeEffect{0, 0, 0, 0, 0, -20, 0, 0})) \
  X(EDP_DOWN, POWER_SAVE, S7, R, -25, BadgeKind::STATUS_UP, (BadgeEffect{0, 0, 0, 0, 0, 0, -20, 0})) \
  X(SP_DOWN, POWER_SAVE, S8, R, -25, BadgeKind::STATUS_UP, (BadgeEffect{0, 0, 0, 0, 0, 0, 0, -20})) \
  X(ALL_DOWN, POWER_SAVE, S9, SR, -80, BadgeKind::STATUS_UP, (BadgeEffect{-100, -100, -10, -10, -10, -10, -10, -10})) \
  X(CARTWHEEL, OTHER, S1, RP, 20, BadgeKind::FLAG, (BadgeEffect{0, 0, 0, 0, 0, 0, 0, 0})) \
  X(AIR_SCREW, OTHER, S2, SR, 25, BadgeKind::FLAG, (BadgeEffect{0, 0, 0, 0, 0, 0, 0, 0})) \
  X(JUMP_SKILL_MIRROR, OTHER, S3, SR, 40, BadgeKind::FLAG, (BadgeEffect{0, 0, 0, 0, 0, 0, 0, 0})) \
  X(STAY_WING, OTHER, S4, SRP, 50, BadgeKind::FLAG, (BadgeEffect{0, 0, 0, 0, 0, 0, 0, 0})) \
  X(EXP_BONUS, OTHER, S5, R, 20, BadgeKind::FLAG, (BadgeEffect{0, 0, 0, 0, 0, 0, 0, 0})) \
  X(COIN_HEART_DROPUP, OTHER, S6, RP, 20, BadgeKind::FLAG, (BadgeEffect{0, 0, 0, 0, 0, 0, 0, 0})) \
  X(ELEMENT_DROPUP, OTHER, S7, SR, 25, BadgeKind::FLAG, (BadgeEffect{0, 0, 0, 0, 0, 0, 0, 0})) \
  X(POWERUP_DROPUP, OTHER, S8, SR, 25, BadgeKind::FLAG, (BadgeEffect{0, 0, 0, 0, 0, 0, 0, 0})) \
  X(RARE_DROPUP, OTHER, S9, SRP, 30, BadgeKind::FLAG, (BadgeEffect{0, 0, 0, 0, 0, 0, 0, 0}))
// clang-format on

class BadgeLibraryKey final : public core::KelvaneEnum<BadgeLibraryKey> {
  KELVANE_ENUM(BadgeLibraryKey, VOP_BADGE_LIBRARY_KEY_MEMBERS)
 public:
  BadgeKey badgeKey;
  const Rarity* rarity;
  // Counts against the wearer's cost budget; a negative cost gives room back.
  std::int32_t cost;
  BadgeKind kind;
  BadgeEffect effect;

  // The badge's bilingual name and text; the same objects on every call.
  const sys::Lstring& badgeName() const;
  const sys::Lstring& badgeText() const;
  // The statuses a status-up badge adds, those it changes only, in
  // declaration order; an empty pack for a flag badge.
  StatusPack effectPack() const;

  std::string itemUniqueName() const;
  int ordinalSupplier() const { return ordinal(); }
  std::string_view itemLotRateGroupName() const { return rarity->badgeLotRateGroupName; }
  std::string_view nameString() const { return name(); }

  // COIN_HEART_DROPUP, ELEMENT_DROPUP, POWERUP_DROPUP, RARE_DROPUP with their
  // drop-up types, in that order.
  static const std::vector<BadgeDropUp>& dropUpTypes();
  // The badges the automatic setter never gives an enemy.
  static const std::vector<const BadgeLibraryKey*>& ENEMY_NOT_SETTABLE_BADGES();

 private:
  constexpr BadgeLibraryKey(core::EnumSeed seed, const BadgeGroup* group, const BadgePart* part,
                            const Rarity* rarity, std::int32_t cost, BadgeKind kind, BadgeEffect effect)
      : KelvaneEnum(seed), badgeKey(group, part), rarity(rarity), cost(cost), kind(kind), effect(effect) {}
};

#define VOP_BADGE_LIBRARY_KEY_DEFINE(NAME, GROUP, PART, RARITY, ...)                                \
  KELVANE_ENUM_MEMBER(BadgeLibraryKey, NAME, &BadgeGroup::GROUP, &BadgePart::PART, &Rarity::RARITY, \
                      __VA_ARGS__)
VOP_BADGE_LIBRARY_KEY_MEMBERS(VOP_BADGE_LIBRARY_KEY_DEFINE)
#undef VOP_BADGE_LIBRARY_KEY_DEFINE

}  // namespace fight
