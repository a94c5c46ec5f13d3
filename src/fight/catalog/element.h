#pragma once
// Element: the elemental attribute of persons, skill groups, the hits skills
// make, and lottery entries. NORMAL also stands for "no element": a hit made
// without a skill carries it.
//
// aliasSoundKeys gives, for each of the three knockback aliases (by alias
// name, as aliases are named everywhere), the impact sound played with it.
// THUNDER has electric shocks of its own; the others share one set.
#include <array>
#include <span>
#include <string_view>

#include "core/kelvane_enum.h"
#include "render/color.h"
#include "system/lstring.h"

namespace fight {

struct AliasSoundKey {
  std::string_view aliasName;
  std::string_view soundKey;
};

namespace detail {
inline constexpr std::array<AliasSoundKey, 3> kImpactSounds{{
    {"BEND_BACK", "se_hit_gunshot"},
    {"BLOW_OFF", "se_hit_firework"},
    {"FINISH_AWAY", "se_hit_shotgun"},
}};
inline constexpr std::array<AliasSoundKey, 3> kShockSounds{{
    {"BEND_BACK", "se_hit_shock_small"},
    {"BLOW_OFF", "se_hit_shock_middle"},
    {"FINISH_AWAY", "se_hit_shock_large"},
}};
}  // namespace detail

// clang-format off
#define VOP_ELEMENT_MEMBERS(X) \
  X(NORMAL,  "無",   "Normal",  detail::kImpactSounds, 255, 255, 255) \
  X(FIRE,    "火",   "Fire",    detail::kImpactSounds, 255, 64, 0)    \
  X(WATER,   "水",   "Water",   detail::kImpactSounds, 0, 128, 255)   \
  X(NATURE,  "自然", "Nature",  detail::kImpactSounds, 120, 255, 200) \
  X(THUNDER, "雷",   "Thunder", detail::kShockSounds,  255, 255, 64)  \
  X(SHINE,   "光",   "Shine",   detail::kImpactSounds, 255, 255, 196) \
  X(DARK,    "闇",   "Dark",    detail::kImpactSounds, 64, 0, 196)
// clang-format on

class Element final : public core::KelvaneEnum<Element> {
  KELVANE_ENUM(Element, VOP_ELEMENT_MEMBERS)
 public:
  static constexpr std::string_view DIR = "element/";

  std::string_view ja;
  std::string_view en;
  const std::array<AliasSoundKey, 3>* aliasSounds;
  // Left empty by every member.
  const Element* advElement = nullptr;
  const Element* disElement = nullptr;
  render::Color color;

  // The bilingual display name; the same object on every call.
  const sys::Lstring& lname() const;
  // BEND_BACK, BLOW_OFF, FINISH_AWAY, in that order.
  std::span<const AliasSoundKey> aliasSoundKeys() const { return *aliasSounds; }
  // The sound key of an alias name, or the empty text for any other alias.
  std::string_view aliasSoundKey(std::string_view aliasName) const;

 private:
  constexpr Element(core::EnumSeed seed, std::string_view ja, std::string_view en,
                    const std::array<AliasSoundKey, 3>& sounds, int r, int g, int b)
      : KelvaneEnum(seed), ja(ja), en(en), aliasSounds(&sounds), color(r, g, b) {}
};

#define VOP_ELEMENT_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(Element, NAME, __VA_ARGS__)
VOP_ELEMENT_MEMBERS(VOP_ELEMENT_DEFINE)
#undef VOP_ELEMENT_DEFINE

}  // namespace fight
