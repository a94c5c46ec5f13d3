/*
 * Tracks a player's login days and per-course counts, and converts them to and from saved text. In
 * play the counts live in maps keyed by course pointers, some with an inner map by item or enemy
 * name. Before a save these are flattened into the ForSave fields; after a load they are rebuilt
 * from them, and entries that name no course are logged and dropped. Both hooks do nothing while
 * Savables is not prepared.
 */
#include "player/record/history.h"

#include "core/dates.h"
#include "core/diag_log.h"
#include "core/exceptions.h"
#include "core/kelvanes_numbers.h"
#include "core/kelvanes_text.h"
#include "core/save_context.h"
#include "player/record/ally_person.h"
#include "player/record/user.h"

namespace player {

namespace {

// The "yyyyMMdd" of a server date-time 4 hours earlier, or none for a text that is no date.
std::optional<std::string> dayOf(const std::string& dateTime) {
  core::DateTime t;
  try {
    t = core::toDateTime(dateTime);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  int y = t.year(), m = t.month(), d = t.day();
  // The day turns at 04:00, so earlier hours belong to the day before, borrowing from month and
  // year where needed. 1 March 2024 at 02:30 becomes day 0, then month 2 with its 29 days, and
  // gives 20240229.
  if (t.hour() < 4) {
    if (--d < 1) {
      if (--m < 1) {
        m = 12;
        --y;
      }
      d = y >= 1 ? core::DateTime::daysInMonth(y, m) : 1;
    }
  }
  // Stepping back from the first day of year 1 leaves year 0, which is returned as fixed text
  // instead of being built as a date.
  if (y < 1) return std::string("00000000");
  return core::toyyyyMMdd(core::DateTime(y, m, d));
}

// Course keys by name, trying the last one found and the one after it first: saved maps list
// courses in the order they were first counted, mostly the courses' own order, and a course's
// items and enemies side by side.
class CourseByName {
 public:
  const CourseLibraryKey* find(std::string_view name) {
    const auto& all = CourseLibraryKey::values();
    // The position starts at 0, so the first search tries the first two courses. The size test
    // covers the last course, which has none after it.
    for (std::size_t i : {last_, last_ + 1})
      if (i < all.size() && all[i]->name() == name) {
        last_ = i;
        return all[i];
      }
    const CourseLibraryKey* key = CourseLibraryKey::valueOf(name);
    // The ordinal is used as the index into values(). An unknown name leaves the position alone,
    // so one bad entry does not spoil the guess for the next.
    if (key) last_ = static_cast<std::size_t>(key->ordinal());
    return key;
  }

 private:
  std::size_t last_ = 0;
};

template <class E>
std::string nameOr(const E* member) {
  return member ? std::string(member->name()) : std::string();
}

// A name that valueOf does not find gives the fallback, so a loaded field set through here is not
// null.
template <class E>
const E* memberOr(const std::string& name, const E* fallback) {
  const E* m = E::valueOf(name);
  return m ? m : fallback;
}

core::SavableMap countsToSave(const History::CourseCounts& counts) {
  core::SavableMap out;
  out.reserve(counts.Count());
  for (const auto& [course, n] : counts) out.set(std::string(course->name()), std::to_string(n));
  return out;
}

void countsFromSave(const core::SavableMap& saved, History::CourseCounts& counts, const char* what) {
  // Cleared first, so a load replaces the counts and does not add to them. `what` serves only the
  // log line.
  counts.Clear();
  CourseByName courses;
  for (const auto& [name, n] : saved) {
    const CourseLibraryKey* course = courses.find(name);
    if (!course) {
      core::log::write(std::string("saved history: ") + what + ": \"" + name +
                       "\" names no course; left out");
      continue;
    }
    counts.set(course, core::toInt(std::string_view(n)));
  }
}

core::SavableMap nameCountsToSave(const History::CourseNameCounts& counts) {
  core::SavableMap out;
  int entries = 0;
  // The inner sizes are summed first so that the output can reserve room for all pairs at once.
  for (const auto& [course, byName] : counts) entries += byName.Count();
  out.reserve(entries);
  std::string key;
  for (const auto& [course, byName] : counts)
    for (const auto& [name, n] : byName) {
      // Course C with item X counted 3 times is saved as key "C:X" with value "3".
      // nameCountsFromSave splits it at the colon again.
      key.assign(course->name());
      key += ':';
      key += name;
      out.set(key, std::to_string(n));
    }
  return out;
}

void nameCountsFromSave(const core::SavableMap& saved, History::CourseNameCounts& counts, const char* what) {
  counts.Clear();
  CourseByName courses;
  for (const auto& [key, n] : saved) {
    const std::size_t colon = key.find(':');
    // Exactly one colon is accepted: "C:X" passes, while "CX" and "C:X:Y" are logged and left out.
    if (colon == std::string::npos || key.find(':', colon + 1) != std::string::npos) {
      core::log::write(std::string("saved history: ") + what + ": \"" + key +
                       "\" is not course:name; left out");
      continue;
    }
    const std::string_view coursePiece = std::string_view(key).substr(0, colon);
    const std::string_view namePiece = std::string_view(key).substr(colon + 1);
    const CourseLibraryKey* course = courses.find(coursePiece);
    if (!course || namePiece.empty()) {
      core::log::write(std::string("saved history: ") + what + ": \"" + key + "\" names no course; left out");
      continue;
    }
    core::Map<std::string, std::int32_t>* byName = counts.find(course);
    // The first entry of a course creates its inner map; later entries of that course join the
    // same one.
    if (!byName) {
      counts.set(course, core::Map<std::string, std::int32_t>());
      byName = counts.find(course);
    }
    byName->set(std::string(namePiece), core::toInt(std::string_view(n)));
  }
}

core::Map<std::string, std::int32_t>& courseMap(History::CourseNameCounts& counts,
                                                const CourseLibraryKey& course) {
  core::Map<std::string, std::int32_t>* byName = counts.find(&course);
  if (!byName) {
    counts.set(&course, core::Map<std::string, std::int32_t>());
    byName = counts.find(&course);
  }
  return *byName;
}

// The reference points at the count stored in the map, so an increment by the caller changes the
// record itself. A name not yet counted is first stored with 0.
std::int32_t& countIn(core::Map<std::string, std::int32_t>& byName, const std::string& name) {
  std::int32_t* n = byName.find(name);
  if (!n) {
    byName.set(name, 0);
    n = byName.find(name);
  }
  return *n;
}

}  // namespace

bool History::loginCountChange(const std::string& serverDate) {
  if (serverDate.empty()) return false;
  const std::optional<std::string> today = dayOf(serverDate);
  if (!today) {
    core::log::write("server date \"" + serverDate + "\" is no date; the login day stays as it was");
    return false;
  }
  // The previous day is worked out before lastLoginDateTime is overwritten below. A missing or
  // unreadable previous login has no day to match and so counts as a new day.
  const std::optional<std::string> last = lastLoginDateTime.empty() ? std::nullopt : dayOf(lastLoginDateTime);
  todayAlreadyLogined = last && *last == *today;
  // Kept in a local because dailyReset sets todayAlreadyLogined to true; reading the field
  // afterwards would lose the answer. After a login on the 5th at 23:00, one on the 6th at 03:00
  // returns false and one at 04:00 returns true.
  const bool newDay = !todayAlreadyLogined;
  if (newDay) dailyReset();
  lastLoginDateTime = serverDate;
  return newDay;
}

void History::dailyReset() {
  ++loginCount;
  dailyAlreadyAquired = false;
  totalAlreadyAquired = false;
  newsAlreadyChecked = false;
  rankingAlreadyChecked = false;
  movieTodayCount = 0;
  // From here on the day counts as logged in, although loginCountChange had just set this to
  // false.
  todayAlreadyLogined = true;
  fpGetUserIds.clear();
}

std::pair<std::int32_t, const PersonLibraryKey*> History::challengeBestRecordWithPersonKey(const User& user) {
  std::int32_t best = -999;
  const PersonLibraryKey* who = nullptr;
  for (const auto& [key, ups] : user.characterBox.userPersons) {
    if (!ups) continue;
    // The strict comparison keeps the first character in box order when records tie. With no
    // character above -999 the result is -999 and a null key, so a caller must test the key.
    if (ups->challengeBestRecord > best) {
      best = ups->challengeBestRecord;
      who = key;
    }
  }
  return {best, who};
}

core::Map<std::string, std::int32_t>& History::acquiredItemCountsOf(const CourseLibraryKey& course) {
  return courseMap(acquiredItemCounts, course);
}

std::int32_t History::acquiredItemCountsOf(const CourseLibraryKey& course, const ItemKey& itemKey) {
  return countIn(acquiredItemCountsOf(course), itemKey.itemUniqueName());
}

void History::acquiredItemCountUp(const CourseLibraryKey& course, const ItemKey& itemKey) {
  ++countIn(acquiredItemCountsOf(course), itemKey.itemUniqueName());
}

void History::overcomeEnemyCountUp(const CourseLibraryKey& course, const std::string& enemyKey) {
  ++countIn(courseMap(overcomeEnemyCounts, course), enemyKey);
}

// Asking also stores: an enemy not yet counted gets an entry of 0, which the next save writes out.
// The item count works the same way.
std::int32_t History::overcomeEnemyCountsOf(const CourseLibraryKey& course, const std::string& enemyKey) {
  return countIn(courseMap(overcomeEnemyCounts, course), enemyKey);
}

void History::OnBeforeSerialize() {
  if (!core::Savables::prepared()) return;
  osTypeForSave = nameOr(osType);
  currentTutorialPhaseForSave = nameOr(currentTutorialPhase);
  firstSelectedPersonKeyForSave = nameOr(firstSelectedPersonKey);
  clearedCountsForSave = countsToSave(clearedCounts);
  clearedContinueCountsForSave = countsToSave(clearedContinueCounts);
  clearedBestTimesForSave = countsToSave(clearedBestTimes);
  earnedBestCoinForSave = countsToSave(earnedBestCoin);
  earnedBestExpForSave = countsToSave(earnedBestExp);
  acquiredItemCountsForSave = nameCountsToSave(acquiredItemCounts);
  overcomeEnemyCountsForSave = nameCountsToSave(overcomeEnemyCounts);
  acquiredPrizesForSave = acquiredPrizes;
  itemSortTypeForSave = nameOr(itemSortType);
  friendSortTypeForSave = nameOr(friendSortType);
}

void History::OnAfterDeserialize() {
  if (!core::Savables::prepared()) return;
  osType = memberOr(osTypeForSave, &Const::OsType::OTHER);
  currentTutorialPhase = memberOr(currentTutorialPhaseForSave, &TutorialPhase::PHASE_00);
  firstSelectedPersonKey = memberOr(firstSelectedPersonKeyForSave, &PersonLibraryKey::ARIA);
  countsFromSave(clearedCountsForSave, clearedCounts, "clearedCountsForSave");
  countsFromSave(clearedContinueCountsForSave, clearedContinueCounts, "clearedContinueCountsForSave");
  countsFromSave(clearedBestTimesForSave, clearedBestTimes, "clearedBestTimesForSave");
  countsFromSave(earnedBestCoinForSave, earnedBestCoin, "earnedBestCoinForSave");
  countsFromSave(earnedBestExpForSave, earnedBestExp, "earnedBestExpForSave");
  nameCountsFromSave(acquiredItemCountsForSave, acquiredItemCounts, "acquiredItemCountsForSave");
  nameCountsFromSave(overcomeEnemyCountsForSave, overcomeEnemyCounts, "overcomeEnemyCountsForSave");
  acquiredPrizes.clear();
  // Empty prize names are dropped here, although saving copies the list unfiltered.
  for (const std::string& name : acquiredPrizesForSave)
    if (!name.empty()) acquiredPrizes.push_back(name);
  itemSortType = memberOr(itemSortTypeForSave, &ItemSortType::DATE);
  friendSortType = memberOr(friendSortTypeForSave, &FriendSortType::DATE);
  // This choice has no ForSave field in the hook above, so each load sets it back to RARITY.
  skillIconLTtextType = &SkillIconLTtextType::RARITY;
}

}  // namespace player
