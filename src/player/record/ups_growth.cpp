/*
 * Converts between experience and level on one curve: Growth searches the levels, while UpsGrowth
 * supplies the curve through the virtual expOfLevel and caps the result.
 */
#include "player/record/ups_growth.h"

#include <algorithm>

#include "core/truncate.h"
#include "fight/catalog/star_ranks.h"
#include "fight/stats/status.h"
#include "player/record/user_person.h"

namespace player {

// The search stops at the first level that costs more than value, so it relies on expOfLevel not
// falling as the level rises.
std::int32_t Growth::levelOfExp(double value) const {
  if (value < 0) return 0;
  std::int32_t last = 0;
  // The curves the game uses pass any experience they hold within a few hundred levels.
  for (std::int32_t l = 1; l <= 100000 && expOfLevel(l) <= value; ++l) last = l;
  return last;
}

double UpsGrowth::expOfLevel(std::int32_t l) const {
  if (l == LV_INITIAL_VALUE) return EXP_LV1_VALUE;
  if (l == MAX_LEVEL_OF_UPS) return EXP_LV100_VALUE;
  const std::int64_t n = static_cast<std::int64_t>(l) + 10;
  return static_cast<double>(n * n) * 2.48;
}

// The bare formula goes on past the cap: it puts level 101 at 30556.08, so without the early
// return 31000 would read as level 101.
std::int32_t UpsGrowth::levelOfExp(double value) const {
  if (value >= EXP_LV100_VALUE) return MAX_LEVEL_OF_UPS;
  return Growth::levelOfExp(value);
}

double UpsGrowth::nextLvExp() const {
  if (level >= MAX_LEVEL_OF_UPS) return 0.0;
  return std::max(0.0, expOfLevel(level + 1) - exp);
}

void UpsGrowth::reborn() {
  exp = std::max(0.0, exp - EXP_LV100_VALUE);
  level = LV_INITIAL_VALUE;
}

std::int32_t UpsGrowth::maxCost(const UserPerson& ups) {
  const double status = fight::Status::statusOfLevelOf(300.0, ups.growth().level) *
                        fight::StarRanks::toStarRankStatusRate(ups.starRank);
  return core::truncToInt(status) + 100;
}

}  // namespace player
