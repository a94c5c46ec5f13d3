#pragma once
// OwnerProviderExt: the status pack of a person at a level, the experience a
// defeated fighter gives, and the experience gain with the EXP_BONUS badge.
//
// A level pack is base / 112 x (level + 12) per status, times the star rate;
// plus values and badge effects are added afterwards, unscaled.
#include <cstdint>

#include "fight/stats/owner_provider.h"

namespace Fights {
class FightStatusPack;
}

namespace fight {

struct OwnerProviderExt {
  // The shared empty plus map: a person without plus counts.
  static const PlusMap& EMPTY();

  // plusMap nullptr: the person's own counts.
  static StatusPack calcStatus(const OwnerProvider& self, std::int32_t targetLevel, bool containsAdditional,
                               const PlusMap* plusMap);
  static StatusPack calcStatus(const OwnerProvider& self, bool containsAdditional, const PlusMap* plusMap) {
    return calcStatus(self, self.growthLevel(), containsAdditional, plusMap);
  }
  // Current level with badge effects and without plus values.
  static StatusPack calcBadgeEffecedStatus(const OwnerProvider& self) {
    return calcStatus(self, true, &EMPTY());
  }

  // 4 plus a tenth of the scaled status total (HP and MP at a tenth).
  static double calcExp(const OwnerProvider& me);

  // Despite its name a sum: scale x the fighter's in-fight maximum x 0.1 over
  // every status (HP and MP at a tenth). A hit's experience is scaled by the
  // victim's.
  static double calcStatusAvg(const Fights::FightStatusPack& me);

  // x1.5 for an ally wearing EXP_BONUS; true when a level was gained.
  static bool getExpAndLevelUpAndReturnLevelUpFlag(OwnerProvider& me, Owner* owner, double exp);
};

}  // namespace fight
