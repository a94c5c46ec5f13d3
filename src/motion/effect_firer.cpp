#include "motion/effect_firer.h"

#include <string>

#include "core/diag_log.h"

namespace motion {

void CountingEffectFirer::appendFires(const EffectSpawnPack& pack) {
  for (const EffectSpawn& spawn : pack.effectCreators) {
    ++fired;
    if (exists_ && !exists_(spawn.effectKey)) {
      ++unknown;
      core::log::write("no effect \"" + spawn.effectKey + "\": its firing is counted as done");
    }
  }
}

}  // namespace motion
