// The saved user document: a new and a well-filled player written and read back member by member,
// the document's own shapes, and how reading falls back on documents it cannot take as written.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "actions/aliases/fighter_action_alias.h"
#include "actions/skills/skill.h"
#include "fight/base/action_type.h"
#include "fight/catalog/badge_library_key.h"
#include "fight/stats/plus.h"
#include "fight/stats/status.h"
#include "input/inputs.h"
#include "player/items/plus_up_jewel.h"
#include "player/items/skill_plate_item.h"
#include "core/save_form.h"
#include "player/record/user_document.h"
#include "player_fixture.h"

namespace {

using player::AllyPerson;
using player::User;
using player_test::PlayerData;
using Json = nlohmann::ordered_json;
using K = player::PersonLibraryKey;
using SK = actions::SkillLibraryKey;
using BK = fight::BadgeLibraryKey;
using CK = player::CourseLibraryKey;
using CKey = input::Controller::Key;

// Fixture for the document tests. PlayerData lends the catalogues, the queued draws and the
// helpers such as own(), and this class adds two stored items and the two sample players.
// newPlayer() gives the smallest real record, and wellFilled() starts from it and moves many
// members off their defaults, so that a value lost on the way shows up as a difference.
class UserDocument : public PlayerData {
 protected:
  // Both items are stored before a test body runs. After reading, the tests compare item pointers
  // with jewel, so the reader has to find this same stored object rather than build an equal one.
  UserDocument() {
    // ctx is declared further down but has a member initializer, so it is already set when this
    // constructor body runs.
    plate = items.store(Item::make<player::SkillPlateItem>(ctx, ctx, skills, SK::FIRE_BALL, 1000));
    jewel = items.store(Item::make<player::PlusUpJewel>(ctx, fight::Status::HP, 1000));
  }
  using Item = player::Item;

  // A new player who has chosen Aria, loaded on a desktop.
  std::unique_ptr<User> newPlayer() {
    // The one queued index becomes the system id, which is why the identity in the saved text
    // reads 123456.
    draws.indices = {123456};
    auto user = User::initialUser(services(), 20240131120000123, "noname");
    user->history.osType = &Const::OsType::OTHER;
    // currentUser takes the raw address. It stays right after the return, because moving a
    // unique_ptr leaves the User itself where it is.
    currentUser = user.get();
    user->initialPersonAdd(services(), K::ARIA);
    return user;
  }

