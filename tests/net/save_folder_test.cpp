// The save folder as the game opens it at start (net/save_folder.h), booted through the whole
// system object: one game at a time on a folder, files the player's alone, a settings file, a
// password file or a save of the wrong kind (a folder, a device, one that cannot be read), and a
// password file gone from beside its save. Each row says what the log tells, that the game went
// on to loaded, and what is on disk afterwards: the old record or the new one, never neither.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "boot/zorq_system.h"
#include "net/save_folder.h"
#include "net/save_manager.h"
#include "net_test_support.h"
#include "platform/aes_text_encryptor.h"
#include "platform/atomic_file.h"
#include "platform/headless/headless_engine.h"
#include "platform/headless/log_capture.h"
#include "platform/headless/memory_asset_store.h"
#include "platform/headless/scripted_http.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "player/record/user.h"
#include "system/const.h"
#include "system/tree_loader_ext.h"

namespace net::testing {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// One start of the game over a save folder, as app/main.cpp makes it: the folder opened (and
// locked) first, then the system object over what it gave.
struct Start {
  plat::headless::HeadlessEngine engine;
  plat::headless::MemoryAssetStore store{engine};
  plat::headless::LogCapture logs{engine.log()};
  plat::headless::ScriptedHttp http{engine};
  SaveFolder folder;
  sys::ZorqSystem* zorq = nullptr;

  explicit Start(const fs::path& path) {
    Const::Const::reset();
    Const::Const::setOsType(&Const::OsType::OTHER);
    Tree::TreeLoaderExt::PARALLEL_MAX_COUNT() = 50;
    store.putText("assets/addresses.txt",
                  "assets/addresses.txt\nassets/compressedText.txt\nassets/tips/tips.txt");
    store.putText("assets/compressedText.txt", "assets/tips/tips.txt-QzvKV-a tip");
    folder = SaveFolder::open(path);
    if (!folder.busy.empty()) return;
    sys::ZorqSaveConfig config;
    config.prefs = folder.prefs.get();
    config.savePassword = folder.settings.savePassword;
    config.pbkdf2Iterations = 1000;
    config.saveWithoutItsPassword = folder.saveWithoutItsPassword;
    zorq = &engine.scene()
                .create("ZorqSystem")
                .addComponent<sys::ZorqSystem>(store, &http, nullptr, nullptr, std::move(config));
  }
  bool boot() {
    if (!zorq) return false;
    zorq->startTask(zorq->load());
    for (int i = 0; i < 3000 && !zorq->iisLoaded(); ++i) engine.tick();
    engine.tick();  // the save the end of the boot asks for
    return zorq->iisLoaded();
  }
  // Plays a little and saves: the record the next start must have.
  void playAndSave(std::int32_t coins) {
    zorq->usr()->asset.money = coins;
    ++zorq->saveCounters.local;
    engine.tick();
  }
  std::int32_t coins() { return zorq->usr() ? zorq->usr()->asset.money : -1; }
};

class SaveFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    base = fs::temp_directory_path() / ("vop_save_folder_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(base);
    folder = base / "vopfight" / "save";
  }
  void TearDown() override {
    fs::remove_all(base);
    Const::Const::reset();
  }
  // A first start that saves a player with these coins.
  void firstGame(std::int32_t coins) {
    Start first(folder);
    ASSERT_NE(first.zorq, nullptr) << first.folder.busy;
    ASSERT_TRUE(first.boot());
    first.playAndSave(coins);
    ASSERT_EQ(first.zorq->saveManager->localSavesWritten, 2);
  }
  // The names in the folder that begin so.
  std::vector<std::string> named(std::string_view prefix) const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(folder)) {
      const std::string n = e.path().filename().string();
      if (n.starts_with(prefix)) out.push_back(n);
    }
    return out;
  }
  fs::path base;
  fs::path folder;
};

TEST_F(SaveFolderTest, AFreshFolderIsThePlayersAloneAndAWiderOneIsNarrowed) {
  {
    Start s(folder);
    ASSERT_TRUE(s.boot());
    EXPECT_TRUE(s.logs.contains("local save: saved"));
  }
  const auto mode = [](const fs::path& p) { return fs::status(p).permissions() & fs::perms::all; };
  const fs::perms own = fs::perms::owner_read | fs::perms::owner_write;
  EXPECT_EQ(mode(folder), fs::perms::owner_all);
  for (const char* name : {"USER_DATA", "SAVE_PASSWORD", "TIPS_INDEX"})
    EXPECT_EQ(mode(folder / name), own) << name;
  // No temporary stays beside them.
  for (const auto& e : fs::directory_iterator(folder))
    EXPECT_FALSE(plat::FileReplacement::isTemporaryName(e.path().filename().string())) << e.path();

  fs::permissions(folder, fs::perms::all, fs::perm_options::replace);
  Start again(folder);
  ASSERT_TRUE(again.boot());
  EXPECT_TRUE(again.logs.contains("saves: the save folder " + folder.string() +
                                  " was open to others (0777); it is the player's alone now (0700)"));
  EXPECT_EQ(mode(folder), fs::perms::owner_all);
  EXPECT_TRUE(again.logs.contains("local save: the player is back"));
}

