/*
 * Describes each slot of the automatic setter as an enum member that carries its target and its
 * unnecessityPoint. One macro list is the single source: KELVANE_ENUM takes it inside the class,
 * and VOP_AUTO_SET_GROUP_DEFINE expands it again below the class to define the members. A member's
 * groupType tells a reader which pointers to use: an action kind and alias for a skill slot, or a
 * badge key for a badge slot. The place of a row in the list is its place in the filling order, so
 * moving a row changes behaviour, while a new slot needs just one new row.
 */
#pragma once
// SkillBadgeAutoSetGroup: the 42 slots the automatic setter fills, in the
// order it fills them: the 24 skill slots (PLANE, then SPECIAL, each A side
// then B side), then one slot per badge that may be chosen automatically (the
// nine status-lowering badges have none). unnecessityPoint says how readily
// the slot's choice is given up when the cost budget is exceeded.
#include <string_view>

#include "actions/aliases/fighter_action_alias.h"
#include "core/kelvane_enum.h"
#include "fight/base/action_type.h"
#include "fight/catalog/badge_library_key.h"

namespace actions {

// Tells which fields of a member are filled: SKILL goes with actionType and alias, BADGE with
// badgeKey. The list's second column names these enumerators without their scope, so renaming one
// means changing the rows too.
enum class AutoSetGroupType : int { SKILL = 0, BADGE = 1 };

namespace auto_set_detail {
// Each constant serves two rows, the A and the B side of one move, so both sides always weigh the
// same. A higher point means the choice is given up more readily. The points are compared with
// those written directly in the badge rows, so all of them share one scale: the lowest in the
// whole table is 2, for the PLANE land moves, and the highest is 50, for BADGE_MP_UP.
inline constexpr double PLANE_UNNECESSITY_STAND = 5;
inline constexpr double PLANE_UNNECESSITY_DASH = 10;
inline constexpr double PLANE_UNNECESSITY_JUMP = 20;
inline constexpr double PLANE_UNNECESSITY_DJ = 7;
inline constexpr double PLANE_UNNECESSITY_LAND = 2;
inline constexpr double PLANE_UNNECESSITY_FINISH = 8;
// Every SPECIAL point is higher than the PLANE point of the same move, for example 20 against 5
// for stand and 10 against 8 for finish. The ranking inside the kind differs as well: land has the
// lowest point in PLANE (2) but the second highest here (25), after jump (30).
inline constexpr double SPECIAL_UNNECESSITY_STAND = 20;
inline constexpr double SPECIAL_UNNECESSITY_DASH = 15;
inline constexpr double SPECIAL_UNNECESSITY_JUMP = 30;
// Equal to the dash point, so the points alone do not decide between these two moves.
inline constexpr double SPECIAL_UNNECESSITY_DJ = 15;
inline constexpr double SPECIAL_UNNECESSITY_LAND = 25;
inline constexpr double SPECIAL_UNNECESSITY_FINISH = 10;
}  // namespace auto_set_detail

// member, action kind, alias, point (skill slots); member, badge, point (badge slots)
// clang-format off
#define VOP_AUTO_SET_GROUP_MEMBERS(X) \
  X(SKILL_PLANE_A, SKILL, &fight::ActionType::PLANE, &FighterActionAlias::A, nullptr, auto_set_detail::PLANE_UNNECESSITY_STAND) \
  X(SKILL_PLANE_DA, SKILL, &fight::ActionType::PLANE, &FighterActionAlias::DASH_A, nullptr, auto_set_detail::PLANE_UNNECESSITY_DASH) \
  X(SKILL_PLANE_JA, SKILL, &fight::ActionType::PLANE, &FighterActionAlias::JUMP_A, nullptr, auto_set_detail::PLANE_UNNECESSITY_JUMP) \
  X(SKILL_PLANE_DJA, SKILL, &fight::ActionType::PLANE, &FighterActionAlias::DJ_A, nullptr, auto_set_detail::PLANE_UNNECESSITY_DJ) \
  X(SKILL_PLANE_LA, SKILL, &fight::ActionType::PLANE, &FighterActionAlias::LAND_A, nullptr, auto_set_detail::PLANE_UNNECESSITY_LAND) \
  X(SKILL_PLANE_FA, SKILL, &fight::ActionType::PLANE, &FighterActionAlias::FINISH_A, nullptr, auto_set_detail::PLANE_UNNECESSITY_FINISH) \
  X(SKILL_PLANE_B, SKILL, &fight::ActionType::PLANE, &FighterActionAlias::B, nullptr, auto_set_detail::PLANE_UNNECESSITY_STAND) \
  X(SKILL_PLANE_DB, SKILL, &fight::ActionType::PLANE, &FighterActionAlias::DASH_B, nullptr, auto_set_detail::PLANE_UNNECESSITY_DASH) \
  X(SKILL_PLANE_JB, SKILL, &fight::ActionType::PLANE, &FighterActionAlias::JUMP_B, nullptr, auto_set_detail::PLANE_UNNECESSITY_JUMP) \
  X(SKILL_PLANE_DJB, SKILL, &fight::ActionType::PLANE, &FighterActionAlias::DJ_B, nullptr, auto_set_detail::PLANE_UNNECESSITY_DJ) \
  X(SKILL_PLANE_LB, SKILL, &fight::ActionType::PLANE, &FighterActionAlias::LAND_B, nullptr, auto_set_detail::PLANE_UNNECESSITY_LAND) \
  X(SKILL_PLANE_FB, SKILL, &fight::ActionType::PLANE, &FighterActionAlias::FINISH_B, nullptr, auto_set_detail::PLANE_UNNECESSITY_FINISH) \
  X(SKILL_SPECIAL_A, SKILL, &fight::ActionType::SPECIAL, &FighterActionAlias::A, nullptr, auto_set_detail::SPECIAL_UNNECESSITY_STAND) \
  X(SKILL_SPECIAL_DA, SKILL, &fight::ActionType::SPECIAL, &FighterActionAlias::DASH_A, nullptr, auto_set_detail::SPECIAL_UNNECESSITY_DASH) \
  X(SKILL_SPECIAL_JA, SKILL, &fight::ActionType::SPECIAL, &FighterActionAlias::JUMP_A, nullptr, auto_set_detail::SPECIAL_UNNECESSITY_JUMP) \
  X(SKILL_SPECIAL_DJA, SKILL, &fight::ActionType::SPECIAL, &FighterActionAlias::DJ_A, nullptr, auto_set_detail::SPECIAL_UNNECESSITY_DJ) \
  X(SKILL_SPECIAL_LA, SKILL, &fight::ActionType::SPECIAL, &FighterActionAlias::LAND_A, nullptr, auto_set_detail::SPECIAL_UNNECESSITY_LAND) \
  X(SKILL_SPECIAL_FA, SKILL, &fight::ActionType::SPECIAL, &FighterActionAlias::FINISH_A, nullptr, auto_set_detail::SPECIAL_UNNECESSITY_FINISH) \
  X(SKILL_SPECIAL_B, SKILL, &fight::ActionType::SPECIAL, &FighterActionAlias::B, nullptr, auto_set_detail::SPECIAL_UNNECESSITY_STAND) \
  X(SKILL_SPECIAL_DB, SKILL, &fight::ActionType::SPECIAL, &FighterActionAlias::DASH_B, nullptr, auto_set_detail::SPECIAL_UNNECESSITY_DASH) \
  X(SKILL_SPECIAL_JB, SKILL, &fight::ActionType::SPECIAL, &FighterActionAlias::JUMP_B, nullptr, auto_set_detail::SPECIAL_UNNECESSITY_JUMP) \
  X(SKILL_SPECIAL_DJB, SKILL, &fight::ActionType::SPECIAL, &FighterActionAlias::DJ_B, nullptr, auto_set_detail::SPECIAL_UNNECESSITY_DJ) \
  X(SKILL_SPECIAL_LB, SKILL, &fight::ActionType::SPECIAL, &FighterActionAlias::LAND_B, nullptr, auto_set_detail::SPECIAL_UNNECESSITY_LAND) \
  X(SKILL_SPECIAL_FB, SKILL, &fight::ActionType::SPECIAL, &FighterActionAlias::FINISH_B, nullptr, auto_set_detail::SPECIAL_UNNECESSITY_FINISH) \
  X(BADGE_HP_UP, BADGE, nullptr, nullptr, &fight::BadgeLibraryKey::HP_UP, 40) \
  X(BADGE_MP_UP, BADGE, nullptr, nullptr, &fight::BadgeLibraryKey::MP_UP, 50) \
  X(BADGE_PP_UP, BADGE, nullptr, nullptr, &fight::BadgeLibraryKey::PP_UP, 40) \
  X(BADGE_KP_UP, BADGE, nullptr, nullptr, &fight::BadgeLibraryKey::KP_UP, 40) \
  X(BADGE_EP_UP, BADGE, nullptr, nullptr, &fight::BadgeLibraryKey::EP_UP, 40) \
  X(BADGE_DP_UP, BADGE, nullptr, nullptr, &fight::BadgeLibraryKey::DP_UP, 40) \
  X(BADGE_EDP_UP, BADGE, nullptr, nullptr, &fight::BadgeLibraryKey::EDP_UP, 40) \
  X(BADGE_SP_UP, BADGE, nullptr, nullptr, &fight::BadgeLibraryKey::SP_UP, 35) \
  X(BADGE_ALL_UP, BADGE, nullptr, nullptr, &fight::BadgeLibraryKey::ALL_UP, 40) \
  X(BADGE_CARTWHEEL, BADGE, nullptr, nullptr, &fight::BadgeLibraryKey::CARTWHEEL, 28) \
  X(BADGE_AIR_SCREW, BADGE, nullptr, nullptr, &fight::BadgeLibraryKey::AIR_SCREW, 10) \
  X(BADGE_STAY_WING, BADGE, nullptr, nullptr, &fight::BadgeLibraryKey::STAY_WING, 27) \
  X(BADGE_JUMP_SKILL_MIRROR, BADGE, nullptr, nullptr, &fight::BadgeLibraryKey::JUMP_SKILL_MIRROR, 40) \
  X(BADGE_EXP_BONUS, BADGE, nullptr, nullptr, &fight::BadgeLibraryKey::EXP_BONUS, 20) \
  X(BADGE_COIN_HEART_DROPUP, BADGE, nullptr, nullptr, &fight::BadgeLibraryKey::COIN_HEART_DROPUP, 22) \
  X(BADGE_ELEMENT_DROPUP, BADGE, nullptr, nullptr, &fight::BadgeLibraryKey::ELEMENT_DROPUP, 16) \
  X(BADGE_POWERUP_DROPUP, BADGE, nullptr, nullptr, &fight::BadgeLibraryKey::POWERUP_DROPUP, 25) \
  X(BADGE_RARE_DROPUP, BADGE, nullptr, nullptr, &fight::BadgeLibraryKey::RARE_DROPUP, 10)
// clang-format on

class SkillBadgeAutoSetGroup final : public core::KelvaneEnum<SkillBadgeAutoSetGroup> {
  // Receives the list macro by name, not expanded, so the list has to be defined above the class.
  // Its rows use FighterActionAlias and auto_set_detail without the namespace, which resolves
  // because both uses of the list stand inside namespace actions.
  KELVANE_ENUM(SkillBadgeAutoSetGroup, VOP_AUTO_SET_GROUP_MEMBERS)
 public:
  // Set by the row and not checked against the pointers, so a row marked SKILL must itself supply
  // both an action kind and an alias, and a row marked BADGE a badge key.
  AutoSetGroupType groupType;
  // Skill rows take this from the constants above and badge rows give a whole number, which
  // converts to double: 40 becomes 40.0.
  double unnecessityPoint;
  // Skill slots only (null for badge slots).
  const fight::ActionType* actionType;
  // Kept as the concrete alias type; it converts to the fight::ActionAlias pointer that
  // SetSkillMap::regist and Skill::canSetBy take.
  const FighterActionAlias* alias;
  // Badge slots only (null for skill slots).
  const fight::BadgeLibraryKey* badgeKey;

