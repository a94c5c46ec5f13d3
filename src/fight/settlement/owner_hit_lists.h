#pragma once
// OwnerHitLists: the two hit lists an owner carries: its live hit spots (child
// 8, dead ones dropped before the rest run) and the settlements of hits that
// landed on it (child 10, run first, then dropped once done).
#include <vector>

#include "fight/settlement/guard_extension.h"
#include "fight/settlement/hit_spot.h"

namespace Hits {

struct OwnerHitLists {
  HitSpotList hitSpots{Tree::DeadTiming::DEAD_TO_RUN};
  GuardExtensionList guardExtensions{Tree::DeadTiming::RUN_TO_DEAD};
  // The spots as the fight collects them, refreshed on each read.
  mutable std::vector<HitSpot*> spotView;
};

}  // namespace Hits
