// The file system: the address index and the text bundle, reads with their cache and time-out,
// listings and existence, the developer server reads, and a round trip through the asset build
// script and the folder store.
#include "media/in_out_manager_fp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "io_test_support.h"
#include "media/zorq_image_fp.h"
#include "platform/asset_bundle.h"
#include "platform/folder_asset_store.h"
#include "platform/headless/scripted_http.h"
#include "system/const.h"

namespace systest {
namespace {

using Kelvane::LoadType;
using Lines = std::vector<std::string>;
using sys::PathType;

// Copies the strings in the order the container yields them, so a test can compare both content
// and order against a plain vector.
template <class Set>
Lines listOf(const Set& set) {
  Lines out;
  for (const std::string& s : set) out.push_back(s);
  return out;
}

// ---------------------------------------------------------------- the index and the bundle

TEST_F(IoTest, IndexKeepsEveryPieceAsWrittenOnceAndDerivesTheFoldersShortestFirst) {
  loadIo("assets/a/b/c.txt\nassets/a/b/c.txt\r\nassets/x.txt\nassets/a/b/c.txt\n");
  // The carriage return stays part of its address, the repeat goes, the final LF adds "".
  EXPECT_EQ(listOf(io->files()), (Lines{"assets/a/b/c.txt", "assets/a/b/c.txt\r", "assets/x.txt", ""}));
  // The address ending in a carriage return and the repeated one name the same folders as the
  // first, so they add none. "assets/x.txt" has only "assets" above it, and the empty last piece
  // has no folder at all.
  EXPECT_EQ(listOf(io->directories()), (Lines{"assets", "assets/a", "assets/a/b"}));
}

TEST(FolderTreeTest, TheListingShowsEveryFolderOnceInTheOrderFirstNamed) {
  sys::FolderTree tree;
  // The third and fourth addresses hang new folders below older ones, away from the folder
  // listed just before them.
  for (const char* address : {"a/b/c/x", "e/f/y", "a/g/z", "a/b/h/w", "a/b/c/v", "e//k"})
    tree.addPrefixesOf(address);
  // "a/b/c/x" gives the first three folders and "e/f/y" the next two. "a/g/z" adds only "a/g" and
  // "a/b/h/w" only "a/b/h", because their upper folders are known. "a/b/c/v" adds nothing, since
  // the last part of an address is the file and not a folder.
  const Lines expected{"a",   "a/b", "a/b/c", "e",
                       "e/f", "a/g", "a/b/h", "e/"};  // "e//k": "e", then "e" + "/" + ""
  // The visitor gets string views, so the paths are copied into strings before they are compared.
  Lines visited;
  tree.forEachPath([&](std::string_view path) { visited.emplace_back(path); });
  EXPECT_EQ(visited, expected);
  EXPECT_EQ(tree.paths(), expected);
  // A folder's number is its place in the order first named, so pathOf(i) has to agree with both
  // listings.
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(tree.pathOf(static_cast<int>(i)), expected[i]);

  // One address 32,000 folders deep: every prefix once, each one folder longer.
  sys::FolderTree deep;
  std::string address;
  // Appends 32,000 times two characters, so the address is 64,000 characters long before the file
  // name is added.
  for (int i = 0; i < 32000; ++i) address += "a/";
  deep.addPrefixesOf(address + "f.txt");
  std::size_t count = 0, lastLength = 0;
  bool growing = true;
  deep.forEachPath([&](std::string_view path) {
    // The prefixes are "a", "a/a", "a/a/a" and so on: the first is 1 long and the following ones 2
    // longer than the one before. One flag gathers the result, which avoids 32,000 separate
    // expectations.
    growing = growing && path.size() == (count == 0 ? 1 : lastLength + 2);
    lastLength = path.size();
    ++count;
  });
  // The count is needed beside the flag, which would stay true if the visitor were never called.
  EXPECT_EQ(count, 32000u);
  EXPECT_TRUE(growing);
  // The last path is the whole chain without its closing slash: 64,000 - 1 = 63,999 characters.
  EXPECT_EQ(lastLength, address.size() - 1);
}

TEST_F(IoTest, LoadAsksForTheIndexHalfASecondInThenForTheBundle) {
  store.putText("assets/addresses.txt", "assets/a.txt");
  store.putText("assets/compressedText.txt", "");
  auto out = start(io->load());
  engine.runFrames(14);
  EXPECT_TRUE(store.requests().empty());
  engine.tick();  // frame 15: 0.5 s at 30 frames a second
  EXPECT_EQ(store.requests(), (Lines{"assets/addresses.txt"}));
  runUntil(out);
  EXPECT_EQ(store.requests(), (Lines{"assets/addresses.txt", "assets/compressedText.txt"}));
  // The index is asked for in frame 15 and arrives in frame 16, which is when the bundle is asked
  // for; that arrives in frame 17 and ends the load.
  EXPECT_EQ(out->frame, 17);
  // Comparing the whole log fixes the order of the steps and also shows that nothing else was
  // logged. The bundle is empty on purpose, and the index names one text, hence "all 1 texts" in
  // the last line.
  EXPECT_EQ(
      logs.lines(),
      (Lines{"loadStart: addresses", "afterLoadAssetAsync: addresses", "loadCompleted: addresses",
             "loadStart: compressedText", "loadCompleted: compressedText",
             "the text bundle assets/compressedText.txt holds no text: all 1 texts of the index are read "
             "from the asset folder"}));
}

TEST_F(IoTest, AnIndexOfNoFileAndABundleLackingTextsAreToldOnce) {
  // Four files, of which three are texts. The picture is never expected in the bundle, so the
  // messages below count out of 3.
  const std::string index = "assets/a.txt\nassets/b.png\nassets/c/d.txt\nassets/e.txt";
  struct Case {
    const char* what;
    std::string index;
    std::string bundle;
    const char* logged;  // nullptr: nothing to tell
  };
  // In the case cut short, the second entry ends before its path separator and is no usable entry.
  // That leaves assets/a.txt alone in the bundle, so 2 of 3 are lacking, and the first of them in
  // index order is assets/c/d.txt.
  const Case cases[] = {
      {"whole", index, "assets/a.txt-QzvKV-A-QzvF-assets/c/d.txt-QzvKV-D-QzvF-assets/e.txt-QzvKV-E", nullptr},
      {"an empty index", "", "",
       "the address index assets/addresses.txt names no file: no asset can be read"},
      {"an empty bundle", index, "",
       "the text bundle assets/compressedText.txt holds no text: all 3 texts of the index are read from the "
       "asset folder"},
      {"a bundle cut short", index, "assets/a.txt-QzvKV-A-QzvF-assets/c/d.t",
       "the text bundle assets/compressedText.txt lacks 2 of the index's 3 texts (the first: "
       "assets/c/d.txt); "
       "they are read from the asset folder"},
  };
  // Each case's file system reads a store of its own, kept as long as the engine.
  std::vector<std::unique_ptr<plat::headless::MemoryAssetStore>> stores;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    stores.push_back(std::make_unique<plat::headless::MemoryAssetStore>(engine));
    plat::headless::MemoryAssetStore& assets = *stores.back();
    rebind(assets);
    // The capture is shared by the cases, so lines of the case before would otherwise be counted
    // here.
    logs.clear();
    assets.putText("assets/addresses.txt", c.index);
    assets.putText("assets/compressedText.txt", c.bundle);
    auto out = start(io->load());
    runUntil(out);
    ASSERT_TRUE(out->done);
    // Both kinds of message are added up. With an empty index the bundle is empty too, and the sum
    // shows that this is told by one line and not by two.
    const int told =
        countLines(logs.lines(), "the text bundle ") + countLines(logs.lines(), "the address index ");
    EXPECT_EQ(told, c.logged ? 1 : 0);
    if (c.logged) {
      EXPECT_TRUE(logs.contains(c.logged)) << (logs.lines().empty() ? "" : logs.lines().back());
    }
  }
}

TEST_F(IoTest, ADeepAddressCostsItsOwnLengthNotItsSquare) {
  // 32,000 folders deep in one 64 KB line: stored as text, its prefix folders
  // alone would be a gigabyte.
  std::string deep = "assets/";
  for (int i = 0; i < 32000; ++i) deep += "a/";
  // The second address shares the folder "assets/a" with the deep one and gives it a second direct
  // sub-folder, "b".
  loadIo(deep + "f.txt\nassets/a/b/g.txt");
  EXPECT_TRUE(io->exists(deep + "f.txt"));
  // The text ends in a slash here, so this asks for the deepest folder itself; the next line asks
  // for one level more than the index names.
  EXPECT_TRUE(io->exists(deep));
  EXPECT_FALSE(io->exists(deep + "a/"));
  EXPECT_EQ(io->ggetFolderList("a"), (Lines{"a", "b"}));
  // Skips the 7 characters of "assets/" and takes 200 more, which is a path 100 folders deep. Its
  // one direct sub-folder is the next "a" of the chain.
  EXPECT_EQ(io->ggetFolderList(deep.substr(7, 200)), (Lines{"a"}));
}

TEST_F(IoTest, IndexAndBundleLinesThatCannotBeUsedAreToldWithFileAndLine) {
  loadIo("assets/a.txt\nimages/b.png\n",
         "assets/a.txt-QzvKV-A\nB\n-QzvF-no separator\nhere-QzvF-assets/a.txt-QzvKV-again");
  const struct {
    const char* logged;
  } cases[] = {
      {"assets/addresses.txt: line 2: \"images/b.png\" is not below assets/; nothing can read it"},
      {"assets/compressedText.txt: line 3: entry 2 has no path separator; skipped"},
      {"assets/compressedText.txt: line 4: entry 3 repeats assets/a.txt; the first is kept"},
  };
  for (const auto& c : cases) EXPECT_TRUE(logs.contains(c.logged)) << c.logged;
}

TEST_F(IoTest, BundleSplitsAtBothSeparatorsAndSkipsBrokenEntriesWithALogLine) {
  // The separator at the start, the doubled one and the one at the end leave empty pieces, which
  // add no entry. In "x-QzvKV-ignored" the text ends at the second path separator. What remains
  // are the three paths a, b and empty.
  loadIo("",
         "-QzvF-assets/a.txt-QzvKV-A\nB\n-QzvF--QzvF-assets/b.txt-QzvKV-x-QzvKV-ignored-QzvF- \n-QzvF-"
         "assets/a.txt-QzvKV-second-QzvF-assets/empty.txt-QzvKV--QzvF-");
  const auto* cache = io->txtFileMap();
  ASSERT_NE(cache, nullptr);
  EXPECT_EQ(cache->Count(), 3);
  EXPECT_EQ(cache->get("assets/a.txt"), "A\nB\n");  // the first of the two wins
  EXPECT_EQ(cache->get("assets/b.txt"), "x");
  // An entry with no text still has its key, which keeps an empty file apart from one the bundle
  // lacks.
  EXPECT_TRUE(cache->ContainsKey("assets/empty.txt"));
  EXPECT_TRUE(logs.contains("has no path separator"));  // the blank piece " \n"
  EXPECT_TRUE(logs.contains("repeats assets/a.txt"));
}

TEST_F(IoTest, AnIndexThatNeverArrivesIsGivenUpOnAndLoggedOnce) {
  auto out = start(io->load());
  // Runs far past the 150 frames after which the index is given up, so a repeated message would
  // show in the counts below.
  engine.runFrames(3000);
  EXPECT_TRUE(out->done);
  EXPECT_EQ(countLines(logs.lines(), "asset never delivered: assets/addresses.txt"), 1);
  EXPECT_EQ(countLines(logs.lines(), "timed out after 150 frames: assets/addresses.txt"), 1);
  EXPECT_EQ(io->files().Count(), 0);
  ASSERT_NE(io->txtFileMap(), nullptr);  // texts are then asked of the store one by one
}

// ---------------------------------------------------------------- reads

TEST_F(IoTest, ReadsFromTheBundleAndFromTheCacheEndInTheStepThatAsks) {
  loadIo("assets/in.txt\nassets/out.txt", "assets/in.txt-QzvKV-bundled");
  // A delay of 2 means two frames after the next one, so the text arrives three frames after it is
  // asked for.
  store.putText("assets/out.txt", "stored", 2);

  engine.tick();
  const std::int64_t asked = frame();
  // The read finds its text in the bundle and never waits, so it is finished when start returns,
  // with no frame run in between.
  auto bundled = start(io->readData(LoadType::ASSETS, "in.txt"));
  EXPECT_TRUE(bundled->done);
  EXPECT_EQ(*bundled->value, Lines{"bundled"});

  auto first = start(io->readData(LoadType::ASSETS, "out.txt"));
  EXPECT_FALSE(first->done);
  runUntil(first);
  EXPECT_EQ(first->frame, asked + 3);
  EXPECT_EQ(*first->value, Lines{"stored"});

  // The first read has put the text in the cache. This one therefore ends at once, and the request
  // count below stays at 1.
  auto again = start(io->readData(LoadType::ASSETS, "out.txt"));
  EXPECT_TRUE(again->done);
  EXPECT_EQ(*again->value, Lines{"stored"});
  EXPECT_EQ(store.requestCount("assets/out.txt"), 1);
}

TEST_F(IoTest, ReadersSplitAtLineFeedsOnlyAndKeepEveryPiece) {
  // The index is empty here: a text that the bundle holds can be read without being listed.
  loadIo("",
         "assets/lf.txt-QzvKV-a\nb\n-QzvF-assets/crlf.txt-QzvKV-a\r\nb-QzvF-"
         "assets/note.txt-QzvKV-x * y*z\n\n w \n   -QzvF-"
         "assets/map.txt-QzvKV-k: v\n\n a:b:c-QzvF-assets/first.txt-QzvKV-main:1,2\nother:3");

  // The line feed at the end of the text opens one more piece, which is empty and is kept.
  EXPECT_EQ(now(io->readData(LoadType::ASSETS, "lf.txt")), (Lines{"a", "b", ""}));
  EXPECT_EQ(now(io->readData(LoadType::ASSETS, "crlf.txt")), (Lines{"a\r", "b"}));
  // The pieces are joined with nothing between them, so the line breaks vanish: "a", "b" and ""
  // give "ab". A carriage return belongs to its piece and survives, as the next line shows.
  EXPECT_EQ(now(io->readDataToString(LoadType::ASSETS, "lf.txt")), "ab");
  EXPECT_EQ(now(io->readDataTostring(LoadType::ASSETS, "crlf.txt")), "a\rb");
  // The result is the three pieces "a", "b" and "" with CR LF between them. The empty last piece
  // is what puts a break after "b".
  EXPECT_EQ(now(io->readDataWithBR(LoadType::ASSETS, "lf.txt")), "a\r\nb\r\n");

  // The empty line goes; the line of blanks stays, as one empty piece.
  EXPECT_EQ(now(io->noteload(LoadType::ASSETS, "note.txt")),
            (std::vector<Lines>{{"x", "y", "z"}, {"w"}, {""}}));

  // The blank line is passed over and the blanks around keys and values are cut. A value ends at
  // the second colon, so " a:b:c" gives "a" the value "b", and "c" is dropped.
  const auto map = now(io->makeMap(LoadType::ASSETS, "map.txt"));
  EXPECT_EQ(map.Count(), 2);
  EXPECT_EQ(map.get("k"), "v");
  EXPECT_EQ(map.get("a"), "b");

  // The key is the part of the first line before its colon. Without a colon, as in note.txt below,
  // the whole first line is the key.
  EXPECT_EQ(now(io->extractMapFirstKey(LoadType::ASSETS, "first.txt")), "main");
  EXPECT_EQ(now(io->extractMapFirstKey(LoadType::ASSETS, "note.txt")), "x * y*z");
}

TEST_F(IoTest, MakeMapSkipsALineWithoutColonNamingTheFileAndLine) {
  // The broken line lies between two good ones, to show that reading goes on after it: both a and
  // b are in the map.
  loadIo("", "assets/m.txt-QzvKV-a: 1\nbroken\nb: 2");
  const auto map = now(io->makeMap(LoadType::ASSETS, "m.txt"));
  EXPECT_EQ(map.Count(), 2);
  EXPECT_TRUE(logs.contains("line 2"));
  EXPECT_TRUE(logs.contains("assets/m.txt"));
}

TEST_F(IoTest, AReadGivesUpOnTheFrameAfterItsThousandthWait) {
  // All five have to be in the index. A text it lacks is missing at once, and then there would be
  // no wait to measure.
  loadIo("assets/late.txt\nassets/last.txt\nassets/never.txt\nassets/missing.txt\nassets/stored.txt");
  struct Case {
    const char* file;
    int delay;  // frames after the next one, or kNever
    bool arrives;
    int endsAfter;  // frames after the request
  };
  // A text with delay d arrives d + 1 frames after the request, so 1000 is the longest delay that
  // is still in time. A read that gives up ends in that same frame, +1001, and differs by its
  // empty result and its log line.
  const Case cases[] = {
      {"late.txt", 999, true, 1000},   // delivered in frame +1000
      {"last.txt", 1000, true, 1001},  // delivered in frame +1001, still in time
      {"never.txt", plat::headless::MemoryAssetStore::kNever, false, 1001},
      {"missing.txt", 0, false, 1001},  // indexed, but not in the store at all
  };
  for (const Case& c : cases) {
    const std::string address = std::string("assets/") + c.file;
    if (std::string(c.file) != "missing.txt") store.putText(address, "text", c.delay);
    const std::int64_t asked = frame();
    auto read = start(io->readData(LoadType::ASSETS, c.file));
    // The limit of 1100 frames lies above the longest expected wait of 1001, so the read ends by
    // itself before the helper stops.
    runUntil(read, 1100);
    ASSERT_TRUE(read->done) << c.file;
    EXPECT_EQ(read->frame - asked, c.endsAfter) << c.file;
    EXPECT_EQ(*read->value, c.arrives ? Lines{"text"} : Lines{}) << c.file;
    EXPECT_EQ(logs.contains("タイムアウト: " + address), !c.arrives) << c.file;
  }
}

TEST_F(IoTest, AMissingTextIsLoggedByTheStoreOnceHoweverOftenItIsRead) {
  loadIo("assets/gone.txt");
  // Both reads begin before a frame passes, so the second cannot find a result of the first. The
  // store reports the lost file once, while the two reads log a time-out of their own, which makes
  // 2.
  auto a = start(io->readData(LoadType::ASSETS, "gone.txt"));
  auto b = start(io->readData(LoadType::ASSETS, "gone.txt"));
  runUntil(a);
  runUntil(b);
  EXPECT_EQ(countLines(logs.lines(), "asset never delivered: assets/gone.txt"), 1);
  EXPECT_EQ(countLines(logs.lines(), "タイムアウト: assets/gone.txt"), 2);
}

TEST_F(IoTest, ATextTheIndexLacksIsMissingAtOnceAndToldOncePerPath) {
  loadIo("assets/other.txt");
  // The store would deliver it, but nothing the index lacks is ever asked of the store.
  store.putText("assets/unlisted.txt", "text");
  // Two rounds with two kinds of reader make four reads of one path, and the log below still holds
  // a single line for it.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(now(io->readData(LoadType::ASSETS, "unlisted.txt")), Lines{});
    EXPECT_EQ(now(io->readDataToString(LoadType::ASSETS, "unlisted.txt")), "");
  }
  EXPECT_EQ(store.requestCount("assets/unlisted.txt"), 0);
  EXPECT_EQ(countLines(logs.lines(), "not in the address index, read as missing: assets/unlisted.txt"), 1);
  EXPECT_FALSE(logs.contains("タイムアウト"));
  // An empty file name names the asset root, which no index lists: logged as always, and missing.
  EXPECT_EQ(now(io->readData(LoadType::ASSETS, "")), Lines{});
  EXPECT_TRUE(logs.contains("errorassets/"));
  EXPECT_TRUE(logs.contains("not in the address index, read as missing: assets/"));
}

