/*
 * Builds a character's ranking record from its counters, cutting running totals held as doubles to
 * 64-bit whole numbers and summing the learnt skill levels.
 */
#include "player/record/user_views.h"

#include <cmath>
#include <limits>

#include "player/catalog/person.h"
#include "player/catalog/person_library_key.h"
#include "player/record/user.h"

namespace player {

std::int64_t wholePart(double total) {
  // Tested first because NaN fails both range checks below and would reach the cast, which is
  // undefined for it. Otherwise 12.9 gives 12 and -12.9 gives -12.
  if (std::isnan(total)) return 0;
  constexpr double kMax = 9223372036854774784.0;  // the largest double below 2^63
  if (total >= kMax) return std::numeric_limits<std::int64_t>::max();
  if (total <= -kMax) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(total);
}

std::int64_t learntSkillLevelSum(const AllyPerson& ups) {
  std::int64_t sum = 0;
  for (const auto& [key, level] : ups.skillBox().learnedSkills) sum += level;
  return sum;
}

RankingDataForUps RankingDataForUps::of(const AllyPerson& ups) {
  RankingDataForUps r;
  if (const User* user = const_cast<AllyPerson&>(ups).ggetUser()) r.userId = user->identity.userId;
  // The saved key still names a character whose person was not found.
  r.personKey = ups.person ? std::string(ups.person->key->name()) : ups.personKeyForSave;
  r.challengeBestRecord = ups.challengeBestRecord;
  r.totalAddDamage = wholePart(ups.rAddDamage);
  r.totalOvercomeBossLevel = ups.r_overcomeBossLevel;
  r.totalGetExp = wholePart(ups.r_getExp);
  r.starRank = ups.starRank;
  r.skillLevel = learntSkillLevelSum(ups);
  return r;
}

}  // namespace player
