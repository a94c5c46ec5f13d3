#pragma once
// SkillLibraryKey: the names of the 63 skills and the placeholder UNDEFINED,
// with each skill's fixed attributes. Saves, skill plates, lottery and drop
// entries and the automatic setter all refer to a skill through its key; the
// skill objects themselves (names, texts, branches) are built from the keys by
// the skill table.
//
// Each key names one cell of the skill boards and carries the rates by which
// the automatic setter prefers it in a slot: one by the slot's stance
// (standing, dash, jump, dash jump, landing, finish) and one by its button
// (A or B). The rates are 32-bit floats, and so is their product: the
// setter's priorities are computed in float and rounding differs in double.
//
// As an item key it answers itemUniqueName(), ordinalSupplier() and
// itemLotRateGroupName() (its rarity's skill group, by member name).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "actions/skills/skill_key.h"
#include "core/kelvane_enum.h"
#include "fight/catalog/rarity.h"

namespace fight {
class ActionAlias;
}

namespace actions {

namespace skill_text_detail {
// The assist skills' effect texts at a skill level, in the current locale.
std::string duration(std::int32_t skillLevel);
std::string photosynthesisHeal(std::int32_t skillLevel);
std::string energyChargeHeal(std::int32_t skillLevel);
}  // namespace skill_text_detail

// member, group, part, rarity, base cost, priority base, rates A, B (button),
// S, D, J, DJ, L, F (stance), power summary, assist text. Saves store skills
// by member name, so a name never changes; the order is values() and
// ordinal(). One row per skill reads and diffs best, so the list stays out of
// clang-format.
// clang-format off
#define VOP_SKILL_LIBRARY_KEY_MEMBERS(X) \
  X(PUNCH_RUSH, NORMAL, S1, R, 8, 198, 1.0f, 1.0f, 1.5f, 1.5f, 0.5f, 1.0f, 1.0f, 1.0f, 54, nullptr) \
  X(KICK_RUSH, NORMAL, S2, R, 9, 199, 1.0f, 1.0f, 1.5f, 1.5f, 0.5f, 1.0f, 1.0f, 1.0f, 61, nullptr) \
  X(MACH_SLAPPING, NORMAL, S3, RP, 10, 252, 1.0f, 1.0f, 1.5f, 1.5f, 0.5f, 1.0f, 1.0f, 1.0f, 48, nullptr) \
  X(FLYING_SPIN, NORMAL, S4, R, 8, 248, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 29, nullptr) \
  X(POWER_BINTA, NORMAL, S5, R, 14, 365, 1.0f, 1.0f, 1.0f, 0.75f, 1.0f, 1.0f, 1.0f, 1.0f, 64, nullptr) \
  X(DIVING_KICK, NORMAL, S6, RP, 16, 473, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 51, nullptr) \
  X(GLIDE_PRESS, NORMAL, S7, RP, 9, 251, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 42, nullptr) \
  X(HADOHKEN, NORMAL, S8, RP, 21, 492, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 2.0f, 73, nullptr) \
  X(MASCLE_CHARGE, NORMAL, S9, R, 12, 360, 1.2f, 1.2f, 2.0f, 1.0f, 1.0f, 1.0f, 1.0f, 2.0f, 0, &skill_text_detail::duration) \
  X(FIRE_KICK_RUSH, FIRE, S1, RP, 14, 367, 1.0f, 1.0f, 1.5f, 1.5f, 0.75f, 1.0f, 1.0f, 1.0f, 70, nullptr) \
  X(TURNING_KICK, FIRE, S2, SR, 20, 587, 1.0f, 1.0f, 1.0f, 0.75f, 1.0f, 1.0f, 1.0f, 1.0f, 73, nullptr) \
  X(BURNING_ARROW, FIRE, S3, SRP, 30, 720, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 2.0f, 88, nullptr) \
  X(BLAST_KICK, FIRE, S4, RP, 15, 471, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 40, nullptr) \
  X(EXPLOSION_TORNADO, FIRE, S5, SRP, 23, 698, 1.0f, 1.0f, 1.0f, 1.0f, 0.75f, 1.0f, 1.0f, 1.0f, 62, nullptr) \
  X(FLAME_SWORD, FIRE, S6, SR, 20, 589, 1.0f, 1.0f, 0.75f, 1.0f, 0.75f, 0.9f, 1.0f, 1.0f, 62, nullptr) \
  X(FIRE_BALL, FIRE, S7, SR, 26, 606, 1.0f, 1.0f, 1.0f, 1.0f, 0.75f, 0.75f, 1.0f, 2.0f, 80, nullptr) \
  X(BLAZING_INFERNO, FIRE, S8, SRP, 30, 720, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 2.0f, 88, nullptr) \
  X(VOLTAGE_EXPROSION, FIRE, S9, RP, 16, 473, 1.5f, 1.0f, 2.0f, 1.0f, 1.0f, 1.0f, 1.0f, 2.0f, 0, &skill_text_detail::duration) \
  X(WATER_PUNCH_RUSH, WATER, S1, RP, 13, 365, 1.0f, 1.0f, 1.5f, 1.7f, 0.75f, 0.75f, 1.0f, 1.0f, 62, nullptr) \
  X(ICE_BREAK_PUNCH, WATER, S2, SR, 20, 588, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 75, nullptr) \
  X(WATER_SLIDER, WATER, S3, SR, 20, 587, 0.9f, 1.0f, 1.0f, 1.0f, 1.1f, 1.1f, 1.0f, 1.0f, 70, nullptr) \
  X(SPLASH_SPIN, WATER, S4, RP, 15, 469, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 32, nullptr) \
  X(FROST_BITE, WATER, S5, SRP, 24, 698, 1.0f, 1.0f, 1.0f, 1.0f, 0.75f, 0.75f, 1.0f, 1.0f, 78, nullptr) \
  X(AQUA_RING_STRIKE, WATER, S6, SRP, 24, 698, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.2f, 1.0f, 1.0f, 78, nullptr) \
  X(WATER_BALL, WATER, S7, SR, 26, 607, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 2.0f, 86, nullptr) \
  X(CRYSTAL_FREEZE, WATER, S8, SRP, 30, 721, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 2.0f, 89, nullptr) \
  X(FREEZE_BARRIER, WATER, S9, RP, 16, 473, 1.0f, 1.5f, 2.0f, 1.0f, 1.0f, 1.0f, 1.0f, 2.0f, 0, &skill_text_detail::duration) \
  X(ABSORPTION, NATURE, S1, SRP, 21, 686, 1.0f, 1.0f, 1.0f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f, 51, nullptr) \
  X(HARD_BRANCH, NATURE, S2, RP, 19, 585, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.2f, 61, nullptr) \
  X(SAKURA_LEAF_BLOW, NATURE, S3, SRP, 31, 722, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 2.0f, 93, nullptr) \
  X(LAND_WHIP, NATURE, S4, RP, 19, 470, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 48, nullptr) \
  X(BALLERINA_SPIN, NATURE, S5, SRP, 21, 691, 1.0f, 1.0f, 1.2f, 1.2f, 1.0f, 1.0f, 1.0f, 1.0f, 42, nullptr) \
  X(POWER_WHIP, NATURE, S6, SR, 20, 588, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 77, nullptr) \
  X(TORNADO_TRAP, NATURE, S7, SR, 22, 492, 1.0f, 1.0f, 1.0f, 1.0f, 0.8f, 0.8f, 1.0f, 2.0f, 77, nullptr) \
  X(GREEN_FLASH, NATURE, S8, SR, 30, 670, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 2.0f, 85, nullptr) \
  X(PHOTOSYNTHESIS, NATURE, S9, RP, 16, 473, 1.2f, 1.0f, 2.0f, 1.0f, 1.0f, 1.0f, 1.0f, 2.0f, 0, &skill_text_detail::photosynthesisHeal) \
  X(HIGHSPEED_KICK, THUNDER, S1, SRP, 22, 693, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 51, nullptr) \
  X(GALE, THUNDER, S2, SR, 20, 700, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 75, nullptr) \
  X(SPARKING_SPIKE, THUNDER, S3, SRP, 24, 699, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 80, nullptr) \
  X(DENJIYUDO_SPIN, THUNDER, S4, RP, 12, 359, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 32, nullptr) \
  X(MOTOR_SENPUKYAKU, THUNDER, S5, RP, 20, 585, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.75f, 1.0f, 1.0f, 64, nullptr) \
  X(THUNDER_RAPIER, THUNDER, S6, SR, 20, 586, 1.0f, 1.0f, 1.0f, 0.75f, 1.0f, 1.0f, 1.0f, 1.0f, 65, nullptr) \
  X(LIGHTNING_BALL, THUNDER, S7, SR, 27, 610, 1.0f, 1.0f, 1.0f, 0.8f, 0.75f, 1.0f, 1.0f, 2.0f, 87, nullptr) \
  X(THUNDERBOLT, THUNDER, S8, SRP, 30, 721, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 2.0f, 91, nullptr) \
  X(ENERGY_CHARGE, THUNDER, S9, RP, 16, 473, 1.2f, 1.2f, 2.0f, 1.0f, 1.0f, 1.0f, 1.0f, 2.0f, 0, &skill_text_detail::energyChargeHeal) \
  X(CROSS_SWING, SHINE, S1, SR, 20, 588, 1.0f, 1.0f, 1.0f, 1.0f, 0.9f, 1.0f, 1.0f, 0.8f, 64, nullptr) \
  X(UPPERCUT, SHINE, S2, RP, 14, 366, 1.0f, 1.0f, 1.0f, 0.75f, 1.0f, 1.0f, 1.0f, 1.0f, 65, nullptr) \
  X(SACRED_RUSH, SHINE, S3, RP, 20, 475, 1.0f, 0.9f, 1.0f, 0.75f, 1.0f, 1.0f, 1.0f, 1.0f, 75, nullptr) \
  X(STARLIGHT_KICK, SHINE, S4, SRP, 22, 694, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 70, nullptr) \
  X(HOLYOVERHEAD, SHINE, S5, SR, 23, 600, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.9f, 78, nullptr) \
  X(HOLY_SWORD, SHINE, S6, SRP, 25, 620, 1.0f, 1.0f, 1.0f, 1.1f, 0.8f, 1.0f, 1.0f, 1.0f, 79, nullptr) \
  X(SHOOTING_STAR, SHINE, S7, SR, 26, 607, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 2.0f, 85, nullptr) \
  X(MILKYROAD_FLASH, SHINE, S8, SRP, 31, 723, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 2.0f, 99, nullptr) \
  X(ULTRA_HIGHSPEED, SHINE, S9, RP, 16, 473, 1.5f, 1.0f, 2.0f, 1.0f, 1.0f, 1.0f, 1.0f, 2.0f, 0, &skill_text_detail::duration) \
  X(DARK_MACH_SLAPPING, DARK, S1, SR, 20, 587, 1.0f, 1.0f, 1.5f, 1.5f, 1.0f, 1.0f, 1.0f, 1.0f, 72, nullptr) \
  X(JIGOKU_TSUKI, DARK, S2, RP, 14, 366, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 70, nullptr) \
  X(DEAD_BOMB, DARK, S3, RP, 22, 495, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 2.0f, 86, nullptr) \
  X(LAIN_CLAW, DARK, S4, SRP, 24, 698, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 78, nullptr) \
  X(MOONSAULT_KICK, DARK, S5, SRP, 23, 610, 1.0f, 1.0f, 1.0f, 0.8f, 1.0f, 0.8f, 1.0f, 0.8f, 73, nullptr) \
  X(DARK_SWORD, DARK, S6, SR, 20, 586, 1.0f, 1.0f, 1.0f, 0.9f, 1.0f, 1.0f, 1.0f, 0.75f, 67, nullptr) \
  X(TEMPTATION_THROW, DARK, S7, SR, 26, 607, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 2.0f, 86, nullptr) \
  X(MOON_EXPROSION, DARK, S8, SRP, 31, 722, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 2.0f, 96, nullptr) \
  X(DOPING, DARK, S9, RP, 16, 473, 1.0f, 1.5f, 2.0f, 1.0f, 1.0f, 1.0f, 1.0f, 2.0f, 0, &skill_text_detail::duration) \
  X(UNDEFINED, NONE, NONE, DUMMY, 0, 0, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0, nullptr)
// clang-format on

class SkillLibraryKey final : public core::KelvaneEnum<SkillLibraryKey> {
  KELVANE_ENUM(SkillLibraryKey, VOP_SKILL_LIBRARY_KEY_MEMBERS)
 public:
  using AssistText = std::string (*)(std::int32_t skillLevel);
  using Board = std::array<std::array<const SkillLibraryKey*, 4>, 4>;
  struct Rates {
    float a, b, s, d, j, dj, l, f;
  };

