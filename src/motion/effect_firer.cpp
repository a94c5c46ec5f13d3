/*
 * Counts each creator of a pack before testing whether its effect exists, so unknown is part of
 * fired: three creators, one misspelt, add 3 and 1.
 */
#include "motion/effect_firer.h"

#include <string>

#include "core/diag_log.h"
#include "motion/effect_creator.h"

namespace motion {

void CountingEffectFirer::appendFires(const Aura::EffectCreatorPack& pack) {
  for (const Aura::EffectCreator& creator : pack.effectCreators) {
    ++fired;
    const bool exists = exists_ ? exists_(creator.effectKey) : (!creator.ZORQ || creator.effect() != nullptr);
    if (!exists) {
      ++unknown;
      core::log::write("no effect \"" + creator.effectKey + "\": its firing is counted as done");
    }
  }
}

}  // namespace motion
