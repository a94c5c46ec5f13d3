// The action previewer end to end against the real development server (vop_dev_server on
// 127.0.0.1:8888, serving a folder of the build tree) over the real HTTP client: an edit to
// amex.txt between two polls, with the word "load" in it, shows the new motion at the next
// poll. Skipped when something else already listens on the port.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "motion/motion_state.h"
#include "platform/curl_http.h"
#include "preview_rig.h"
#include "tools/preview/amex.h"
#include "tools/preview/preview_pages.h"

#ifdef VOP_DEV_SERVER

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Pages::Amex;

bool portInUse(int port) {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<std::uint16_t>(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const bool used = ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  ::close(s);
  return used;
}

void write(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

struct Server {
  pid_t pid = -1;
  ~Server() {
    if (pid > 0) {
      ::kill(pid, SIGTERM);
      ::waitpid(pid, nullptr, 0);
    }
  }
};

struct AmexE2E : ::testing::Test, previewtest::Rig {
  fs::path root = fs::current_path() / ("preview_e2e_" + std::to_string(::getpid()));
  Server server;
  std::unique_ptr<plat::CurlHttp> curl;
  Pages::AmexPage page{*this};

  void SetUp() override {
    // A reply within a few frames: each frame may wait a little for the network.
    curl = std::make_unique<plat::CurlHttp>(
        engine, plat::CurlHttpOptions{.timeoutSeconds = 2, .caFile = {}, .waitMillisecondsPerFrame = 5});
    files = &engine.scene().create("RealIo").addComponent<sys::InOutManagerFP>(store, curl.get());
    fs::remove_all(root);
    fs::create_directories(root / "communication");
    write(root / "communication/amex.txt", "#first\n===\nL0*st001*3");
    write(root / "communication/amex_plane.txt", "#plane\n===\nL0*st003*3");
    write(root / "communication/amex_enemy.txt", "#enemy\n===\nL0*st003*3");
  }
  void TearDown() override { fs::remove_all(root); }

  bool start() {
    const std::string rootArg = root.string();
    const char* argv[] = {VOP_DEV_SERVER, "--root", rootArg.c_str(), "--port", "8888", nullptr};
    if (::posix_spawn(&server.pid, VOP_DEV_SERVER, nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
      return false;
    return true;
  }
  void frame() {
    engine.tick();
    page.step();
  }
  // Frames until the log holds the line, at most `limit`.
  bool until(const std::string& line, int limit) {
    for (int i = 0; i < limit; ++i) {
      if (logs.contains(line)) return true;
      frame();
    }
    return logs.contains(line);
  }
  std::string mainPoses() {
    std::string out;
    for (const motion::MotionSnap* u = amex().motionState.motion->get(motion::Motion::ROOT_LABEL); u;
         u = u->nextUnit)
      out += u->poseName + " ";
    return out;
  }
  Amex& amex() { return *page.amex; }
};

TEST_F(AmexE2E, AnEditWithLoadBetweenTwoPollsShowsTheNewMotion) {
  if (portInUse(8888)) GTEST_SKIP() << "something already listens on 127.0.0.1:8888";
  ASSERT_TRUE(start());
  // Another test may have taken the port in the meantime: the server then stops at once.
  for (int i = 0; i < 20 && !logs.contains("Amex: loaded"); ++i) frame();
  if (::waitpid(server.pid, nullptr, WNOHANG) == server.pid) {
    server.pid = -1;
    GTEST_SKIP() << "the development server could not listen on 127.0.0.1:8888";
  }
  // The server takes a moment to listen: the previewer keeps trying its load meanwhile.
  ASSERT_TRUE(until("Amex: loaded communication/amex.txt: st001", 2000)) << "the first motion never loaded";
  ASSERT_TRUE(amex().loaded);
  EXPECT_EQ(mainPoses(), "st001 ");
  // Between two polls the developer saves an edit with "load" in it.
  write(root / "communication/amex.txt", "#second\n===\nL0*st002*2\n===\nL0*st001*2\nload");
  ASSERT_TRUE(until("Amex: loaded communication/amex.txt: st002 st001", 120))
      << "the edit was not shown within a poll and its load";
  EXPECT_EQ(mainPoses(), "st002 st001 ");
  // The shown motion is the plane first, then the new main motion.
  bool newShown = false;
  for (int f = 0; f < 20 && !newShown; ++f) {
    frame();
    const auto* s = amex().runningMotionState;
    newShown =
        s == &amex().motionState && s->state->castedSnap() && s->state->castedSnap()->poseName == "st002";
  }
  EXPECT_TRUE(newShown);
}

}  // namespace

#endif