 private:
  // After the seed, the parameters follow the columns of the list from the second on: type, action
  // kind, alias, badge key, point. A column that is added or moved must be added or moved here as
  // well. Being private, the constructor keeps other code from making further slots, so members
  // can be compared by address.
  constexpr SkillBadgeAutoSetGroup(core::EnumSeed seed, AutoSetGroupType type,
                                   const fight::ActionType* actionType, const FighterActionAlias* alias,
                                   const fight::BadgeLibraryKey* badgeKey, double point)
      : KelvaneEnum(seed),
        groupType(type),
        unnecessityPoint(point),
        actionType(actionType),
        alias(alias),
        badgeKey(badgeKey) {}
};

// Puts the enum's scope before the second column and passes the remaining four on unchanged. The
// row BADGE_HP_UP, for example, becomes a member with AutoSetGroupType::BADGE, two null pointers,
// the HP_UP key and the point 40.
#define VOP_AUTO_SET_GROUP_DEFINE(NAME, TYPE, ...) \
  KELVANE_ENUM_MEMBER(SkillBadgeAutoSetGroup, NAME, AutoSetGroupType::TYPE, __VA_ARGS__)
// Stands after the class because defining objects of it needs the complete type.
VOP_AUTO_SET_GROUP_MEMBERS(VOP_AUTO_SET_GROUP_DEFINE)
#undef VOP_AUTO_SET_GROUP_DEFINE

}  // namespace actions
