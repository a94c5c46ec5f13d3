/*
 * Turns a fight's end into lasting changes of the player's record, in one pass through settle().
 * The fight's gains wait in a transaction user until the merge in the middle: steps before it add
 * to that user or write the player's history directly, and steps after it work on the merged
 * record. The result hand-over, the screens and the save side may each be null, and the steps that
 * need them are then skipped or fall back to defaults. A tutorial demo's end leaves early, and the
 * save request comes after the last write to the record.
 */
#include "course/end_of_fight_settlement.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "actions/skills/skill_library_key.h"
#include "core/diag_log.h"
#include "core/per_boot.h"
#include "core/truncate.h"
#include "course/course.h"
#include "course/course_state.h"
#include "course/settlement_seams.h"
#include "fight/items/field_item_sub_owner.h"
#include "fight/loop/course_state.h"
#include "fight/loop/facilitator.h"
#include "fight/loop/fight.h"
#include "fight/loop/team_state.h"
#include "fight/loop/win_or_lose.h"
#include "fight/owner/owner.h"
#include "fight/seams/facilitator_page.h"
#include "fight/seams/user_person.h"
#include "player/catalog/item_lot_rate_group.h"
#include "player/items/item.h"
#include "player/kinds/challenge_prize_item.h"
#include "player/record/player_services.h"
#include "player/record/user.h"
#include "player/record/user_person.h"
#include "system/const.h"

