#pragma once
// RemoteProperty: the settings the game server sends at start ("key==>value" lines), one boot's
// worth (core/per_boot.h). Each keeps its default until the web API's reply gives a value that
// parses (the save manager's loadRemoteProperties reads them, net/remote_properties.h).
//
//   key                      field                  default
//   PARALLEL_MAX_IOS         parallelMaxIos         20      loads side by side at start (iOS)
//   PARALLEL_MAX_ANDROID     parallelMaxAndroid     20      the same elsewhere
//   LAUNCH_MODE              launchMode             ""      "one_texture": shared-texture test mode
//   SKILL_LEARN_RATE         skillLearnRate         150     scales the level-up skill draws (%)
//   SKILL_PROPAGATE_RATE     skillPropagateRate     150     scales the skills enemies pass on (%)
//   DROP_RATE_WITH_STAR_RANK dropRateWithStarRank   0       a boss's extra drops by star rank
//   AD_SKIP_BUMBO            adSkipBumbo            4       interstitial pacing divisor
//   AD_SKIP_BUNSHI           adSkipBunshi           0,2     remainders that skip an interstitial
//   OFFICIAL_WEB_URL ...     officialWeb ...        ""      the official pages and share links
//   FORCE_FPS                forceFps               0
//   THREAD_SLEEP_MIN         threadSleepMin         0       milliseconds
//   TARGET_FRAME_RATE_INF    targetFrameRateInf     120
//   INCREMENTAL_GC_NANOSEC   incrementalGcNanosec   0       no incremental collection slices
#include <cstdint>
#include <string>
#include <vector>

#include "core/per_boot.h"

namespace player {

struct RemoteProperty {
  std::int32_t parallelMaxIos = 20;
  std::int32_t parallelMaxAndroid = 20;
  std::string launchMode;
  std::int32_t skillLearnRate = 150;
  std::int32_t skillPropagateRate = 150;
  double dropRateWithStarRank = 0.0;
  std::int32_t adSkipBumbo = 4;
  std::vector<std::int32_t> adSkipBunshi{0, 2};
  std::string officialWeb;
  std::string officialTwitter;
  std::string officialYouTube;
  std::string snsShareUrlIos;
  std::string snsShareUrlAndroid;
  std::int32_t forceFps = 0;
  std::int32_t threadSleepMin = 0;
  std::int32_t targetFrameRateInf = 120;
  std::uint64_t incrementalGcNanosec = 0;

  static RemoteProperty& current() { return core::PerBoot::current().get<RemoteProperty>(); }
};

}  // namespace player
