// The user record: its rank, a new player and the first character, the pre-registration reward,
// merging a fight's transaction record, parties, the day change and the views for others.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/aliases/fighter_action_alias.h"
#include "actions/skills/badge.h"
#include "actions/skills/skill.h"
#include "core/exceptions.h"
#include "fight/base/action_type.h"
#include "fight/catalog/badge_library_key.h"
#include "player/catalog/person.h"
#include "player/record/history.h"
#include "player/record/party.h"
#include "player/record/user_growth.h"
#include "player/record/user_views.h"
#include "player_fixture.h"

namespace {

using player::AllyPerson;
using player::Party;
using player::User;
using player::UserGrowth;
using player_test::PlayerData;
using K = player::PersonLibraryKey;
using SK = actions::SkillLibraryKey;
using BK = fight::BadgeLibraryKey;
using A = actions::FighterActionAlias;
using CK = player::CourseLibraryKey;

// Pins the curve from exp to rank, and the split between expAdd(), which caps the exp but leaves
// the rank, and merge(), which computes the rank but does not cap.
TEST(UserGrowth, RankThresholdsTheExpCapAndTheUncappedMerge) {
  const struct {
    double exp;
    std::int32_t rank;
  } ranks[] = {{0, 0},       {1209, 0},     {1210, 1},      {1439, 1},        {1440, 2},
               {1690, 3},    {4000, 10},    {3999, 9},      {121000, 100},    {120999, 99},
               {1235753192, 11106}};
  // The thresholds fit 10 * (rank + 10)^2: rank 1 needs 10 * 121 = 1210, rank 2 needs 1440 and
  // rank 100 needs 121000. One point less stays a rank lower, and anything below 1210 is rank 0.
  for (const auto& c : ranks) EXPECT_EQ(UserGrowth(c.exp).rank, c.rank) << "exp " << c.exp;
  EXPECT_EQ(UserGrowth::expOfRank(1), 1210.0);
  // 1440 is exactly rank 2, so the next threshold is that of rank 3.
  EXPECT_EQ(UserGrowth(1440).expOfNextRank(), 1690.0);
  // A growth built from its exp already has the matching rank, so no rise is pending.
  EXPECT_TRUE(UserGrowth::growth(1690).rankUpOk() == false);

  // expAdd stops at the cap and leaves the rank; a later merge, even of nothing, computes it.
  UserGrowth g(1210);
  // 1210 + 2000000000 would pass the cap of 1235753192, so the sum stops there while rank still
  // says 1.
  g.expAdd(2e9);
  EXPECT_EQ(g.exp, 1235753192.0);
  EXPECT_EQ(g.rank, 1);
  g.merge(UserGrowth(0));
  EXPECT_EQ(g.rank, 11106);
  // Only expAdd caps: a merge carries the exp past it.
  g.merge(UserGrowth(1000));
  EXPECT_EQ(g.exp, 1235754192.0);
}

// What a fresh account holds before a character is chosen, and that the views and lookups cope
// with a record that has no character and no party.
TEST_F(PlayerData, ANewPlayerHasRankOneCoinsAndNothingElse) {
  // The single queued draw, which has to turn up as the system id.
  draws.indices = {482913};
  const auto user = User::initialUser(services(), 20240131120000123, "noname");
  EXPECT_EQ(user->growth.rank, 1);
  EXPECT_EQ(user->growth.exp, 1210.0);
  EXPECT_EQ(user->asset.money, 10000);
  EXPECT_EQ(user->asset.element(), 0);
  EXPECT_EQ(user->characterBox.count(), 0);
  EXPECT_TRUE(user->partyBox.parties.empty());
  EXPECT_EQ(user->config.fightControllerType, &input::FightControllerType::VIRTUAL);
  EXPECT_EQ(user->identity.userId, 20240131120000123);
  EXPECT_EQ(user->identity.name, "noname");
  // The system id is drawn with the account, so the first save already carries it.
  EXPECT_EQ(user->identity.systemId, 482913);
  // Exactly one draw was made, with the bound 1000000. An id below that bound fits in the six
  // digits the access pass base leaves for it.
  ASSERT_EQ(draws.indexBounds, std::vector<std::int32_t>{1000000});
  // The base wraps at 64 bits, as the code computes it unsigned.
  EXPECT_EQ(user->identity.accessPassBaseLong(nullptr),
            static_cast<std::int64_t>(20240131120000123ULL * 1000000ULL + 482913ULL));
  // Null is accepted as the draw source because the id is already there, and repeated calls agree.
  // The product is about 2.02e22, beyond the 64-bit limit of about 1.84e19, so the value wraps,
  // but it does so the same way each time.
  EXPECT_EQ(user->identity.accessPassBaseLong(nullptr), user->identity.accessPassBaseLong(nullptr));
  // Without parties the record fields nobody and gives no party.
  EXPECT_EQ(user->partyBox.selectedParty(), nullptr);
  // Having no party is a normal state here: the lookups give null, an empty list or 0 instead of
  // failing.
  EXPECT_TRUE(user->providers().empty());
  EXPECT_EQ(user->tagNum(), 0);
  EXPECT_EQ(user->firstSelectedUps(), nullptr);
  // A record without a character still has a friend view, without a leader.
  EXPECT_EQ(user->asFriendData().leaderPerson, "");
}

TEST_F(PlayerData, AnIdentityReadWithoutASystemIdDrawsOneAtItsFirstUse) {
  player::Identity id(7, "old");
  EXPECT_EQ(id.systemId, -1);
  // With no system id and nothing to draw one from, the call throws rather than building a base
  // from -1.
  EXPECT_THROW(id.accessPassBaseLong(nullptr), core::IllegalStateException);
  draws.indices = {5};
  // 7 * 1000000 + 5. The drawn id is stored in the identity, so the second call repeats the value,
  // and the count below shows that a single draw was made.
  EXPECT_EQ(id.accessPassBaseLong(&draws), 7000005);
  EXPECT_EQ(id.accessPassBaseLong(&draws), 7000005);
  EXPECT_EQ(draws.indexCount, 1);
}

// Follows initialPersonAdd() for a person with a starter kit: growth, learned skills, filled
// slots, a badge, three parties and the first-choice record.
TEST_F(PlayerData, TheFirstCharacterWithAStarterKit) {
  User& me = playerAfterTutorial();
  me.initialPersonAdd(services(), K::FLADE);
  AllyPerson* flade = me.characterBox.get(K::FLADE);
  ASSERT_NE(flade, nullptr);
  EXPECT_EQ(flade->getUser(), &me);
  EXPECT_EQ(flade->growth().exp, 1000.0);
  EXPECT_EQ(flade->growth().level, 10);
  for (const SK* key : {&SK::PUNCH_RUSH, &SK::FLYING_SPIN, &SK::FIRE_BALL, &SK::MOONSAULT_KICK})
    EXPECT_EQ(flade->currentSkillLevelOf(key), 1) << key->name();
  const fight::ActionType* P = &fight::ActionType::PLANE;
  const fight::ActionType* S = &fight::ActionType::SPECIAL;
  // Four learned skills fill five slots, since PUNCH_RUSH serves both A and DASH_A. FIRE_BALL is
  // the only one under the SPECIAL type.
  const struct {
    const fight::ActionType* type;
    const fight::ActionAlias* alias;
    const SK* skill;
  } slots[] = {{P, &A::A, &SK::PUNCH_RUSH},
               {P, &A::DASH_A, &SK::PUNCH_RUSH},
               {P, &A::LAND_A, &SK::FLYING_SPIN},
               {P, &A::DASH_B, &SK::MOONSAULT_KICK},
               {S, &A::FINISH_A, &SK::FIRE_BALL}};
  for (const auto& s : slots) {
    const actions::Skill* set = flade->currentSkill(s.type, s.alias);
    // An empty slot gives null, so this must hold before the key is read.
    ASSERT_NE(set, nullptr) << s.skill->name();
    EXPECT_EQ(set->key, s.skill);
  }
  // The badge is in two places: the player owns it, and the character has it set.
  EXPECT_TRUE(me.badgeBox.containsKey(BK::PP_UP));
  EXPECT_TRUE(flade->badgeBox().setBadges.containsKey(BK::PP_UP));
  // The starter skills raise no notices.
  EXPECT_TRUE(handOver.queue.empty());
  ASSERT_EQ(me.partyBox.parties.size(), 3u);
  const char* names[] = {"PARTY 01", "PARTY 02", "PARTY 03"};
  for (std::size_t i = 0; i < 3; ++i) {
    const Party& p = me.partyBox.parties[i];
    EXPECT_EQ(p.name, names[i]);
    EXPECT_EQ(p.tagNum(), 1);
    ASSERT_EQ(p.members.size(), 1u);
    // The three parties share the one character object of the box, so its growth shows in each of
    // them.
    EXPECT_EQ(p.members[0].get(), flade);
  }
  EXPECT_EQ(me.history.firstSelectedPersonKey, &K::FLADE);
  EXPECT_EQ(me.firstSelectedUps(), flade);
  // The record fields the selected party's character, one at a time.
  EXPECT_EQ(me.providers(), std::vector<fight::TeamMember*>{flade});
  EXPECT_EQ(me.tagNum(), 1);
  // Team types are compared by address, as fixed objects.
  EXPECT_EQ(&me.teamType(), &fight::TeamType::QUEST_PLAYER);
  EXPECT_EQ(me.asFriendData().leaderPerson, "FLADE");
}

// Without a kit the growth and the three parties are the same as with one, but no skill is learned
// and no badge is owned or set.
TEST_F(PlayerData, TheFirstCharacterOfAPersonWithoutAKit) {
  User& me = playerAfterTutorial();
  me.initialPersonAdd(services(), K::EARTH);
  AllyPerson* earth = me.characterBox.get(K::EARTH);
  ASSERT_NE(earth, nullptr);
  EXPECT_EQ(earth->growth().level, 10);
  EXPECT_EQ(earth->growth().exp, 1000.0);
  EXPECT_EQ(earth->skillBox().learnedSkills.Count(), 0);
  EXPECT_TRUE(earth->badgeBox().setBadges.list.empty());
  EXPECT_TRUE(me.badgeBox.list.empty());
  ASSERT_EQ(me.partyBox.parties.size(), 3u);
  // Each party holds just the new character, as the same shared object that is in the box.
  for (const Party& p : me.partyBox.parties) EXPECT_EQ(p.members, Party::Members{me.characterBox.shared(K::EARTH)});
}

// Member by member: what merge adds, and what it leaves as this record had it.
TEST_F(PlayerData, MergeAddsTheGainsAndLeavesTheRest) {
  User& me = playerAfterTutorial();
  me.initialPersonAdd(services(), K::ARIA);
  // Sets a known starting point, so that the sums after the merge can be followed by hand.
  me.growth = UserGrowth(1210);
  me.asset = player::Asset::asset(100, 1, 2, 3);
  me.asset.skillLotTicket = 1;
  me.history.r_getCoin = 10;
  me.history.loginCount = 4;
  me.config.comment = "mine";
  me.friendBox.friendIds = {1};
  me.savedViewParam.selectedCourseKey = &CK::W_01_01;
  me.storyFlagBox.done({CK::W_01_01}, nullptr);

  // The record a fight collects its gains in. Its exp starts from nothing, since 1210 + 500 comes
  // to 1710 after the merge.
  auto tx = User::fightTxUser();
  tx->growth.expAdd(500);
  tx->asset = player::Asset::asset(50, 5, 6, 7);
  tx->asset.skillLotTicket = 2;
  tx->badgeBox.regist(badges, BK::EP_UP);  // held already
  tx->badgeBox.regist(badges, BK::HP_UP);
  // ARIA is in both records, so the merge has to combine her. LILY is only in the transaction and
  // has to move over.
  own(*tx, K::ARIA).starRank = 2;
  // The address is kept to show later that the object itself changed boxes and was not copied.
  AllyPerson* lily = &own(*tx, K::LILY);
  tx->storyFlagBox.done({CK::W_01_02}, nullptr);
  tx->history.r_getCoin = 5;
  tx->history.r_getExp = 7;
  // From here on the transaction gets values that must not reach the player: login count, comment,
  // friends, party, inbox entry and identity.
  tx->history.loginCount = 99;
  tx->config.comment = "theirs";
  tx->friendBox.friendIds = {2, 3};
  tx->partyBox.parties.push_back(Party::party("THEIRS", 4, {}));
  tx->inbox.itemList.push_back(std::make_shared<player::InboxItem>());
  tx->identity = player::Identity(9, "tx");
  const std::size_t partiesBefore = me.partyBox.parties.size();

  me.merge(services(), *tx);

  // merged
  EXPECT_EQ(me.growth.exp, 1710.0);
  // 1710 lies between 1690 for rank 3 and 1960 for rank 4. The merge computes the rank, although
  // expAdd() on the transaction did not.
  EXPECT_EQ(me.growth.rank, 3);
  EXPECT_EQ(me.asset.money, 150);
  EXPECT_EQ(me.asset.freeElement, 6);
  EXPECT_EQ(me.asset.feeElement, 8);
  EXPECT_EQ(me.asset.friendPoint, 10);
  // The badge held in both records is not doubled: one shared and one new make two.
  ASSERT_EQ(me.badgeBox.list.size(), 2u);
  EXPECT_TRUE(me.badgeBox.containsKey(BK::HP_UP));
  // Star ranks add up: the player's own 1 and the 2 from the fight.
  EXPECT_EQ(me.characterBox.get(K::ARIA)->starRank, 3);
  EXPECT_EQ(me.characterBox.get(K::LILY), lily);
  // The moved character must point at its new owner. Otherwise it would still refer to the
  // transaction record, which ends with this test.
  EXPECT_EQ(lily->getUser(), &me);
  EXPECT_TRUE(me.cleared(CK::W_01_02));
  // Running totals are added, 10 + 5, whereas loginCount below keeps the player's own 4.
  EXPECT_EQ(me.history.r_getCoin, 15.0);
  EXPECT_EQ(me.history.r_getExp, 7.0);
  // untouched
  EXPECT_EQ(me.asset.skillLotTicket, 1);
  EXPECT_EQ(me.history.loginCount, 4);
  EXPECT_EQ(me.config.comment, "mine");
  EXPECT_EQ(me.friendBox.friendIds, std::vector<std::int64_t>{1});
  EXPECT_EQ(me.partyBox.parties.size(), partiesBefore);
  EXPECT_TRUE(me.inbox.itemList.empty());
  EXPECT_EQ(me.identity.name, "no_name");
  EXPECT_EQ(me.savedViewParam.selectedCourseKey, &CK::W_01_01);
}

TEST_F(PlayerData, ThePreRegistrationRewardComesOncePerAccount) {
  User& me = playerAfterTutorial();
  // No capsule in the catalogue: nothing is received, so a later try still can.
  EXPECT_FALSE(me.reserveLainaAdd(services()));
  // The flag must stay false after a failed try, since it is what closes the reward for good.
  EXPECT_FALSE(me.history.reserveRecieved);
  // Setting the flag by hand stands for an account that already had the reward, and the call gives
  // nothing more.
  me.history.reserveRecieved = true;
  EXPECT_FALSE(me.reserveLainaAdd(services()));
  EXPECT_FALSE(me.havePerson(K::LAINA));
}

TEST_F(PlayerData, SelectedPartyAndSwappedMembers) {
  User& me = playerAfterTutorial();
  own(me, K::ARIA);
  own(me, K::AIR);
  own(me, K::LILY);
  std::shared_ptr<AllyPerson> a = me.characterBox.shared(K::ARIA);
  std::shared_ptr<AllyPerson> b = me.characterBox.shared(K::AIR);
  std::shared_ptr<AllyPerson> c = me.characterBox.shared(K::LILY);
  // All three parties start with the same member, so only the index tells them apart.
  for (const char* n : {"P1", "P2", "P3"}) me.partyBox.parties.push_back(Party::party(n, 1, {a}));
  me.partyBox.selectedIndex = 5;
  // An index past the end gives the last party, and selectedParty() also writes the corrected 2
  // back into selectedIndex. Merely asking for the party therefore changes the record.
  EXPECT_EQ(me.partyBox.selectedParty(), &me.partyBox.parties[2]);
  EXPECT_EQ(me.partyBox.selectedIndex, 2);
  me.partyBox.selectedIndex = -3;
  // A negative index is pulled up to the first party.
  EXPECT_EQ(me.partyBox.selectedParty(), &me.partyBox.parties[0]);

  // Each place that holds a takes c, not just the first one, so {a, b, a} becomes {c, b, c}.
  EXPECT_EQ(player::Parties::swappedMembers({a, b, a}, a.get(), c), (Party::Members{c, b, c}));
  // With no member to replace, the list comes back as it was.
  EXPECT_EQ(player::Parties::swappedMembers({a, b}, nullptr, c), (Party::Members{a, b}));

  // Cost: rank 1 allows 100, four members at tag 4 use 19744, and the party still fits.
  me.growth = UserGrowth(1210);
  const Party four = Party::party("4", 4, {a, b, c, a});
  EXPECT_EQ(four.calcUsedCost(), 19744);
  EXPECT_EQ(Party::maxCost(me), 100);
  EXPECT_TRUE(four.costOk(me));
}

// A login day runs from 04:00 to 04:00. Each row gives the last login, the new time and whether a
// new day has begun between them.
TEST(History, TheDayTurnsAtFourInTheMorningServerTime) {
  const struct {
    const char* last;
    const char* now;
    bool newDay;
  } cases[] = {
      {"", "20240201035900", true},                 // first login ever
      {"20240131100000", "20240201035959", false},  // before 04:00: still the 31st's day
      {"20240131100000", "20240201040000", true},
      {"20240131030000", "20240130235959", false},  // 03:00 on the 31st belongs to the 30th
      {"20240301020000", "20240229100000", false},  // 02:00 on 1 March is the leap day's
      {"20240301020000", "20240229030000", true},   // 03:00 on the leap day is the 28th's
  };
  for (const auto& c : cases) {
    player::History h;
    h.lastLoginDateTime = c.last;
    h.loginCount = 3;
    // The flags, the movie count and the id list start out used up, so that a reset on a new day
    // and its absence on the same day both show.
    h.dailyAlreadyAquired = h.totalAlreadyAquired = h.newsAlreadyChecked = h.rankingAlreadyChecked = true;
    h.movieTodayCount = 2;
    h.fpGetUserIds = {11};
    EXPECT_EQ(h.loginCountChange(c.now), c.newDay) << c.last << " -> " << c.now;
    // The time of the last login is replaced on the same day too, even where the new time is the
    // earlier one, as in the rows that go back from March to February.
    EXPECT_EQ(h.lastLoginDateTime, c.now);
    EXPECT_TRUE(h.todayAlreadyLogined);
    // Only a new day counts: 3 becomes 4, and a second login within the day leaves it at 3.
    EXPECT_EQ(h.loginCount, c.newDay ? 4 : 3);
    EXPECT_EQ(h.dailyAlreadyAquired, !c.newDay);
    EXPECT_EQ(h.totalAlreadyAquired, !c.newDay);
    EXPECT_EQ(h.newsAlreadyChecked, !c.newDay);
    EXPECT_EQ(h.rankingAlreadyChecked, !c.newDay);
    EXPECT_EQ(h.movieTodayCount, c.newDay ? 0 : 2);
    EXPECT_EQ(h.fpGetUserIds.empty(), c.newDay);
  }
  // No answer from the server, or a reply that is no date, changes nothing.
  for (const char* reply : {"", "tomorrow"}) {
    player::History h;
    h.lastLoginDateTime = "20240131100000";
    // An unusable reply is refused before anything is written, so the old login time stays and the
    // next valid reply is still measured against it.
    EXPECT_FALSE(h.loginCountChange(reply));
    EXPECT_EQ(h.lastLoginDateTime, "20240131100000");
    EXPECT_EQ(h.loginCount, 0);
  }
}

// Reading a missing count returns 0 and also creates the entry. A lookup therefore changes the
// history and what is later saved from it.
TEST_F(PlayerData, HistoryLookupsKeepWhatTheyCreate) {
  player::History h;
  EXPECT_FALSE(h.movieAlreadyAquired());
  h.movieTodayCount = 1;
  EXPECT_FALSE(h.movieAlreadyAquired());
  h.movieTodayCount = 2;
  // Two movies use up the day, and one still leaves the reward open.
  EXPECT_TRUE(h.movieAlreadyAquired());

  // Any catalogue key will do, so the test takes the first.
  const player::ItemKey coin(*player::ItemLibraryEnumKey::values().front());
  EXPECT_EQ(h.acquiredItemCountsOf(CK::W_01_01, coin), 0);
  ASSERT_NE(h.acquiredItemCounts.find(&CK::W_01_01), nullptr);
  // The entry is there after a mere question, with the value 0.
  EXPECT_EQ(h.acquiredItemCounts.find(&CK::W_01_01)->Count(), 1);
  h.acquiredItemCountUp(CK::W_01_01, coin);
  h.acquiredItemCountUp(CK::W_01_01, coin);
  EXPECT_EQ(h.acquiredItemCountsOf(CK::W_01_01, coin), 2);
  h.overcomeEnemyCountUp(CK::W_01_03, "AIR_10");
  EXPECT_EQ(h.overcomeEnemyCountsOf(CK::W_01_03, "AIR_10"), 1);
  EXPECT_EQ(h.overcomeEnemyCountsOf(CK::W_01_03, "EARTH_10"), 0);
  // One entry from counting AIR_10 up, and one from asking about EARTH_10.
  EXPECT_EQ(h.overcomeEnemyCounts.find(&CK::W_01_03)->Count(), 2);

  // The best challenge record above -999, first in box order on a tie.
  User& me = playerAfterTutorial();
  // -999 must be beaten, not just met, so a box whose only record is -999 gives no person.
  own(me, K::FLADE).challengeBestRecord = -999;
  EXPECT_EQ(player::History::challengeBestRecordWithPersonKey(me),
            (std::pair<std::int32_t, const K*>{-999, nullptr}));
  own(me, K::AIR).challengeBestRecord = 5;
  own(me, K::ARIA).challengeBestRecord = 5;
  // AIR joined the box before ARIA. ARIA's equal 5 does not replace it, because only a higher
  // record does.
  EXPECT_EQ(player::History::challengeBestRecordWithPersonKey(me), (std::pair<std::int32_t, const K*>{5, &K::AIR}));
}

// Covers the two views used for rankings: one for the player with sums over the characters, and
// one for a single character.
TEST_F(PlayerData, RankingViewsSumTheCharacters) {
  User& me = playerAfterTutorial();
  me.identity = player::Identity(42, "me");
  me.history.r_getCoin = 1234.9;
  me.history.r_getExp = 99.5;
  me.history.clearedBestTimes.set(&CK::W_07_08, 3000);
  AllyPerson& air = own(me, K::AIR);
  air.rAddDamage = 10.5;
  air.starRank = 3;
  air.skillBox().learnSkill(&SK::KICK_RUSH);
  // Learning the same skill again raises its level, here to 2.
  air.skillBox().learnSkill(&SK::KICK_RUSH);
  AllyPerson& aria = own(me, K::ARIA);
  aria.rAddDamage = 20.0;
  const player::RankingDataForUser r = me.asRankingData();
  EXPECT_EQ(r.userId, 42);
  // Fractions are cut off, not rounded: 1234.9 becomes 1234.
  EXPECT_EQ(r.totalCoinGet, 1234);
  EXPECT_EQ(r.totalGetExp, 99);
  // The sum is cut, not hidden from the fractions: 10.5 + 20.0 is 30.5, which gives 30.
  EXPECT_EQ(r.totalAddDamage, 30);
  // 3 for AIR and the starting rank of 1 for ARIA, which was not set here.
  EXPECT_EQ(r.totalStarRank, 4);
  EXPECT_EQ(r.totalSkillLevel, 2);
  EXPECT_EQ(r.clearTimeW_07_08, 3000);
  // A course without a best time gets the NO_CLEAR_TIME constant, so that it is not mistaken for a
  // time of 0.
  EXPECT_EQ(r.clearTimeBossRushLv13, player::NO_CLEAR_TIME);
  const player::RankingDataForUps u = player::RankingDataForUps::of(air);
  // The character's view takes the user id from its owner, reached through the link that own()
  // set.
  EXPECT_EQ(u.userId, 42);
  EXPECT_EQ(u.personKey, "AIR");
  EXPECT_EQ(u.skillLevel, 2);
  EXPECT_EQ(u.totalAddDamage, 10);
  // A character with no owner has no id to give, so the field is empty rather than 0.
  EXPECT_FALSE(player::RankingDataForUps::of(AllyPerson(person(K::AIR))).userId.has_value());
}

}  // namespace
