#pragma once
// Rarity: the rarity class of skills, badges and items: the label and colour
// of item cells, the chances with which a person learns or inherits a skill,
// the coins a skill plate sells for, and the lottery groups of skill plates and
// badges. DUMMY is a placeholder with no chance and no price.
//
// The lottery groups are named by their member names (the lottery resolves
// them), because the lottery lives above the fight.
#include <cstdint>
#include <string_view>

#include "core/kelvane_enum.h"
#include "fight/base/rgba.h"

namespace fight {

// member, label, colour, colour code, learn = propagate chance, sell coins, skill group, badge group
// clang-format off
#define VOP_RARITY_MEMBERS(X) \
  X(SRP,   "SR+",   (Rgba{1.0f, 0.5f, 0.5f, 1.0f}),   "#FF7F7F", 1.0 / 120.0, 10000, "SKILL_SRP", "BADGE_SRP") \
  X(SR,    "SR",    (Rgba{1.0f, 0.5f, 0.5f, 1.0f}),   "#FF7F7F", 1.0 / 24.0,  5000,  "SKILL_SR",  "BADGE_SR")  \
  X(RP,    "R+",    (Rgba{0.0f, 0.75f, 0.75f, 1.0f}), "#00BFBF", 1.0 / 3.0,   2000,  "SKILL_RP",  "BADGE_RP")  \
  X(R,     "R",     (Rgba{0.0f, 0.75f, 0.75f, 1.0f}), "#00BFBF", 1.0 / 3.0,   1000,  "SKILL_R",   "BADGE_R")   \
  X(NP,    "N+",    (Rgba{0.0f, 0.75f, 0.0f, 1.0f}),  "#00BF00", 1.0 / 3.0,   500,   "SKILL_NP",  "BADGE_NP")  \
  X(N,     "N",     (Rgba{0.0f, 0.75f, 0.0f, 1.0f}),  "#00BF00", 1.0 / 3.0,   500,   "SKILL_N",   "BADGE_N")   \
  X(DUMMY, "DUMMY", (Rgba{1.0f, 1.0f, 1.0f, 1.0f}),   "#FFFFFF", 0.0,         0,     "DUMMY",     "DUMMY")
// clang-format on

class Rarity final : public core::KelvaneEnum<Rarity> {
  KELVANE_ENUM(Rarity, VOP_RARITY_MEMBERS)
 public:
  std::string_view text;
  Rgba color;
  std::string_view colorString;
  double skillLearnPercent;
  double skillPropagatePercent;
  std::int32_t skillSellCoin;
  std::string_view skillLotRateGroupName;
  std::string_view badgeLotRateGroupName;

  // R+ and SR: the rarities of the skill a joining character is taught.
  constexpr bool isRPandSR() const { return this == &RP || this == &SR; }

 private:
  constexpr Rarity(core::EnumSeed seed, std::string_view text, Rgba color, std::string_view colorString,
                   double chance, std::int32_t sellCoin, std::string_view skillGroup,
                   std::string_view badgeGroup)
      : KelvaneEnum(seed),
        text(text),
        color(color),
        colorString(colorString),
        skillLearnPercent(chance),
        skillPropagatePercent(chance),
        skillSellCoin(sellCoin),
        skillLotRateGroupName(skillGroup),
        badgeLotRateGroupName(badgeGroup) {}
};

#define VOP_RARITY_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(Rarity, NAME, __VA_ARGS__)
VOP_RARITY_MEMBERS(VOP_RARITY_DEFINE)
#undef VOP_RARITY_DEFINE

}  // namespace fight
