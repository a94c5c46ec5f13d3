#pragma once
// FightEffect: the seven assist effects a skill can put on its user for a
// while: status points that raise or lower the fighter's in-fight statuses, an
// optional step when the effect starts (a heal, an HP payment, a charge of
// every command gauge), a glow, and arrow icons over the fighter.
//
// Life of an effect on a fighter, frame by frame:
//   start    an action's option flag "NAME,frames" adds frames x the skill
//            level's time rate to the effect's remaining frames and marks it
//            just activated (startFromFlagText); a running effect is extended
//   each frame, in the other state's step (runFrame), for each effect with
//            frames left, in declaration order: the start step once if just
//            activated, the every-frame step, then one frame less
//   while    frames are left (Owner::isInFightEffect) its points count: the
//            status pack multiplies each status by fePoint2rate of the sum of
//            the active effects' points for it
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/kelvane_enum.h"
#include "core/map.h"
#include "fight/stats/status.h"
#include "render/effector_pack.h"
#include "render/flash.h"

namespace fight {

class FightSubStatus;
class Owner;

struct FightEffectPoints {
  const Status* status;
  std::int32_t points;
};

namespace fight_effect_detail {
void photosynthesis(Owner& fighter);
void energyCharge(Owner& fighter);
void doping(Owner& fighter);

using P = FightEffectPoints;
inline constexpr std::array<P, 3> kMascleCharge{{{&Status::PP, 1}, {&Status::KP, 1}, {&Status::EP, 1}}};
inline constexpr std::array<P, 6> kVoltage{{{&Status::PP, 2},
                                            {&Status::KP, 2},
                                            {&Status::EP, 2},
                                            {&Status::DP, -2},
                                            {&Status::EDP, -2},
                                            {&Status::SP, 1}}};
inline constexpr std::array<P, 2> kFreeze{{{&Status::DP, 2}, {&Status::EDP, 2}}};
inline constexpr std::array<P, 6> kUltra{{{&Status::PP, 1},
                                          {&Status::KP, 1},
                                          {&Status::EP, 1},
                                          {&Status::DP, -1},
                                          {&Status::EDP, -1},
                                          {&Status::SP, 2}}};
inline constexpr std::array<P, 6> kDoping{{{&Status::PP, 1},
                                           {&Status::KP, 1},
                                           {&Status::EP, 1},
                                           {&Status::DP, 1},
                                           {&Status::EDP, 1},
                                           {&Status::SP, 1}}};
}  // namespace fight_effect_detail

// member, status points, first-frame step, every-frame step, flash (power, r, g, b)
// clang-format off
#define VOP_FIGHT_EFFECT_MEMBERS(X) \
  X(MASCLE_CHARGE,     fight_effect_detail::kMascleCharge, nullptr, nullptr, 0.5, 255, 255, 255) \
  X(VOLTAGE_EXPROSION, fight_effect_detail::kVoltage, nullptr, nullptr, 0.5, 255, 64, 0) \
  X(FREEZE_BARRIER,    fight_effect_detail::kFreeze, nullptr, nullptr, 0.5, 0, 128, 255) \
  X(PHOTOSYNTHESIS,    std::span<const FightEffectPoints>{}, &fight_effect_detail::photosynthesis, nullptr, 0.0, 120, 255, 200) \
  X(ENERGY_CHARGE,     std::span<const FightEffectPoints>{}, &fight_effect_detail::energyCharge, nullptr, 0.0, 255, 255, 255) \
  X(ULTRA_HIGHSPEED,   fight_effect_detail::kUltra, nullptr, nullptr, 0.5, 100, 200, 255) \
  X(DOPING,            fight_effect_detail::kDoping, &fight_effect_detail::doping, nullptr, 0.5, 64, 0, 196)
// clang-format on

class FightEffect final : public core::KelvaneEnum<FightEffect> {
  KELVANE_ENUM(FightEffect, VOP_FIGHT_EFFECT_MEMBERS)
 public:
  using Step = void (*)(Owner& fighter);

  // The skill whose level scales the effect: the skill key of the same name.
  std::string_view skillKeyForSkillLvRef() const { return name(); }
  Step fightEffectFirstFrame;
  Step fightEffectEveryFrame;
  std::span<const FightEffectPoints> statusUpPoints;
  render::Flash flash;

  // Points of a status; 0 when the effect has none for it.
  std::int32_t pointsOf(const StatusOrSubstatus* s) const;
  // Empty for every member.
  const std::vector<std::string>& showIcons() const;
  // EMPTY when the flash is at most 0.01 strong; else one glow on the fighter
  // (ME), from no flash in the effect's colour to its flash over 15 frames on
  // a cosine, ending once the effect has run out (FightEffects::deadWhen).
  // Built on first read and kept.
  const render::EffectorPack& effectorPack() const;

 private:
  constexpr FightEffect(core::EnumSeed seed, std::span<const FightEffectPoints> points, Step first,
                        Step every, double power, std::int32_t r, std::int32_t g, std::int32_t b)
      : KelvaneEnum(seed),
        fightEffectFirstFrame(first),
        fightEffectEveryFrame(every),
        statusUpPoints(points),
        flash(render::Flash::flash(power, r, g, b)) {}
};

#define VOP_FIGHT_EFFECT_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(FightEffect, NAME, __VA_ARGS__)
VOP_FIGHT_EFFECT_MEMBERS(VOP_FIGHT_EFFECT_DEFINE)
#undef VOP_FIGHT_EFFECT_DEFINE

struct FightEffects {
  static constexpr std::size_t COUNT = 7;

  // Whether an effect's glow ends: its provider is no fighter (null), or the
  // fighter has less than 1 frame of the effect left.
  static bool deadWhen(const FightEffect& self, const Owner* provider);
  // The status multiplier of a point sum: 1 + 0.25 p for p >= 1, 1 + 0.125 p
  // for p <= 0 (+2 gives 1.5, -2 gives 0.75).
  static double fePoint2rate(std::int32_t points) {
    return points >= 1 ? 1 + 0.25 * points : 1 + 0.125 * points;
  }
  // The arrow icons of a point sum, clamped to -5..5: "fe_u1".."fe_uN" up,
  // "fe_d1".."fe_dN" down, none for 0.
  static std::vector<std::string> fePoint2ImageNames(std::int32_t points);

  // The point sum of a status over every effect active on the owner (0 when
  // none is); what the status pack scales a read by.
  static std::int32_t pointSumOf(const Owner& owner, const StatusOrSubstatus* s);
  // The same as a map over every status with a non-zero sum.
  static core::Map<const StatusOrSubstatus*, std::int32_t> feStatusPointSummary(const Owner& owner);

  // Starts an effect from an option flag's text "NAME,frames": with exactly
  // two comma-separated parts and a member name first, adds trunc(frames x
  // the time rate of the owner's level of the effect's skill) to its remaining
  // frames and marks it just activated; returns the effect, or null when the
  // text starts nothing.
  static const FightEffect* startFromFlagText(Owner& owner, std::string_view text);
  // The other state's step of the effects (see the top of this file).
  static void runFrame(Owner& owner);

  // The owner's level of the effect's skill for durations and strengths: 1
  // without a skill-level map, the map's level otherwise (0 for a skill it
  // does not hold).
  static std::int32_t skillLevelOf(const Owner& owner, const FightEffect& effect);
};

}  // namespace fight
