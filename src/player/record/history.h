#pragma once
// History: the player's counters and records: login days and the flags that reset with each day,
// login bonus and reward-video counts, the tutorial phase and the first chosen character,
// challenge totals and prizes, sort orders, advert counters, and per-course statistics (clears,
// best time, coins and exp, fewest continues, items acquired and enemies defeated in each course,
// bosses among them).
//
// Saved inside the user record as "history"; enumeration members and maps travel in text
// companions that the hooks fill just before writing and parse just after reading (only while a
// document is written or read, core/save_context.h):
//
//   "osTypeForSave":"OTHER", "currentTutorialPhaseForSave":"PHASE_00", ...
//   "clearedCountsForSave":{"keys":["W_01_01"],"vals":["3"]},
//   "overcomeEnemyCountsForSave":{"keys":["W_01_03:AIR_10"],"vals":["2"]}
//
// A companion that names nothing reads back as its default (OTHER, PHASE_00, ARIA, DATE); a count
// that is not a decimal number as 0; a per-course entry whose course names no course, or whose
// key does not split into exactly two pieces at ":", is left out with a log line. Items are kept
// by their unique names and enemies by their key names, as the document names them: the item
// catalogue and the enemies sit above the player's record, and a name kept as text survives a
// boot that has not loaded them.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/map.h"
#include "core/savable_map.h"
#include "player/catalog/item_key.h"
#include "player/catalog/person_library_key.h"
#include "player/catalog/tutorial_phase.h"
#include "player/course_library_key.h"
#include "player/items/item_sort_type.h"
#include "system/const.h"

namespace player {

class User;

// What the corner label of skill icons shows; the skill pages step through them.
#define VOP_SKILL_ICON_LT_TEXT_TYPE_MEMBERS(X) \
  X(RARITY)                                    \
  X(SP_ONLY)                                   \
  X(SKILL_LEVEL)

class SkillIconLTtextType final : public core::KelvaneEnum<SkillIconLTtextType> {
  KELVANE_ENUM(SkillIconLTtextType, VOP_SKILL_ICON_LT_TEXT_TYPE_MEMBERS)
 private:
  constexpr explicit SkillIconLTtextType(core::EnumSeed seed) : KelvaneEnum(seed) {}
};
#define VOP_SKILL_ICON_LT_TEXT_TYPE_DEFINE(NAME) KELVANE_ENUM_MEMBER(SkillIconLTtextType, NAME)
VOP_SKILL_ICON_LT_TEXT_TYPE_MEMBERS(VOP_SKILL_ICON_LT_TEXT_TYPE_DEFINE)
#undef VOP_SKILL_ICON_LT_TEXT_TYPE_DEFINE

class History {
 public:
  using CourseCounts = core::Map<const CourseLibraryKey*, std::int32_t>;
  // Per course: a count per name (an item's unique name, an enemy's key name).
  using CourseNameCounts = core::Map<const CourseLibraryKey*, core::Map<std::string, std::int32_t>>;

  // Videos watched today: more than one.
  bool movieAlreadyAquired() const { return movieTodayCount > 1; }

  // The day change at a server date "yyyyMMddHHmmss": the day turns at 04:00 server time, so
  // both the reply and the last login are taken 4 hours back. On a new day the daily reset runs;
  // either way the reply becomes the last login. An empty reply (no answer) or one that is no
  // date changes nothing; true when a new day began.
  bool loginCountChange(const std::string& serverDate);
  // The daily reset: a login day more, the day's flags and video count back to the start, the
  // friend-point givers of the day forgotten.
  void dailyReset();

  // Over the user's owned characters in box order, the best challenge record above -999 with the
  // first character that reached it; (-999, none) when none did.
  static std::pair<std::int32_t, const PersonLibraryKey*> challengeBestRecordWithPersonKey(const User& user);

  // Lookups that keep what they create (the course's map, an entry at 0).
  core::Map<std::string, std::int32_t>& acquiredItemCountsOf(const CourseLibraryKey& course);
  std::int32_t acquiredItemCountsOf(const CourseLibraryKey& course, const ItemKey& itemKey);
  void acquiredItemCountUp(const CourseLibraryKey& course, const ItemKey& itemKey);
  void overcomeEnemyCountUp(const CourseLibraryKey& course, const std::string& enemyKey);
  std::int32_t overcomeEnemyCountsOf(const CourseLibraryKey& course, const std::string& enemyKey);

  // r_getExp and r_getCoin summed.
  void merge(const History& o) {
    r_getExp += o.r_getExp;
    r_getCoin += o.r_getCoin;
  }

