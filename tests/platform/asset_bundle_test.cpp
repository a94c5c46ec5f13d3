// The asset bundle made from a folder: what the index lists and in which order, what the text
// bundle holds, what is left out with a warning and what stops it.
#include "platform/asset_bundle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

namespace plat::testing {
namespace {

namespace fs = std::filesystem;

class AssetBundleTest : public ::testing::Test {
 protected:
  // The process id and the test's name keep tests that run side by side out of each other's
  // folders. The folder is emptied first, since an earlier run that was cut short may have left
  // files under the same name, and they would show up in the index.
  void SetUp() override {
    base = fs::temp_directory_path() / ("vop_bundle_make_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(base);
    fs::create_directories(base);
  }
  void TearDown() override { fs::remove_all(base); }

  // Makes the folders on the way, so a relative path with slashes is enough to build a tree.
  // Binary mode keeps "\r\n" as written, and the stream is a temporary that closes at the end of
  // the statement, so the bytes are on file before a bundle is made.
  void write(const std::string& relative, const std::string& bytes) {
    const fs::path p = base / relative;
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
  }

  // A file that cannot be opened reads as an empty string.
  static std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

  fs::path base;
};

TEST_F(AssetBundleTest, ListsEveryFileDepthFirstByNameAndBundlesTheTexts) {
  write("b.png", "PNG");
  write("a.txt", "top\r\nline");
  write("a/x.txt", "in a");  // a folder's files come before a sibling named like it plus more
  write("a/b/y.bin", "");
  write("A.txt", "");  // upper case sorts before lower case: bytes, not letters
  write("日本/語.txt", "日本語");
  write(".hidden.txt", "no");
  write(".git/config.txt", "no");
  write("addresses.txt", "a stray copy at the top");
  write("compressedText.txt", "a stray copy at the top");
  write("sub/addresses.txt", "kept: not at the top");
  write("empty.txt", "");

  const AssetBundle bundle = AssetBundle::make(base);
  ASSERT_TRUE(bundle.ok()) << bundle.error;
  // Names are compared folder by folder, not as whole paths: "a" comes before "a.txt", while in a
  // whole path the dot would sort before the slash and put a.txt first. Dot files, dot folders and
  // the two output names at the top are absent, and no line feed ends the list.
  EXPECT_EQ(bundle.addresses,
            "assets/A.txt\nassets/a/b/y.bin\nassets/a/x.txt\nassets/a.txt\nassets/b.png\nassets/empty.txt\n"
            "assets/sub/addresses.txt\nassets/日本/語.txt");
  // Each entry is address, -QzvKV-, content, with -QzvF- between entries and none after the last.
  // The .png and .bin files are only in the index, while an empty text keeps its entry, with
  // nothing between the two separators.
  EXPECT_EQ(bundle.texts,
            "assets/A.txt-QzvKV--QzvF-assets/a/x.txt-QzvKV-in a-QzvF-assets/a.txt-QzvKV-top\r\nline-QzvF-"
            "assets/empty.txt-QzvKV--QzvF-assets/sub/addresses.txt-QzvKV-kept: not at the top-QzvF-"
            "assets/日本/語.txt-QzvKV-日本語");
  EXPECT_TRUE(bundle.warnings.empty());

  // Another root names the same files under it.
  EXPECT_TRUE(AssetBundle::make(base, "mod/").addresses.starts_with("mod/A.txt\nmod/a/b/y.bin"));
}

TEST_F(AssetBundleTest, ATextThatCannotBeBundledIsLeftOutWithAWarning) {
  // With a separator in its content, this text would be cut into two entries when the bundle is
  // split, so it cannot go in. It stays in the index all the same.
  write("data/odd.txt", "a-QzvF-b");
  write("data/odder.txt", "a-QzvKV-b");
  write("data/plain.txt", "plain");
  write("graphic/walk_seq.txt", "walk01,4\n");
  const AssetBundle bundle = AssetBundle::make(base);
  ASSERT_TRUE(bundle.ok()) << bundle.error;
  EXPECT_EQ(bundle.addresses,
            "assets/data/odd.txt\nassets/data/odder.txt\nassets/data/plain.txt\nassets/graphic/walk_seq.txt");
  // The sequence file is bundled as it is; only the game's load of it will fail.
  EXPECT_EQ(bundle.texts,
            "assets/data/plain.txt-QzvKV-plain-QzvF-assets/graphic/walk_seq.txt-QzvKV-walk01,4\n");
  // The whole list is compared, so its order and the lack of further warnings count too. The names
  // here are relative to the folder, without "assets/". Split at its line feed, "walk01,4\n" gives
  // "walk01,4" and an empty second line, which is what the last warning is about.
  EXPECT_EQ(bundle.warnings,
            (std::vector<std::string>{
                "data/odd.txt holds a bundle separator; it is left out of the bundle",
                "data/odder.txt holds a bundle separator; it is left out of the bundle",
                "graphic/walk_seq.txt has an empty line (a final line feed counts): the game "
                "will not load that sheet",
            }));
}

TEST_F(AssetBundleTest, AFolderOrAFileNameThatCannotBeAddressedStopsIt) {
  struct Case {
    std::string file;  // made below its own folder; "" for none
    std::string folder;
    std::string error;  // a fragment
  };
  // Each bad name gets a folder of its own, so that one error cannot hide another. The byte 0xff
  // never occurs in UTF-8. The last row is a .png, so the separator is refused in a name even
  // where the content would not be bundled.
  const std::vector<Case> cases = {
      {"", "missing", "no asset folder at "},
      {"line\nfeed.txt", "lf", "holds a line feed and cannot be an asset address"},
      {"carriage\rreturn.png", "cr", "holds a carriage return"},
      {"back\\slash.png", "bs", "holds a backslash"},
      {"bad\xff.png", "utf", "is not a UTF-8 name"},
      {"x-QzvF-y.png", "sep", "holds the bundle separator -QzvF-"},
  };
  for (const Case& c : cases) {
    // The file lies one level down in "sub", so the check must reach below the top folder. The
    // "missing" row writes nothing, and its folder does not exist.
    if (!c.file.empty()) write(c.folder + "/sub/" + c.file, "");
    const AssetBundle bundle = AssetBundle::make(base / c.folder);
    EXPECT_FALSE(bundle.ok()) << c.folder;
    EXPECT_NE(bundle.error.find(c.error), std::string::npos) << c.folder << ": " << bundle.error;
    EXPECT_NE(bundle.error.find((base / c.folder).string()), std::string::npos) << bundle.error;
  }
  write("plain", "a file");
  // A plain file given as the root counts as no folder at all, with the same message as a missing
  // one.
  EXPECT_EQ(AssetBundle::make(base / "plain").error, "no asset folder at " + (base / "plain").string());
}

TEST_F(AssetBundleTest, WritesBothFilesIntoTheOutputFolder) {
  write("assets/a.txt", "A");
  const AssetBundle bundle = AssetBundle::make(base / "assets");
  ASSERT_TRUE(bundle.ok());
  // writeTo returns an empty string for success and makes both missing levels of the output folder
  // itself.
  ASSERT_EQ(bundle.writeTo(base / "out" / "deeper"), "");
  EXPECT_EQ(read(base / "out" / "deeper" / "addresses.txt"), "assets/a.txt");
  EXPECT_EQ(read(base / "out" / "deeper" / "compressedText.txt"), "assets/a.txt-QzvKV-A");
  // Exactly two entries: nothing besides the index and the text bundle may be left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(base / "out" / "deeper"), fs::directory_iterator()), 2);
  write("blocked", "a file where the folder should be");
  // "blocked" is a file, so no folder can be made below it; the failure comes back as a message.
  EXPECT_NE(bundle.writeTo(base / "blocked" / "out"), "");
}

}  // namespace
}  // namespace plat::testing
