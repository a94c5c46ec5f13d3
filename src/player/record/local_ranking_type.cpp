/*
 * Maps each ranking type to one number read or computed from a character, so that a single
 * comparison can serve them all.
 */
#include "player/record/local_ranking_type.h"

#include "fight/gauges/owner_provider_ext.h"
#include "fight/stats/status.h"
#include "fight/stats/status_pack.h"
#include "player/record/ally_person.h"
#include "player/record/user_views.h"

namespace player {

double LocalRankingType::figureOf(const AllyPerson& ups) const {
  switch (figure_) {
    case detail::LocalFigure::STAR_RANK:
      return ups.starRank;
    case detail::LocalFigure::CHALLENGE_BEST_RECORD:
      return ups.challengeBestRecord;
    case detail::LocalFigure::STATUS: {
      const fight::Status* status = fight::Status::valueOf(status_);
      // A status name that matches nothing yields 0.0 for everyone, so all characters tie in that
      // ranking.
      return status ? fight::OwnerProviderExt::calcBadgeEffecedStatus(ups).get(status) : 0.0;
    }
    case detail::LocalFigure::TOTAL_ADD_DAMAGE:
      return ups.rAddDamage;
    case detail::LocalFigure::TOTAL_OVERCOME_BOSS_LEVEL:
      return ups.r_overcomeBossLevel;
    case detail::LocalFigure::TOTAL_GET_EXP:
      return ups.r_getExp;
    case detail::LocalFigure::SKILL_LEVEL:
      return static_cast<double>(learntSkillLevelSum(ups));
  }
  // Reached only if figure_ holds a value outside the enumerators, since each case above returns.
  return 0.0;
}

}  // namespace player
