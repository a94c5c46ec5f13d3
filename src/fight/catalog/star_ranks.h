#pragma once
// StarRanks: what a character's star rank means: its label, the rate it
// multiplies the level statuses by, and the coin price of raising it.
#include <cstdint>
#include <string>

namespace fight {

struct StarRanks {
  // "" for the first star when short; the stars themselves for 1 (long) and
  // 2 to 5 (long); "★{n}" otherwise.
  static std::string toStarRankString(std::int32_t starRank, bool isLong);
  // 1 at star 1; 1 + 0.025 x star for 2 to 10; 1.25 + 0.01 x (star - 10)
  // for any other (so star 0 gives 1.15).
  static double toStarRankStatusRate(std::int32_t starRank);
  static std::int32_t toStarRankCoinCost(std::int32_t /*starRank*/) { return 8000; }
};

}  // namespace fight
