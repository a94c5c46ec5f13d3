#pragma once
// The server's rankings: their kinds and the records' text form.
//
// A ranking record travels as one CSV line of whole numbers (the person key of a character's record
// as its name), its first field the record's place in one ranking kind: 0 as the game uploads it,
// the 1-based place as the server hands it back. The figures follow in the records' order
// (player/record/user_views.h): a user's 17, a character's 12.
//
// RankingTypeForUser and RankingTypeForUps are the kinds of ranking, one per figure the game
// uploads (the daily figures and the place are the server's and rank nothing); each says which
// field of the line it ranks by and whether less is better (the clear times). RankingTypeIFIF is
// what both are seen as.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/kelvane_enum.h"
#include "player/record/user_views.h"

namespace net {

class RankingTypeIFIF {
 public:
  // The member's name, which is also its text form on the wire.
  virtual std::string_view typeName() const = 0;
  // The field of the record's line it ranks by (0 is the place).
  virtual std::size_t rankedField() const = 0;
  // True when the smaller figure is the better place.
  virtual bool lessIsBetter() const = 0;
  // "user" for a kind of the user records, "ups" for one of the characters' records.
  virtual std::string_view recordKind() const = 0;

 protected:
  ~RankingTypeIFIF() = default;
};

#define VOP_RANKING_TYPE_FOR_USER_MEMBERS(X) \
  X(TOTAL_COIN_GET, 3, false)                \
  X(TOTAL_ADD_DAMAGE, 5, false)              \
  X(TOTAL_GET_EXP, 7, false)                 \
  X(USER_RANK, 8, false)                     \
  X(TOTAL_SKILL_LEVEL, 9, false)             \
  X(TOTAL_STAR_RANK, 10, false)              \
  X(TOTAL_PLUS_NUM, 11, false)               \
  X(CLEAR_TIME_W_07_08, 12, true)            \
  X(CLEAR_TIME_BOSS_RUSH_LV_7, 13, true)     \
  X(CLEAR_TIME_BOSS_RUSH_LV_9, 14, true)     \
  X(CLEAR_TIME_BOSS_RUSH_LV_11, 15, true)    \
  X(CLEAR_TIME_BOSS_RUSH_LV_13, 16, true)

class RankingTypeForUser final : public core::KelvaneEnum<RankingTypeForUser>, public RankingTypeIFIF {
  KELVANE_ENUM(RankingTypeForUser, VOP_RANKING_TYPE_FOR_USER_MEMBERS)
 public:
  static constexpr std::size_t kFields = 17;
  std::string_view typeName() const override { return name(); }
  std::size_t rankedField() const override { return field_; }
  bool lessIsBetter() const override { return lessIsBetter_; }
  std::string_view recordKind() const override { return "user"; }

 private:
  constexpr RankingTypeForUser(core::EnumSeed seed, std::size_t field, bool lessIsBetter)
      : KelvaneEnum(seed), field_(field), lessIsBetter_(lessIsBetter) {}
  std::size_t field_;
  bool lessIsBetter_;
};
#define VOP_RANKING_TYPE_FOR_USER_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(RankingTypeForUser, NAME, __VA_ARGS__)
VOP_RANKING_TYPE_FOR_USER_MEMBERS(VOP_RANKING_TYPE_FOR_USER_DEFINE)
#undef VOP_RANKING_TYPE_FOR_USER_DEFINE

#define VOP_RANKING_TYPE_FOR_UPS_MEMBERS(X) \
  X(CHALLENGE_BEST_RECORD, 3, false)        \
  X(TOTAL_ADD_DAMAGE, 5, false)             \
  X(TOTAL_OVERCOME_BOSS_LEVEL, 7, false)    \
  X(TOTAL_GET_EXP, 9, false)                \
  X(STAR_RANK, 10, false)                   \
  X(SKILL_LEVEL, 11, false)

class RankingTypeForUps final : public core::KelvaneEnum<RankingTypeForUps>, public RankingTypeIFIF {
  KELVANE_ENUM(RankingTypeForUps, VOP_RANKING_TYPE_FOR_UPS_MEMBERS)
 public:
  static constexpr std::size_t kFields = 12;
  std::string_view typeName() const override { return name(); }
  std::size_t rankedField() const override { return field_; }
  bool lessIsBetter() const override { return lessIsBetter_; }
  std::string_view recordKind() const override { return "ups"; }

 private:
  constexpr RankingTypeForUps(core::EnumSeed seed, std::size_t field, bool lessIsBetter)
      : KelvaneEnum(seed), field_(field), lessIsBetter_(lessIsBetter) {}
  std::size_t field_;
  bool lessIsBetter_;
};
#define VOP_RANKING_TYPE_FOR_UPS_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(RankingTypeForUps, NAME, __VA_ARGS__)
VOP_RANKING_TYPE_FOR_UPS_MEMBERS(VOP_RANKING_TYPE_FOR_UPS_DEFINE)
#undef VOP_RANKING_TYPE_FOR_UPS_DEFINE

// The records as lines, and back. A line that does not hold the record's field count gives none;
// a place that is not a whole number reads as 0, and so does any other figure that is not one
// (a character's user id then stays none).
std::string rankingCsv(const player::RankingDataForUser& r);
std::string rankingCsv(const player::RankingDataForUps& r);
std::optional<player::RankingDataForUser> readRankingDataForUser(std::string_view line);
std::optional<player::RankingDataForUps> readRankingDataForUps(std::string_view line);
// The place a line carries: its first field as a whole number, else 0.
std::int64_t rankingResultOf(std::string_view line);

}  // namespace net
