/*
 * Computes a person's statuses at a level and reduces status packs to single experience figures;
 * calcExp starts from calcStatus, while calcStatusAvg reads a pack already in a fight.
 */
#include "fight/gauges/owner_provider_ext.h"

#include "fight/catalog/badge_library_key.h"
#include "fight/gauges/fight_status_pack.h"
#include "fight/catalog/star_ranks.h"

namespace fight {

const PlusMap& OwnerProviderExt::EMPTY() {
  static const PlusMap empty;
  return empty;
}

StatusPack OwnerProviderExt::calcStatus(const OwnerProvider& self, std::int32_t targetLevel,
                                        bool containsAdditional, const PlusMap* plusMap) {
  StatusPack pack(StatusPack::StatusInitType::BLANK10);
  const std::optional<std::int32_t> star = self.userPersonStarRank();
  // A person without a star rank keeps the plain level values.
  const double factor = star ? StarRanks::toStarRankStatusRate(*star) : 1.0;
  const StatusPack& base = self.ggetBaseStatus();
  for (const auto& e : base.valueMap)
    pack.put(e.first, factor * Status::statusOfLevelOf(e.second, targetLevel));
  if (containsAdditional) {
    pack.add(plusMap ? self.additionalStatusPackOfPlusMapOf(*plusMap) : self.additionalStatusPack());
  }
  return pack;
}

double OwnerProviderExt::calcStatusAvg(const Fights::FightStatusPack& me) {
  double sum = 0.0;
  // Maxima are read with the fight-effect factor, so active effects change the sum but lost HP
  // does not; a maximum of 80 at scale 1 adds 8.
  for (const Status* s : Status::primary10s()) sum += s->scale * me.defaultValueOf(*s) * 0.1;
  return sum;
}

double OwnerProviderExt::calcExp(const OwnerProvider& me) {
  const StatusPack pack = calcStatus(me, true, nullptr);
  double result = 4.0;
  for (const auto& e : pack.valueMap) {
    if (e.first->isPrimary10) result += e.first->scale * (e.second * 0.1);
  }
  return result;
}

bool OwnerProviderExt::getExpAndLevelUpAndReturnLevelUpFlag(OwnerProvider& me, Owner* owner, double exp) {
  // Applied before the gain, so 100 counts as 150 and can reach a level that 100 would miss.
  if (me.allyPersonWearsBadge(BadgeLibraryKey::EXP_BONUS)) exp = exp * 1.5;
  return me.expGetAndLevelUp(exp, owner) > 0;
}

}  // namespace fight
