// Play, quit, start again: a whole boot over a preference folder saves the player, and the next
// boot over the same folder has it back (coins, characters with their growth, rank); a boot over
// a local game server shows its maintenance notice and news, and one with no server runs on the
// defaults and says so.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "boot/zorq_system.h"
#include "net/day_of_the_week.h"
#include "net/save_manager.h"
#include "platform/headless/headless_engine.h"
#include "platform/headless/log_capture.h"
#include "platform/headless/memory_asset_store.h"
#include "platform/headless/scripted_http.h"
#include "platform/pref_store.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "player/catalog/person_library.h"
#include "player/record/ally_person.h"
#include "player/record/user.h"
#include "system/const.h"
#include "system/tree_loader_ext.h"

namespace net::testing {
namespace {

namespace fs = std::filesystem;

// One run of the game in memory: the engine comes first because the store, log capture and HTTP
// script are all built on it, and it must outlive them. The system object is a component in the
// engine's scene, so zorq is a borrowed pointer that ends with the run. Destroying a GameRun is
// what the tests use as quitting; only the preference store passed in carries over to the next
// run.
struct GameRun {
  plat::headless::HeadlessEngine engine;
  plat::headless::MemoryAssetStore store{engine};
  plat::headless::LogCapture logs{engine.log()};
  plat::headless::ScriptedHttp http{engine};
  sys::ZorqSystem* zorq = nullptr;