  SkillKey skillKey;
  const fight::Rarity* rarity;
  // Before the slot's action-type rule (a SPECIAL slot halves it).
  std::int32_t baseCost;
  std::int32_t autosetPriorityBase;
  // Shown power before slot, level and element factors; 0 for assist skills.
  std::int32_t powerSummary;
  // The effect text of an assist skill at a level; null for every other skill.
  AssistText assistSkillTextBySkillLevel;
  Rates rates;

  // The slot's stance rate times its button rate, in float; 1 for an alias
  // that is none of the twelve attack slots (DASH_FINISH_A, GUARD ...).
  float aprateOf(const fight::ActionAlias* alias) const;

  // "{group}_{num}" in lower case: normal_01, dark_09, none_none. Also names
  // the skill's icon.
  std::string itemUniqueName() const;
  int ordinalSupplier() const { return ordinal(); }
  std::string_view itemLotRateGroupName() const { return rarity->skillLotRateGroupName; }
  std::string_view nameString() const { return name(); }

  // The first key on the cell; UNDEFINED when none is.
  static const SkillLibraryKey* searchOf(const SkillGroup* group, const SkillPart* part);
  // The group's keys laid out as SkillPart::matrix_4_4(), UNDEFINED on empty
  // cells; the same board on every call.
  static const Board& matrix_4_4(const SkillGroup* group);