TEST_F(IoTest, SaveDataReadsUseTheirOwnRoot) {
  // Save data can come from the bundle as well: the entry is found by its full path, which starts
  // with the other root.
  loadIo("", "Savedata/s.txt-QzvKV-saved");
  EXPECT_EQ(io->filePath(LoadType::SAVEDATA, "s.txt"), "Savedata/s.txt");
  EXPECT_EQ(now(io->readData(LoadType::SAVEDATA, "s.txt")), Lines{"saved"});
}

// ---------------------------------------------------------------- listings and existence

class ListingTest : public IoTest {
 protected:
  void SetUp() override {
    // "graphics" and "pose2" begin with the names of other folders, so a listing that compared
    // bare prefixes would take their files too. B stands before A to tell index order from sorted
    // order, and "u.Txt" checks the case of an extension.
    loadIo(
        "assets/graphic/a.txt\n"
        "assets/graphic/sub/c.txt\n"
        "assets/graphic/d.png\n"
        "assets/graphic/u.Txt\n"
        "assets/graphics/e.txt\n"
        "assets/action/pose/B/x.txt\n"
        "assets/action/pose/A/y.txt\n"
        "assets/action/pose2/C/z.txt\n"
        "assets/top.txt");
  }
};

TEST_F(ListingTest, DirlistTakesOnlyFilesDirectlyInTheFolder) {
  struct Case {
    const char* folder;
    const char* exten;
    bool cut;
    PathType type;
    Lines expected;
  };
  // The flag cuts the extension, and the path type decides how much of the front stays. "u.Txt" is
  // in none of the results: the extension asked for is lowered, but the one in the file's name is
  // taken as written.
  const Case cases[] = {
      {"graphic", "txt", true, PathType::FILENAME_ONLY, {"a"}},
      {"graphic/", "txt", false, PathType::ASSETS_PATH, {"graphic/a.txt"}},
      {"graphic", "txt", false, PathType::FULL_PATH, {"assets/graphic/a.txt"}},
      {"graphic", "TXT", false, PathType::FILENAME_ONLY, {"a.txt"}},  // the extension is lowered
      {"graphic", "png", true, PathType::FILENAME_ONLY, {"d"}},
      {"", "txt", false, PathType::FULL_PATH, {}},  // "assets//" names nothing
      {"nowhere", "txt", false, PathType::FULL_PATH, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(io->dirlist(c.folder, c.exten, c.cut, c.type), c.expected) << c.folder << " " << c.exten;
  EXPECT_EQ(io->dirlistAssetsPath("graphic", "txt"), Lines{"graphic/a.txt"});
}

// The lowered extension still finds a.txt, but the cut uses the extension as given and fails. The
// whole listing is then empty, with the same log line as for a folder that is not there.
TEST_F(ListingTest, DirlistThatCannotCutANameListsNothingAndSaysSo) {
  // ".TXT" is looked for as written, and "a.txt" does not hold it.
  EXPECT_EQ(io->dirlist("graphic", "TXT", true, PathType::FILENAME_ONLY), Lines{});
  EXPECT_TRUE(logs.contains("ディレクトリが見つかりません。assets/graphic/"));
}

TEST_F(ListingTest, RecursiveListingStaysBelowTheFolder) {
  // "graphics/e.txt" stays out, with or without the closing slash on the folder asked for.
  EXPECT_EQ(io->dirlistAssetsPathRecursive("graphic", "txt"), (Lines{"graphic/a.txt", "graphic/sub/c.txt"}));
  EXPECT_EQ(io->dirlistAssetsPathRecursive("graphic/", "txt"), (Lines{"graphic/a.txt", "graphic/sub/c.txt"}));
  EXPECT_EQ(io->dirlistAssetsPathRecursive("action", "txt"),
            (Lines{"action/pose/B/x.txt", "action/pose/A/y.txt", "action/pose2/C/z.txt"}));
}

TEST_F(ListingTest, FolderListGivesDirectSubFoldersInIndexOrder) {
  EXPECT_EQ(io->ggetFolderList("action/pose"), (Lines{"B", "A"}));  // not pose2's C
  EXPECT_EQ(io->ggetFolderList("action/pose/"), (Lines{"B", "A"}));
  // "pose" is named by two addresses and still listed once.
  EXPECT_EQ(io->folderStream("action"), (Lines{"pose", "pose2"}));
  EXPECT_EQ(io->ggetFolderList("missing"), Lines{});
  EXPECT_EQ(io->ggetFolderList("graphic/a.txt"), Lines{});
  // The root keeps its "/": the folders two levels below it.
  EXPECT_EQ(io->ggetFolderList(""), (Lines{"sub", "pose", "pose2"}));
}

TEST_F(ListingTest, ExistenceCoversFilesAndFoldersWithOrWithoutTheirSlash) {
  EXPECT_TRUE(io->existsInAssets("graphic"));
  EXPECT_TRUE(io->existsInAssets("graphic/"));
  EXPECT_TRUE(io->existsInAssets("graphic/sub/c.txt"));
  EXPECT_TRUE(io->exists("assets/action/pose/B"));
  // A closing slash asks for a folder, so a file's name does not match with one. "graph" below
  // fails because a name must match whole, not just at its beginning.
  EXPECT_FALSE(io->existsInAssets("graphic/a.txt/"));
  EXPECT_FALSE(io->existsInAssets("graphic/none.txt"));
  EXPECT_FALSE(io->existsInAssets("graph"));
  EXPECT_FALSE(io->existsInSaveData("graphic"));
}

// ---------------------------------------------------------------- the developer server

class DevServerTest : public IoTest {
 protected:
  DevServerTest() {
    // Keeps the file system that IoTest made before rebind puts one with the HTTP client in its
    // place. Taken after the rebind, the pointer would lead to the new one.
    plainIo = io;
    rebind(store, &http);
  }
  // The launch type is global state. Without the reset, a developer mode set by one test would
  // carry over into the tests that run after it.
  ~DevServerTest() override { Const::Const::reset(); }

  plat::headless::ScriptedHttp http{engine};
  sys::InOutManagerFP* plainIo = nullptr;  // without an HTTP client
};

TEST_F(DevServerTest, DeveloperModesReadTheLoopbackServerWhateverTheStatus) {
  Const::Const::setLaunchType(&Const::LaunchType::PMEX_MODE);
  // The reply has status 404 and comes with a delay of 3. Its body is used all the same, so the
  // text of an error page reaches the caller.
  http.reply("http://127.0.0.1:8888/assets/communication/amex.txt", "k: v\nnot found", 404, 3);
  auto text = start(io->httpReadComfile("assets/communication/amex.txt"));
  runUntil(text);
  EXPECT_EQ(*text->value, "k: v\nnot found");
  EXPECT_TRUE(logs.contains("k: v\nnot found"));

  auto lines = start(io->httpReadComfileAsList("assets/communication/amex.txt"));
  runUntil(lines);
  EXPECT_EQ(*lines->value, (Lines{"k: v", "not found"}));

  // A line without ':' fails the whole map: the tool that asked stops there.
  auto map = start(io->makeMapRealTime("assets/communication/amex.txt"));
  runUntil(map);
  // The result is an optional left without a value, which a caller can tell from an empty map.
  // makeMap differs: it skips such a line and keeps the rest.
  EXPECT_FALSE(map->value->has_value());
  EXPECT_TRUE(
      logs.contains("makeMapRealTime: line 2 of http://127.0.0.1:8888/assets/communication/amex.txt has no "
                    "':': not found"));
}

TEST_F(DevServerTest, SettingsLinesKeepTheTextBetweenTheFirstTwoColonsAndTheLastOfAKey) {
  Const::Const::setLaunchType(&Const::LaunchType::PMEX_MODE);
  http.reply("http://127.0.0.1:8888/communication/pmex.txt",
             " savePrefix : a:b \n\n   \nloadTarget: st1\nloadTarget:st2\nweapon:\n", 200);
  // The blank lines are passed over and do not fail the map for want of a colon. " savePrefix :
  // a:b " gives "a", the second loadTarget replaces the first, and "weapon:" is kept with an empty
  // value, which makes three keys.
  auto map = start(io->makeMapRealTime("communication/pmex.txt"));
  runUntil(map);
  ASSERT_TRUE(map->value->has_value());
  // The first star opens the finished task's value, the second the optional map inside it.
  const auto& settings = **map->value;
  EXPECT_EQ(settings.Count(), 3);
  EXPECT_EQ(settings.get("savePrefix"), "a");
  EXPECT_EQ(settings.get("loadTarget"), "st2");
  EXPECT_EQ(settings.get("weapon"), "");
}

TEST_F(DevServerTest, NoReplyGivesTheEmptyTextAndLogsTheFailure) {
  Const::Const::setLaunchType(&Const::LaunchType::AMEX_MODE);
  // Here no reply exists at all, unlike a 404, whose body would be returned.
  http.failTransport("http://127.0.0.1:8888/assets/x.txt", "connection refused by test");
  auto text = start(io->httpRequestReadWithBR("assets/x.txt"));
  runUntil(text);
  EXPECT_EQ(*text->value, "");
  EXPECT_TRUE(logs.contains("connection refused by test"));
}

TEST_F(DevServerTest, AServerThatNeverRepliesIsGivenUpOnNamingTheAddress) {
  Const::Const::setLaunchType(&Const::LaunchType::PMEX_MODE);
  http.reply("http://127.0.0.1:8888/assets/slow.txt", "late", 200, plat::headless::ScriptedHttp::kNever);
  const std::int64_t asked = frame();
  auto text = start(io->httpReadComfile("assets/slow.txt"));
  runUntil(text, 1000);
  ASSERT_TRUE(text->done);
  // The wait lasts kCallbackTimeoutFrames frames, and the read gives up in the frame after them.
  EXPECT_EQ(text->frame - asked, plat::kCallbackTimeoutFrames + 1);
  EXPECT_EQ(*text->value, "");
  EXPECT_EQ(countLines(logs.lines(), "timed out after 150 frames: http://127.0.0.1:8888/assets/slow.txt"), 1);
}

TEST_F(DevServerTest, NothingIsSentOutsideTheDeveloperModesOrForAnUnsafeName) {
  // A reply stands ready, so the empty results below cannot come from a server that had nothing to
  // say.
  http.reply("http://127.0.0.1:8888/assets/x.txt", "secret");
  // Each of the three reads breaks one condition: this one runs before a developer mode is set,
  // the next climbs out with "..", and the last has no client. All end at once with the empty
  // text, and no request is recorded.
  auto normal = start(io->httpReadComfile("assets/x.txt"));  // the game's own launch mode
  Const::Const::setLaunchType(&Const::LaunchType::EMEX_MODE);
  auto climbing = start(io->httpReadComfile("../x.txt"));
  auto noClient = start(plainIo->httpReadComfile("assets/x.txt"));
  EXPECT_TRUE(normal->done);
  EXPECT_TRUE(climbing->done);
  EXPECT_TRUE(noClient->done);
  EXPECT_EQ(*normal->value, "");
  EXPECT_EQ(*climbing->value, "");
  EXPECT_EQ(*noClient->value, "");
  EXPECT_TRUE(http.requests().empty());
}

// ---------------------------------------------------------------- the asset build, end to end

class BundleRoundTripTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number and the test's name keep runs and tests that go on at the same time out
    // of each other's folder.
    scratch = std::filesystem::temp_directory_path() /
              ("vop_bundle_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was broken off may have left a folder of the same name, and its files would end
    // up in this test's bundle.
    std::filesystem::remove_all(scratch);
    out = scratch / "bundle";
  }
  void TearDown() override { std::filesystem::remove_all(scratch); }

  // Writes the asset bundle of the folder, as the build does.
  void buildBundle(const std::filesystem::path& assets) {
    const plat::AssetBundle made = plat::AssetBundle::make(assets);
    ASSERT_TRUE(made.ok()) << made.error;
    // writeTo answers with an error text, and the empty text means success.
    ASSERT_EQ(made.writeTo(out), "");
  }

  const std::filesystem::path fixture = std::filesystem::path(VOP_FIXTURES_DIR) / "assets_small";
  std::filesystem::path scratch;
  std::filesystem::path out;
};

// A file system over the fixture tree and the bundle the script built from it.
struct FolderIo : IoEnv {
  // The store is a member of this struct and needs the engine of the base, which is built first.
  // Rebinding has to wait for the constructor's body, when the store exists.
  FolderIo(const std::filesystem::path& assets, const std::filesystem::path& bundle)
      : folder(engine, assets, bundle) {
    rebind(folder);
  }
  plat::FolderAssetStore folder;
};

TEST_F(BundleRoundTripTest, TheScriptsOutputLoadsThroughTheFolderStore) {
  buildBundle(fixture);
  FolderIo env(fixture, out);
  auto load = env.start(env.io->load());
  env.runUntil(load);
  ASSERT_TRUE(load->done);

  EXPECT_EQ(listOf(env.io->files()),
            (Lines{"assets/action/common/motion/run.txt", "assets/action/common/motion/walk.txt",
                   "assets/action/common/pose/A/p2.txt", "assets/action/common/pose/B/p1.txt",
                   "assets/data/crlf.txt", "assets/graphic/figures.png", "assets/graphic/figures_sec.txt",
                   "assets/graphic/figures_seq.txt", "assets/graphic/plain.png", "assets/logSave/log.txt",
                   "assets/sound/SE/hit.a.wav"}));
  EXPECT_EQ(env.io->dirlist("action/common/motion", "txt", true, PathType::FILENAME_ONLY),
            (Lines{"run", "walk"}));
  EXPECT_EQ(env.io->ggetFolderList("action/common/pose"), (Lines{"A", "B"}));

  // Every text came in the bundle, byte for byte: no asset request, no frame waited.
  auto crlf = env.start(env.io->readData(LoadType::ASSETS, "data/crlf.txt"));
  // Done without a frame run, which shows that the text came from the bundle; a request to the
  // store would have taken at least one frame.
  EXPECT_TRUE(crlf->done);
  EXPECT_EQ(*crlf->value, (Lines{"a\r", "b"}));
  auto log = env.start(env.io->readData(LoadType::ASSETS, "logSave/log.txt"));
  EXPECT_TRUE(log->done);
  EXPECT_EQ(*log->value, (Lines{"1,2,3", "日本語"}));

  // The sheet's texture comes from the store, its side files from the bundle.
  auto sheet = env.start(env.io->imageIO("graphic/figures.png", std::nullopt, false, 1.0));
  env.runUntil(sheet);
  ASSERT_TRUE(sheet->done) << sheet->error;
  const sys::ZorqImageFP* image = *sheet->value;
  EXPECT_EQ(image->wid(), 99);
  EXPECT_EQ(image->hei(), 50);
  EXPECT_EQ(image->mainSecKey, "walk01");
  EXPECT_EQ(image->sepaPropMap.get("walk02"), render::SectionProp(48, 0, -48, 50, 24, 49, 24, 0));
  EXPECT_EQ(*image->decideSectionKey(3), "walk02");
  // Loading writes log lines, so an empty log would mean that nothing was captured, and the count
  // of zero below would prove nothing.
  EXPECT_TRUE(env.logs.lines().size() > 0);
  EXPECT_EQ(countLines(env.logs.lines(), "asset never delivered"), 0);
}

TEST_F(BundleRoundTripTest, ATextHoldingASeparatorIsIndexedButReadFromTheStore) {
  const std::filesystem::path assets = scratch / "assets";
  std::filesystem::create_directories(assets / "data");
  std::ofstream(assets / "data" / "plain.txt", std::ios::binary) << "plain";
  // Inside a bundle this text would be split into two entries, so the build leaves it out. The
  // index still lists it, and the read below goes to the store.
  std::ofstream(assets / "data" / "odd.txt", std::ios::binary) << "a-QzvF-b-QzvKV-c";
  buildBundle(assets);
  FolderIo env(assets, out);
  auto load = env.start(env.io->load());
  env.runUntil(load);
  ASSERT_TRUE(load->done);
  EXPECT_EQ(listOf(env.io->files()), (Lines{"assets/data/odd.txt", "assets/data/plain.txt"}));
  // Of the two files listed, the bundle holds plain.txt alone.
  EXPECT_EQ(env.io->txtFileMap()->Count(), 1);
  auto odd = env.start(env.io->readData(LoadType::ASSETS, "data/odd.txt"));
  EXPECT_FALSE(odd->done);
  env.runUntil(odd);
  // Read from the store, the text is not split at the separators. It has no line feed and comes
  // back as one line.
  EXPECT_EQ(*odd->value, Lines{"a-QzvF-b-QzvKV-c"});
}

// `vopfight --assets DIR`: the bundle is made from the folder at start, so a text edited in the
// folder is what the next start reads, and a file added to it is listed.
struct MadeIo : IoEnv {
  explicit MadeIo(const std::filesystem::path& assets)
      : made(plat::AssetBundle::make(assets)), folder(engine, assets, made) {
    rebind(folder);
  }
  // Has to stand before the store: members are built in the order they are declared, and the store
  // is built from the bundle.
  plat::AssetBundle made;
  plat::FolderAssetStore folder;
};

TEST_F(BundleRoundTripTest, ABundleMadeAtStartReadsTheFolderAsItIsNow) {
  const std::filesystem::path assets = scratch / "assets";
  std::filesystem::create_directories(assets / "data");
  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before the bundle is made.
  std::ofstream(assets / "data" / "a.txt", std::ios::binary) << "before";
  {
    // The block ends the first file system with its cache, so the second one below starts from the
    // folder alone.
    MadeIo env(assets);
    auto load = env.start(env.io->load());
    env.runUntil(load);
    ASSERT_TRUE(load->done);
    EXPECT_EQ(env.now(env.io->readData(LoadType::ASSETS, "data/a.txt")), Lines{"before"});
  }
  std::ofstream(assets / "data" / "a.txt", std::ios::binary | std::ios::trunc) << "after";
  std::ofstream(assets / "data" / "b.txt", std::ios::binary) << "new";
  MadeIo env(assets);
  auto load = env.start(env.io->load());
  env.runUntil(load);
  ASSERT_TRUE(load->done);
  EXPECT_EQ(listOf(env.io->files()), (Lines{"assets/data/a.txt", "assets/data/b.txt"}));
  // Both from the bundle, in the step that asks.
  EXPECT_EQ(env.now(env.io->readData(LoadType::ASSETS, "data/a.txt")), Lines{"after"});
  // b.txt was added after the first bundle was made. Reading it at once shows that the second
  // bundle was built anew from the folder.
  EXPECT_EQ(env.now(env.io->readData(LoadType::ASSETS, "data/b.txt")), Lines{"new"});
}

}  // namespace
}  // namespace systest