  // A player well into the game: two more characters with skills, badges, plus counts and
  // growth, items, an inbox entry, parties, settings, flags, selections, history and friends.
  std::unique_ptr<User> wellFilled() {
    // Builds on newPlayer(), so ARIA, the three parties and the system id are already there. Some
    // steps depend on their order, above all the login before the list of friend ids.
    auto user = newPlayer();
    User& u = *user;
    // The fraction checks that exp is saved as a real number. Rank 10 begins at 4000 and rank 11
    // at 4410, so 4000.5 must come back as rank 10.
    u.growth = player::UserGrowth(4000.5);
    // The arguments are money, free element, fee element and friend point. The three ticket counts
    // are no part of this call and are set one by one below.
    u.asset = player::Asset::asset(123456, 7, 8, 9);
    u.asset.personLotTicket = 1;
    u.asset.skillLotTicket = 2;
    u.asset.badgeLotTicket = 3;
    u.badgeBox.regist(badges, BK::HP_UP);
    AllyPerson& air = own(u, K::AIR);
    air.skillBox().learnSkill(&SK::KICK_RUSH);
    // Learning a skill and setting it in a slot are separate records: the first gives the skill
    // level, the second ties the skill to an action type and an alias. The round trip checks both.
    air.skillBox().setSkillMap.regist(skills, &fight::ActionType::PLANE, &actions::FighterActionAlias::B,
                                      &SK::KICK_RUSH);
    air.badgeBox().setBadges.regist(badges, BK::HP_UP);
    air.plusManager.add(fight::Plus(&fight::Status::HP, 4));
    air.growth().exp = 2500.25;
    // exp was assigned directly, which leaves level alone, so level is worked out from the same
    // number to keep the two in step.
    air.growth().level = air.growth().levelOfExp(2500.25);
    air.starRank = 3;
    air.challengeBestRecord = 17;
    // 1000000.5 is exact in binary but needs eight significant digits. A writer that shortened
    // numbers to six would fail the equality check after reading.
    air.rAddDamage = 1e6 + 0.5;
    air.r_overcomeBossLevel = 40;
    air.r_getExp = 2200;
    own(u, K::LILY);
    u.itemBox.itemGet(plate);
    u.itemBox.itemGet(jewel);
    u.itemBox.itemNumMax = 45;
    u.inbox.itemList.push_back(std::make_shared<player::InboxItem>(jewel, 2, "prize", "20240731120000", clock));
    // The members are the shared pointers of the character box, not new characters. AIR stands
    // first although ARIA joined the box first, so the saved order has to come from the party.
    u.partyBox.parties[1].members = {u.characterBox.shared(K::AIR), u.characterBox.shared(K::ARIA)};
    u.partyBox.parties[1].ssetTagNum(2);
    // Index 1 is the second party, the one changed above. Leaving it at 0 would let a lost
    // selection pass unnoticed.
    u.partyBox.selectedIndex = 1;
    // Text outside ASCII, to see that UTF-8 comes back unchanged.
    u.config.comment = "やあ";
    // Differs both from VIRTUAL, which a new player gets, and from AUTO, which the reader uses for
    // an unknown name, so neither default can stand in for the saved value.
    u.config.fightControllerType = &input::FightControllerType::KEYJOY;
    u.config.showVirtualButton = true;
    // 45 is the upper end of the range the reader accepts, so it must pass through unclamped.
    u.config.targetFps = 45;
    u.config.bgmVolume = 3.5f;
    u.config.idfaAllowed = true;
    // Asking for keyboardKeyMap() fills in the six default bindings before C is bound. The saved
    // key list therefore has seven entries with C last, while a new player, whose map was not
    // asked for, saves empty lists.
    u.config.keyboardKeyMap().bind(CKey::C, input::Inputs::valueOf("SPACE"));
    u.storyFlagBox.done({CK::W_01_01, CK::W_01_02}, nullptr);
    u.savedViewParam.selectedUpsPersonKey = &K::AIR;
    u.savedViewParam.selectedWorldKey = "ICEBERG";
    u.savedViewParam.selectedCourseKey = &CK::W_01_02;
    player::History& h = u.history;
    h.version = 5;
    // A first login counts as a new day: loginCount goes from 0 to 1 and fpGetUserIds is emptied.
    // This call must stay above the next line, or the ids set there would be wiped.
    h.loginCountChange("20240131120000");
    // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold. If an id passed
    // through a double it would come back as 9007199254740992.
    h.fpGetUserIds = {99, 9007199254740993};
    h.tutorialStageCleared = true;
    h.currentTutorialPhase = &player::TutorialPhase::PHASE_99_ALLDONE;
    h.challengeTotal = 12;
    h.acquiredPrizes = {"CHALLENGE_10"};
    h.r_getExp = 12.5;
    h.r_getCoin = 1e9;
    h.lastRankingConfirmDate = "20240130";
    h.itemSortType = &player::ItemSortType::RARE;
    h.friendSortType = &player::FriendSortType::LAST_LOGIN;
    h.reserveRecieved = true;
    h.routineAdsCount = 3;
    h.clearedCounts.set(&CK::W_01_01, 3);
    h.clearedContinueCounts.set(&CK::W_01_01, 0);
    h.clearedBestTimes.set(&CK::W_01_01, 900);
    h.earnedBestCoin.set(&CK::W_01_02, 150);
    h.earnedBestExp.set(&CK::W_01_02, 80);
    // Counts per course and item are saved under one joined key, the course name, a colon and the
    // item's unique name. The enemy count on the next line takes the form W_01_03:AIR_10.
    h.acquiredItemCountUp(CK::W_01_01, jewel->key());
    h.overcomeEnemyCountUp(CK::W_01_03, "AIR_10");
    // Set away from RARITY on purpose: the check after reading expects RARITY, which shows that
    // this choice does not travel with the document.
    h.skillIconLTtextType = &player::SkillIconLTtextType::SKILL_LEVEL;
    u.friendBox.friendIds = {20240101000000001};
    u.friendBox.friendNumMax = 25;
    return user;
  }

