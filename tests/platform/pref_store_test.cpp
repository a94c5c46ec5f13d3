// The preference store in a folder: a key per file, written whole, moved aside whole, and no key
// that could name a file outside the folder.
#include "platform/pref_store.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "platform/atomic_file.h"

namespace plat::testing {
namespace {

namespace fs = std::filesystem;

// Writes, reads and moves preferences in a real folder under the system's temporary directory,
// then looks at the files as well as the returned values. The folder's name holds the process id
// and the test's name, so tests running side by side do not share files, and it is removed before
// and after each test. An empty string from write or keepAside means success; read reports value
// and error apart, so a key that was never written has neither.
class FolderPrefStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    base = fs::temp_directory_path() / ("vop_prefs_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(base);
  }
  void TearDown() override { fs::remove_all(base); }
  fs::path base;
};

TEST_F(FolderPrefStoreTest, KeysAreFilesOfAFolderOfThePlayersOwn) {
  FolderPrefStore prefs(base / "save");
  EXPECT_FALSE(prefs.read("USER_DATA").value);
  EXPECT_TRUE(prefs.read("USER_DATA").error.empty());
  EXPECT_EQ(prefs.getString("USER_DATA"), "");
  ASSERT_EQ(prefs.write("USER_DATA", "one"), "");
  ASSERT_EQ(prefs.write("USER_DATA", "two"), "");
  EXPECT_EQ(prefs.read("USER_DATA").value, "two");
  // Masking with perms::all leaves the nine access bits, of which only the owner's may be set.
  EXPECT_EQ((fs::status(base / "save").permissions() & fs::perms::all), fs::perms::owner_all);
  EXPECT_EQ((fs::status(prefs.fileOf("USER_DATA")).permissions() & fs::perms::all),
            fs::perms::owner_read | fs::perms::owner_write);
  // Two writes of one key leave a single entry, so no temporary file stays behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(base / "save"), fs::directory_iterator()), 1);
}

TEST_F(FolderPrefStoreTest, KeepingAsideMovesTheTextAndFreesTheKey) {
  FolderPrefStore prefs(base);
  EXPECT_EQ(prefs.keepAside("USER_DATA", "USER_DATA.old"), "");  // nothing to move
  ASSERT_EQ(prefs.write("USER_DATA", "broken"), "");
  ASSERT_EQ(prefs.keepAside("USER_DATA", "USER_DATA.unreadable-20261227101500"), "");
  EXPECT_FALSE(prefs.read("USER_DATA").value);
  EXPECT_EQ(prefs.read("USER_DATA.unreadable-20261227101500").value, "broken");
}

TEST_F(FolderPrefStoreTest, NoKeyReachesOutsideTheFolder) {
  FolderPrefStore prefs(base / "save");
  // The store sits one level below base, so "../USER_DATA" would land in base itself, where the
  // check after the loop looks for it.
  for (std::string_view key : {"", "../USER_DATA", "a/b", ".hidden", "/etc/passwd", "..", "USER DATA"}) {
    EXPECT_NE(prefs.write(key, "x"), "") << key;
    EXPECT_FALSE(prefs.read(key).value) << key;
    EXPECT_FALSE(prefs.read(key).error.empty()) << key;
  }
  EXPECT_FALSE(fs::exists(base / "USER_DATA"));
  EXPECT_TRUE(PrefStore::validKey("USER_DATA.unreadable-20261227101500"));
}

}  // namespace
}  // namespace plat::testing
