/*
 * Finds a rank by scanning the whole rank table, whatever its order.
 */
#include "fight/stats/status_rank.h"

#include "fight/stats/status.h"

namespace fight {

const StatusRank* StatusRank::rank(float value) {
  const StatusRank* best = &F;
  float bestThreshold = -999.0f;
  for (const StatusRank* r : values()) {
    if (r->threshold <= value && r->threshold >= bestThreshold) {
      best = r;
      bestThreshold = r->threshold;
    }
  }
  return best;
}

// A null status counts as scale 1. HP 1200 becomes 120 and ranks S, between 118 and 128.
const StatusRank* StatusRank::resolveStatus(const Status* status, float value) {
  const double scale = status ? status->scale : 1.0;
  return rank(static_cast<float>(scale * value));
}

}  // namespace fight