  // Holds the addresses of the fixture's own catalogues, so items made with it must not outlive
  // the fixture.
  const player::ItemContext ctx{&items, nullptr, nullptr, nullptr, &skills, &persons};
  Item* plate;
  Item* jewel;
};

// Writes, reads back, writes again: each member of the second document equals the first's.
void expectSameMemberByMember(const std::string& first, const std::string& second) {
  // Json is the ordered variant, which keeps members in the order of the text. The plain json type
  // sorts its keys, and the order check at the end would then say nothing about the document.
  const Json a = Json::parse(first);
  const Json b = Json::parse(second);
  // A failed ASSERT returns from this helper only, and the calling test goes on with its own
  // checks.
  ASSERT_EQ(a.size(), 13u);
  std::vector<std::string> names;
  for (const auto& [name, value] : a.items()) {
    names.push_back(name);
    // b is const, and the const operator[] must not be asked for a key that is missing, so the
    // presence check has to stop the helper first.
    ASSERT_TRUE(b.contains(name)) << name;
    EXPECT_EQ(value, b[name]) << name;
  }
  // Checks the order of the first document only. The loop above compares the second by name, so it
  // covers values and presence but not position.
  EXPECT_EQ(names, (std::vector<std::string>{"identity", "growth", "asset", "badgeBox", "characterBox", "itemBox",
                                             "inbox", "partyBox", "config", "storyFlagBox", "savedViewParam",
                                             "history", "friendBox"}));
}

// Two kinds of check: fixed pieces of text pin the format itself, and the round trip pins that
// reading undoes writing. The round trip alone would accept a renamed member, as long as writer
// and reader agreed on the new name.
TEST_F(UserDocument, ANewPlayerRoundTripsMemberByMember) {
  auto user = newPlayer();
  const std::string text = player::writeUserDocument(*user);
  // The document's own shapes.
  EXPECT_NE(text.find(R"("partyBox":{"parties":[{"name":"PARTY 01","tagNumForSave":"1","membersForSave":["ARIA"]},)"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(R"("identity":{"userId":20240131120000123,"name":"noname","systemId":123456,"appVersion":2})"),
            std::string::npos);
  // The box is saved as two parallel lists, where personKeys[i] belongs to vals[i]. The member
  // named test is part of the expected text too.
  EXPECT_NE(text.find(R"("characterBox":{"test":"test","personKeys":["ARIA"],"vals":[{"personKeyForSave":"ARIA",)"),
            std::string::npos);
  // The first save already names the enumeration members, never empty texts.
  for (const char* named :
       {R"("osTypeForSave":"OTHER")", R"("currentTutorialPhaseForSave":"PHASE_00")",
        R"("firstSelectedPersonKeyForSave":"ARIA")", R"("itemSortTypeForSave":"DATE")",
        R"("friendSortTypeForSave":"DATE")", R"("lastLoginDateTime":"")", R"("fpGetUserIds":[])",
        R"("keyboardKeyMapForSave":{"keys":[],"vals":[]})"})
    EXPECT_NE(text.find(named), std::string::npos) << named;
  // The document is a single line, with no pretty printing.
  EXPECT_EQ(text.find('\n'), std::string::npos);

  const auto back = player::readUserDocument(text);
  ASSERT_NE(back, nullptr);
  expectSameMemberByMember(text, player::writeUserDocument(*back));
  EXPECT_EQ(back->identity.systemId, 123456);
  EXPECT_EQ(back->growth.rank, 1);
  // Enumeration members are fixed objects compared by address, so the reader must turn the saved
  // name back into a pointer to that very member.
  EXPECT_EQ(back->history.osType, &Const::OsType::OTHER);
  EXPECT_EQ(back->history.firstSelectedPersonKey, &K::ARIA);
  AllyPerson* aria = back->characterBox.get(K::ARIA);
  ASSERT_NE(aria, nullptr);
  // The character's owner must be the record just read, not the one that was written, so the
  // reader has to link each side anew.
  EXPECT_EQ(aria->getUser(), back.get());
  ASSERT_EQ(back->partyBox.parties.size(), 3u);
  // Shared pointers compare by address. The party must hold the box's own character, because a
  // copy would miss later growth.
  EXPECT_EQ(back->partyBox.parties[2].members, player::Party::Members{back->characterBox.shared(K::ARIA)});
  EXPECT_EQ(back->providers(), std::vector<fight::TeamMember*>{aria});
  EXPECT_EQ(back->config.fightControllerType, &input::FightControllerType::VIRTUAL);
}

// Comparing the two texts cannot show a value that is dropped in both, so the members are also
// checked one by one against the numbers set in wellFilled().
TEST_F(UserDocument, AWellFilledPlayerRoundTripsMemberByMember) {
  auto user = wellFilled();
  const std::string text = player::writeUserDocument(*user);
  // Keys and counts are written as parallel lists, and the counts as strings, "3" rather than 3.
  // The tag number of a party is a string as well.
  EXPECT_NE(text.find(R"("clearedCountsForSave":{"keys":["W_01_01"],"vals":["3"]})"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("overcomeEnemyCountsForSave":{"keys":["W_01_03:AIR_10"],"vals":["1"]})"),
            std::string::npos);
  EXPECT_NE(text.find(R"({"name":"PARTY 02","tagNumForSave":"2","membersForSave":["AIR","ARIA"]})"),
            std::string::npos);
  // The key map's defaults were filled by reading it, and are saved with the added key.
  EXPECT_NE(text.find(R"("keyboardKeyMapForSave":{"keys":["A","B","UP","RIGHT","DOWN","LEFT","C"],)"),
            std::string::npos);

  const auto back = player::readUserDocument(text);
  ASSERT_NE(back, nullptr);
  expectSameMemberByMember(text, player::writeUserDocument(*back));

  User& b = *back;
  EXPECT_EQ(b.growth.exp, 4000.5);
  EXPECT_EQ(b.growth.rank, 10);
  EXPECT_EQ(b.asset.badgeLotTicket, 3);
  EXPECT_TRUE(b.badgeBox.containsKey(BK::HP_UP));
  // ARIA from newPlayer(), then AIR and LILY.
  ASSERT_EQ(b.characterBox.count(), 3);
  AllyPerson* air = b.characterBox.get(K::AIR);
  ASSERT_NE(air, nullptr);
  EXPECT_EQ(air->getUser(), &b);
  EXPECT_EQ(air->currentSkillLevelOf(&SK::KICK_RUSH), 1);
  ASSERT_NE(air->currentSkill(&fight::ActionType::PLANE, &actions::FighterActionAlias::B), nullptr);
  EXPECT_TRUE(air->badgeBox().setBadges.containsKey(BK::HP_UP));
  EXPECT_EQ(air->currentPlusNumOf(&fight::Status::HP), 4);
  EXPECT_EQ(air->growth().exp, 2500.25);
  EXPECT_EQ(air->starRank, 3);
  EXPECT_EQ(air->r_overcomeBossLevel, 40);
  EXPECT_EQ(air->rAddDamage, 1e6 + 0.5);
  ASSERT_EQ(b.itemBox.list.size(), 2u);
  EXPECT_EQ(b.itemBox.list[1]->item, jewel);
  // An entry points back at the box that holds it. After reading that must be the new record's
  // box, not the written one's.
  EXPECT_EQ(b.itemBox.list[1]->parentBox, &b.itemBox);
  EXPECT_EQ(b.itemBox.itemNumMax, 45);
  ASSERT_EQ(b.inbox.itemList.size(), 1u);
  EXPECT_EQ(b.inbox.itemList[0]->item, jewel);
  EXPECT_EQ(b.inbox.itemList[0]->deadlineYmd, "20240731120000");
  const player::Party* selected = b.partyBox.selectedParty();
  ASSERT_NE(selected, nullptr);
  EXPECT_EQ(selected->name, "PARTY 02");
  // Both the tag number and the providers come from the selected party, here the second: tag 2
  // fields AIR and then ARIA, in party order.
  EXPECT_EQ(b.tagNum(), 2);
  EXPECT_EQ(b.providers(), (std::vector<fight::TeamMember*>{air, b.characterBox.get(K::ARIA)}));
  EXPECT_EQ(b.config.comment, "やあ");
  EXPECT_EQ(b.config.fightControllerType, &input::FightControllerType::KEYJOY);
  EXPECT_EQ(b.config.targetFps, 45.0f);
  EXPECT_EQ(b.config.bgmVolume, 3.5f);
  EXPECT_TRUE(b.config.storedKeyMap().matches(user->config.storedKeyMap()));
  EXPECT_TRUE(b.cleared(CK::W_01_02));
  EXPECT_EQ(b.savedViewParam.selectedUpsPersonKey, &K::AIR);
  EXPECT_EQ(b.savedViewParam.selectedWorldKey, "ICEBERG");
  EXPECT_EQ(b.savedViewParam.selectedCourseKey, &CK::W_01_02);
  const player::History& h = b.history;
  // The single loginCountChange() in wellFilled() made this 1, and reading must not count as
  // another login.
  EXPECT_EQ(h.loginCount, 1);
  EXPECT_TRUE(h.todayAlreadyLogined);
  EXPECT_EQ(h.fpGetUserIds, (std::vector<std::int64_t>{99, 9007199254740993}));
  EXPECT_TRUE(b.tutorialEnded());
  EXPECT_EQ(h.acquiredPrizes, std::vector<std::string>{"CHALLENGE_10"});
  EXPECT_EQ(h.r_getCoin, 1e9);
  EXPECT_EQ(h.itemSortType, &player::ItemSortType::RARE);
  EXPECT_EQ(h.friendSortType, &player::FriendSortType::LAST_LOGIN);
  EXPECT_EQ(h.clearedCounts.get(&CK::W_01_01), 3);
  EXPECT_EQ(h.clearedBestTimes.get(&CK::W_01_01), 900);
  EXPECT_EQ(h.earnedBestExp.get(&CK::W_01_02), 80);
  EXPECT_EQ(h.acquiredItemCounts.find(&CK::W_01_01)->get(jewel->key().itemUniqueName()), 1);
  EXPECT_EQ(h.overcomeEnemyCounts.find(&CK::W_01_03)->get("AIR_10"), 1);
  // Not saved: every load shows rarities.
  EXPECT_EQ(h.skillIconLTtextType, &player::SkillIconLTtextType::RARITY);
  EXPECT_EQ(b.friendBox.friendNumMax, 25);
  EXPECT_EQ(b.friendBox.friendIds, std::vector<std::int64_t>{20240101000000001});

  // The friend record carries no system id, and the characters in their saved form.
  const std::string friendText = player::writeFriendDocument(b);
  EXPECT_EQ(friendText.find("systemId"), std::string::npos);
  // AIR is first in the selected party, while ARIA was the first character chosen. The leader is
  // thus not taken from the first choice.
  EXPECT_NE(friendText.find(R"("leaderPerson":"AIR")"), std::string::npos);
  EXPECT_NE(friendText.find(R"("personKeyForSave":"LILY")"), std::string::npos);
}

// Documents the reader cannot take as written: each case's record falls back where it must and
// keeps the rest.
TEST_F(UserDocument, ReadingFallsBackOnWhatItCannotTake) {
  // One unreadable or odd document: what labels a failure, document is the JSON text, and check
  // looks at the record that came out of it.
  struct Case {
    const char* what;
    const char* document;
    std::function<void(const User&)> check;
  };
  const Case cases[] = {
      {"unknown names",
       R"({"history":{"osTypeForSave":"PALM","currentTutorialPhaseForSave":"PHASE_77",)"
       R"("firstSelectedPersonKeyForSave":"NOBODY","itemSortTypeForSave":"?","friendSortTypeForSave":"",)"
       R"("acquiredPrizesForSave":["", "CHALLENGE_10"]},"config":{"fightControllerTypeForSave":"JOYPAD"},)"
       R"("savedViewParam":{"selectedUpsPersonKeyStr":"NOBODY","selectedCourseKeyStr":"W_99_99"},)"
       R"("badgeBox":{"keyListForSave":["NO_BADGE","HP_UP"]},"storyFlagBox":{"storyFlagsForSave":["W_01_01","NOPE"]}})",
       [](const User& u) {
         // An unknown name falls back to a fixed member: OTHER, PHASE_00, ARIA, DATE and, for the
         // controller, AUTO.
         EXPECT_EQ(u.history.osType, &Const::OsType::OTHER);
         EXPECT_EQ(u.history.currentTutorialPhase, &player::TutorialPhase::PHASE_00);
         EXPECT_EQ(u.history.firstSelectedPersonKey, &K::ARIA);
         EXPECT_EQ(u.history.itemSortType, &player::ItemSortType::DATE);
         EXPECT_EQ(u.history.friendSortType, &player::FriendSortType::DATE);
         // The empty prize name is dropped and the other entry stays.
         EXPECT_EQ(u.history.acquiredPrizes, std::vector<std::string>{"CHALLENGE_10"});
         EXPECT_EQ(u.config.fightControllerType, &input::FightControllerType::AUTO);
         // A selection has no default to fall back on, so an unknown name leaves it null.
         EXPECT_EQ(u.savedViewParam.selectedUpsPersonKey, nullptr);
         EXPECT_EQ(u.savedViewParam.selectedCourseKey, nullptr);
         // Lists lose just the names they cannot resolve: NO_BADGE goes and HP_UP stays, and the
         // story flags keep W_01_01.
         ASSERT_EQ(u.badgeBox.list.size(), 1u);
         EXPECT_EQ(u.storyFlagBox.storyFlags.size(), 1u);
       }},
      {"a tag count that is not a number, a member that is not owned",
       R"({"characterBox":{"personKeys":["ARIA"],"vals":[{"personKeyForSave":"ARIA"}]},)"
       R"("partyBox":{"parties":[{"name":"P","tagNumForSave":"two","membersForSave":["ARIA","AIR","NOBODY"]}]}})",
       [](const User& u) {
         ASSERT_EQ(u.partyBox.parties.size(), 1u);
         // "two" does not parse as a number, which gives 0 instead of rejecting the party.
         EXPECT_EQ(u.partyBox.parties[0].tagNum(), 0);
         // AIR is a real person but not in this document's character box, and NOBODY is no person,
         // so ARIA alone is left.
         ASSERT_EQ(u.partyBox.parties[0].members.size(), 1u);
         EXPECT_EQ(u.partyBox.parties[0].members[0].get(), u.characterBox.get(K::ARIA));
       }},
      {"a frame rate above the range", R"({"config":{"targetFps":60}})",
       [](const User& u) { EXPECT_EQ(u.config.targetFps, 45.0f); }},
      {"a frame rate below the range", R"({"config":{"targetFps":10}})",
       [](const User& u) { EXPECT_EQ(u.config.targetFps, 15.0f); }},
      {"a frame rate within the range", R"({"config":{"targetFps":30}})",
       [](const User& u) { EXPECT_EQ(u.config.targetFps, 30.0f); }},
      {"unequal parallel lists",
       R"({"characterBox":{"personKeys":["ARIA","AIR","LILY"],"vals":[{"personKeyForSave":"ARIA"},)"
       R"({"personKeyForSave":"AIR"}]}})",
       [](const User& u) {
         // Three keys against two values: pairing stops at the shorter list, so LILY, who has no
         // value, is left out.
         EXPECT_EQ(u.characterBox.count(), 2);
         EXPECT_EQ(u.characterBox.get(K::LILY), nullptr);
       }},
      {"a character of no person, a name of no person",
       R"({"characterBox":{"personKeys":["ARIA","KING"],"vals":[{"personKeyForSave":"QUEEN"},)"
       R"({"personKeyForSave":"AIR"}]}})",
       [](const User& u) { EXPECT_EQ(u.characterBox.count(), 0); }},
      {"per-course keys without exactly one colon, or naming no course",
       R"({"history":{"acquiredItemCountsForSave":{"keys":["W_01_01","W_01_01:a:b","NOPE:hp","W_01_02:hp"],)"
       R"("vals":["1","2","3","x"]},"clearedCountsForSave":{"keys":["W_01_01","W_99"],"vals":["many","2"]}}})",
       [](const User& u) {
         // W_01_01 has no colon, W_01_01:a:b has two, and NOPE is no course. W_01_02:hp is the one
         // key that can be taken, and its value "x" counts as 0.
         EXPECT_EQ(u.history.acquiredItemCounts.Count(), 1);
         ASSERT_NE(u.history.acquiredItemCounts.find(&CK::W_01_02), nullptr);
         EXPECT_EQ(u.history.acquiredItemCounts.find(&CK::W_01_02)->get("hp"), 0);
         EXPECT_EQ(u.history.clearedCounts.Count(), 1);
         // A bad key loses the entry, but a bad value keeps it: W_01_01 stays with "many" read as
         // 0, while W_99 is gone.
         EXPECT_EQ(u.history.clearedCounts.get(&CK::W_01_01), 0);
       }},
      {"wrong JSON types",
       R"({"asset":{"money":"lots","freeElement":3},"growth":[1210],"identity":{"userId":"1","name":7},)"
       R"("history":{"fpGetUserIds":[1,"2",3.5,4],"loginCount":true},"partyBox":{"parties":{}},)"
       R"("characterBox":{"personKeys":["ARIA"],"vals":[7]},"config":null})",
       [](const User& u) {
         EXPECT_EQ(u.asset.money, 0);
         // A wrong type costs just its own member: money falls to 0 and its neighbour is still
         // read.
         EXPECT_EQ(u.asset.freeElement, 3);
         EXPECT_EQ(u.growth.exp, 0.0);
         // The string "1" is not converted to a number, so the id keeps its default.
         EXPECT_EQ(u.identity.userId, 0);
         EXPECT_EQ(u.identity.name, "no_name");
         // The list drops the string and the fraction one by one. 3.5 is not rounded to 3 or 4.
         EXPECT_EQ(u.history.fpGetUserIds, (std::vector<std::int64_t>{1, 4}));
         // true is not taken as 1.
         EXPECT_EQ(u.history.loginCount, 0);
         EXPECT_TRUE(u.partyBox.parties.empty());
         EXPECT_EQ(u.characterBox.count(), 0);
         // A null config behaves like an absent one, and the frame rate has its default of 30.
         EXPECT_EQ(u.config.targetFps, 30.0f);
       }},
      {"numbers beyond their fields, exact 64-bit ids, members nobody knows",
       R"({"asset":{"money":3000000000,"feeElement":2,"gold":9},"identity":{"userId":9007199254740993,)"
       R"("systemId":1e12},"whatever":{"a":1}})",
       [](const User& u) {
         // 3000000000 is above the 32-bit limit of 2147483647. It becomes 0 rather than wrapping
         // to a negative amount.
         EXPECT_EQ(u.asset.money, 0);
         EXPECT_EQ(u.asset.feeElement, 2);
         EXPECT_EQ(u.identity.userId, 9007199254740993);
         // 1e12 does not fit either, and -1 is the mark of an identity whose system id has not
         // been drawn yet.
         EXPECT_EQ(u.identity.systemId, -1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto user = player::readUserDocument(c.document);
    // A null record ends the whole test here, whereas an ASSERT inside a check leaves only that
    // check, and the remaining cases still run.
    ASSERT_NE(user, nullptr);
    c.check(*user);
  }
}

TEST_F(UserDocument, TextsThatHoldNoRecord) {
  // Three sorts of text: not JSON at all, valid JSON whose top level is not an object, and an
  // object cut off in the middle. Each gives null rather than a record of defaults.
  for (const char* text : {"", "KX0009", "not json", "[1,2]", "\"user\"", "{\"identity\":"})
    EXPECT_EQ(player::readUserDocument(text), nullptr) << text;
  EXPECT_TRUE(player::isNoUserDocument("KX0009"));
  // An empty object is still a document. It is told apart from the marker text, and reading it
  // below yields defaults.
  EXPECT_FALSE(player::isNoUserDocument("{}"));
  // An empty object is a record of defaults.
  const auto blank = player::readUserDocument("{}");
  ASSERT_NE(blank, nullptr);
  EXPECT_EQ(blank->identity.name, "no_name");
  EXPECT_EQ(blank->config.targetFps, 30.0f);
}

TEST_F(UserDocument, TextsThatAreNotUtf8AreWrittenReplaced) {
  User user;
  // Neither byte can occur in UTF-8. The n that follows is no hex digit, so it ends the second
  // escape.
  user.identity.name = "bad\xff\xfename";
  user.config.comment = "ok";
  const std::string text = player::writeUserDocument(user);
  // EF BF BD is U+FFFD, the replacement character. Two bad bytes give two of them, and the letters
  // on both sides survive.
  EXPECT_NE(text.find("\"name\":\"bad\xEF\xBF\xBD\xEF\xBF\xBDname\""), std::string::npos) << text;
  // The written text is valid and reads back, but with the replacements: the original bytes are
  // gone for good.
  const auto back = player::readUserDocument(text);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->identity.name, "bad\xEF\xBF\xBD\xEF\xBF\xBDname");
}

// Outside a document's writing and reading the hooks do nothing: the companions stay as they are.
TEST_F(UserDocument, HooksActOnlyWhileADocumentIsWrittenOrRead) {
  User user;
  user.history.osType = &Const::OsType::IOS;
  // A plain serialization of one part, with no document being written, so osTypeForSave must stay
  // empty.
  core::toJsonText(user.history);
  EXPECT_EQ(user.history.osTypeForSave, "");
  player::writeUserDocument(user);
  // Writing the whole document fills the companion in the user object itself, not just in the
  // text.
  EXPECT_EQ(user.history.osTypeForSave, "IOS");
  // The context is closed again when the call returns. If it stayed open, the next plain
  // serialization would run the hooks.
  EXPECT_FALSE(core::SaveContext::current().prepared());
}

}  // namespace
