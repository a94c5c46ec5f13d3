// The asset stores: deliveries in a later frame, assets that never arrive (logged once), the
// refusal of addresses that could leave the store's root, and the folder store's index rule and
// image headers.
#include "platform/asset_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "platform/engine.h"
#include "platform/folder_asset_store.h"
#include "platform/headless/headless_engine.h"
#include "platform/headless/log_capture.h"
#include "platform/headless/memory_asset_store.h"

namespace plat::testing {
namespace {

using headless::MemoryAssetStore;

// Counts matching lines, not matches: a line holding the fragment twice adds one. The tests
// compare the result with 1 to show that a repeated request logs once, and with 0 to show silence.
int linesWith(const headless::LogCapture& logs, const std::string& fragment) {
  int n = 0;
  for (const std::string& line : logs.lines())
    if (line.find(fragment) != std::string::npos) ++n;
  return n;
}

TEST(AssetAddressTest, RefusesWhatCouldLeaveTheRoot) {
  // The last entry needs its explicit length of 13 (8 characters, the zero byte, then 4). Built
  // from the bare literal, the string would end at the zero byte and become "assets/a", so the
  // embedded zero would never be tested.
  const std::string refused[] = {
      "assets/../secret.txt",
      "../secret.txt",
      "assets/a/..",
      "..",
      "/etc/passwd",
      "/assets/a.txt",
      "assets\\..\\x.txt",
      "assets/a\\b.txt",
      std::string("assets/a\0.txt", 13),
  };
  for (const std::string& address : refused) EXPECT_FALSE(AssetStore::isSafeAddress(address)) << address;
  // Two dots are refused only as a whole path segment. Dots inside, before or after other
  // characters are ordinary names, so a plain search for ".." would wrongly refuse three of these.
  const std::string allowed[] = {"assets/a.txt", "assets/a..b/c.txt", "assets/..x", "assets/x../y",
                                 "assets/.hidden"};
  for (const std::string& address : allowed) EXPECT_TRUE(AssetStore::isSafeAddress(address)) << address;
}

// Something to hand a store: remembers what it was given and in which frame.
template <class T>
struct Arrival {
  bool arrived = false;
  T value{};
  // Frame counts start at 0, so -1 can't be mistaken for a real delivery frame.
  std::int64_t frame = -1;
};

// Builds the callback handed to a store. The record is held by shared pointer, so a callback that
// the store keeps or drops never leaves the test with a dangling record. The engine is captured by
// reference and must outlive every callback, as its clock is read at the moment of delivery.
template <class T>
auto recordInto(Engine& engine, std::shared_ptr<Arrival<T>> into) {
  return [&engine, into](T value) {
    into->arrived = true;
    into->value = std::move(value);
    into->frame = engine.clock().frameCount();
  };
}

class MemoryStoreTest : public ::testing::Test {
 protected:
  // Declared first because the store and the log capture are both built from it. Members are
  // destroyed in reverse order, so the engine also outlives them.
  headless::HeadlessEngine engine;
  MemoryAssetStore store{engine};
  headless::LogCapture logs{engine.log()};
};

TEST_F(MemoryStoreTest, DeliversInALaterFrameNeverInsideTheRequest) {
  store.putText("assets/now.txt", "a");
  // The last argument is a delay in frames on top of the one that every delivery takes. Requested
  // in frame 4, a delay of 0 arrives in frame 5, the texture's 1 in frame 6, and this 2 in frame
  // 7.
  store.putText("assets/later.txt", "b", 2);
  store.putTexture("assets/x.png", 99, 50, 1);
  store.putAudio("assets/s.wav");
  // Moves the clock off zero, so the frames checked below are counted from the request and not
  // from the engine's start.
  engine.runFrames(4);
  auto now = std::make_shared<Arrival<std::string>>();
  auto later = std::make_shared<Arrival<std::string>>();
  auto texture = std::make_shared<Arrival<std::shared_ptr<const Texture>>>();
  auto clip = std::make_shared<Arrival<std::shared_ptr<const AudioClip>>>();
  store.loadText("assets/now.txt", recordInto(engine, now));
  store.loadText("assets/later.txt", recordInto(engine, later));
  store.loadTexture("assets/x.png", recordInto(engine, texture));
  store.loadAudio("assets/s.wav", recordInto(engine, clip));
  // Checked before any further frame runs: even an asset with no delay must not call back from
  // inside the load call.
  EXPECT_FALSE(now->arrived);
  engine.runFrames(3);
  EXPECT_EQ(now->frame, 5);
  EXPECT_EQ(texture->frame, 6);
  EXPECT_EQ(later->frame, 7);
  EXPECT_EQ(later->value, "b");
  EXPECT_EQ(texture->value->width, 99);
  EXPECT_EQ(texture->value->height, 50);
  EXPECT_EQ(clip->value->address, "assets/s.wav");
}

TEST_F(MemoryStoreTest, AMissingAssetNeverDeliversAndIsLoggedOnce) {
  auto text = std::make_shared<Arrival<std::string>>();
  auto texture = std::make_shared<Arrival<std::shared_ptr<const Texture>>>();
  store.loadText("assets/none.txt", recordInto(engine, text));
  // The same missing address a second time; the count of 1 below depends on the store remembering
  // what it has already reported.
  store.loadText("assets/none.txt", recordInto(engine, text));
  store.loadTexture("assets/none.png", recordInto(engine, texture));
  store.putText("assets/hangs.txt", "x", MemoryAssetStore::kNever);
  store.loadText("assets/hangs.txt", recordInto(engine, text));
  engine.runFrames(50);
  EXPECT_FALSE(text->arrived);
  EXPECT_FALSE(texture->arrived);
  EXPECT_EQ(linesWith(logs, "asset never delivered: assets/none.txt"), 1);
  EXPECT_EQ(linesWith(logs, "asset never delivered: assets/none.png"), 1);
  EXPECT_EQ(linesWith(logs, "hangs.txt"), 0);  // it is there, only slow
}

TEST_F(MemoryStoreTest, AnUnsafeAddressIsRefusedEvenWhenSomethingIsThere) {
  // Stored under the unsafe address itself, so the silence below comes from the address check and
  // not from an empty store. The "(refused" in the expected line tells the two apart.
  store.putText("assets/../secret.txt", "secret");
  auto text = std::make_shared<Arrival<std::string>>();
  store.loadText("assets/../secret.txt", recordInto(engine, text));
  engine.runFrames(3);
  EXPECT_FALSE(text->arrived);
  EXPECT_EQ(linesWith(logs, "asset never delivered: assets/../secret.txt (refused"), 1);
}

// ---------------------------------------------------------------- the folder store

std::string pngHeader(std::uint32_t w, std::uint32_t h) {
  std::string b("\x89PNG\r\n\x1a\n", 8);
  b += std::string("\0\0\0\x0d", 4) + "IHDR";
  // Width then height, each as four bytes with the highest first: 99 becomes 00 00 00 63.
  for (std::uint32_t v : {w, h})
    for (int shift = 24; shift >= 0; shift -= 8) b += static_cast<char>((v >> shift) & 0xFF);
  b += std::string("\x08\x06\0\0\0", 5);
  return b;
}

// A JPEG start: SOI, an APP0 segment, a fill byte, then a progressive frame header.
std::string jpegHeader(std::uint16_t w, std::uint16_t h) {
  std::string b("\xFF\xD8", 2);
  // The length field 0x0010 counts itself but not the marker: 16 bytes plus the 2 of the marker
  // make the 18 given here. A wrong count would send a reader that skips by length to the wrong
  // place.
  b += std::string("\xFF\xE0\x00\x10JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 18);
  // The doubled FF is the fill byte, followed by marker C2. The length 0x0011 is 17: two length
  // bytes, one of precision, four of size and the ten appended last.
  b += std::string("\xFF\xFF\xC2\x00\x11\x08", 6);
  // JPEG stores height before width, the reverse of PNG. The test uses unequal sides, so a swap
  // would show.
  b += static_cast<char>(h >> 8);
  b += static_cast<char>(h & 0xFF);
  b += static_cast<char>(w >> 8);
  b += static_cast<char>(w & 0xFF);
  b += std::string("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10);
  return b;
}

TEST(ImageHeaderTest, ReadsPngAndJpegSizesAndRejectsTheRest) {
  const std::string png = pngHeader(99, 50);
  const std::string jpeg = jpegHeader(640, 480);
  struct Case {
    std::string name;
    std::string bytes;
    std::optional<std::pair<int, int>> size;
  };
  // The cuts fall just inside the size fields. A PNG's height ends at byte 24, so 23 bytes lose
  // its last byte. The JPEG is 40 bytes long; dropping 12 removes the ten trailing bytes and both
  // bytes of the width. 0x80000000 is one more than a 32-bit int can hold. The overlong segment
  // claims 65535 bytes where only its length field is present.
  const Case cases[] = {
      {"png", png, std::pair(99, 50)},
      {"jpeg", jpeg, std::pair(640, 480)},
      {"png cut short", png.substr(0, 23), std::nullopt},
      {"png of width 0", pngHeader(0, 5), std::nullopt},
      {"png wider than 31 bits", pngHeader(0x80000000u, 5), std::nullopt},
      {"jpeg cut inside the frame header", jpeg.substr(0, jpeg.size() - 12), std::nullopt},
      {"jpeg with image data before a frame", std::string("\xFF\xD8\xFF\xDA\x00\x02", 6), std::nullopt},
      {"jpeg with a segment running past the end", std::string("\xFF\xD8\xFF\xE1\xFF\xFF", 6), std::nullopt},
      {"text", "hello, this is not an image at all", std::nullopt},
      {"empty", "", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(FolderAssetStore::imageSize(c.bytes), c.size) << c.name;
}

class FolderStoreTest : public ::testing::Test {
 protected:
  // Each test gets its own folder, named by process id and test name, so parallel runs don't share
  // files. Clearing it first removes what a crashed run with the same name may have left. The
  // secret file lies beside the asset folder, where one step up would reach it.
  void SetUp() override {
    base = std::filesystem::temp_directory_path() /
           ("vop_folder_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(base);
    write("assets/a.txt", "A");
    write("assets/sub/b.txt", "B");
    write("assets/unlisted.txt", "U");
    write("assets/x.png", pngHeader(12, 34));
    write("assets/broken.png", "not a png");
    write("assets/s.wav", "RIFF");
    write("bundle/addresses.txt", "assets/a.txt\nassets/sub/b.txt");
    write("secret.txt", "outside");
    store = std::make_unique<FolderAssetStore>(engine, base / "assets", base / "bundle");
  }
  void TearDown() override {
    store.reset();
    std::filesystem::remove_all(base);
  }

  // Makes the parent folders first, as opening a stream doesn't. The stream is a temporary, closed
  // at the end of the statement, so the bytes are in the file before a store reads it.
  void write(const std::string& relative, const std::string& bytes) {
    const std::filesystem::path p = base / relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
  }

  // Starts a load and returns at once; the record stays empty until the engine has run a frame.
  std::shared_ptr<Arrival<std::string>> text(const std::string& address) {
    auto into = std::make_shared<Arrival<std::string>>();
    store->loadText(address, recordInto(engine, into));
    return into;
  }

  headless::HeadlessEngine engine;
  headless::LogCapture logs{engine.log()};
  std::filesystem::path base;
  std::unique_ptr<FolderAssetStore> store;
};

TEST_F(FolderStoreTest, BeforeTheIndexOnlyTheBundleCanBeRead) {
  auto index = text("assets/addresses.txt");
  // This file exists and the bundle's index names it, yet it is refused, because setIndex has not
  // been called.
  auto early = text("assets/a.txt");
  engine.tick();
  EXPECT_EQ(index->value, "assets/a.txt\nassets/sub/b.txt");
  EXPECT_FALSE(early->arrived);
  EXPECT_EQ(
      linesWith(logs, "asset never delivered: assets/a.txt (refused: the address index has not been read"),
      1);
}

TEST_F(FolderStoreTest, AfterTheIndexOnlyIndexedFilesAreServed) {
  store->setIndex({"assets/a.txt", "assets/sub/b.txt", "assets/x.png", "assets/broken.png", "assets/s.wav",
                   "assets/../secret.txt", "assets//secret.txt"});
  auto a = text("assets/a.txt");
  auto b = text("assets/sub/b.txt");
  auto unlisted = text("assets/unlisted.txt");
  auto missing = text("assets/gone.txt");
  engine.tick();
  EXPECT_EQ(a->value, "A");
  EXPECT_EQ(b->value, "B");
  EXPECT_FALSE(unlisted->arrived);
  EXPECT_FALSE(missing->arrived);
  EXPECT_EQ(linesWith(logs, "assets/unlisted.txt (refused: not in the address index)"), 1);

  // Even an index that names them cannot open paths out of the asset folder.
  const std::string outside[] = {"assets/../secret.txt", "assets//secret.txt", "assets/./a.txt",
                                 "secret.txt",           "/assets/a.txt",      "assets\\a.txt"};
  for (const std::string& address : outside) {
    auto got = text(address);
    engine.tick();
    EXPECT_FALSE(got->arrived) << address;
    // Only the first two addresses are in the index. The check accepts any reason for refusal, so
    // it doesn't tell the path rule from the index rule.
    EXPECT_EQ(linesWith(logs, "asset never delivered: " + address + " (refused"), 1) << address;
  }
}

TEST_F(FolderStoreTest, TexturesAreSizesFromTheHeaderAndClipsAreRecords) {
  store->setIndex({"assets/x.png", "assets/broken.png", "assets/s.wav"});
  auto texture = std::make_shared<Arrival<std::shared_ptr<const Texture>>>();
  auto broken = std::make_shared<Arrival<std::shared_ptr<const Texture>>>();
  auto clip = std::make_shared<Arrival<std::shared_ptr<const AudioClip>>>();
  store->loadTexture("assets/x.png", recordInto(engine, texture));
  store->loadTexture("assets/broken.png", recordInto(engine, broken));
  // Asked for twice to show that unreadable image content, like a missing file, is logged once per
  // address.
  store->loadTexture("assets/broken.png", recordInto(engine, broken));
  // The file holds just four bytes, so a delivered clip shows that audio content isn't parsed
  // here.
  store->loadAudio("assets/s.wav", recordInto(engine, clip));
  engine.runFrames(2);
  // Stops the test on failure, since the recorded pointer is still null if nothing arrived.
  ASSERT_TRUE(texture->arrived);
  EXPECT_EQ(texture->value->width, 12);
  EXPECT_EQ(texture->value->height, 34);
  EXPECT_EQ(texture->value->address, "assets/x.png");
  EXPECT_FALSE(broken->arrived);
  EXPECT_EQ(linesWith(logs, "assets/broken.png (not a PNG or JPEG image)"), 1);
  ASSERT_TRUE(clip->arrived);
  EXPECT_EQ(clip->value->address, "assets/s.wav");
}

TEST_F(FolderStoreTest, AnImageLargerThanTheBoundIsRefusedBeforeAnythingIsMade) {
  // A file of 29 bytes can claim any size, so the bound has to be checked on the claimed numbers.
  // The three cases are both sides far over, one side over by one, and both sides exactly at the
  // limit, which is still allowed. The expected messages spell out 8192 and 8193, so they change
  // with kMaxSide.
  write("assets/huge.png", pngHeader(100000, 100000));
  write("assets/wide.png", pngHeader(Texture::kMaxSide + 1, 1));
  write("assets/edge.png", pngHeader(Texture::kMaxSide, Texture::kMaxSide));
  store->setIndex({"assets/huge.png", "assets/wide.png", "assets/edge.png"});
  auto huge = std::make_shared<Arrival<std::shared_ptr<const Texture>>>();
  auto wide = std::make_shared<Arrival<std::shared_ptr<const Texture>>>();
  auto edge = std::make_shared<Arrival<std::shared_ptr<const Texture>>>();
  store->loadTexture("assets/huge.png", recordInto(engine, huge));
  store->loadTexture("assets/wide.png", recordInto(engine, wide));
  store->loadTexture("assets/edge.png", recordInto(engine, edge));
  engine.runFrames(2);
  EXPECT_FALSE(huge->arrived);
  EXPECT_FALSE(wide->arrived);
  EXPECT_EQ(linesWith(logs,
                      "asset never delivered: assets/huge.png (the image claims 100000 x 100000 pixels, "
                      "more than 8192 on a side)"),
            1);
  EXPECT_EQ(linesWith(logs, "asset never delivered: assets/wide.png (the image claims 8193 x 1 pixels"), 1);
  ASSERT_TRUE(edge->arrived);
  EXPECT_EQ(edge->value->width, Texture::kMaxSide);
}

TEST_F(FolderStoreTest, AFolderThatCannotServeIsNamedBeforeAnythingStarts) {
  // SetUp wrote only the index into this folder. The second file completes the pair, and being
  // empty doesn't make it a problem.
  write("bundle/compressedText.txt", "");
  write("plain", "a file");
  write("half/addresses.txt", "");
  const std::filesystem::path assets = base / "assets", bundle = base / "bundle", half = base / "half",
                              plain = base / "plain", none = base / "none";
  struct Case {
    std::filesystem::path assets;
    // Null means that no bundle folder is given, which is accepted; a path that leads nowhere is a
    // problem.
    const std::filesystem::path* bundle;
    std::string problem;
  };
  // An empty problem means the folders can serve. The asset folder used as a bundle lacks both
  // files, and the index is the one named.
  const Case cases[] = {
      {assets, &bundle, ""},
      {assets, nullptr, ""},
      {none, &bundle, "no asset folder at " + none.string()},
      {plain, nullptr, "the asset folder " + plain.string() + " is not a folder"},
      {assets, &none, "no bundle folder at " + none.string()},
      {assets, &plain, "the bundle folder " + plain.string() + " is not a folder"},
      {assets, &half, "the bundle folder " + half.string() + " holds no readable compressedText.txt"},
      {assets, &assets, "the bundle folder " + assets.string() + " holds no readable addresses.txt"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FolderAssetStore::folderProblem(c.assets, c.bundle), c.problem) << c.assets << " " << c.problem;
}

TEST_F(FolderStoreTest, ABundleMadeInMemoryIsServedInPlaceOfTheBundleFolder) {
  AssetBundle bundle;
  bundle.addresses = "assets/a.txt";
  bundle.texts = "assets/a.txt-QzvKV-A";
  // Replaces the store made in SetUp. This index has one line where the one on disk has two, so
  // the value received shows which bundle answered.
  store = std::make_unique<FolderAssetStore>(engine, base / "assets", bundle);
  auto index = text("assets/addresses.txt");
  auto texts = text("assets/compressedText.txt");
  engine.tick();
  EXPECT_EQ(index->value, "assets/a.txt");
  EXPECT_EQ(texts->value, "assets/a.txt-QzvKV-A");
  // The bundle folder's files are not reachable through it, nor is a file at the top of the
  // asset folder that merely shares a bundle file's name.
  write("assets/addresses.txt", "stray");
  store->setIndex({"assets/a.txt"});
  // Not in the index just set, yet still delivered: the bundle's own names are served without an
  // index entry.
  auto stray = text("assets/addresses.txt");
  auto a = text("assets/a.txt");
  engine.tick();
  EXPECT_EQ(stray->value, "assets/a.txt");
  EXPECT_EQ(a->value, "A");
}

}  // namespace
}  // namespace plat::testing
