#pragma once
// SkillSetDisableType: why a skill may not go into a skill slot of a person, or that it may.
// judgeType tests the reasons in this order and answers the first that holds, so a skill that
// fails several tests shows the first one on the skill edit screen:
//
//   F_PERSON_NG      the person's master record may not use the skill
//   TF_LEARN_NG      not learned: an enemy's person knows every skill but SR+ ones up to level
//                    69; anybody else needs the skill in its learned map, except that the
//                    administrator build counts every skill as learned
//   TTF_COMMAND_NG   the skill has no branch for the slot's alias
//   TTTF_ONLYSP_NG   a special-only skill asked for a PLANE slot
//   TTTF_COST_NG     the rest of the cost budget cannot take it in that slot (the skill set
//                    there now gives its cost back first)
//   TTTT_ALL_OK      it may be set
//
// The automatic setter weighs the cost itself: for it the last two both count (autoSettable).
#include <cstdint>

#include "core/kelvane_enum.h"

namespace fight {
class ActionAlias;
class ActionType;
}  // namespace fight

namespace actions {

class Skill;
class UpsBadgeBox;
class UpsSkillBox;
class UserPersonIF;

#define VOP_SKILL_SET_DISABLE_TYPE_MEMBERS(X) \
  X(F_PERSON_NG)                              \
  X(TF_LEARN_NG)                              \
  X(TTF_COMMAND_NG)                           \
  X(TTTF_ONLYSP_NG)                           \
  X(TTTF_COST_NG)                             \
  X(TTTT_ALL_OK)

class SkillSetDisableType final : public core::KelvaneEnum<SkillSetDisableType> {
  KELVANE_ENUM(SkillSetDisableType, VOP_SKILL_SET_DISABLE_TYPE_MEMBERS)
 public:
  static const SkillSetDisableType& judgeType(UserPersonIF& ups, const Skill& skill,
                                              const fight::ActionType* actionType,
                                              const fight::ActionAlias* alias);
  // Whether the automatic setter may take the skill (the cost left to it).
  bool autoSettable() const { return this == &TTTF_COST_NG || this == &TTTT_ALL_OK; }

  // The learning test alone.
  static bool learned(UserPersonIF& ups, const Skill& skill);
  // What the person's set skills and worn badges cost together.
  static std::int32_t usedCostOf(const UpsSkillBox& skills, const UpsBadgeBox& badges);
  // Whether the skill fits the budget in the slot, the slot's present skill given back.
  static bool costOk(UserPersonIF& ups, const fight::ActionType* actionType, const fight::ActionAlias* alias,
                     const Skill& skill);

 private:
  constexpr explicit SkillSetDisableType(core::EnumSeed seed) : KelvaneEnum(seed) {}
};
#define VOP_SKILL_SET_DISABLE_TYPE_DEFINE(NAME) KELVANE_ENUM_MEMBER(SkillSetDisableType, NAME)
VOP_SKILL_SET_DISABLE_TYPE_MEMBERS(VOP_SKILL_SET_DISABLE_TYPE_DEFINE)
#undef VOP_SKILL_SET_DISABLE_TYPE_DEFINE

}  // namespace actions
