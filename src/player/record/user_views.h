#pragma once
// What other players and the ranking server see of a user record.
//
// FriendData: the public record sent with each save for other players' friend lists. It carries
// the account number and name but never the system id (half of the account's access pass), the
// rank, the profile comment, the leader (the first member of the selected party, by person key
// name; empty while the player has no character), every owned character in the saved character
// form, and the last login. Saved as
//   {"identity":{"userId":1,"name":"noname"},"growth":{"exp":1210,"rank":1},"comment":"...",
//    "leaderPerson":"ARIA","upses":[{...}],"lastLogin":"20240131120000"}
//
// RankingDataForUser and RankingDataForUps: the ranking records, 17 and 12 figures; the daily
// figures and the place are the ranking job's and start at 0. Whole parts of the running totals
// saturate at the 64-bit range.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "player/record/ally_person.h"
#include "player/record/user_growth.h"

namespace player {

struct FriendIdentity {
  std::int64_t userId = 0;
  std::string name;
  template <class F>
  void saveFields(F& f) {
    f("userId", userId);
    f("name", name);
  }
};

struct FriendData {
  FriendIdentity identity;
  UserGrowth growth;
  std::string comment;
  std::string leaderPerson;
  std::vector<std::shared_ptr<AllyPerson>> upses;
  std::string lastLogin;
  template <class F>
  void saveFields(F& f) {
    f("identity", identity);
    f("growth", growth);
    f("comment", comment);
    f("leaderPerson", leaderPerson);
    f("upses", upses);
    f("lastLogin", lastLogin);
  }
};

// Courses without a best time rank with this one.
inline constexpr std::int64_t NO_CLEAR_TIME = 99999999;

struct RankingDataForUser {
  std::int64_t rankingResult = 0;
  std::int64_t userId = 0;
  std::int64_t dailyCoinGet = 0;
  std::int64_t totalCoinGet = 0;
  std::int64_t dailyAddDamage = 0;
  std::int64_t totalAddDamage = 0;
  std::int64_t dailyGetExp = 0;
  std::int64_t totalGetExp = 0;
  std::int64_t userRank = 0;
  std::int64_t totalSkillLevel = 0;
  std::int64_t totalStarRank = 0;
  std::int64_t totalPlusNum = 0;
  std::int64_t clearTimeW_07_08 = NO_CLEAR_TIME;
  std::int64_t clearTimeBossRushLv7 = NO_CLEAR_TIME;
  std::int64_t clearTimeBossRushLv9 = NO_CLEAR_TIME;
  std::int64_t clearTimeBossRushLv11 = NO_CLEAR_TIME;
  std::int64_t clearTimeBossRushLv13 = NO_CLEAR_TIME;
};

struct RankingDataForUps {
  std::int64_t rankingResult = 0;
  // None for a character bound to no record.
  std::optional<std::int64_t> userId;
  std::string personKey;
  std::int64_t challengeBestRecord = 0;
  std::int64_t dailyAddDamage = 0;
  std::int64_t totalAddDamage = 0;
  std::int64_t dailyOvercomeBossLevel = 0;
  std::int64_t totalOvercomeBossLevel = 0;
  std::int64_t dailyGetExp = 0;
  std::int64_t totalGetExp = 0;
  std::int64_t starRank = 0;
  std::int64_t skillLevel = 0;

  static RankingDataForUps of(const AllyPerson& ups);
};

// The whole part of a running total, saturating (NaN gives 0).
std::int64_t wholePart(double total);
// The sum of a character's learnt skill levels.
std::int64_t learntSkillLevelSum(const AllyPerson& ups);

}  // namespace player
