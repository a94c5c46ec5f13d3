// What the window's tests against a game server share: vopserver started on a free port of this
// machine, and one start of an install of the game over the real assets speaking to it.
#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/launch_pages.h"
#include "boot/zorq_system.h"
#include "platform/asset_bundle.h"
#include "platform/curl_http.h"
#include "platform/fade_overlay.h"
#include "platform/folder_asset_store.h"
#include "platform/headless/headless_engine.h"
#include "platform/headless/log_capture.h"
#include "platform/headless/recording_renderers.h"
#include "platform/pointer_router.h"
#include "platform/pref_store.h"
#include "platform/rect_transform.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"
#include "player/record/user.h"
#include "render/renders.h"
#include "scene_taps.h"
#include "system/const.h"
#include "system/lstring.h"
#include "ui/framework/rpt.h"
#include "ui/framework/view_manager.h"

extern char** environ;

namespace servertest {

// vopserver over the database file `db` on a free port; its clock at `now` (yyyyMMddHHmmss; empty:
// the machine's), the administrator's credential `adminToken` (empty: the batch is refused).
class LocalServer {
 public:
  explicit LocalServer(const std::filesystem::path& db, const std::string& now = {},
                       const std::string& adminToken = {}) {
    int out[2];
    if (::pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string dbText = db.string();
    std::vector<const char*> argv = {VOPSERVER, "--port", "0", "--db", dbText.c_str()};
    if (!now.empty()) {
      argv.push_back("--now");
      argv.push_back(now.c_str());
    }
    argv.push_back(nullptr);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
      if (!std::string_view(*e).starts_with("VOP_ADMIN_TOKEN=")) env.emplace_back(*e);
    if (!adminToken.empty()) env.push_back("VOP_ADMIN_TOKEN=" + adminToken);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    if (posix_spawn(&pid_, VOPSERVER, &actions, nullptr, const_cast<char**>(argv.data()), envp.data()) != 0)
      pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    output_ = ::fdopen(out[0], "r");
    char line[512];
    if (output_ && std::fgets(line, sizeof line, output_)) {
      const std::string text = line;
      const std::size_t at = text.find("API_ROOT==>");
      if (at != std::string::npos) root_ = text.substr(at + 11, text.find_last_not_of("\r\n") - at - 10);
    }
  }
  ~LocalServer() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
    if (output_) std::fclose(output_);
  }
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;
  // The API root it listens under; empty when it did not start.
  const std::string& root() const { return root_; }

 private:
  pid_t pid_ = -1;
  FILE* output_ = nullptr;
  std::string root_;
};

// One start of an install of the game in English over the real assets, saving into `folder` under
// `savePassword`, speaking to `apiRoot` (empty: no server); the HTTP client waits `waitMilliseconds`
// a frame for its replies.
struct GameStart {
  plat::headless::HeadlessEngine engine;
  plat::headless::LogCapture log{engine.log()};
  std::filesystem::path assets = std::filesystem::path(VOP_SOURCE_DIR) / "assets";
  plat::FolderAssetStore store{engine, assets, plat::AssetBundle::make(assets)};
  plat::FolderPrefStore prefs;
  plat::CurlHttp http;
  sys::ZorqSystem* zorq = nullptr;
  plat::headless::RecordingRenderers sprites;
  render::Renders renders{sprites};
  std::optional<app::PageScene> screen;
  plat::PointerRouter pointer{engine.scene()};

  GameStart(const std::filesystem::path& folder, const std::string& apiRoot, const std::string& savePassword,
            int waitMilliseconds = 2)
      : prefs(folder),
        http(engine, plat::CurlHttpOptions{
                         .timeoutSeconds = 5.0, .caFile = {}, .waitMillisecondsPerFrame = waitMilliseconds}) {
    Const::Const::reset();
    Const::Const::setOsType(&Const::OsType::OTHER);
    sys::ZorqSaveConfig config;
    config.prefs = &prefs;
    config.apiRoot = apiRoot;
    config.httpTimeoutSeconds = 5.0;
    config.savePassword = savePassword;
    config.pbkdf2Iterations = 1000;
    zorq = &engine.scene()
                .create("ZorqSystem")
                .addComponent<sys::ZorqSystem>(store, apiRoot.empty() ? nullptr : &http, nullptr, nullptr,
                                               std::move(config));
    zorq->startTask(zorq->load());
    app::LaunchChoice game;
    game.game = true;
    game.systemLanguage = "English";
    screen.emplace(engine, *zorq, renders, game, nullptr);
    screen->connectOutside(nullptr, nullptr, &pointer);
  }
  ~GameStart() {
    screen.reset();
    sys::CurrentLocale::set(nullptr);
  }
  GameStart(const GameStart&) = delete;
  GameStart& operator=(const GameStart&) = delete;

  Pages::ViewManager& vm() { return screen->viewManager(); }
  player::User& user() { return *zorq->usr(); }
  bool until(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit && !done(); ++i) engine.tick();
    return done();
  }
  bool onPage(const Pages::RPT& page, int limit = 600) {
    return until([&] { return vm().currentPage == &page && !screen->fade().running(); }, limit);
  }
  plat::SceneObject* find(std::string_view name) { return engine.scene().findByName(name); }
  // Shown: the object and every parent active.
  static bool shown(plat::SceneObject* o) { return scenetest::shown(o); }
  bool shown(std::string_view name) { return shown(find(name)); }
  // A finger's tap at the middle of the named object, through the pointer router; false when it is
  // not shown or another widget lies over it.
  bool tap(std::string_view name) {
    if (!scenetest::tapAtMiddle(pointer, find(name))) return false;
    engine.runFrames(2);
    return true;
  }
  // The named text widget's words; "(none)" where there is none.
  std::string text(std::string_view name) {
    plat::SceneObject* o = find(name);
    auto* t = o ? o->getComponent<plat::TextWidget>() : nullptr;
    return t ? t->text() : std::string("(none)");
  }
};

// A test's own scratch folder under the system's temporary one, named after the process and the
// test (shuffled runs and shards never share one), made empty with the given install folders in
// it, and removed after the test with the game's constants reset.
class ScratchFolderTest : public ::testing::Test {
 protected:
  ScratchFolderTest(std::string prefix, std::vector<std::string> installs)
      : prefix_(std::move(prefix)), installs_(std::move(installs)) {}
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() /
             (prefix_ + std::to_string(::getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    for (const std::string& install : installs_) std::filesystem::create_directories(folder / install);
  }
  void TearDown() override {
    std::filesystem::remove_all(folder);
    Const::Const::reset();
  }
  std::filesystem::path folder;

 private:
  std::string prefix_;
  std::vector<std::string> installs_;
};

}  // namespace servertest
