// The editors' mouse state over a scripted mouse, and the development server's file root.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/dim3.h"
#include "system/const.h"
#include "tools/dev_file_root.h"
#include "tools/mouse_state.h"

namespace {

using arithmetic::Dim3;

// The test sets the edges and the pointer by hand. frameRead drops both edges but leaves the
// pointer where it was.
struct Mouse final : Pages::MouseInput {
  bool down = false;
  bool up = false;
  Dim3 at;
  bool buttonWentDown() const override { return down; }
  bool buttonWentUp() const override { return up; }
  Dim3 pointer() const override { return at; }
  void frameRead() override { down = up = false; }
};

// One state lives through all the rows, so each row depends on those before it. chargeFormer is
// the charge of the frame before, and rest counts the frames in a row whose chargeFormer is 0.
// That is why rest is still 1 in the frame of the first press and turns 0 one frame later.
TEST(MouseState, ChargeFormerAndRestFollowThePressAndTheRelease) {
  Mouse mouse;
  Pages::MouseState state(nullptr, &mouse);
  struct Frame {
    bool down, up;
    int charge, chargeFormer, rest;
  };
  // Down in the first frame, held through the third, up in the fourth, then up.
  const std::vector<Frame> frames = {{true, false, 1, 0, 1}, {false, false, 2, 1, 0}, {false, false, 3, 2, 0},
                                     {false, true, 0, 3, 0}, {false, false, 0, 0, 1}, {false, false, 0, 0, 2},
                                     {true, true, 0, 0, 3}};  // a press and release in one frame: up
  int n = 0;
  for (const Frame& f : frames) {
    mouse.down = f.down;
    mouse.up = f.up;
    state.run();
    ++n;
    EXPECT_EQ(state.charge, f.charge) << "frame " << n;
    EXPECT_EQ(state.chargeFormer, f.chargeFormer) << "frame " << n;
    EXPECT_EQ(state.rest, f.rest) << "frame " << n;
    // The click flag stays 1 through the whole hold, not just in the frame of the press.
    EXPECT_EQ(state.isClickedAsInt(), f.charge > 0 ? 1 : 0) << "frame " << n;
  }
}

TEST(MouseState, ThePointerBecomesPoseUnitsOfWhatTheEditorDrawsThere) {
  // The launch type is global to the process, so it is reset before the test and again after it to
  // keep it from reaching other tests.
  Const::Const::reset();
  Const::Const::setLaunchType(&Const::LaunchType::PMEX_MODE);  // 0.3 pixels of the view to a unit
  Mouse mouse;
  Pages::MouseState state(nullptr, &mouse);
  struct Case {
    Dim3 pointer;  // logical pixels of the 900 x 506.25 window
    double x, height;
  };
  // x is measured from the middle of the window: (540 - 450) / 0.3 = 300. Height grows upwards,
  // and the window's 506.25 rows are first scaled to a view of 500: 151.875 becomes 150, and (250
  // - 150) / 0.3 = 1000 / 3.
  for (const Case& c : {Case{{450, 253.125, 0}, 0, 0}, Case{{540, 253.125, 0}, 300, 0},
                        Case{{450, 151.875, 0}, 0, 1000 / 3.0}, Case{{0, 506.25, 0}, -1500, -2500 / 3.0}}) {
    mouse.at = c.pointer;
    state.run();
    EXPECT_NEAR(state.pos.x(), c.x, 1e-9);
    EXPECT_NEAR(state.pos.y(), c.height, 1e-9);
    EXPECT_EQ(state.pos.z(), 0);
  }
  Const::Const::reset();
}

class DevFileRootTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep test runs side by side out of each other's folders.
    base = std::filesystem::temp_directory_path() /
           ("vop_devroot_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(base);
    // The folders come first because an ofstream does not create missing ones.
    std::filesystem::create_directories(base / "root/communication");
    std::ofstream(base / "root/communication/pmex.txt") << "savePrefix: ex";
    std::ofstream(base / "secret.txt") << "not yours";
    // Both links have plain names inside the served folder but lead out of it, so the name alone
    // cannot give them away; the path must be resolved.
    std::filesystem::create_symlink(base / "secret.txt", base / "root/communication/link.txt");
    std::filesystem::create_directory_symlink(base, base / "root/up");
  }
  // remove_all deletes a symbolic link itself and does not follow it, so root/up, which points
  // back at base, causes no loop.
  void TearDown() override { std::filesystem::remove_all(base); }
  std::filesystem::path base;
};

TEST_F(DevFileRootTest, ServesTheFilesBelowItsFolderAndRefusesEveryNameThatLeavesIt) {
  const Pages::DevFileRoot root(base / "root");
  ASSERT_TRUE(root.valid());
  EXPECT_EQ(root.read("communication/pmex.txt"), "savePrefix: ex");
  struct Case {
    std::string path;
    std::string why;
  };
  // Spelling alone refuses some names that would lead to a served file, such as
  // "./communication/pmex.txt" or the one with a doubled slash. The links, the folder and the
  // missing file have acceptable names and are refused for what the disk holds there.
  for (const Case& c : std::vector<Case>{
           {"../secret.txt", "an empty, '.' or '..' component"},
           {"communication/../../secret.txt", "an empty, '.' or '..' component"},
           {"/etc/passwd", "a path from the root"},
           {(base / "secret.txt").string(), "a path from the root"},
           {"communication\\..\\..\\secret.txt", "a '\\' or ':' in the name"},
           {"C:/secret.txt", "a '\\' or ':' in the name"},
           {"communication//pmex.txt", "an empty, '.' or '..' component"},
           {"./communication/pmex.txt", "an empty, '.' or '..' component"},
           {"communication/link.txt", "it lies outside the served folder"},
           {"up/secret.txt", "it lies outside the served folder"},
           {"communication", "not a file"},
           {"communication/none.txt", "no such file"},
           {"", "no file named"},
           {std::string("communication/pmex.txt\n"), "a control character in the name"},
       }) {
    // A fresh string for each row, so a reason left by an earlier row cannot satisfy this one.
    std::string why;
    EXPECT_FALSE(root.read(c.path, &why)) << c.path;
    EXPECT_EQ(why, c.why) << c.path;
  }
  // A root has to be a folder; an existing file does not make a valid one.
  EXPECT_FALSE(Pages::DevFileRoot(base / "root/communication/pmex.txt").valid());
}

}  // namespace
