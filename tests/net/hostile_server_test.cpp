// The whole boot over the game's own assets against a scripted game server on 127.0.0.1 (the real
// HTTP client): whatever the server sends (a parallel limit of 0 or 4, a sleep of a minute, a
// frame rate of 0, a reply without end, no reply at all), the game logs what it refused or
// bounded, reaches loaded, and saves its record.
#include <gtest/gtest.h>

#include <httplib.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "boot/zorq_system.h"
#include "net/save_manager.h"
#include "platform/asset_bundle.h"
#include "platform/curl_http.h"
#include "platform/folder_asset_store.h"
#include "platform/headless/headless_engine.h"
#include "platform/headless/log_capture.h"
#include "platform/pref_store.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "system/const.h"
#include "system/tree_loader_ext.h"

namespace net::testing {
namespace {

namespace fs = std::filesystem;

// A server whose every endpoint answers as the row says; it counts the calls it holds at once.
class ScriptedServer {
 public:
  using Answer = std::function<void(const std::string& endpoint, httplib::Response&)>;

  explicit ScriptedServer(Answer answer) : answer_(std::move(answer)) {
    server_.Post(R"(/api/(\w+))", [this](const httplib::Request& req, httplib::Response& res) {
      const int now = ++inFlight_;
      {
        std::lock_guard<std::mutex> hold(mutex_);
        if (now > mostInFlight_) mostInFlight_ = now;
        ++calls_;
      }
      answer_(req.matches[1], res);
      --inFlight_;
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~ScriptedServer() {
    server_.stop();
    thread_.join();
  }
  std::string root() const { return "http://127.0.0.1:" + std::to_string(port_) + "/api"; }
  int mostInFlight() {
    std::lock_guard<std::mutex> hold(mutex_);
    return mostInFlight_;
  }

 private:
  Answer answer_;
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::atomic<int> inFlight_{0};
  std::mutex mutex_;
  int mostInFlight_ = 0;
  int calls_ = 0;
};

struct ServerBoot {
  plat::headless::HeadlessEngine engine;
  plat::headless::LogCapture logs{engine.log()};
  fs::path assets = fs::path(VOP_SOURCE_DIR) / "assets";
  plat::FolderAssetStore store{engine, assets, plat::AssetBundle::make(assets)};
  std::unique_ptr<plat::CurlHttp> http;
  plat::FolderPrefStore prefs;
  sys::ZorqSystem* zorq = nullptr;

  ServerBoot(const std::string& root, const fs::path& saves, double timeoutSeconds) : prefs(saves) {
    Const::Const::reset();
    Const::Const::setOsType(&Const::OsType::OTHER);
    Tree::TreeLoaderExt::PARALLEL_MAX_COUNT() = 50;
    plat::CurlHttpOptions options;
    options.timeoutSeconds = timeoutSeconds;
    options.waitMillisecondsPerFrame = 2;
    http = std::make_unique<plat::CurlHttp>(engine, options);
    sys::ZorqSaveConfig config;
    config.prefs = &prefs;
    config.apiRoot = root;
    config.httpTimeoutSeconds = timeoutSeconds;
    config.savePassword = "hostile server test";
    config.pbkdf2Iterations = 1000;
    zorq = &engine.scene()
                .create("ZorqSystem")
                .addComponent<sys::ZorqSystem>(store, http.get(), nullptr, nullptr, std::move(config));
  }
  // Frames as fast as they come until loaded, for at most a minute of real time.
  bool savedOrRefused() const {
    return logs.contains("local save: saved") || logs.contains("local save: off") ||
           logs.contains("local save: not written") || logs.contains("local save: cannot");
  }
  bool boot() {
    zorq->startTask(zorq->load());
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!zorq->iisLoaded() && std::chrono::steady_clock::now() < until) engine.tick();
    // The save the end of the boot asks for: the server's copy is tried first (asked for its
    // version, then uploaded), and the local save follows whatever the server said.
    while (zorq->iisLoaded() && !savedOrRefused() && std::chrono::steady_clock::now() < until) engine.tick();
    return zorq->iisLoaded();
  }
};

class HostileServer : public ::testing::Test {
 protected:
  void SetUp() override {
    saves = fs::temp_directory_path() / ("vop_hostile_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(saves);
  }
  void TearDown() override {
    fs::remove_all(saves);
    Const::Const::reset();
  }
  fs::path saves;
};

TEST_F(HostileServer, WhateverTheServerSendsTheGameLoadsAndSavesItsRecord) {
  const std::string fiveMegabytes(5 * 1024 * 1024, 'x');
  const struct Row {
    const char* name;
    std::string settings;   // the remote settings' reply
    std::string told;       // a line the log must hold
    std::int32_t parallel;  // the throttle's limit once the settings are in
    int threadSleepMin;     // the clock's minimum sleep afterwards
  } rows[] = {
      {"a parallel limit of 1", "PARALLEL_MAX_ANDROID==>1", "remote settings: 1 set", 1, 0},
      {"a parallel limit of 4", "PARALLEL_MAX_ANDROID==>4", "remote settings: 1 set", 4, 0},
      {"a parallel limit of 0", "PARALLEL_MAX_ANDROID==>0",
       "remote settings: line 1: PARALLEL_MAX_ANDROID 0 is below 1; 1 is used", 1, 0},
      {"a sleep of a minute", "THREAD_SLEEP_MIN==>60000",
       "remote settings: line 1: THREAD_SLEEP_MIN 60000 is above 33; 33 is used", 20, 33},
      {"a frame rate of 0", "TARGET_FRAME_RATE_INF==>0",
       "remote settings: line 1: TARGET_FRAME_RATE_INF 0 is below 15; 15 is used", 20, 0},
      {"a reply without end", fiveMegabytes,
       "web API get_remote_property: no reply (the reply is larger than 4194304 bytes; refused)", 20, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    fs::remove_all(saves);
    ScriptedServer server([&](const std::string& endpoint, httplib::Response& res) {
      res.set_content(endpoint == "get_remote_property" ? row.settings : std::string(), "text/plain");
    });
    ServerBoot game(server.root(), saves, 5.0);
    std::int32_t limitAfterSettings = 0;
    // The limit in force while the start-up tree loads (the boot drops it to 1 after).
    game.engine.log().subscribe([&](std::string_view line) {
      if (line.starts_with("remote settings:") || line.starts_with("web API get_remote_property"))
        limitAfterSettings = -1;
      if (line.starts_with("UrlSchemeReceiver") && limitAfterSettings == -1)
        limitAfterSettings = Tree::TreeLoaderExt::PARALLEL_MAX_COUNT();
    });
    ASSERT_TRUE(game.boot());  // the game went on
    EXPECT_TRUE(game.logs.contains(row.told));
    EXPECT_EQ(limitAfterSettings, row.parallel);
    EXPECT_EQ(game.engine.clock().threadSleepMin(), row.threadSleepMin);
    EXPECT_GE(game.engine.clock().targetFrameRate(), 15.0f);
    // And the record is on disk, whole.
    EXPECT_TRUE(game.logs.contains("local save: saved"));
    EXPECT_EQ(game.zorq->saveManager->localLoad().kind, SaveManager::LocalLoad::Kind::LOADED);
  }
}

TEST_F(HostileServer, ASilentServerCostsTheStartOneTimeOutNotOnePerCall) {
  std::atomic<bool> release{false};
  ScriptedServer server([&](const std::string&, httplib::Response& res) {
    // Silent until the client has given up on it.
    for (int i = 0; i < 300 && !release; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    res.set_content("", "text/plain");
  });
  ServerBoot game(server.root(), saves, 1.0);
  ASSERT_TRUE(game.boot());
  release = true;
  // All five start-up calls were out at once, each given up after the client's time-out (the
  // friends' records, asked for once the boot has loaded, may be out beside them).
  EXPECT_GE(server.mostInFlight(), 5);
  for (const char* endpoint : {"get_remote_property", "check_maintenance", "get_server_date",
                               "get_server_day_of_the_week", "get_news_csv"})
    EXPECT_TRUE(game.logs.contains("web API " + std::string(endpoint) + ": no reply (")) << endpoint;
  EXPECT_TRUE(game.logs.contains("remote settings: no reply; the defaults hold"));
  EXPECT_EQ(game.zorq->saveManager->localLoad().kind, SaveManager::LocalLoad::Kind::LOADED);
}

}  // namespace
}  // namespace net::testing
