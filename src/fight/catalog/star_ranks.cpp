/*
 * Turns a star rank into its label and its status rate.
 */
#include "fight/catalog/star_ranks.h"

#include "core/composite_format.h"

namespace fight {

namespace {
constexpr const char* kStar = "★";
}

std::string StarRanks::toStarRankString(std::int32_t starRank, bool isLong) {
  if (starRank <= 1 && !isLong) return "";
  if ((starRank <= 1 && isLong) || (2 <= starRank && starRank <= 5 && isLong)) {
    std::string stars;
    // For a rank of 0 or less the loop adds nothing, so the long label is empty.
    for (std::int32_t i = 0; i < starRank; ++i) stars += kStar;
    return stars;
  }
  return core::format("★{0}", starRank);
}

double StarRanks::toStarRankStatusRate(std::int32_t starRank) {
  if (starRank == 1) return 1.0;
  // Star 10 gives 1.25, where the next formula continues: star 12 gives 1.27.
  if (2 <= starRank && starRank <= 10) return 1.0 + 0.025 * starRank;
  return 1.25 + 0.01 * (starRank - 10);
}

}  // namespace fight
