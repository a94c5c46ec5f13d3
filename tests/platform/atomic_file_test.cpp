// Files replaced whole or not at all: a write that the disk cuts off part way (here a file size
// limit, as a full disk would) leaves the old file, and the asset bundle's old pair, as they were,
// with no temporary left behind.
#include "platform/atomic_file.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "file_size_limit.h"
#include "platform/asset_bundle.h"

namespace plat::testing {
namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    base = fs::temp_directory_path() / ("vop_atomic_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(base);
    fs::create_directories(base);
  }
  void TearDown() override { fs::remove_all(base); }

  static void put(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
  }
  static std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  // The names in the folder, hidden ones included: no temporary may stay.
  static std::ptrdiff_t entries(const fs::path& folder) {
    return std::distance(fs::directory_iterator(folder), fs::directory_iterator());
  }

  fs::path base;
};

TEST_F(AtomicFileTest, AWriteReplacesTheFileWholeAndLeavesNoTemporary) {
  const fs::path file = base / "log.txt";
  put(file, "old");
  ASSERT_EQ(writeFileAtomically(file, "new text"), "");
  EXPECT_EQ(read(file), "new text");
  EXPECT_EQ(entries(base), 1);
  // A file that was not there yet is made.
  ASSERT_EQ(writeFileAtomically(base / "fresh.txt", ""), "");
  EXPECT_TRUE(fs::exists(base / "fresh.txt"));
  EXPECT_EQ(entries(base), 2);
}

TEST_F(AtomicFileTest, EachWriteHasATemporaryOfItsOwnAndThePlayersFilesAreTheirsAlone) {
  const fs::path file = base / "USER_DATA";
  // Two writers of one name at once: neither writes into the other's temporary.
  FileReplacement first(file, FileAccess::PRIVATE), second(file, FileAccess::PRIVATE);
  EXPECT_NE(first.temporary(), second.temporary());
  EXPECT_TRUE(FileReplacement::isTemporaryName(first.temporary().filename().string()));
  ASSERT_EQ(first.write("first"), "");
  ASSERT_EQ(second.write("second"), "");
  EXPECT_EQ((fs::status(first.temporary()).permissions() & fs::perms::all),
            fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_EQ(second.commit(), "");
  ASSERT_EQ(first.commit(), "");
  EXPECT_EQ(read(file), "first");
  EXPECT_EQ((fs::status(file).permissions() & fs::perms::all),
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(entries(base), 1);
}

TEST_F(AtomicFileTest, AWriteCutOffPartWayLeavesTheOldFileAndNoTemporary) {
  const fs::path file = base / "log.txt";
  const std::string old(3000, 'o');
  put(file, old);
  const std::string longer(64 * 1024, 'n');
  std::string why;
  {
    const FileSizeLimit limit(8 * 1024);
    why = writeFileAtomically(file, longer);
  }
  EXPECT_NE(why.find("cannot write " + (base / ".log.txt.").string()), std::string::npos) << why;
  EXPECT_NE(why.find(".tmp (File too large)"), std::string::npos) << why;
  EXPECT_EQ(read(file), old);
  EXPECT_EQ(entries(base), 1);
}

TEST_F(AtomicFileTest, AReplacementThatCannotBeRenamedLeavesWhatWasThere) {
  // A folder stands where the file would go: the rename fails after a complete write.
  fs::create_directories(base / "taken" / "inside");
  const std::string why = writeFileAtomically(base / "taken", "text");
  EXPECT_NE(why.find("cannot replace " + (base / "taken").string()), std::string::npos) << why;
  EXPECT_TRUE(fs::is_directory(base / "taken" / "inside"));
  EXPECT_EQ(entries(base), 1);
  // And one in a folder that does not exist is never begun.
  EXPECT_NE(writeFileAtomically(base / "none" / "x.txt", "text"), "");
  // A replacement that is written but never committed leaves no temporary either.
  {
    FileReplacement pending(base / "pending.txt");
    ASSERT_EQ(pending.write("text"), "");
    EXPECT_TRUE(fs::exists(pending.temporary()));
  }
  EXPECT_EQ(entries(base), 1);
  EXPECT_FALSE(fs::exists(base / "pending.txt"));
}

TEST_F(AtomicFileTest, ABundleWriteCutOffInItsSecondFileLeavesTheOldPairWhole) {
  fs::create_directories(base / "assets");
  put(base / "assets" / "a.txt", std::string(40 * 1024, 'a'));
  const AssetBundle bundle = AssetBundle::make(base / "assets");
  ASSERT_TRUE(bundle.ok()) << bundle.error;
  const fs::path out = base / "bundle";
  fs::create_directories(out);
  put(out / "addresses.txt", "old index");
  put(out / "compressedText.txt", "old texts");
  std::string why;
  {
    // The index (a few bytes) fits, the text bundle (40 KB) does not.
    const FileSizeLimit limit(16 * 1024);
    why = bundle.writeTo(out);
  }
  EXPECT_NE(why.find("compressedText.txt"), std::string::npos) << why;
  EXPECT_EQ(read(out / "addresses.txt"), "old index");
  EXPECT_EQ(read(out / "compressedText.txt"), "old texts");
  EXPECT_EQ(entries(out), 2);
  // Without the limit the pair is replaced.
  ASSERT_EQ(bundle.writeTo(out), "");
  EXPECT_EQ(read(out / "addresses.txt"), "assets/a.txt");
}

}  // namespace
}  // namespace plat::testing