namespace course {

namespace {

using fight::WinOrLose;
using player::AdsenseType;

// Every outcome but a defeat and the tutorial demo's end.
bool isNotLose(const WinOrLose& w) {
  // Outcomes are compared by address here and below, so each must be the one shared object, never
  // a copy.
  return &w != &WinOrLose::LOSE && &w != &WinOrLose::TUTORIAL_DEMO_END;
}

// The routine advert's turn: the 2nd, 6th, 10th ... counted settlement.
void countRoutineAdvert(player::PlayerHandOver* handOver) {
  std::int32_t& count = EndOfFightSettlement::count();
  count += 1;
  // The remainder is tested after the increment, so counts 1, 3, 4 and 5 reserve nothing while 2
  // and 6 do. The count moves even without a hand-over, and that turn's advert is then lost.
  if (count % 4 == 2 && handOver) handOver->adsenceRegist(AdsenseType::MOVIE_INTERSTITIALAD_ROUTINE);
}

// Gives null when there is no fight, when its world is not a course world, or when the course
// state is of another kind; settle() then falls back on the transaction's course.
CourseState* courseStateOf(fight::Fight* fight) {
  auto* world = fight ? dynamic_cast<fight::CourseWorldState*>(fight->worldState.get()) : nullptr;
  return world ? dynamic_cast<CourseState*>(world->courseState.get()) : nullptr;
}

// An absent record reads as the given value.
std::int32_t recordOr(const player::History::CourseCounts& records, const player::CourseLibraryKey* k,
                      std::int32_t absent) {
  std::int32_t v = absent;
  return records.TryGetValue(k, v) ? v : absent;
}

// The quest's records of a cleared course, and its first-clear bonus.
void recordClear(player::User& user, player::User& tx, const Course& course, std::int32_t clearFrame,
                 player::FightResultHandOver* result) {
  const player::CourseLibraryKey* k = course.key;
  player::History& h = user.history;
  h.clearedCounts.set(k, h.clearedCounts.get(k) + 1);
  if (clearFrame < recordOr(h.clearedBestTimes, k, 999999999)) h.clearedBestTimes.set(k, clearFrame);
  // Coins and exp are read from the transaction user, so they are this fight's gains; after the
  // merge that separation would be gone.
  if (tx.asset.money > recordOr(h.earnedBestCoin, k, 0)) h.earnedBestCoin.set(k, tx.asset.money);
  const std::int32_t exp = core::truncToInt(tx.growth.exp);
  if (exp > recordOr(h.earnedBestExp, k, 0)) h.earnedBestExp.set(k, exp);
  const std::int32_t continues = result ? result->continueNum : 0;
  if (continues < recordOr(h.clearedContinueCounts, k, 99)) h.clearedContinueCounts.set(k, continues);
  // The test reads the player's own flags while the new flag goes to the transaction user. A
  // repeat clear finds the flag merged from the first one and gets no bonus.
  if (!user.storyFlagBox.contains(*k)) {
    // No notice here: the merge hands the flag to the player's box, which queues it.
    tx.storyFlagBox.done({Story::StoryFlag(*k)}, nullptr);
    tx.asset.freeElement += course.bonusElementNum;
    if (result) result->elementGetNum = course.bonusElementNum;
  }
}

// The free-battle places of the preparation slots, winner first.
void rankFreeBattle(fight::Fight* fight, SettlementScreens* screens, player::FightResultHandOver* result) {
  if (!result) return;
  result->freeBattleResultRanking =
      screens ? screens->freeBattleResultUnits() : std::vector<player::FreeBattleResultUnit>{};
  const std::span<fight::TeamState* const> teams = fight && fight->worldState
                                                       ? fight->worldState->playerTeamStates()
                                                       : std::span<fight::TeamState* const>{};
  // Each slot looks for the fighter made from its own person, matched by address, and takes that
  // fighter's team ranking. A slot without a match keeps the ranking it came with.
  for (player::FreeBattleResultUnit& unit : result->freeBattleResultRanking) {
    const fight::UserPerson* ups = unit.ups;
    for (const fight::TeamState* ts : teams)
      for (fight::Owner* owner : ts->allOwnersStream()) {
        // A fighter's owned character is the person it was made from.
        const bool ofUnit =
            owner->isFighter() && dynamic_cast<const fight::UserPerson*>(owner->ggetProvider()) == ups;
        if (ups && ofUnit) unit.resultRanking = ts->rankingForFreeBattle;
      }
  }
  // Stable, so slots of equal ranking keep their slot order: rankings 2, 1, 1 come out as second,
  // third, first slot.
  std::stable_sort(result->freeBattleResultRanking.begin(), result->freeBattleResultRanking.end(),
                   [](const player::FreeBattleResultUnit& a, const player::FreeBattleResultUnit& b) {
                     return a.resultRanking < b.resultRanking;
                   });
}

void recordChallenge(player::PlayerServices& services, player::User& user, fight::Facilitator& facilitator,
                     SettlementScreens* screens, player::FightResultHandOver* result) {
  const std::int32_t n =
      facilitator.challengeModeManager ? facilitator.challengeModeManager->overcomeCount : 0;
  if (result) {
    result->challengeBestRecordFlag = false;
    result->challengeModeOvercomeCount = n;
  }
  user.history.challengeTotal += n;
  // Read before the challenger's record is raised below; otherwise a new best would be compared
  // with itself and never count as new.
  const std::int32_t best = player::History::challengeBestRecordWithPersonKey(user).first;
  if (player::UserPerson* challenger = screens ? screens->challenger() : nullptr) {
    // The challenger's own record can rise without a new overall best: with 8 for this character
    // and 12 over all, a run of 10 stores 10 here and raises no flag.
    if (n > challenger->challengeBestRecord) challenger->challengeBestRecord = n;
  } else {
    core::log::write("settlement: the challenge fielded no character; its record is not kept");
  }
  if (n > best) {
    if (result) result->challengeBestRecordFlag = true;
    if (services.handOver) services.handOver->adsenceRegist(AdsenseType::MOVIE_INTERSTITIALAD_POSITIVE);
  }
  if (!services.items) {
    core::log::write("settlement: no item catalogue; no challenge prize is delivered");
    return;
  }
  // Comes after the total and the challenger's record are updated, so the award sees a user that
  // already includes this run.
  std::vector<const player::ChallengePrizeItem*> won =
      player::ChallengePrizeItem::award(user, *services.items);
  if (result) result->newGetChallengePrizeList = std::move(won);
}

void applyReceiveUseItems(player::User& user) {
  // The entries are collected first because using and removing them may change the box while it is
  // walked; the shared pointers keep each entry alive until both loops are done.
  std::vector<std::shared_ptr<player::ItemInstance>> used;
  for (const std::shared_ptr<player::ItemInstance>& entry : user.itemBox.list)
    if (entry && entry->item && entry->item->receiveUse()) used.push_back(entry);
  for (const std::shared_ptr<player::ItemInstance>& entry : used) user.useItem(*entry->item);
  for (const std::shared_ptr<player::ItemInstance>& entry : used) user.itemBox.remove(*entry);
}

ResultPageChange pageAfter(const WinOrLose& w) {
  if (&w == &WinOrLose::FREE_BATTLE_EXIT) return ResultPageChange::FREE_BATTLE_PREPARE;
  if (&w == &WinOrLose::FREE_BATTLE_END || &w == &WinOrLose::FREE_BATTLE_DRAW_END)
    return ResultPageChange::FIGHT_RESULT_FOR_FREE;
  return ResultPageChange::FIGHT_RESULT;
}

}  // namespace

std::int32_t& EndOfFightSettlement::count() {
  return core::PerBoot::current().get<ResultAdvertCounter>().count;
}

void EndOfFightSettlement::settle(fight::Facilitator& facilitator, const WinOrLose& winOrLose) {
  fight::TransactionParam& tp = facilitator.transactionParam;
  if (tp.settled) return;
  // Set before any work, so a settlement that stops early for want of a record is not tried again
  // either.
  tp.settled = true;

  SettlementScreens* screens =
      screensOf_ ? screensOf_(facilitator) : dynamic_cast<SettlementScreens*>(facilitator.fightPage);
  player::PlayerHandOver* handOver = services_->handOver;
  player::FightResultHandOver* result = handOver ? handOver->fightResult() : nullptr;

  if (&winOrLose == &WinOrLose::TUTORIAL_DEMO_END) {
    if (result)
      result->demoNavyWinOrLoseType = facilitator.tutorialDemoManager
                                          ? facilitator.tutorialDemoManager->winorLoseType
                                          : fight::NavyWinOrLoseType::EXIT;
    if (screens) screens->changePage(ResultPageChange::INITIAL_PERSON_SEL, PAGE_FADE_SECONDS);
    countRoutineAdvert(handOver);
    return;
  }

  player::User* user = services_->usr();
  // Null when the transaction user is absent or is not a full player record; without both records
  // nothing can be merged, and neither the page nor the save is touched.
  auto* tx = dynamic_cast<player::User*>(tp.user.get());
  if (!user || !tx) {
    core::log::write("settlement: no player record or no transaction user; the fight is not settled");
    return;
  }
  fight::Fight* fight = facilitator.fight.get();
  CourseState* courseState = courseStateOf(fight);
  // A running course state is preferred; the transaction's course serves a fight without one, and
  // the result may still be null.
  const Course* course = courseState ? courseState->course : dynamic_cast<const Course*>(tp.course);

  // Friend points, paid once per other player until the daily reset.
  // Taken out of its optional at once: at -O3 the optimiser cannot see that every read below is
  // guarded by hasFriend, and warns of an uninitialised read.
  bool hasFriend = false;
  SettlementFriend selected;
  if (screens) {
    if (const std::optional<SettlementFriend> picked = screens->selectedFriendPlayer()) {
      hasFriend = true;
      selected = *picked;
    }
  }
  const SettlementFriend* const selectedFriend = hasFriend ? &selected : nullptr;
  std::vector<std::int64_t>& paid = user->history.fpGetUserIds;
  // Payment is remembered by user id, so a stranger paid 10 points who later becomes a friend gets
  // nothing more until the list is cleared.
  const bool alreadyPaid =
      selectedFriend && std::find(paid.begin(), paid.end(), selectedFriend->userId) != paid.end();
  std::int32_t p = 0;
  if (selectedFriend && !alreadyPaid)
    p = selectedFriend->isFriend ? FRIEND_POINT_OF_FRIEND : FRIEND_POINT_OF_STRANGER;

  // What still lies on any step is the main owner's, and so a gain of this fight.
  fight::Owner* mainOwner = fight && fight->worldState ? fight->worldState->mainOwner : nullptr;
  // Must run before the gained items are listed, or what is picked up here would be missing from
  // the result page and the acquired counts.
  if (mainOwner && courseState)
    for (const std::unique_ptr<CourseStepState>& step : courseState->stepStates)
      fight::FieldItemSubOwner::handOverTo(step->fieldItemStates, *mainOwner);

  // Set before recordClear(), which reads the continue count from the result for the
  // fewest-continues record.
  if (result) result->continueNum = screens ? screens->continueNum() : 0;
  if (&winOrLose == &WinOrLose::WIN) {
    if (result) result->courseClearFrame = facilitator.frame;
    if (course && course->key) {
      recordClear(*user, *tx, *course, facilitator.frame, result);
    } else {
      core::log::write("settlement: a win without a course; no clear is recorded");
    }
  }
  if (&winOrLose == &WinOrLose::FREE_BATTLE_END || &winOrLose == &WinOrLose::FREE_BATTLE_DRAW_END)
    rankFreeBattle(fight, screens, result);
  if (&winOrLose == &WinOrLose::CHALLENGE_END)
    recordChallenge(*services_, *user, facilitator, screens, result);

  // The points go through the transaction user and arrive with the merge, while the id is noted on
  // the player's history at once.
  tx->asset.friendPoint += p;
  if (selectedFriend && !alreadyPaid) paid.push_back(selectedFriend->userId);

  // The merge moves the gained items and characters into the player's boxes, so what is counted
  // of them afterwards is listed first.
  std::vector<player::Item*> gainedItems;
  std::vector<std::shared_ptr<player::ItemInstance>> gainedEntries;
  for (const std::shared_ptr<player::ItemInstance>& entry : tx->itemBox.list)
    if (entry && entry->item) {
      gainedItems.push_back(entry->item);
      gainedEntries.push_back(entry);
    }
  // Each person key is listed once, however many characters of that person were gained.
  std::vector<const player::PersonLibraryKey*> gainedPersons;
  for (const auto& [key, ups] : tx->characterBox.userPersons)
    if (key && std::find(gainedPersons.begin(), gainedPersons.end(), key) == gainedPersons.end())
      gainedPersons.push_back(key);
  if (result) {
    result->formerRank = user->growth.rank;
    result->formerExp = user->growth.exp;
  }
  // From here on the gains are in the player's boxes, so later steps use the lists made above
  // instead of the transaction user's boxes.
  user->merge(*services_, *tx);

  // The tutorial stage's reward skills, and the rare items' advert.
  for (const player::Item* item : gainedItems) {
    // Items that hold no skill match neither key, so only these two reward skills mark the stage
    // as cleared. The fight's outcome plays no part in it.
    const actions::SkillLibraryKey* skill = item->key().skillKey();
    if (skill == &actions::SkillLibraryKey::FLAME_SWORD || skill == &actions::SkillLibraryKey::POWER_BINTA)
      user->history.tutorialStageCleared = true;
    const player::ItemLotRateGroup* group = item->key().itemLotRateGroup();
    if (group && group->isResultShowInterStitial() && &winOrLose != &WinOrLose::LOSE && handOver)
      handOver->adsenceRegist(AdsenseType::MOVIE_INTERSTITIALAD_POSITIVE);
  }
  // After the merge, so freshly gained items are in the box, and before the rank and exp are read
  // again, so any effect of using them on these shows in the result.
  applyReceiveUseItems(*user);
  if (result) {
    result->currentRank = user->growth.rank;
    result->currentExp = user->growth.exp;
  }
  // Counts from the list made before the merge, so items just used up on receipt are still counted
  // as acquired.
  if (course && course->key)
    for (const player::Item* item : gainedItems) user->history.acquiredItemCountUp(*course->key, item->key());

  // The other player's present carries what this fight paid (0 when paid before).
  if (selectedFriend && saves_) saves_->sendFriendPointPresent(*user, selectedFriend->userId, p);

  if (result) {
    result->selUserForFightResult = tp.user;
    // Moves the list away; gainedEntries must not be read after this. The persons below are
    // appended instead, keeping those the result already holds.
    result->gainedItemList = std::move(gainedEntries);
    result->resultPageIndex = 0;
    result->winOrLose = &winOrLose;
    result->personGetList.insert(result->personGetList.end(), gainedPersons.begin(), gainedPersons.end());
  }
  if (screens) screens->changePage(pageAfter(winOrLose), PAGE_FADE_SECONDS);

  if (saves_) {
    // Asked for only once the merge, the used items and the counts are all in the record, so the
    // save includes them.
    saves_->requestRemoteAndLocalSave();
    if (Const::Const::PLAYER_LOG_SAVEON()) saves_->saveCpuBrainLog();
  }

  // Adverts only after a fight of some length that was not lost.
  if (isNotLose(winOrLose) && facilitator.frame > ADVERT_MIN_FRAME) {
    // A fight continued by video registers its own advert type and leaves the routine counter
    // alone. At exactly 900 frames neither branch is reached.
    if (screens && screens->alreadyMovieContinued()) {
      if (handOver) handOver->adsenceRegist(AdsenseType::MOVIE_REWORD_CONTINUE);
    } else {
      countRoutineAdvert(handOver);
    }
  }
}

}  // namespace course