  // An empty apiRoot means no server is configured. The constants are static and outlast a run, so
  // they are reset before the OS type is set.
  GameRun(plat::PrefStore* prefs, std::string apiRoot = {}) {
    Const::Const::reset();
    // A desktop system, which keeps its log.
    Const::Const::setOsType(&Const::OsType::OTHER);
    Tree::TreeLoaderExt::PARALLEL_MAX_COUNT() = 50;
    store.putText("assets/addresses.txt",
                  "assets/addresses.txt\nassets/compressedText.txt\nassets/tips/tips.txt");
    // The address list names tips.txt, but no putText call gives that file a text; its path and
    // its words stand inside this entry instead.
    store.putText("assets/compressedText.txt", "assets/tips/tips.txt-QzvKV-a tip");
    sys::ZorqSaveConfig config;
    config.prefs = prefs;
    config.apiRoot = std::move(apiRoot);
    config.savePassword = "restart test password";
    config.pbkdf2Iterations = 1000;
    zorq = &engine.scene()
                .create("ZorqSystem")
                .addComponent<sys::ZorqSystem>(store, &http, nullptr, nullptr, std::move(config));
  }
  // Loading is a task that moves on with the engine's ticks, so boot drives them itself, stopping
  // after 3000 if the load never finishes. The result is then false, which the tests assert on
  // before they touch the player.
  bool boot() {
    zorq->startTask(zorq->load());
    for (int i = 0; i < 3000 && !zorq->iisLoaded(); ++i) engine.tick();
    engine.tick();  // the save the end of the boot asks for
    return zorq->iisLoaded();
  }
};

class Restart : public ::testing::Test {
 protected:
  // The process id and test name keep tests running side by side out of each other's folders. A
  // folder left under the same name is removed first, since an old save in it would break the
  // expectation of a new player.
  void SetUp() override {
    folder = fs::temp_directory_path() / ("vop_restart_" + std::to_string(::getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
  }
  void TearDown() override {
    fs::remove_all(folder);
    Const::Const::reset();
  }
  fs::path folder;
};

TEST_F(Restart, ThePlayerCoinsAndCharactersAreBackAfterAStartAgain) {
  // Both runs hold a pointer to this store, so it is declared before them and outlives them.
  plat::FolderPrefStore prefs(folder);
  std::int64_t userId = 0;
  {
    GameRun first(&prefs);
    ASSERT_TRUE(first.boot());
    player::User* user = first.zorq->usr();
    ASSERT_NE(user, nullptr);
    EXPECT_TRUE(first.logs.contains("local save: none; a new player"));
    EXPECT_TRUE(prefs.read("USER_DATA").value);  // the new player is kept from the start
    userId = first.zorq->userCodec.userIdOf(*user);
    // Play: coins, a character that has grown, a rank.
    user->asset.money = 4321;
    user->growth.rank = 7;
    const player::Person* flade = first.zorq->personLibrary->get(&player::PersonLibraryKey::FLADE);
    ASSERT_NE(flade, nullptr);
    auto ups = player::AllyPerson::allyPerson(user, flade);
    ups->starRank = 3;
    user->characterBox.regist(ups);
    user->history.loginCount = 9;
    // Raising the counter asks for a local save, and the next tick writes it. The count of 2 below
    // is the save at the end of the boot plus this one.
    ++first.zorq->saveCounters.local;
    first.engine.tick();
    EXPECT_EQ(first.zorq->saveManager->localSavesWritten, 2);
  }  // quit
  GameRun again(&prefs);
  ASSERT_TRUE(again.boot());
  EXPECT_TRUE(again.logs.contains("local save: the player is back"));
  player::User* user = again.zorq->usr();
  ASSERT_NE(user, nullptr);
  EXPECT_EQ(user->asset.money, 4321);
  EXPECT_EQ(user->growth.rank, 7);
  EXPECT_EQ(again.zorq->userCodec.userIdOf(*user), userId);
  EXPECT_EQ(again.zorq->userCodec.nameOf(*user), "noname");
  EXPECT_EQ(again.zorq->userCodec.loginDay(*user).loginCount, 9);
  const player::AllyPerson* back = user->characterBox.get(player::PersonLibraryKey::FLADE);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->starRank, 3);
  EXPECT_EQ(user->characterBox.count(), 1);
}

TEST_F(Restart, ALocalServerShowsItsMaintenanceNoticeAndNews) {
  plat::FolderPrefStore prefs(folder);
  // Each scripted address is this root, a slash and the call's name. The replies have to be in
  // place before boot, which makes the requests.
  GameRun run(&prefs, "http://127.0.0.1:8931/api");
  run.http.reply("http://127.0.0.1:8931/api/get_remote_property", "PARALLEL_MAX_ANDROID==>9");
  run.http.reply("http://127.0.0.1:8931/api/check_maintenance",
                 "1,ただいまメンテナンス中です,Down for maintenance,2,1");
  run.http.reply("http://127.0.0.1:8931/api/get_news_csv", "20261201,20261231,https://example.org/news1\n");
  run.http.reply("http://127.0.0.1:8931/api/get_server_date", "20261227101500");
  run.http.reply("http://127.0.0.1:8931/api/get_server_day_of_the_week", "5");
  ASSERT_TRUE(run.boot());
  EXPECT_TRUE(run.logs.contains("remote settings: 1 set"));
  EXPECT_TRUE(run.zorq->serverDialogs.maintenance.open);
  EXPECT_TRUE(run.logs.contains("maintenance notice: Down for maintenance"));
  EXPECT_TRUE(run.zorq->serverDialogs.storeLinks.androidShown);  // a desktop takes the other store's
  EXPECT_TRUE(run.logs.contains("news: 20261201,20261231,https://example.org/news1"));
  // Code 5 is Friday, counting from Sunday as 0. The weekday is taken from its own reply and not
  // worked out from the date reply, whose 27 December 2026 is a Sunday.
  EXPECT_EQ(run.zorq->viewParam->lotteryDayOfTheWeek, &net::DayOfTheWeek::FRIDAY);
  const net::LoginDay& day = run.zorq->userCodec.loginDay(*run.zorq->usr());
  EXPECT_EQ(day.lastLoginDateTime, "20261227101500");
  // A new player has no last login, so the first server date counts as a new game day and takes
  // the count from 0 to 1.
  EXPECT_EQ(day.loginCount, 1);
}

TEST_F(Restart, WithNoServerTheGameRunsOnItsDefaultsAndSaysSo) {
  plat::FolderPrefStore prefs(folder);
  GameRun run(&prefs);
  ASSERT_TRUE(run.boot());
  EXPECT_TRUE(run.logs.contains("remote settings: no server configured; the defaults hold"));
  EXPECT_TRUE(run.logs.contains("server date: none"));
  EXPECT_FALSE(run.zorq->viewParam->lotteryDayOfTheWeek);
  // Without a root the calls end before the HTTP layer, so not even a failed request is recorded.
  EXPECT_TRUE(run.http.requests().empty());
}

}  // namespace
}  // namespace net::testing
