#pragma once
// LocalRankingType: the on-device rankings of the player's own characters, each an order of two
// characters (the better first). The local ranking page lists the characters of every type;
// User::calculateLocalRanking fills those lists.
#include <string_view>

#include "core/kelvane_enum.h"

namespace fight {
class Status;
}

namespace player {

class AllyPerson;

namespace detail {
enum class LocalFigure {
  STAR_RANK,
  CHALLENGE_BEST_RECORD,
  STATUS,
  TOTAL_ADD_DAMAGE,
  TOTAL_OVERCOME_BOSS_LEVEL,
  TOTAL_GET_EXP,
  SKILL_LEVEL
};
}

#define VOP_LOCAL_RANKING_TYPE_MEMBERS(X)                                          \
  X(STAR_RANK, detail::LocalFigure::STAR_RANK, "")                                 \
  X(CHALLENGE_BEST_RECORD, detail::LocalFigure::CHALLENGE_BEST_RECORD, "")         \
  X(STATUS_HP, detail::LocalFigure::STATUS, "HP")                                  \
  X(STATUS_MP, detail::LocalFigure::STATUS, "MP")                                  \
  X(STATUS_PP, detail::LocalFigure::STATUS, "PP")                                  \
  X(STATUS_KP, detail::LocalFigure::STATUS, "KP")                                  \
  X(STATUS_EP, detail::LocalFigure::STATUS, "EP")                                  \
  X(STATUS_DP, detail::LocalFigure::STATUS, "DP")                                  \
  X(STATUS_EDP, detail::LocalFigure::STATUS, "EDP")                                \
  X(STATUS_SP, detail::LocalFigure::STATUS, "SP")                                  \
  X(TOTAL_ADD_DAMAGE, detail::LocalFigure::TOTAL_ADD_DAMAGE, "")                   \
  X(TOTAL_OVERCOME_BOSS_LEVEL, detail::LocalFigure::TOTAL_OVERCOME_BOSS_LEVEL, "") \
  X(TOTAL_GET_EXP, detail::LocalFigure::TOTAL_GET_EXP, "")                         \
  X(SKILL_LEVEL, detail::LocalFigure::SKILL_LEVEL, "")

class LocalRankingType final : public core::KelvaneEnum<LocalRankingType> {
  KELVANE_ENUM(LocalRankingType, VOP_LOCAL_RANKING_TYPE_MEMBERS)
 public:
  // The figure the type ranks by, higher first; a status type's figure is the character's status
  // at its level with its plus values and worn badges, as its status screen shows it.
  double figureOf(const AllyPerson& ups) const;
  // True when `a` ranks before `b` (a strict order: equal figures keep neither before the other).
  bool comparison(const AllyPerson& a, const AllyPerson& b) const { return figureOf(a) > figureOf(b); }

 private:
  constexpr LocalRankingType(core::EnumSeed seed, detail::LocalFigure figure, std::string_view status)
      : KelvaneEnum(seed), figure_(figure), status_(status) {}
  detail::LocalFigure figure_;
  std::string_view status_;  // the status's name for a status type
};
#define VOP_LOCAL_RANKING_TYPE_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(LocalRankingType, NAME, __VA_ARGS__)
VOP_LOCAL_RANKING_TYPE_MEMBERS(VOP_LOCAL_RANKING_TYPE_DEFINE)
#undef VOP_LOCAL_RANKING_TYPE_DEFINE

}  // namespace player
