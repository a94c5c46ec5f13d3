#include "boot/init_script.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../fight/fight_fixture.h"
#include "../media/io_test_support.h"
#include "boot/inout_test.h"
#include "boot/load_test.h"
#include "boot/zorq_system.h"
#include "platform/headless/headless_engine.h"
#include "platform/headless/log_capture.h"
#include "platform/headless/memory_asset_store.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "system/const.h"
#include "system/tree_loader_ext.h"
#include "system/tree_runner.h"

namespace {

using Main::InitScript;
using sys::ZorqSystem;

// A facilitator stand-in for the test: counts its steps.
class CountingRunner : public Tree::TreeRunner {
 public:
  void run() override { ++runs; }
  int runs = 0;
};

class DevBoot : public ::testing::Test {
 protected:
  void SetUp() override {
    Const::Const::reset();
    Const::Const::setOsType(&Const::OsType::OTHER);
    Tree::TreeLoaderExt::PARALLEL_MAX_COUNT() = 50;
    Tree::TreeLoaderExt::nowExecCount() = 0;
    Tree::TreeLoaderExt::waitingCount() = 0;
    ZorqSystem::MENUDATA_LOAD_PROGRESS_MAX() = 9999;
    ZorqSystem::FIGHTDATA_LOAD_PROGRESS_MAX() = 9999;
    store.putText("assets/addresses.txt",
                  "assets/addresses.txt\nassets/compressedText.txt\nassets/tips/tips.txt");
    store.putText("assets/compressedText.txt", "assets/tips/tips.txt-QzvKV-a tip");
  }
  void TearDown() override { Const::Const::reset(); }

  // The developer boot with a lookup that hands out `registered` under `id` and notes each ask.
  InitScript& place(std::int32_t id, Tree::TreeRunner* registered) {
    InitScript& init = engine.scene().create("Dev").addComponent<InitScript>(store);
    init.setFacilitatorLookup([this, id, registered](std::int32_t asked) -> Tree::TreeRunner* {
      asks.push_back(asked);
      return asked == id ? registered : nullptr;
    });
    return init;
  }

  // Ticks until the system has loaded, checking that facilitator 0 is neither asked for nor run.
  void runUntilLoaded(InitScript& init, const CountingRunner& runner) {
    engine.tick();
    ASSERT_NE(init.loadStepByStep, nullptr);
    ZorqSystem* zorq = init.loadStepByStep->ZORQ;
    ASSERT_NE(zorq, nullptr);
    for (int frame = 0; frame < 2000 && !zorq->iisLoaded(); ++frame) {
      engine.tick();
      ASSERT_EQ(runner.runs, 0) << "run before the system had loaded";
      ASSERT_TRUE(asks.empty()) << "asked for a facilitator before the system had loaded";
    }
    ASSERT_TRUE(zorq->iisLoaded());
  }

  plat::headless::HeadlessEngine engine;
  plat::headless::MemoryAssetStore store{engine};
  std::vector<std::int32_t> asks;
};

TEST_F(DevBoot, BootsItsOwnSystemAndThenRunsFacilitatorZeroOncePerFrame) {
  CountingRunner facilitator;
  InitScript& init = place(0, &facilitator);
  ASSERT_NO_FATAL_FAILURE(runUntilLoaded(init, facilitator));
  // The system object sits on the developer boot's own object.
  EXPECT_EQ(&init.loadStepByStep->ZORQ->object(), &init.object());
  EXPECT_EQ(engine.scene().findByTag("ZorqSystem"), &init.object());

  // The system loads in the task stage, after this frame's update: the runs start next frame.
  facilitator.runs = 0;
  asks.clear();
  engine.runFrames(4);
  EXPECT_EQ(facilitator.runs, 4);
  EXPECT_EQ(asks, std::vector<std::int32_t>(4, 0));
}

TEST_F(DevBoot, RunsNothingWhileNoFacilitatorZeroIsRegistered) {
  CountingRunner other;
  InitScript& init = place(1, &other);
  ASSERT_NO_FATAL_FAILURE(runUntilLoaded(init, other));
  engine.runFrames(5);
  EXPECT_EQ(other.runs, 0);

  // Registered later, it runs from then on.
  CountingRunner facilitator;
  init.setFacilitatorLookup([&facilitator](std::int32_t id) { return id == 0 ? &facilitator : nullptr; });
  engine.runFrames(3);
  EXPECT_EQ(facilitator.runs, 3);
}

TEST_F(DevBoot, WithoutALookupItOnlyLoads) {
  plat::headless::LogCapture logs(engine.log());
  InitScript& init = engine.scene().create("Dev").addComponent<InitScript>(store);
  CountingRunner none;
  ASSERT_NO_FATAL_FAILURE(runUntilLoaded(init, none));
  engine.runFrames(3);
  EXPECT_FALSE(logs.contains("Exception in onUpdate")) << "its per-frame hook failed";
}

TEST_F(DevBoot, WithoutALookupItRunsFacilitatorZeroOfTheSystemsManager) {
  InitScript& init = engine.scene().create("Dev").addComponent<InitScript>(store);
  CountingRunner none;
  ASSERT_NO_FATAL_FAILURE(runUntilLoaded(init, none));
  ZorqSystem* zorq = init.loadStepByStep->ZORQ;
  ASSERT_NE(zorq->facilitatorManager, nullptr);
  engine.runFrames(2);  // nothing registered: nothing runs
  fighttest::TestScreen screen;
  ASSERT_EQ(zorq->facilitatorManager->registAndGetId(&screen), 0);
  engine.runFrames(3);
  EXPECT_EQ((*zorq->facilitatorManager)[0]->fight->frame, 2);
  EXPECT_EQ(screen.events->runs, 3);
}

// The listing check prints each answer in turn over the loaded index.
class InoutCheck : public systest::IoTest {};

TEST_F(InoutCheck, PrintsEachAnswerInTurn) {
  loadIo(
      "assets/graphic/aria.png\nassets/graphic/note.txt\nassets/graphic/sub/deep.png\nassets/graphic/bg.png\n"
      "assets/tips/tips.txt");
  logs.clear();
  Main::InoutTest(io).exec();
  // The folder list of the empty name is "sub": the folders two levels below the root.
  const std::vector<std::string> expected = {
      "assets/",
      "===== 1 =====",
      "True",
      "===== 3 =====",
      "Trueaaaa",
      "assets/graphic/aria.png\r\nassets/graphic/note.txt\r\nassets/graphic/bg.png",
      "sub",
      "+++++ 1 +++++",
      "aria\r\nbg",
      "+++++ 2 +++++",
      "graphic/aria.png\r\ngraphic/bg.png",
      "+++++ 3 +++++",
  };
  EXPECT_EQ(logs.lines(), expected);
}

TEST_F(DevBoot, TextureCheckKeepsTheFaceImageOnceItArrives) {
  store.putTexture("assets/personImage/face.png", 64, 32);
  ZorqSystem& zorq = engine.scene().create("System").addComponent<ZorqSystem>(store);
  Main::LoadTest check(&zorq);
  check.exec();
  EXPECT_EQ(check.texture, nullptr);  // deliveries come in a later frame
  {
    Main::LoadTest gone(&zorq);  // its delivery must find it gone, not write into it
    gone.exec();
  }
  engine.tick();
  ASSERT_NE(check.texture, nullptr);
  EXPECT_EQ(check.texture->width, 64);
  EXPECT_EQ(check.texture->address, "assets/personImage/face.png");
}

}  // namespace