TEST_F(SaveFolderTest, ASecondGameOnTheFolderIsToldAndWritesNothingAndTheLockGoesWithTheFirst) {
  firstGame(700);
  const std::string saved = readFile(folder / "USER_DATA");
  {
    Start first(folder);
    ASSERT_NE(first.zorq, nullptr);
    Start second(folder);
    EXPECT_EQ(second.zorq, nullptr);
    EXPECT_EQ(second.folder.busy, "vopfight: another game is running on " + folder.string() +
                                      "; this one ends without touching its saves");
    EXPECT_EQ(second.folder.prefs, nullptr);
    EXPECT_TRUE(second.folder.settings.savePassword.empty());
    ASSERT_TRUE(first.boot());
    first.playAndSave(701);
  }
  // The first has ended (as a killed one would, its lock went with it): the next start has its
  // record, the one the first wrote.
  Start next(folder);
  ASSERT_NE(next.zorq, nullptr);
  ASSERT_TRUE(next.boot());
  EXPECT_EQ(next.coins(), 701);
  EXPECT_NE(saved, readFile(folder / "USER_DATA"));
}

// What stands in place of one of the folder's files.
enum class Stand { FOLDER, DEVICE, UNREADABLE };

void standIn(const fs::path& at, Stand kind) {
  fs::remove_all(at);
  switch (kind) {
    case Stand::FOLDER:
      fs::create_directories(at / "inside");
      std::ofstream(at / "inside" / "kept.txt") << "what the folder held";
      break;
    case Stand::DEVICE:
      fs::create_symlink("/dev/null", at);
      break;
    case Stand::UNREADABLE:
      // A link to itself: nothing can open it, whoever runs the test (root reads a file of mode 0).
      fs::create_symlink(at.filename(), at);
      break;
  }
}

TEST_F(SaveFolderTest, AFileOfTheWrongKindIsOneLineAndTheGameGoesOnWithNothingLost) {
  const struct Row {
    const char* file;
    Stand kind;
    std::string told;  // the line, after the file's path
  } rows[] = {
      {"vopfight.cfg", Stand::FOLDER, " is a folder, not a file; the defaults hold"},
      {"vopfight.cfg", Stand::DEVICE, " is a device, not a file; the defaults hold"},
      {"vopfight.cfg", Stand::UNREADABLE, " (Too many levels of symbolic links); the defaults hold"},
      {"SAVE_PASSWORD", Stand::FOLDER, " is a folder, not a file); the game does not save this run"},
      {"SAVE_PASSWORD", Stand::DEVICE, " is a device, not a file); the game does not save this run"},
      {"SAVE_PASSWORD", Stand::UNREADABLE,
       " (Too many levels of symbolic links)); the game does not save this run"},
      {"USER_DATA", Stand::FOLDER, " is a folder, not a file)"},
      {"USER_DATA", Stand::DEVICE, " is a device, not a file)"},
      {"USER_DATA", Stand::UNREADABLE, " (Too many levels of symbolic links))"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.file) + " " + std::to_string(static_cast<int>(row.kind)));
    fs::remove_all(base);
    firstGame(1234);
    const std::string oldSave = readFile(folder / "USER_DATA");
    const std::string oldPassword = readFile(folder / "SAVE_PASSWORD");
    standIn(folder / row.file, row.kind);

    {
      Start s(folder);
      ASSERT_NE(s.zorq, nullptr);
      ASSERT_TRUE(s.boot());  // the game went on
      const std::string path = (folder / row.file).string();
      const bool told =
          s.logs.contains("settings: " + path + row.told) ||
          s.logs.contains("settings: cannot read " + path + row.told) ||
          s.logs.contains("settings: the install's save password cannot be read (" + path + row.told) ||
          s.logs.contains("settings: the install's save password cannot be read (cannot read " + path +
                          row.told) ||
          s.logs.contains("local save: cannot be read (" + path + row.told) ||
          s.logs.contains("local save: cannot be read (cannot read " + path + row.told);
      std::string all;
      for (const std::string& l : s.logs.lines()) all += l + "\n";
      EXPECT_TRUE(told) << all;

      const std::string file = row.file;
      if (file == "vopfight.cfg") {
        // The settings' defaults, and the record as it was.
        EXPECT_TRUE(s.logs.contains("local save: the player is back"));
        EXPECT_EQ(s.coins(), 1234);
      } else if (file == "SAVE_PASSWORD") {
        // Without its password the save is neither read nor written over: the old one stays.
        EXPECT_EQ(readFile(folder / "USER_DATA"), oldSave);
        s.playAndSave(99);
        EXPECT_EQ(readFile(folder / "USER_DATA"), oldSave);
      } else {
        // What stood there is kept aside, as it was; the new player has a record of its own.
        const std::vector<std::string> aside = named("USER_DATA.unreadable-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(s.logs.contains("local save: kept aside as " + aside[0]));
        if (row.kind == Stand::FOLDER)
          EXPECT_EQ(readFile(folder / aside[0] / "inside" / "kept.txt"), "what the folder held");
        else
          EXPECT_TRUE(fs::is_symlink(folder / aside[0]));
        EXPECT_TRUE(fs::is_regular_file(folder / "USER_DATA"));
        EXPECT_EQ(readFile(folder / "SAVE_PASSWORD"), oldPassword);
        s.playAndSave(55);
      }
    }  // the game ends
    if (std::string(row.file) == "USER_DATA") {
      Start next(folder);
      ASSERT_TRUE(next.boot());
      EXPECT_EQ(next.coins(), 55);
    }
  }
}