 private:
  constexpr SkillLibraryKey(core::EnumSeed seed, const SkillGroup* group, const SkillPart* part,
                            const fight::Rarity* rarity, std::int32_t baseCost, std::int32_t priorityBase,
                            Rates rates, std::int32_t powerSummary, AssistText text)
      : KelvaneEnum(seed),
        skillKey(group, part),
        rarity(rarity),
        baseCost(baseCost),
        autosetPriorityBase(priorityBase),
        powerSummary(powerSummary),
        assistSkillTextBySkillLevel(text),
        rates(rates) {}
};

#define VOP_SKILL_LIBRARY_KEY_DEFINE(NAME, GROUP, PART, RARITY, COST, PRIORITY, A, B, S, D, J, DJ, L, F,   \
                                     POWER, TEXT)                                                          \
  KELVANE_ENUM_MEMBER(SkillLibraryKey, NAME, &SkillGroup::GROUP, &SkillPart::PART, &fight::Rarity::RARITY, \
                      COST, PRIORITY, (SkillLibraryKey::Rates{A, B, S, D, J, DJ, L, F}), POWER, TEXT)
VOP_SKILL_LIBRARY_KEY_MEMBERS(VOP_SKILL_LIBRARY_KEY_DEFINE)
#undef VOP_SKILL_LIBRARY_KEY_DEFINE

}  // namespace actions
