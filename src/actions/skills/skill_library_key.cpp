/*
 * Derives texts, slot rates and board positions from the skill keys. The assist texts scale a
 * per-level rate by a fixed factor, aprateOf combines a key's stance and side rates for the auto
 * setter's priority, and matrix_4_4 lays keys out by running searchOf over the cells of
 * SkillPart's board.
 */
#include "actions/skills/skill_library_key.h"

#include <cstddef>

#include "actions/aliases/fighter_action_alias.h"
#include "core/kelvanes_text.h"
#include "fight/catalog/skill_levels.h"
#include "system/lstring.h"

namespace actions {

namespace skill_text_detail {
namespace {
std::string assistText(const char* ja, const char* en, double factor, std::int32_t skillLevel) {
  // The factor is the figure shown at a rate of 1. At a rate of 1.5, duration shows 30 seconds and
  // energyChargeHeal 18.0%.
  const double value = fight::SkillLevels::toSkillLevelFeTimeRate(skillLevel) * factor;
  return sys::Lstring(ja, en).format(value).loc();
}
}  // namespace

std::string duration(std::int32_t skillLevel) {
  return assistText("効果時間: {0:F0}秒", "Duration: {0:F0}sec", 20, skillLevel);
}
std::string photosynthesisHeal(std::int32_t skillLevel) {
  return assistText("回復量: {0:F1}%", "Heal: {0:F1}%", 4.166666666666666, skillLevel);
}
std::string energyChargeHeal(std::int32_t skillLevel) {
  return assistText("回復量: {0:F1}%", "Heal: {0:F1}%", 12, skillLevel);
}
}  // namespace skill_text_detail

float SkillLibraryKey::aprateOf(const fight::ActionAlias* alias) const {
  using FA = FighterActionAlias;
  // An alias matches at most one stance and one side, and whatever it does not match stays neutral
  // at 1. DASH_B with d = 1.2 and b = 0.5 gives 0.6; an alias outside the twelve gives 1.
  float stance = 1.0f;
  float side = 1.0f;
  if (alias == &FA::A || alias == &FA::B) stance = rates.s;
  if (alias == &FA::DASH_A || alias == &FA::DASH_B) stance = rates.d;
  if (alias == &FA::JUMP_A || alias == &FA::JUMP_B) stance = rates.j;
  if (alias == &FA::DJ_A || alias == &FA::DJ_B) stance = rates.dj;
  if (alias == &FA::LAND_A || alias == &FA::LAND_B) stance = rates.l;
  if (alias == &FA::FINISH_A || alias == &FA::FINISH_B) stance = rates.f;
  if (alias == &FA::A || alias == &FA::DASH_A || alias == &FA::JUMP_A || alias == &FA::DJ_A ||
      alias == &FA::LAND_A || alias == &FA::FINISH_A) {
    side = rates.a;
  }
  if (alias == &FA::B || alias == &FA::DASH_B || alias == &FA::JUMP_B || alias == &FA::DJ_B ||
      alias == &FA::LAND_B || alias == &FA::FINISH_B) {
    side = rates.b;
  }
  return stance * side;
}

std::string SkillLibraryKey::itemUniqueName() const {
  // Both members of skillKey must be non-null here. Group FIRE with part S1 gives "fire_01".
  return core::toLowerCase(skillKey.skillGroup->name()) + "_" + core::toLowerCase(skillKey.skillPart->num);
}

const SkillLibraryKey* SkillLibraryKey::searchOf(const SkillGroup* group, const SkillPart* part) {
  // The first key in declaration order wins. A cell without a skill gives UNDEFINED, so callers
  // need no null check.
  for (const SkillLibraryKey* key : values())
    if (key->skillKey.skillGroup == group && key->skillKey.skillPart == part) return key;
  return &UNDEFINED;
}

const SkillLibraryKey::Board& SkillLibraryKey::matrix_4_4(const SkillGroup* group) {
  // Built for all groups on the first call and kept, so later calls only index by ordinal and the
  // returned reference stays valid.
  static const std::array<Board, SkillGroup::memberCount()> boards = [] {
    std::array<Board, SkillGroup::memberCount()> built{};
    for (const SkillGroup* g : SkillGroup::values())
      for (std::size_t r = 0; r < 4; ++r)
        for (std::size_t c = 0; c < 4; ++c)
          built[static_cast<std::size_t>(g->ordinal())][r][c] = searchOf(g, SkillPart::matrix_4_4()[r][c]);
    return built;
  }();
  static const Board none = [] {
    Board b{};
    for (auto& row : b) row.fill(&UNDEFINED);
    return b;
  }();
  // A null group gets a board filled with UNDEFINED, so each cell can still be dereferenced.
  return group ? boards[static_cast<std::size_t>(group->ordinal())] : none;
}

}  // namespace actions
