// The pose editor's world over a small asset tree: its frame order, the mouse's pick and drag,
// the keyboard bindings' timing, and the file manager's settings, names, saves and loads.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../body/body_io_fixture.h"
#include "body/body_size.h"
#include "body/body_type.h"
#include "body/draw_owner.h"
#include "body/joint.h"
#include "body/person_body.h"
#include "body/ppi.h"
#include "media/scr.h"
#include "platform/headless/scripted_http.h"
#include "platform/outside.h"
#include "platform/pointer_router.h"
#include "platform/scene_object.h"
#include "platform/scene_spec.h"
#include "system/const.h"
#include "tools/pmex.h"
#include "tools/pmex_editor.h"
#include "tools/pmex_input_manager.h"
#include "tools/pmex_io_manager.h"
#include "tools/pmex_page.h"
#include "tools/pmex_page_scene.h"
#include "tools/pmex_services.h"
#include "ui/framework/page_scene.h"
#include "ui/framework/view_manager.h"

namespace {

using namespace pose_test;
using body_io::text;
using Pages::Pmex;
using Pages::PmexIoManager;

int countLines(const std::vector<std::string>& lines, const std::string& fragment) {
  int n = 0;
  for (const std::string& line : lines) n += line.find(fragment) != std::string::npos ? 1 : 0;
  return n;
}

const std::string kSettings = "http://127.0.0.1:8888/communication/pmex.txt";

// A pose whose LUMBAR lies 100 to the right of the origin: a load shows which file it read.
std::string poseText(int lumbarX) {
  return "j,LUMBAR," + std::to_string(lumbarX) + ",0,600\nj,NECK,0,0,850";
}

struct Mouse final : Pages::MouseInput {
  bool down = false;
  bool up = false;
  double x = 0;
  double y = 0;
  bool buttonWentDown() const override { return down; }
  bool buttonWentUp() const override { return up; }
  arithmetic::Dim3 pointer() const override { return {x, y, 0.0}; }
  void frameRead() override { down = up = false; }
  // The window's logical pixel over a pose point (x, height) drawn by the editor.
  void over(double poseX, double poseZ) {
    x = 450 + poseX * 0.3;
    y = (250 - poseZ * 0.3) * 506.25 / 500;
  }
};

// A body whose every part has views every 45 degrees on a sheet that need not be loaded: the
// pose queues all its parts.
body::PersonBody drawableBody() {
  body::PersonBody b =
      body::PersonBody::body(&body::BodyTypeLibrary::Key::COMMON, &body::BodySize::ARIA_SIZE);
  for (const PK* key : PK::values()) {
    auto ppi = std::make_unique<body::Ppi>(nullptr, body::PersonRef{"ARIA", "Aria"}, tables().get(key));
    ppi->azieleMinimizeRate = 0.5;
    for (int azi = -180; azi <= 180; azi += 45)
      ppi->setProperties(std::to_string(azi) + ",0:0,0,10,10,5,5", false);
    ppi->scr = std::make_unique<render::Scr>("person/Aria/bodyParts/50/x.png", false, 1.0);
    b.ppiMap.set(tables().get(key), std::move(ppi));
  }
  return b;
}

struct Capture final : plat::ScreenCapture {
  std::vector<std::filesystem::path> files;
  void captureScreenshot(const std::filesystem::path& file) override { files.push_back(file); }
};

class PmexTest;

// What the world reads of the game, over the fixture's file system and keyboard.
struct Services final : Pages::PmexServices {
  explicit Services(body_io::BodyIo& env) : env(env) {}
  bool iisLoaded() const override { return loaded; }
  sys::InOutManagerFP& io() override { return *env.io; }
  body::BodyLoadContext bodyLoadContext() override { return env.ctx(); }
  player::PersonLibrary* personLibrary() override { return nullptr; }
  const body::JointLibrary* jointLibrary() override { return tables().jointLibrary(); }
  render::Renders* renders() override { return nullptr; }
  plat::Component& taskHost() override { return *env.io; }
  const plat::InputDevices& keyboard() override { return env.engine.scriptedInput(); }
  body_io::BodyIo& env;
  bool loaded = true;
};

class PmexTest : public ::testing::Test, public body_io::BodyIo {
 protected:
  PmexTest() {
    Const::Const::setLaunchType(&Const::LaunchType::PMEX_MODE);
    io = &engine.scene().create("Io").addComponent<sys::InOutManagerFP>(store, &http);
    scratch = std::filesystem::temp_directory_path() /
              ("vop_pmex_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(scratch);
    std::filesystem::create_directories(scratch);
  }
  ~PmexTest() override { std::filesystem::remove_all(scratch); }

  // The asset tree (below the asset root), then a world loaded over it.
  void loadTree(const std::vector<body_io::File>& files = {}) {
    std::vector<body_io::File> all = files;
    all.push_back(text("action/common/pose/basic/stand_1.txt", poseText(0)));
    load(all);
    body.bodyType = &common();
  }
  void start(const std::vector<body_io::File>& files = {}) {
    loadTree(files);
    pmex = std::make_shared<Pmex>(services, "ARIA", &mouse, Pages::PmexOutputs{&capture, scratch});
    pmex->personBody = &body;
    auto loaded = BodyIo::start(Pmex::load(pmex));
    runUntil(*loaded);
    ASSERT_TRUE(pmex->prepared);
  }
  // One frame of the game with the world's step in it.
  void frame() {
    engine.tick();
    Tree::TreeRunnerEx::runAndRunChildrenCommon(*pmex);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // Runs a save or a load on the task host to its end.
  void run(plat::Task<> task) {
    auto done = BodyIo::start(std::move(task));
    runUntil(*done, 5000);
    ASSERT_TRUE(done->done);
    ASSERT_EQ(done->error, "");
  }
  std::string saved(std::size_t i) const {
    return i < capture.files.size() ? capture.files[i].filename().string() : std::string("(none)");
  }
  PmexIoManager& ioManager() { return *pmex->ioManager; }

  plat::headless::ScriptedHttp http{engine};
  Services services{*this};
  body::PersonBody body =
      body::PersonBody::body(&body::BodyTypeLibrary::Key::COMMON, &body::BodySize::ARIA_SIZE);
  Mouse mouse;
  Capture capture;
  std::filesystem::path scratch;
  std::shared_ptr<Pmex> pmex;
};

TEST_F(PmexTest, TheWorldRunsEditorFilesKeysAndDrawsLastAndWaitsForItsLoad) {
  http.reply(kSettings, "loadTarget: stand_1");
  start();
  const Tree::Children children = pmex->ggetChildren();
  ASSERT_EQ(children.size(), 4u);
  EXPECT_EQ(children[0], pmex->editor.get());
  EXPECT_EQ(children[1], pmex->ioManager.get());
  EXPECT_EQ(children[2], pmex->inputManager.get());
  EXPECT_EQ(children[3], pmex->sm.get());
  ASSERT_TRUE(pmex->pmexProperty);
  EXPECT_EQ(pmex->pmexProperty->coord(JK::LUMBAR).x(), 0);
  EXPECT_TRUE(logged("+++++ loaded +++++"));

  // The editor queues the pose on the world's draw manager, which runs last: a world step leaves
  // nothing queued for a later frame.
  body::PersonBody drawn = drawableBody();
  pmex->personBody = &drawn;
  pmex->editor->draw();
  const std::size_t parts = pmex->sm->renderInfos().size();
  EXPECT_GT(parts, 10u);
  EXPECT_EQ(pmex->sm->renderInfos()[0].to.toInfo.sm, pmex->sm.get());
  EXPECT_TRUE(std::string(pmex->sm->renderInfos()[0].srkey).starts_with("pmexeditorUK"));
  pmex->sm->runAndRunChildren();
  EXPECT_EQ(pmex->sm->renderInfos().size(), 0u);
  frame();
  EXPECT_EQ(pmex->sm->renderInfos().size(), 0u);
  EXPECT_TRUE(logged("+++++ action/common/pose/outputs/stand_1.txt"));
}

TEST_F(PmexTest, APressPicksTheNearestJointInTheXZPlaneOnTheFrameAfterIt) {
  http.reply(kSettings, "loadTarget: stand_1");
  start();
  body::PmexProperty& pose = *pmex->pmexProperty;
  const Dim3 wrist = pose.coord(JK::WRIST_L);
  // Far in depth, yet nearest in x and z.
  pose.prop(JK::WRIST_L).xyz = Dim3(wrist.x(), 900, wrist.z());
  mouse.over(wrist.x() + 3, wrist.z() - 2);
  mouse.down = true;
  frame();  // the mouse state sees the press at the end of this frame
  EXPECT_EQ(pmex->editor->selectedJoint, nullptr);
  EXPECT_EQ(pmex->editor->selectedJointWhenNullThenLUMBAR(), &JK::LUMBAR);
  frame();
  EXPECT_EQ(pmex->editor->selectedJoint, &JK::WRIST_L);
  mouse.up = true;
  frames(2);
  EXPECT_EQ(pmex->editor->selectedJointWhenNullThenLUMBAR(), &JK::WRIST_L);

  // Two joints on one x-z point: the first in joint order.
  pose.prop(JK::ELBOW_L).xyz = Dim3(wrist.x(), -50, wrist.z());
  pose.prop(JK::WRIST_L).xyz = Dim3(wrist.x(), 50, wrist.z());
  mouse.over(wrist.x(), wrist.z());
  mouse.down = true;
  frames(2);
  EXPECT_EQ(pmex->editor->selectedJoint, &JK::ELBOW_L);
}

TEST_F(PmexTest, ADragPutsTheJointUnderThePointerAndMovesWhatHangsBelowItByHalf) {
  http.reply(kSettings, "loadTarget: stand_1");
  start();
  body::PmexProperty& pose = *pmex->pmexProperty;
  const Dim3 elbow = pose.coord(JK::ELBOW_L);
  mouse.over(elbow.x(), elbow.z());
  mouse.down = true;
  frames(2);  // charge 1: picked, nothing moves
  ASSERT_EQ(pmex->editor->selectedJoint, &JK::ELBOW_L);
  EXPECT_EQ(pose.coord(JK::ELBOW_L), elbow);

  mouse.over(elbow.x() + 100, elbow.z() - 40);
  frame();  // a drag frame over the old place (a move of nothing); the mouse state reads the new one
  const Dim3 p(pmex->editor->mouseState.pos.x(), 0.0, pmex->editor->mouseState.pos.y());
  EXPECT_NEAR(p.x(), elbow.x() + 100, 1e-6);
  EXPECT_NEAR(p.z(), elbow.z() - 40, 1e-6);
  // What the next drag frame must do, worked out on a copy: the elbow to the pointer keeping its
  // depth, the joints below it by half the move, then one solve.
  body::PmexProperty expected = pose;
  const Dim3 s = expected.coord(JK::ELBOW_L);
  const double dx = p.x() - s.x();
  const double dz = p.z() - s.z();
  expected.prop(JK::ELBOW_L).xyz = Dim3(p.x(), s.y(), p.z());
  const auto below = tables().jointLibrary()->get(&JK::ELBOW_L)->param.ggetAllChildren();
  EXPECT_TRUE(below.Contains(tables().jointLibrary()->get(&JK::WRIST_L)));
  for (const body::Joint* j : below) {
    if (j->key == &JK::ELBOW_L) continue;
    const Dim3 c = expected.coord(j->key);
    expected.prop(j->key).xyz = Dim3(c.x() + dx * 0.5, c.y(), c.z() + dz * 0.5);
  }
  expected.partsJointFix();
  frame();  // charge 2: the drag
  for (const JK* key : JK::values()) expectNear(pose.coord(key), expected.coord(key), 1e-9);
}

TEST_F(PmexTest, KeysAreReadFromTheSecondFrameAndTestedBeforeTheCountsMove) {
  http.reply(kSettings, "loadTarget: stand_1");
  start();
  body::PmexProperty expected = *pmex->pmexProperty;
  const PK* part = tables().jointLibrary()->get(&JK::LUMBAR)->param.nearestParts;
  engine.scriptedInput().hold(122);  // Z, from the world's first frame on
  frame();
  EXPECT_EQ(pmex->inputManager->cc.keyCharge(Pages::Key::Z), 1);
  EXPECT_EQ(pmex->pmexProperty->relazi(part).radian(), expected.relazi(part).radian());  // not in frame 1
  frames(29);  // thirty frames held: counts 1, 16, 20, 24, 28 were tested
  for (int i = 0; i < 5; ++i) expected.addAzi(part, -15);
  EXPECT_EQ(pmex->pmexProperty->relazi(part).radian(), expected.relazi(part).radian());
  EXPECT_EQ(pmex->inputManager->cc.commandMap().Count(), 14);
  EXPECT_EQ(pmex->inputManager->cc.commandMap().get("Z調整"), "[連射可] -------------- [DOWN]");
}

TEST_F(PmexTest, HoldingSSavesOnceOnTheFiftiethFrameAndSWithAHeldASavesNothing) {
  http.reply(kSettings, "loadTarget: stand_1");
  start();
  engine.scriptedInput().hold(115);
  engine.scriptedInput().hold(304);  // SHIFT comes after S: it blocks nothing
  frames(50);
  EXPECT_TRUE(capture.files.empty());
  frames(70);
  ASSERT_EQ(capture.files.size(), 1u);
  EXPECT_EQ(capture.files[0], scratch / "action/common/pose/outputs/ex.png");
  EXPECT_TRUE(std::filesystem::is_directory(scratch / "action/common/pose/outputs"));
  engine.scriptedInput().releaseAll();
  frame();
  engine.scriptedInput().hold(115);
  engine.scriptedInput().hold(97);  // A comes before S
  frames(120);
  EXPECT_EQ(capture.files.size(), 1u);
}

TEST_F(PmexTest, SaveNamesSkipWhatTheIndexOrTheDiskHoldsAndEachIsGivenOnce) {
  http.reply(kSettings, "savePrefix: ex");
  start({text("action/common/pose/outputs/ex.txt", poseText(0)),
         text("action/common/pose/outputs/ex_001.txt", poseText(0))});
  std::filesystem::create_directories(scratch / "action/common/pose/outputs");
  std::ofstream(scratch / "action/common/pose/outputs/ex_002.png") << "earlier";
  for (int i = 0; i < 3; ++i) run(PmexIoManager::save(pmex));
  EXPECT_EQ(saved(0), "ex_000.png");
  EXPECT_EQ(saved(1), "ex_003.png");
  EXPECT_EQ(saved(2), "ex_004.png");
  // Another prefix starts with its base name; back on ex, the numbers go on.
  http.reply(kSettings, "savePrefix: st");
  run(PmexIoManager::save(pmex));
  http.reply(kSettings, "savePrefix: ex");
  run(PmexIoManager::save(pmex));
  EXPECT_EQ(saved(3), "st.png");
  EXPECT_EQ(saved(4), "ex_005.png");
  EXPECT_EQ(countLines(logs.lines(), "+++++ saved +++++"), 5);
  EXPECT_TRUE(logged("+++++ action/common/pose/outputs/ex_005.txt"));
}

TEST_F(PmexTest, WithEveryNameTakenASaveWritesNothing) {
  http.reply(kSettings, "savePrefix: ex");
  std::vector<body_io::File> files{text("action/common/pose/outputs/ex.txt", "")};
  for (int i = 0; i < 998; ++i) {
    const std::string n = std::to_string(i);
    files.push_back(text("action/common/pose/outputs/ex_" +
                             std::string(3 - std::min<std::size_t>(3, n.size()), '0') + n + ".txt",
                         ""));
  }
  start(files);
  run(PmexIoManager::save(pmex));
  ASSERT_EQ(capture.files.size(), 1u);
  EXPECT_EQ(saved(0), "ex_998.png");  // the last number there is
  run(PmexIoManager::save(pmex));
  EXPECT_EQ(capture.files.size(), 1u);
  EXPECT_EQ(countLines(logs.lines(), "+++++ saved +++++"), 1);
  EXPECT_TRUE(logged("every name of ex is taken"));
}

TEST_F(PmexTest, TwoSavesAtOnceTakeTwoNames) {
  http.reply(kSettings, "savePrefix: ex");
  start();
  auto first = BodyIo::start(PmexIoManager::save(pmex));
  auto second = BodyIo::start(PmexIoManager::save(pmex));
  runUntil(*second, 100);
  ASSERT_TRUE(first->done && second->done);
  ASSERT_EQ(capture.files.size(), 2u);
  EXPECT_EQ(saved(0), "ex.png");
  EXPECT_EQ(saved(1), "ex_000.png");
}

TEST_F(PmexTest, SettingsApplyAsWrittenAndNamesLeavingTheFolderAreRefused) {
  http.reply(kSettings, "loadTarget: ../../etc/passwd\nsavePrefix: a:b\nweapon: SWORD\nhitSeOn: True\n");
  start();
  EXPECT_EQ(ioManager().loadName, "st000");
  EXPECT_TRUE(logged("pmex.txt: loadTarget \"../../etc/passwd\" refused"));
  EXPECT_EQ(ioManager().saveNamePrefix, "a");
  EXPECT_EQ(Const::Const::PMEX_WEAPON_TYPE(), "SWORD");
  EXPECT_FALSE(Const::Const::TOOL_HITSE_ON());
  struct Case {
    const char* prefix;
    bool refused;
  };
  for (const Case c : {Case{"/tmp/x", true}, Case{"..", true}, Case{"a\\b", true}, Case{"sub/x", true},
                       Case{"C:x", false /* makeMap cuts at the colon: "C" */}, Case{"ok", false}}) {
    http.reply(kSettings, std::string("savePrefix: ") + c.prefix + "\nhitSeOn: true");
    run(PmexIoManager::save(pmex));
    EXPECT_EQ(ioManager().saveNamePrefix == c.prefix || ioManager().saveNamePrefix == "C", !c.refused)
        << c.prefix;
    EXPECT_TRUE(Const::Const::TOOL_HITSE_ON());
  }
  for (const std::filesystem::path& file : capture.files)
    EXPECT_EQ(file.parent_path(), scratch / "action/common/pose/outputs") << file;
}

TEST_F(PmexTest, TheServerDownKeepsTheNamesAndALineWithoutAColonEndsTheSaveOrLoad) {
  http.failTransport(kSettings, "connection refused by test");
  start();
  EXPECT_FALSE(pmex->pmexProperty);  // st000 is nowhere
  EXPECT_TRUE(logged("no saved pose named st000"));
  EXPECT_TRUE(logged("+++++ action/common/pose/outputs/st000.txt"));
  frames(3);
  EXPECT_TRUE(logged("pose editor: no pose to show"));
  run(PmexIoManager::save(pmex));
  EXPECT_EQ(saved(0), "ex.png");

  http.reply(kSettings, "savePrefix: zz\nno colon here");
  const int savedBefore = countLines(logs.lines(), "+++++ saved +++++");
  const int loadedBefore = countLines(logs.lines(), "+++++ loaded +++++");
  run(PmexIoManager::save(pmex));
  run(PmexIoManager::load(pmex));
  EXPECT_EQ(capture.files.size(), 1u);
  EXPECT_EQ(countLines(logs.lines(), "+++++ saved +++++"), savedBefore);
  EXPECT_EQ(countLines(logs.lines(), "+++++ loaded +++++"), loadedBefore);
  EXPECT_EQ(ioManager().saveNamePrefix, "ex");
}

TEST_F(PmexTest, ALoadTakesTheLastPlainPoseOfTheNameAndKeepsThePoseWhenThereIsNone) {
  http.reply(kSettings, "loadTarget: st000");
  start({text("action/common/pose/basic/st000_pps.txt", poseText(300)),
         text("action/common/pose/basic/st000.txt", poseText(100)),
         text("action/common/pose/skill/st000.txt", poseText(200))});
  ASSERT_TRUE(pmex->pmexProperty);
  EXPECT_EQ(pmex->pmexProperty->coord(JK::LUMBAR).x(), 0);  // made relative to LUMBAR on reading
  EXPECT_EQ(pmex->pmexProperty->fileFullPathContainsExten(), "action/common/pose/skill/st000.txt");

  http.reply(kSettings, "loadTarget: nowhere");
  run(PmexIoManager::load(pmex));
  ASSERT_TRUE(pmex->pmexProperty);
  EXPECT_EQ(pmex->pmexProperty->fileFullPathContainsExten(), "action/common/pose/skill/st000.txt");
  EXPECT_TRUE(logged("+++++ action/common/pose/outputs/nowhere.txt"));
}

TEST_F(PmexTest, ThePageWaitsForTheBootThenTheRouterHandsTheEditorItsPressesAndARefreshStartsAfresh) {
  http.reply(kSettings, "loadTarget: stand_1");
  loadTree();
  auto& vm =
      engine.scene().create("ViewManager", Pages::ViewManager::kTag).addComponent<Pages::ViewManager>();
  const plat::BuiltScene built = plat::buildScene(engine.scene(), Pages::PmexPageScene::specs());
  services.loaded = false;
  Pages::PmexPage* page = Pages::PmexPageScene::attach(built, services, scratch);
  ASSERT_NE(page, nullptr);
  Pages::bindPageScene(built, vm);
  built.find("pmex")->setActive(true);
  engine.runFrames(3);
  EXPECT_FALSE(page->pmex);  // nothing before the boot has loaded
  services.loaded = true;
  engine.tick();
  ASSERT_TRUE(page->pmex);
  std::shared_ptr<Pmex> first = page->pmex;
  first->personBody = &body;  // the fixture has no person library; its load has not searched yet
  for (int i = 0; i < 20 && !first->prepared; ++i) engine.tick();
  ASSERT_TRUE(first->prepared);
  ASSERT_TRUE(first->pmexProperty);

  // The real router, as the window feeds it: a press over Aria's wrist reaches the editor.
  plat::PointerRouter router(engine.scene());
  const Dim3 wrist = first->pmexProperty->coord(JK::WRIST_L);
  mouse.over(wrist.x(), wrist.z());
  router.down(static_cast<float>(mouse.x), static_cast<float>(mouse.y), plat::PointerKind::MOUSE);
  engine.runFrames(2);
  EXPECT_EQ(first->editor->selectedJoint, &JK::WRIST_L);
  router.up(static_cast<float>(mouse.x), static_cast<float>(mouse.y), plat::PointerKind::MOUSE);
  // A press on a weapon button is the button's: it shows the weapon, and the editor keeps its joint.
  const bool left = body::PmexPageWeaponSwitches::leftWeaponDraw();
  router.down(600, 20, plat::PointerKind::MOUSE);
  router.up(600, 20, plat::PointerKind::MOUSE);
  engine.runFrames(2);
  EXPECT_NE(body::PmexPageWeaponSwitches::leftWeaponDraw(), left);
  EXPECT_EQ(first->editor->selectedJoint, &JK::WRIST_L);

  page->pageUpdate();
  engine.tick();
  ASSERT_TRUE(page->pmex);
  EXPECT_NE(page->pmex, first);
  EXPECT_EQ(page->pmex->editor == nullptr || page->pmex->editor->selectedJoint == nullptr, true);
}

TEST_F(PmexTest, TheWeaponSwitchesBelongToTheBootNotToAPage) {
  const bool before = body::PmexPageWeaponSwitches::leftWeaponDraw();
  Pages::PmexPage::leftWeaponToggle();
  EXPECT_NE(body::PmexPageWeaponSwitches::leftWeaponDraw(), before);
  Pages::PmexPage::leftWeaponToggle();
  EXPECT_EQ(body::PmexPageWeaponSwitches::leftWeaponDraw(), before);
  Pages::PmexPage::rightWeaponToggle();
  EXPECT_TRUE(body::PmexPageWeaponSwitches::rightWeaponDraw());
}

}  // namespace
