// The save manager's side of the game server over a scripted server: the remote save's version
// rule, the server copy's load, presents sent and the present lines read, the ranking records'
// lines, and a friend's record read back.
#include <gtest/gtest.h>

#include <optional>

#include "net/present_unit.h"
#include "net/ranking_types.h"
#include "net/server_present_lines.h"
#include "net/transfer_code.h"
#include "net_test_support.h"
#include "player/record/loaded_friend.h"
#include "player/record/user_document.h"
#include "player/record/user_views.h"

namespace net::testing {
namespace {

class RemoteSaveTest : public SaveManagerFixture {
 protected:
  void SetUp() override {
    user->identity.userId = 20261227101500001;
    user->identity.name = "Mika";
    user->identity.systemId = 482913;
    user->asset.money = 321;
  }
  const plat::headless::ScriptedHttp::Post* postTo(std::string_view endpoint) {
    for (const auto& p : http.posts())
      if (p.url == url(endpoint)) return &p;
    return nullptr;
  }
  static std::string field(const plat::headless::ScriptedHttp::Post& p, std::string_view name) {
    for (const auto& [k, v] : p.fields)
      if (k == name) return v;
    return "<none>";
  }
  SaveManager::RemoteSaveOutcome save(SaveManager& sm) {
    auto outcome = SaveManager::RemoteSaveOutcome::NOT_TRIED;
    run(sm, sm.remoteAndLocalSave(true, [&outcome](SaveManager::RemoteSaveOutcome o) { outcome = o; }));
    return outcome;
  }
};

TEST_F(RemoteSaveTest, AServerCopyNoNewerThanTheRecordIsReplacedAndTheVersionCountsUp) {
  SaveManager& sm = make();
  user->history.version = 4;
  http.reply(url("load_user_version"), "4");
  http.reply(url("save_user_data"), "KX0000");
  EXPECT_EQ(save(sm), SaveManager::RemoteSaveOutcome::SAVED);
  EXPECT_EQ(user->history.version, 5);
  const auto* p = postTo("save_user_data");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(field(*p, "id"), "20261227101500001");
  EXPECT_EQ(field(*p, "pw"), SaveManager::toAccessPassEncrypted(user->identity.accessPassBaseLong(nullptr)));
  EXPECT_EQ(field(*p, "version"), "5");
  // The copy opens with the account's pass, on any device of the account.
  plat::AesTextEncryptor seal(field(*p, "pw"), 1000);
  EXPECT_EQ(seal.decrypt(field(*p, "data")).plain.value_or(""), "coins=321");
  // What other players read names the account and never its system id.
  const std::string friendDoc = field(*p, "friend");
  EXPECT_NE(friendDoc.find("\"userId\":20261227101500001"), std::string::npos) << friendDoc;
  EXPECT_EQ(friendDoc.find("systemId"), std::string::npos) << friendDoc;
  EXPECT_EQ(friendDoc.find("482913"), std::string::npos) << friendDoc;
  EXPECT_EQ(rankingResultOf(field(*p, "ranking_user")), 0);
  EXPECT_EQ(sm.localSavesWritten, 1);
  EXPECT_FALSE(dialogs.userVersionOld);
}

TEST_F(RemoteSaveTest, ANewerServerCopyUploadsNothingAndOpensTheVersionDialog) {
  SaveManager& sm = make();
  user->history.version = 4;
  http.reply(url("load_user_version"), "5");
  http.reply(url("save_user_data"), "KX0000");
  EXPECT_EQ(save(sm), SaveManager::RemoteSaveOutcome::SERVER_NEWER);
  EXPECT_EQ(postTo("save_user_data"), nullptr);
  EXPECT_TRUE(dialogs.userVersionOld);
  EXPECT_EQ(user->history.version, 4);
  EXPECT_EQ(sm.localSavesWritten, 1);  // the local save follows all the same
}

TEST_F(RemoteSaveTest, NoVersionOrARefusedUploadLeavesTheVersionAndStillSavesLocally) {
  struct Case {
    const char* name;
    std::optional<std::string> version;  // none: no reply
    std::string saveReply;
  };
  const Case cases[] = {{"a version that is not a number", "v5", "KX0000"},
                        {"no reply to the version", std::nullopt, "KX0000"},
                        {"the upload refused", "2", "KX0001"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveManager& sm = make();
    user->history.version = 2;
    if (c.version)
      http.reply(url("load_user_version"), *c.version);
    else
      http.failTransport(url("load_user_version"), "connection refused");
    http.reply(url("save_user_data"), c.saveReply);
    EXPECT_EQ(save(sm), SaveManager::RemoteSaveOutcome::FAILED);
    EXPECT_EQ(user->history.version, 2);
    EXPECT_EQ(sm.localSavesWritten, 1);
    EXPECT_FALSE(dialogs.userVersionOld);
  }
}

TEST_F(RemoteSaveTest, RemoteLoadCallsBackWithTheServerCopyOrNoneAndNotAtAllOnABadVersion) {
  SaveManager& sm = make();
  plat::AesTextEncryptor seal(SaveManager::passOf(*user), 1000);
  struct Case {
    const char* name;
    std::string version;
    std::string data;
    bool calledBack;
    std::optional<std::int32_t> coins;  // none: called back with no user
  };
  const Case cases[] = {
      {"a copy", "7", *seal.encrypt("coins=77"), true, 77},
      {"no copy", "0", "KX0009", true, std::nullopt},
      {"a version that is not a number", "seven", *seal.encrypt("coins=77"), false, std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    http.reply(url("load_user_version"), c.version);
    http.reply(url("load_user_data"), c.data);
    bool called = false;
    std::unique_ptr<player::User> got;
    run(sm, sm.remoteLoad(user.get(), [&](std::unique_ptr<player::User> u) {
      called = true;
      got = std::move(u);
    }));
    EXPECT_EQ(called, c.calledBack);
    EXPECT_EQ(got != nullptr, c.coins.has_value());
    if (got && c.coins) {
      EXPECT_EQ(got->asset.money, *c.coins);
      EXPECT_EQ(got->history.version, 7);
    }
  }
}

TEST_F(RemoteSaveTest, UserDataUpdateMakesTheCopyTheMainUserOrOpensTheNgDialog) {
  SaveManager& sm = make();
  plat::AesTextEncryptor seal(SaveManager::passOf(*user), 1000);
  dialogs.openUserVersionOldDialog();
  http.reply(url("load_user_version"), "3");
  http.reply(url("load_user_data"), *seal.encrypt("coins=5"));
  run(sm, sm.userDataUpdate([this](std::unique_ptr<player::User> u) { user = std::move(u); }));
  EXPECT_EQ(user->asset.money, 5);
  EXPECT_TRUE(dialogs.userVersionUpdateOk);
  EXPECT_FALSE(dialogs.userVersionOld);

  dialogs.openUserVersionOldDialog();
  user->identity.systemId = 1;
  http.failTransport(url("load_user_version"), "connection refused");
  run(sm, sm.userDataUpdate([](std::unique_ptr<player::User>) { FAIL() << "no copy came"; }));
  EXPECT_TRUE(dialogs.userVersionUpdateNg);
  EXPECT_FALSE(dialogs.userVersionOld);
}

TEST_F(RemoteSaveTest, SendPresentIsTrueOnlyOnKX0000) {
  SaveManager& sm = make();
  struct Case {
    const char* name;
    std::optional<std::string> reply;
    bool ok;
  };
  const Case cases[] = {{"accepted", "KX0000\n", true},
                        {"refused", "KX0001", false},
                        {"empty", "", false},
                        {"no reply", std::nullopt, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.reply)
      http.reply(url("send_present"), *c.reply);
    else
      http.failTransport(url("send_present"), "connection reset");
    std::optional<bool> got;
    run(sm, sm.sendPresent(*user, 99, FriendApply(user->identity.userId), [&got](bool ok) { got = ok; }));
    EXPECT_EQ(got, std::optional<bool>(c.ok));
  }
  const auto& last = http.posts().back();
  EXPECT_EQ(field(last, "to"), "99");
  EXPECT_EQ(field(last, "present"), "fa:20261227101500001");
  // A present of no points has no line: nothing is sent and nothing called.
  const std::size_t posts = http.posts().size();
  bool called = false;
  run(sm, sm.sendPresent(*user, 99, FriendPoint(1, 0), [&called](bool) { called = true; }));
  EXPECT_FALSE(called);
  EXPECT_EQ(http.posts().size(), posts);
}

TEST(PresentLines, EachTagActsOnTheRecordInOrderAndTheRestAreDropped) {
  player::User u;
  u.asset.friendPoint = 100;
  u.friendBox.friendIds = {5, 12};
  u.friendBox.friendApplyIds = {6};
  const std::vector<std::string> lines = {
      "fp:30:7",      // points
      "fa:9:9",       // a new applicant
      "fa:5:5",       // already a friend
      "fa:6:6",       // already applying
      "fa:9:9",       // applying twice in one reply
      "fok:11:11",    // accepted me
      "frmv:12:12",   // removed me
      "fp:20:8\r",    // points, the line's CR dropped
      "zz:1:2",       // no such tag
      "fp:lots:3",    // points that are no number
      "fp:-5:3",      // no points
      "fa:4",         // no sender
      "item:coin:3",  // an item, but no catalogue to find it in
      "",
  };
  ServerPresents::Presents presents = readPresentLines(lines, nullptr);
  ASSERT_EQ(presents.size(), 8u);
  std::int32_t points = 0;
  for (const auto& p : presents) {
    p->receiveTo(u);
    points += p->friendPoint();
  }
  EXPECT_EQ(points, 50);
  EXPECT_EQ(u.asset.friendPoint, 150);
  EXPECT_EQ(u.friendBox.friendIds, (std::vector<std::int64_t>{5, 11}));
  EXPECT_EQ(u.friendBox.friendApplyIds, (std::vector<std::int64_t>{6, 9}));
  EXPECT_TRUE(u.inbox.itemList.empty());
}

TEST(PresentUnits, LinesAreTagAndPayload) {
  EXPECT_EQ(FriendApply(42).presentLine(), "fa:42");
  EXPECT_EQ(FriendPoint(42, 30).presentLine(), "fp:30");
  EXPECT_EQ(FriendOk(42).presentLine(), "fok:42");
}

TEST(RankingRecords, LinesRoundTripAndAPlaceThatIsNoNumberReadsAsZero) {
  player::User u;
  u.identity.userId = 77;
  u.growth.rank = 9;
  u.history.r_getCoin = 1234.9;
  const player::RankingDataForUser r = u.asRankingData();
  // Courses without a time rank last.
  EXPECT_EQ(r.clearTimeW_07_08, player::NO_CLEAR_TIME);
  EXPECT_EQ(r.clearTimeBossRushLv13, player::NO_CLEAR_TIME);
  const std::string line = rankingCsv(r);
  EXPECT_EQ(line, "0,77,0,1234,0,0,0,0,9,0,0,0,99999999,99999999,99999999,99999999,99999999");
  const auto back = readRankingDataForUser("3" + line.substr(1));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->rankingResult, 3);
  EXPECT_EQ(back->totalCoinGet, 1234);
  EXPECT_EQ(rankingResultOf("first" + line.substr(1)), 0);
  EXPECT_EQ(rankingResultOf(""), 0);
  EXPECT_EQ(readRankingDataForUser("x" + line.substr(1))->rankingResult, 0);
  EXPECT_FALSE(readRankingDataForUser("1,2,3"));

  player::RankingDataForUps ups;
  ups.userId = 77;
  ups.personKey = "ARIA";
  ups.starRank = 2;
  const std::string upsLine = rankingCsv(ups);
  EXPECT_EQ(upsLine, "0,77,ARIA,0,0,0,0,0,0,0,2,0");
  EXPECT_EQ(readRankingDataForUps(upsLine)->personKey, "ARIA");
  ups.userId.reset();
  EXPECT_FALSE(readRankingDataForUps(rankingCsv(ups))->userId);
}

TEST(RankingTypes, EachKindRanksItsOwnFieldAndClearTimesLessIsBetter) {
  EXPECT_EQ(RankingTypeForUser::values().size(), 12u);
  EXPECT_EQ(RankingTypeForUps::values().size(), 6u);
  EXPECT_EQ(RankingTypeForUser::USER_RANK.rankedField(), 8u);
  EXPECT_TRUE(RankingTypeForUser::CLEAR_TIME_W_07_08.lessIsBetter());
  EXPECT_FALSE(RankingTypeForUser::TOTAL_COIN_GET.lessIsBetter());
  EXPECT_EQ(RankingTypeForUps::STAR_RANK.rankedField(), 10u);
  const RankingTypeIFIF& seen = RankingTypeForUps::SKILL_LEVEL;
  EXPECT_EQ(seen.typeName(), "SKILL_LEVEL");
  EXPECT_EQ(seen.recordKind(), "ups");
}

TEST(LoadedFriendTest, TheLeaderIsFoundByItsUpperCasedNameAndBoundToTheReader) {
  player::User reader;
  reader.friendBox.friendIds = {42};
  const std::string doc =
      R"({"identity":{"userId":42,"name":"Bo"},"growth":{"exp":1210,"rank":3},"comment":"hi",)"
      R"("leaderPerson":"aria","upses":[{"personKeyForSave":"FLADE"},{"personKeyForSave":"ARIA"}],)"
      R"("lastLogin":"20261227101500"})";
  auto f = player::LoadedFriend::read(doc, &reader);
  ASSERT_TRUE(f);
  EXPECT_TRUE(f->isFriend);
  EXPECT_EQ(f->rank(), 3);
  EXPECT_EQ(f->lastLogin(), "20261227101500");
  ASSERT_NE(f->leader(), nullptr);
  EXPECT_EQ(f->leader()->personKeyForSave, "ARIA");
  EXPECT_EQ(f->leader()->ggetUser(), &reader);

  auto stranger = player::LoadedFriend::read(R"({"identity":{"userId":7},"leaderPerson":"LILY"})", &reader);
  ASSERT_TRUE(stranger);
  EXPECT_FALSE(stranger->isFriend);
  EXPECT_EQ(stranger->ups(), nullptr);
  EXPECT_FALSE(player::LoadedFriend::read("not json", &reader));
}

TEST(TransferCode, TypedCodesAreNormalisedAndChecked) {
  EXPECT_EQ(normalizedTransferCode("k7qm-2xhp 9tra"), "K7QM2XHP9TRA");
  EXPECT_TRUE(isTransferCode("K7QM2XHP9TRA"));
  EXPECT_FALSE(isTransferCode("K7QM2XHP9TR0"));  // 0 is no letter of the code
  EXPECT_FALSE(isTransferCode("K7QM2XHP9TR"));
  EXPECT_EQ(shownTransferCode("K7QM2XHP9TRA"), "K7QM-2XHP-9TRA");
}

}  // namespace
}  // namespace net::testing
