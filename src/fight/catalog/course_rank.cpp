/*
 * Finds a score's rank by scanning the whole table; 100 reaches 98 but not 108, so it gives A.
 */
#include "fight/catalog/course_rank.h"

namespace fight {

const CourseRank* CourseRank::rank(std::int32_t value) {
  const CourseRank* best = nullptr;
  std::int32_t bestThreshold = -999;
  for (const CourseRank* r : values()) {
    if (r->threshold <= value && r->threshold >= bestThreshold) {
      best = r;
      bestThreshold = r->threshold;
    }
  }
  return best;
}

}  // namespace fight
