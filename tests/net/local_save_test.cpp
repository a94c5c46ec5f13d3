// The local save: what a stored slot gives back (one new player and one callback for every slot
// that holds none, the unreadable kept aside first), a write that fails keeps the old save, and
// the save counters start a save once per raise on either side.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "../platform/file_size_limit.h"
#include "net_test_support.h"
#include "platform/pref_store.h"

namespace net::testing {
namespace {

namespace fs = std::filesystem;

std::string sealed(std::string_view plain, std::string password = "test password") {
  plat::AesTextEncryptor enc(std::move(password), 1000);
  return *enc.encrypt(plain);
}

TEST_F(SaveManagerFixture, EverySlotThatHoldsNoUserGivesOneNewPlayerAndOneCallback) {
  const std::string good = sealed("coins=77");
  struct Case {
    const char* name;
    std::optional<std::string> stored;  // none: the slot is empty
    bool keptAside;
  } cases[] = {
      {"empty slot", std::nullopt, false},
      {"empty text", "", false},
      {"no user", "KX0009", false},
      {"undecryptable", sealed("coins=77", "another password"), true},
      {"truncated", good.substr(0, good.size() - 7), true},
      {"unparsable", sealed("{\"coins\":"), true},
      {"not a save at all", "hello", true},
  };
  for (const Case& c : cases) {
    prefs.texts.clear();
    if (c.stored) prefs.texts["USER_DATA"] = *c.stored;
    SaveManager& sm = make();
    std::vector<player::User*> calls;
    std::unique_ptr<player::User> got;
    run(sm, sm.loadOrInitUser([&](std::unique_ptr<player::User> u) {
      calls.push_back(u.get());
      got = std::move(u);
    }));
    ASSERT_EQ(calls.size(), 1u) << c.name;
    ASSERT_NE(got, nullptr) << c.name;
    EXPECT_EQ(codec.names[got.get()], "noname") << c.name;
    EXPECT_GE(codec.ids[got.get()], 202612271015000000) << c.name;
    EXPECT_TRUE(sm.playerDataLoaded) << c.name;
    // Kept under the time to the millisecond and a count.
    const std::string stem = "USER_DATA.unreadable-20261227101500";
    auto aside = prefs.texts.lower_bound(stem);
    if (aside != prefs.texts.end() && !aside->first.starts_with(stem)) aside = prefs.texts.end();
    EXPECT_EQ(aside != prefs.texts.end(), c.keptAside) << c.name;
    if (c.keptAside) {
      EXPECT_EQ(aside->first.size(), stem.size() + 3 + 2) << aside->first;  // "SSS-1"
      EXPECT_EQ(aside->second, *c.stored) << c.name;
      EXPECT_FALSE(prefs.texts.contains("USER_DATA")) << c.name;
      EXPECT_TRUE(sm.savesLocally()) << c.name;
    }
  }
}

TEST_F(SaveManagerFixture, ASavedPlayerComesBackAndTheTipKeyWithIt) {
  SaveManager& sm = make();
  EXPECT_EQ(sm.loadTipsIndex(), "Tips01");
  user->asset.money = 1234;
  handOver.latestTipsKey = "Tips07";
  ASSERT_EQ(sm.localSave(true), "");
  EXPECT_EQ(prefs.texts["USER_DATA"].find("1234"), std::string::npos);  // encrypted
  EXPECT_EQ(prefs.texts["TIPS_INDEX"], "Tips07");
  EXPECT_EQ(sm.loadTipsIndex(), "Tips07");
  ASSERT_EQ(sm.localSave(false), "");
  EXPECT_EQ(sm.encryptor()->derivations(), 1);  // the key is derived once per boot

  SaveManager& next = make();
  std::unique_ptr<player::User> got;
  run(next, next.loadOrInitUser([&](std::unique_ptr<player::User> u) { got = std::move(u); }));
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got->asset.money, 1234);
  EXPECT_FALSE(codec.names.contains(got.get()));  // not a new player
}

TEST_F(SaveManagerFixture, WithoutAPasswordASaveIsLeftAloneAndNothingIsWritten) {
  const std::string stored = sealed("coins=5");
  prefs.texts["USER_DATA"] = stored;
  SaveManager& sm = make("");
  std::unique_ptr<player::User> got;
  run(sm, sm.loadOrInitUser([&](std::unique_ptr<player::User> u) { got = std::move(u); }));
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(prefs.texts.size(), 1u);
  EXPECT_NE(sm.localSave(true), "");
  EXPECT_EQ(prefs.texts["USER_DATA"], stored);
  EXPECT_FALSE(prefs.texts.contains("USER_DATA.unreadable-20261227101500"));
}

TEST_F(SaveManagerFixture, AWriteCutOffBeforeItsRenameLeavesTheOldSave) {
  const fs::path folder = fs::temp_directory_path() / ("vop_save_cut_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  plat::FolderPrefStore disk(folder);
  SaveManagerParts parts;
  parts.prefs = &disk;
  parts.savePassword = "test password";
  parts.pbkdf2Iterations = 1000;
  parts.codec = &codec;
  parts.currentUser = [this] { return user.get(); };
  parts.clock = &clock;
  SaveManager& sm = engine.scene().create("SaveManager").addComponent<SaveManager>(std::move(parts));
  user->asset.money = 10;
  ASSERT_EQ(sm.localSave(true), "");
  const std::string old = *disk.read("USER_DATA").value;
  user->asset.money = 999999999;
  {
    const plat::testing::FileSizeLimit limit(old.size() / 2);
    EXPECT_NE(sm.localSave(true), "");
  }
  EXPECT_EQ(disk.read("USER_DATA").value, old);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()),
            2);  // USER_DATA, TIPS_INDEX
  EXPECT_TRUE(logs.contains("the stored save stays as it was"));
  fs::remove_all(folder);
}

TEST_F(SaveManagerFixture, TheCountersStartOneSaveForEachSideThatWasRaised) {
  SaveManager& sm = make();
  struct Step {
    const char* name;
    int raiseLocal, raiseRemote, raiseOwnLocal, raiseOwnRemote;
    int locals, remotes;  // saves started in the frame
  } steps[] = {
      {"nothing", 0, 0, 0, 0, 0, 0},
      {"the page manager's local counter", 1, 0, 0, 0, 1, 0},
      {"its remote-and-local counter, three times in a frame", 0, 3, 0, 0, 1, 1},
      {"both in one frame", 1, 1, 0, 0, 2, 1},
      {"the save manager's own copies", 0, 0, 1, 1, 2, 1},
  };
  for (const Step& s : steps) {
    const int localsBefore = sm.localSavesWritten;
    const int remotesBefore = sm.remoteAndLocalSavesStarted;
    counters.local += s.raiseLocal;
    counters.remoteAndLocal += s.raiseRemote;
    sm.localSaveCount += s.raiseOwnLocal;
    sm.remoteAndLocalSaveCount += s.raiseOwnRemote;
    engine.tick();
    EXPECT_EQ(sm.localSavesWritten - localsBefore, s.locals) << s.name;
    EXPECT_EQ(sm.remoteAndLocalSavesStarted - remotesBefore, s.remotes) << s.name;
    EXPECT_EQ(sm.localSaveCount, counters.local) << s.name;
    EXPECT_EQ(sm.remoteAndLocalSaveCount, counters.remoteAndLocal) << s.name;
  }
  engine.tick();
  EXPECT_EQ(sm.localSavesWritten, 6);  // and nothing more once the counters agree
}

}  // namespace
}  // namespace net::testing