  template <class F>
  void saveFields(F& f) {
    f("version", version);
    f("loginCount", loginCount);
    f("osTypeForSave", osTypeForSave);
    f("totalBonusCount", totalBonusCount);
    f("movieWatchCount", movieWatchCount);
    f("lastLoginDateTime", lastLoginDateTime);
    f("todayAlreadyLogined", todayAlreadyLogined);
    f("dailyAlreadyAquired", dailyAlreadyAquired);
    f("totalAlreadyAquired", totalAlreadyAquired);
    f("movieTodayCount", movieTodayCount);
    f("newsAlreadyChecked", newsAlreadyChecked);
    f("rankingAlreadyChecked", rankingAlreadyChecked);
    f("fpGetUserIds", fpGetUserIds);
    f("tutorialStageCleared", tutorialStageCleared);
    f("firstSelectedPersonKeyForSave", firstSelectedPersonKeyForSave);
    f("currentTutorialPhaseForSave", currentTutorialPhaseForSave);
    f("challengeTotal", challengeTotal);
    f("acquiredPrizesForSave", acquiredPrizesForSave);
    f("r_getExp", r_getExp);
    f("r_getCoin", r_getCoin);
    f("lastRankingConfirmDate", lastRankingConfirmDate);
    f("rareLotteryCount", rareLotteryCount);
    f("itemSortTypeForSave", itemSortTypeForSave);
    f("friendSortTypeForSave", friendSortTypeForSave);
    // Spelt as the stored documents spell it.
    f("reserveRecieved", reserveRecieved);
    f("routineAdsCount", routineAdsCount);
    f("positiveAdsCount", positiveAdsCount);
    f("clearedCountsForSave", clearedCountsForSave);
    f("clearedContinueCountsForSave", clearedContinueCountsForSave);
    f("clearedBestTimesForSave", clearedBestTimesForSave);
    f("earnedBestCoinForSave", earnedBestCoinForSave);
    f("earnedBestExpForSave", earnedBestExpForSave);
    f("acquiredItemCountsForSave", acquiredItemCountsForSave);
    f("overcomeEnemyCountsForSave", overcomeEnemyCountsForSave);
  }
  void OnBeforeSerialize();
  void OnAfterDeserialize();

  // ------------------------------------------------------------ fields, in declaration order
  std::int32_t version = 0;
  std::int32_t loginCount = 0;
  // Unset until the record is loaded on a device.
  const Const::OsType* osType = nullptr;
  std::string osTypeForSave;
  std::int32_t totalBonusCount = 0;
  std::int32_t movieWatchCount = 0;
  // Server date-time "yyyyMMddHHmmss" of the last login; empty for none.
  std::string lastLoginDateTime;
  bool todayAlreadyLogined = false;
  bool dailyAlreadyAquired = false;
  bool totalAlreadyAquired = false;
  std::int32_t movieTodayCount = 0;
  bool newsAlreadyChecked = false;
  bool rankingAlreadyChecked = false;
  std::vector<std::int64_t> fpGetUserIds;
  const PersonLibraryKey* firstSelectedPersonKey = &PersonLibraryKey::ARIA;
  bool tutorialStageCleared = false;
  std::string firstSelectedPersonKeyForSave;
  const TutorialPhase* currentTutorialPhase = &TutorialPhase::PHASE_00;
  std::string currentTutorialPhaseForSave;
  std::int32_t challengeTotal = 0;
  // The challenge prizes received, by their member names, as the prize table names them.
  std::vector<std::string> acquiredPrizes;
  std::vector<std::string> acquiredPrizesForSave;
  double r_getExp = 0.0;
  double r_getCoin = 0.0;
  std::string lastRankingConfirmDate;
  std::int32_t rareLotteryCount = 0;
  // Not saved: every load starts from RARITY.
  const SkillIconLTtextType* skillIconLTtextType = &SkillIconLTtextType::RARITY;
  const ItemSortType* itemSortType = &ItemSortType::DATE;
  std::string itemSortTypeForSave;
  const FriendSortType* friendSortType = &FriendSortType::DATE;
  std::string friendSortTypeForSave;
  bool reserveRecieved = false;
  std::int32_t routineAdsCount = 0;
  std::int32_t positiveAdsCount = 0;
  CourseCounts clearedCounts;
  CourseCounts clearedContinueCounts;
  // In frames.
  CourseCounts clearedBestTimes;
  CourseCounts earnedBestCoin;
  CourseCounts earnedBestExp;
  CourseNameCounts acquiredItemCounts;
  // Bosses defeated are counted here too, under the boss's enemy key.
  CourseNameCounts overcomeEnemyCounts;
  core::SavableMap clearedCountsForSave;
  core::SavableMap clearedContinueCountsForSave;
  core::SavableMap clearedBestTimesForSave;
  core::SavableMap earnedBestCoinForSave;
  core::SavableMap earnedBestExpForSave;
  core::SavableMap acquiredItemCountsForSave;
  core::SavableMap overcomeEnemyCountsForSave;
};

}  // namespace player