TEST_F(SaveFolderTest, ASaveWhosePasswordFileIsGoneIsKeptAsideAndTheTitleSaysSo) {
  for (const std::string& password : {std::string("(missing)"), std::string(), std::string("\n")}) {
    SCOPED_TRACE("password file: " + password);
    fs::remove_all(base);
    firstGame(4321);
    const std::string oldSave = readFile(folder / "USER_DATA");
    if (password == "(missing)")
      fs::remove(folder / "SAVE_PASSWORD");
    else
      std::ofstream(folder / "SAVE_PASSWORD") << password;

    Start s(folder);
    ASSERT_TRUE(s.boot());
    EXPECT_TRUE(
        s.logs.contains("local save: cannot be opened without its password (the install's SAVE_PASSWORD "
                        "was missing or empty)"));
    const std::vector<std::string> aside = named("USER_DATA.no-password-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readFile(folder / aside[0]), oldSave);  // never lost
    const sys::Lstring* notice = s.zorq->saveManager->titleNotice();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->en, "The save cannot be opened without its password. It is kept as " + aside[0] + ".");
    EXPECT_EQ(s.coins(), 10000);  // a new player, whose record is a new one beside the old
    EXPECT_NE(readFile(folder / "USER_DATA"), oldSave);
  }
}

TEST_F(SaveFolderTest, ALineBreakAtTheEndOfThePasswordOrTheSaveIsNotADifferentOne) {
  firstGame(808);
  for (const char* file : {"SAVE_PASSWORD", "USER_DATA"}) {
    std::ofstream(folder / file, std::ios::app) << "\r\n";
    Start s(folder);
    ASSERT_TRUE(s.boot());
    EXPECT_TRUE(s.logs.contains("local save: the player is back")) << file;
    EXPECT_EQ(s.coins(), 808) << file;
    EXPECT_TRUE(named("USER_DATA.").empty()) << file;
  }
}

TEST_F(SaveFolderTest, SavesKeptAsideInOneSecondNeverReplaceEachOther) {
  plat::headless::HeadlessEngine engine;
  plat::headless::LogCapture logs{engine.log()};
  fs::create_directories(folder);
  plat::FolderPrefStore prefs(folder);
  FakeCodec codec;
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(prefs.write("USER_DATA", "damaged " + std::to_string(i)), "");
    SaveManagerParts parts;
    parts.prefs = &prefs;
    parts.codec = &codec;
    parts.savePassword = "p";
    parts.pbkdf2Iterations = 1000;
    auto& sm = engine.scene().create("SaveManager").addComponent<SaveManager>(std::move(parts));
    // Two damaged saves in one run, and a third run: each is kept under a name of its own.
    sm.startTask(sm.loadOrInitUser({}));
    if (i == 1) {
      ASSERT_EQ(prefs.write("USER_DATA", "damaged again"), "");
      sm.startTask(sm.loadOrInitUser({}));
    }
  }
  std::vector<std::string> aside = named("USER_DATA.unreadable-");
  ASSERT_EQ(aside.size(), 4u);
  std::vector<std::string> texts;
  for (const std::string& n : aside) texts.push_back(readFile(folder / n));
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ(texts, (std::vector<std::string>{"damaged 0", "damaged 1", "damaged 2", "damaged again"}));
}

}  // namespace
}  // namespace net::testing
