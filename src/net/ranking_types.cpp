#include "net/ranking_types.h"

#include <vector>

#include "core/checked_number.h"
#include "core/kelvanes_text.h"

namespace net {

namespace {

std::int64_t whole(std::string_view field) {
  return core::checked::parseInt64(field).valueOr(0);
}

std::string joined(std::initializer_list<std::string> fields) {
  std::string out;
  for (const std::string& f : fields) {
    if (!out.empty()) out += ',';
    out += f;
  }
  return out;
}

std::vector<std::string> fieldsOf(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return core::split(line, ",");
}

}  // namespace

std::string rankingCsv(const player::RankingDataForUser& r) {
  using std::to_string;
  return joined({to_string(r.rankingResult), to_string(r.userId), to_string(r.dailyCoinGet),
                 to_string(r.totalCoinGet), to_string(r.dailyAddDamage), to_string(r.totalAddDamage),
                 to_string(r.dailyGetExp), to_string(r.totalGetExp), to_string(r.userRank),
                 to_string(r.totalSkillLevel), to_string(r.totalStarRank), to_string(r.totalPlusNum),
                 to_string(r.clearTimeW_07_08), to_string(r.clearTimeBossRushLv7),
                 to_string(r.clearTimeBossRushLv9), to_string(r.clearTimeBossRushLv11),
                 to_string(r.clearTimeBossRushLv13)});
}

std::string rankingCsv(const player::RankingDataForUps& r) {
  using std::to_string;
  return joined({to_string(r.rankingResult), r.userId ? to_string(*r.userId) : std::string(), r.personKey,
                 to_string(r.challengeBestRecord), to_string(r.dailyAddDamage), to_string(r.totalAddDamage),
                 to_string(r.dailyOvercomeBossLevel), to_string(r.totalOvercomeBossLevel),
                 to_string(r.dailyGetExp), to_string(r.totalGetExp), to_string(r.starRank),
                 to_string(r.skillLevel)});
}

std::int64_t rankingResultOf(std::string_view line) {
  const std::vector<std::string> f = fieldsOf(line);
  return f.empty() ? 0 : whole(f[0]);
}

std::optional<player::RankingDataForUser> readRankingDataForUser(std::string_view line) {
  const std::vector<std::string> f = fieldsOf(line);
  if (f.size() != RankingTypeForUser::kFields) return std::nullopt;
  player::RankingDataForUser r;
  std::int64_t* out[] = {&r.rankingResult,
                         &r.userId,
                         &r.dailyCoinGet,
                         &r.totalCoinGet,
                         &r.dailyAddDamage,
                         &r.totalAddDamage,
                         &r.dailyGetExp,
                         &r.totalGetExp,
                         &r.userRank,
                         &r.totalSkillLevel,
                         &r.totalStarRank,
                         &r.totalPlusNum,
                         &r.clearTimeW_07_08,
                         &r.clearTimeBossRushLv7,
                         &r.clearTimeBossRushLv9,
                         &r.clearTimeBossRushLv11,
                         &r.clearTimeBossRushLv13};
  for (std::size_t i = 0; i < f.size(); ++i) *out[i] = whole(f[i]);
  return r;
}

std::optional<player::RankingDataForUps> readRankingDataForUps(std::string_view line) {
  const std::vector<std::string> f = fieldsOf(line);
  if (f.size() != RankingTypeForUps::kFields) return std::nullopt;
  player::RankingDataForUps r;
  r.rankingResult = whole(f[0]);
  if (const auto id = core::checked::parseInt64(f[1]); id.value) r.userId = *id.value;
  r.personKey = f[2];
  std::int64_t* out[] = {&r.challengeBestRecord,
                         &r.dailyAddDamage,
                         &r.totalAddDamage,
                         &r.dailyOvercomeBossLevel,
                         &r.totalOvercomeBossLevel,
                         &r.dailyGetExp,
                         &r.totalGetExp,
                         &r.starRank,
                         &r.skillLevel};
  for (std::size_t i = 0; i < 9; ++i) *out[i] = whole(f[i + 3]);
  return r;
}

}  // namespace net
