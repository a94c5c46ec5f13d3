// The game as a process: a server address with credentials that no log line shows; two games on
// one save folder (the second says so and ends without writing); and the kill test: two savers started
// together (tests/helpers/save_stress_main.cpp, the real folder lock, password, save manager and encryptor),
// killed with SIGKILL at random moments, 200 rounds, a fresh install every fourth; after each round the next
// start reads a record, never one it cannot read, and the record never goes back to an older one.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <httplib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "net/save_folder.h"
#include "net/save_manager.h"
#include "net_test_support.h"
#include "platform/atomic_file.h"
#include "platform/headless/headless_engine.h"
#include "platform/headless/log_capture.h"
#include "platform/scene.h"
#include "platform/scene_object.h"

extern char** environ;

namespace net::testing {
namespace {

namespace fs = std::filesystem;

// A child process with its standard output (and error) in a pipe of ours.
struct Child {
  pid_t pid = -1;
  int out = -1;

  Child(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    // Ours, in place of the same names of this process's.
    std::vector<std::string> envText;
    for (char** e = environ; *e; ++e) {
      const std::string_view have(*e);
      bool replaced = false;
      for (const std::string& mine : env)
        replaced = replaced || have.starts_with(mine.substr(0, mine.find('=') + 1));
      if (!replaced) envText.emplace_back(have);
    }
    for (const std::string& e : env) envText.push_back(e);
    std::vector<char*> envp;
    for (std::string& e : envText) envp.push_back(e.data());
    envp.push_back(nullptr);
    if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    out = pipeFds[0];
  }
  ~Child() {
    if (pid > 0) {
      ::kill(pid, SIGKILL);
      wait();
    }
    if (out >= 0) ::close(out);
  }
  // Reads its output until a line holds `text` or the output ends; whether it was seen.
  bool readUntil(const std::string& text, std::string* all = nullptr) {
    std::string got;
    char buffer[4096];
    for (;;) {
      if (got.find(text) != std::string::npos) break;
      const ssize_t n = ::read(out, buffer, sizeof buffer);
      if (n <= 0) break;
      got.append(buffer, static_cast<std::size_t>(n));
    }
    if (all) *all += got;
    return got.find(text) != std::string::npos;
  }
  std::string rest() {
    std::string got;
    readUntil("\x01never", &got);
    return got;
  }
  // Its exit status (-signal when a signal ended it).
  int wait() {
    int status = 0;
    if (pid <= 0) return -1000;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  }
};

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class GameProcesses : public ::testing::Test {
 protected:
  void SetUp() override {
    base = fs::temp_directory_path() / ("vop_two_games_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(base);
    fs::create_directories(base);
  }
  void TearDown() override { fs::remove_all(base); }
  fs::path base;
};

TEST_F(GameProcesses, TheCredentialsInTheServersAddressNeverReachTheLog) {
  httplib::Server server;
  server.Post("/api/get_event_battle_csv", [](const httplib::Request&, httplib::Response& res) {
    // Two on air for years to come, one long over, one of no group.
    res.set_content(
        "20260101,20991231,STRONG_FLADE\n20260101,20991231,HARDEST_02\n20200101,20200102,BOSS_RUSH\n"
        "20260101,20991231,NO_SUCH_GROUP\n",
        "text/plain");
  });
  const int port = server.bind_to_any_port("127.0.0.1");
  std::thread serving([&] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
  const fs::path folder = base / "vopfight" / "save";
  fs::create_directories(folder);
  // With credentials in the root, which no line may show.
  std::ofstream(folder / "vopfight.cfg") << "API_ROOT==>http://player:s3cret@127.0.0.1:" << port << "/api\n";
  {
    Child game({VOPFIGHT, "--headless", "--frames", "900"}, {"XDG_DATA_HOME=" + base.string()});
    std::string said;
    EXPECT_TRUE(game.readUntil("loaded", &said));
    said += game.rest();
    EXPECT_EQ(game.wait(), 0) << said;
    EXPECT_NE(said.find("; game server http://***:***@127.0.0.1:"), std::string::npos) << said;
    EXPECT_EQ(said.find("s3cret"), std::string::npos);
  }
  server.stop();
  serving.join();
}

TEST_F(GameProcesses, AHeadlessBootWaitsForASlowServerByTimeNotByFrames) {
  httplib::Server server;
  // Slower than the frames a headless boot may take at full speed, within the client's time-out.
  server.Post("/api/get_remote_property", [](const httplib::Request&, httplib::Response& res) {
    std::this_thread::sleep_for(std::chrono::seconds(4));
    res.set_content("SKILL_LEARN_RATE==>140", "text/plain");
  });
  const int port = server.bind_to_any_port("127.0.0.1");
  std::thread serving([&] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
  const fs::path folder = base / "vopfight" / "save";
  fs::create_directories(folder);
  std::ofstream(folder / "vopfight.cfg")
      << "API_ROOT==>http://127.0.0.1:" << port << "/api\nHTTP_TIMEOUT_SECONDS==>8\n";
  {
    Child game({VOPFIGHT, "--headless"}, {"XDG_DATA_HOME=" + base.string()});
    const std::string said = game.rest();
    EXPECT_EQ(game.wait(), 0) << said;
    EXPECT_NE(said.find("remote settings: 1 set"), std::string::npos) << said;
    EXPECT_NE(said.find("vopfight: loaded in "), std::string::npos) << said;
  }
  server.stop();
  serving.join();
}

TEST_F(GameProcesses, ADiskThatFillsUpIsAFailedSaveNotAKilledGame) {
  const std::vector<std::string> env = {"XDG_DATA_HOME=" + base.string()};
  const fs::path folder = base / "vopfight" / "save";
  {
    Child first({VOPFIGHT, "--headless"}, env);
    const std::string said = first.rest();
    ASSERT_EQ(first.wait(), 0) << said;
  }
  const std::string saved = readFile(folder / "USER_DATA");
  ASSERT_GT(saved.size(), 2048u);
  // Files of at most 2 KB from here on, as on a disk that is full: the save's write is cut off.
  Child limited({"/bin/bash", "-c", "ulimit -f 2; exec \"$0\" --headless", VOPFIGHT}, env);
  const std::string said = limited.rest();
  EXPECT_EQ(limited.wait(), 0) << said;
  EXPECT_NE(said.find("local save: not written (cannot write " + (folder / ".USER_DATA.").string()),
            std::string::npos)
      << said;
  EXPECT_NE(said.find(".tmp (File too large)); the stored save stays as it was"), std::string::npos) << said;
  EXPECT_EQ(readFile(folder / "USER_DATA"), saved);
  for (const auto& e : fs::directory_iterator(folder))
    EXPECT_FALSE(plat::FileReplacement::isTemporaryName(e.path().filename().string())) << e.path();
}

TEST_F(GameProcesses, ASecondGameOnTheSameFolderSaysSoAndEndsWithoutWriting) {
  const std::vector<std::string> env = {"XDG_DATA_HOME=" + base.string()};
  const fs::path folder = base / "vopfight" / "save";
  // The first runs on (a quest on the fight page) and holds the folder.
  Child first({VOPFIGHT, "--headless", "--frames", "100000", "--launch", "DIRECT_FIGHT"}, env);
  ASSERT_GT(first.pid, 0);
  std::string firstSaid;
  ASSERT_TRUE(first.readUntil("local save: saved", &firstSaid)) << firstSaid;
  const std::string before = readFile(folder / "USER_DATA");
  const auto listing = [&] {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  };
  const std::vector<std::string> namesBefore = listing();

  Child second({VOPFIGHT, "--headless"}, env);
  ASSERT_GT(second.pid, 0);
  const std::string said = second.rest();
  EXPECT_EQ(second.wait(), 1);
  EXPECT_EQ(said, "vopfight: another game is running on " + folder.string() +
                      "; this one ends without touching its saves\n");
  EXPECT_EQ(readFile(folder / "USER_DATA"), before);
  EXPECT_EQ(listing(), namesBefore);
  // The first went on all the while.
  EXPECT_EQ(::kill(first.pid, 0), 0);
}

TEST_F(GameProcesses, KilledAtAnyMomentOfTheirSavesTheNextStartHasARecordItCanRead) {
  std::mt19937 random(20261230);
  const fs::path folder = base / "save";
  int lastCoins = -1;
  int roundsWithARecord = 0;
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    if (round % 4 == 0) {
      fs::remove_all(folder);  // a fresh install
      lastCoins = -1;
    }
    {
      // Started together; killed together a random moment later, from before either has the
      // folder to well into their saves.
      Child a({VOP_SAVE_STRESS, folder.string()}, {});
      Child b({VOP_SAVE_STRESS, folder.string()}, {});
      ASSERT_GT(a.pid, 0);
      ASSERT_GT(b.pid, 0);
      // A saver holds its folder some 150 ms after its start on a quiet machine (most of it the
      // loading of a sanitizer build), far later on a busy one: a quarter of the rounds end
      // before or while they open it, the rest somewhere in the saves of the one that holds it
      // (it says "saving"; the other ends with 3).
      const bool early = std::uniform_int_distribution<int>(0, 3)(random) == 0;
      if (early) {
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 150000)(random)));
      } else {
        if (!a.readUntil("saving")) b.readUntil("saving");
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 100000)(random)));
      }
      ::kill(a.pid, SIGKILL);
      ::kill(b.pid, SIGKILL);
      const int ra = a.wait(), rb = b.wait();
      // Neither ended on its own but the one told the folder was taken.
      for (const int r : {ra, rb}) EXPECT_TRUE(r == -SIGKILL || r == 3) << r;
    }
    // The next start: the folder opens, and what is saved there reads.
    plat::headless::HeadlessEngine engine;
    plat::headless::LogCapture logs{engine.log()};
    SaveFolder next = SaveFolder::open(folder);
    ASSERT_TRUE(next.busy.empty());
    ASSERT_NE(next.prefs, nullptr);
    EXPECT_FALSE(next.saveWithoutItsPassword);
    FakeCodec codec;
    SaveManagerParts parts;
    parts.prefs = next.prefs.get();
    parts.savePassword = next.settings.savePassword;
    parts.pbkdf2Iterations = 1000;
    parts.codec = &codec;
    auto& sm = engine.scene().create("SaveManager").addComponent<SaveManager>(std::move(parts));
    SaveManager::LocalLoad load = sm.localLoad();
    ASSERT_NE(load.kind, SaveManager::LocalLoad::Kind::UNREADABLE) << load.failure;
    if (load.kind == SaveManager::LocalLoad::Kind::LOADED) {
      ++roundsWithARecord;
      // The old record or a newer one, never an older.
      EXPECT_GE(load.user->asset.money, lastCoins);
      lastCoins = load.user->asset.money;
    } else {
      EXPECT_EQ(lastCoins, -1);  // only a fresh install has none yet
    }
    for (const auto& e : fs::directory_iterator(folder)) {
      const std::string name = e.path().filename().string();
      EXPECT_FALSE(plat::FileReplacement::isTemporaryName(name)) << name;
      EXPECT_FALSE(name.starts_with("USER_DATA.")) << name;
    }
  }
  // The moments reached into the saves in most rounds.
  EXPECT_GT(roundsWithARecord, 100);
  std::printf("kill test: %d of 200 rounds had a record to read\n", roundsWithARecord);
}

}  // namespace
}  // namespace net::testing
