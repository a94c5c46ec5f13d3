// Loading the motions of a body type through the asset file system.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/diag_log.h"
#include "media/in_out_manager_fp.h"
#include "motion/motion_file.h"
#include "motion/motions.h"
#include "motion_fixture.h"
#include "platform/headless/headless_engine.h"
#include "platform/headless/log_capture.h"
#include "platform/headless/memory_asset_store.h"
#include "platform/task_handle.h"

namespace {

using motion::Motion;
using motion::Motions;
using motiontest::Body;

struct File {
  std::string path;  // below the asset root
  std::string text;
  int storeDelay = -1;  // >= 0: read from the store after this many frames, not from the bundle
};

// Runs each test against a headless engine whose files live in memory. load has to come first,
// because it fills the store and lets io read its index; after that a test starts
// Motions::loadMotions as a task and steps frames with runUntil. What was loaded is then read back
// through cached, pathOf, used and logs.
class MotionsTest : public ::testing::Test {
 protected:
  // io keeps only the address of the component that the scene object made, so the fixture does not
  // delete it.
  MotionsTest() {
    io = &engine.scene().create("ZorqSystem", "ZorqSystem").addComponent<sys::InOutManagerFP>(store);
  }

  // Writes an index naming each file, delayed or not, and a bundle holding the texts of those
  // without a delay. A file with storeDelay 5 is therefore listed in the index but absent from the
  // bundle, so its text has to be read from the store, five frames long. Both lists are put in the
  // store before io->load starts, since that task is what reads them.
  void load(const std::vector<File>& files) {
    std::string addresses;
    std::string bundle;
    for (const File& f : files) {
      const std::string address = "assets/" + f.path;
      addresses += (addresses.empty() ? "" : "\n") + address;
      if (f.storeDelay >= 0) {
        store.putText(address, f.text, f.storeDelay);
      } else {
        bundle += "-QzvF-" + address + "-QzvKV-" + f.text;
      }
    }
    store.putText("assets/addresses.txt", addresses);
    store.putText("assets/compressedText.txt", bundle);
    plat::TaskHandle h = io->startTask(io->load());
    runUntil(h);
    // runUntil also returns when its limit is reached, so the end of the task is checked
    // separately.
    ASSERT_TRUE(h.done());
  }

  // Frames run until the task ended; how many.
  int runUntil(const plat::TaskHandle& h, int limit = 200) {
    int frames = 0;
    // The limit keeps a task that never ends from hanging the test run. A task that is already
    // done costs no tick and gives 0.
    while (!h.done() && frames < limit) {
      engine.tick();
      ++frames;
    }
    return frames;
  }

  // Starts from the body's own context and points it at this fixture's io and used set. The
  // context borrows both, so it must not be used after the fixture is gone.
  motion::MotionLoadContext context() {
    motion::MotionLoadContext ctx = body.context();
    ctx.io = io;
    ctx.usedPoses = &used;
    return ctx;
  }

  // Null when the size has no motion of that name, which is how the tests see that a file was left
  // out. The entry for the size itself is dereferenced unchecked and has to exist.
  const Motion* cached(const std::string& name) {
    return body.bodyType.motionSubAsset.get(Body::SIZE)->get(name);
  }
  const std::string* pathOf(const std::string& name) {
    return body.bodyType.motionFullPathMap.find(Body::SIZE)->find(name);
  }

  // Declared before store and logs because both are built from it; members are destroyed in
  // reverse order, so the engine also outlives them.
  plat::headless::HeadlessEngine engine;
  plat::headless::MemoryAssetStore store{engine};
  plat::headless::LogCapture logs{engine.log()};
  sys::InOutManagerFP* io = nullptr;
  Body body;
  core::ConcurrentHashSet<std::string> used;

 private:
};

TEST_F(MotionsTest, EveryTextFileDirectlyInTheFolderIsAMotion) {
  load({
      {"action/common/motion/stand.txt", "===\nL0*st001*10\n===\nlabel:@root"},
      {"action/common/motion/walk.txt", "===\nL0*st002*4\n===\nL1*st003*4"},
      {"action/common/motion/old/walk.txt", "===\nL0*st000*1"},
      {"action/common/motion/notes.md", "==="},
      {"action/common/pose/a/st001.txt", ""},
  });
  plat::TaskHandle h = io->startTask(Motions::loadMotions(context(), &body.bodyType, Body::SIZE, nullptr));
  runUntil(h);
  ASSERT_TRUE(h.done());
  EXPECT_FALSE(h.failed());
  EXPECT_EQ(body.bodyType.motionSubAsset.get(Body::SIZE)->map.Count(), 2);
  ASSERT_NE(cached("stand"), nullptr);
  ASSERT_NE(cached("walk"), nullptr);
  EXPECT_EQ(cached("stand")->get("root")->poseName, "st001");
  EXPECT_EQ(cached("walk")->allSnaps().size(), 3u);  // one gradation unit between its two units
  EXPECT_EQ(cached("walk")->name, "action/common/motion/walk.txt");
  ASSERT_NE(pathOf("walk"), nullptr);
  EXPECT_EQ(*pathOf("walk"), "action/common/motion/walk.txt");
  // st003 is named only by the second unit of walk, so finding it shows that poses are collected
  // beyond the first unit.
  EXPECT_TRUE(used.Contains("st003"));
  EXPECT_TRUE(logs.contains("loadMotions Start"));
  EXPECT_TRUE(logs.contains("loadMotions End"));
  // The cache answers in the same step without reading anything.
  motion::Motion* got = nullptr;
  // The callback must have run by the time the call returns, as no frame is ticked before got is
  // compared.
  body.bodyType.motionSubAsset.get(Body::SIZE)->ggetOrCreate("walk", [&](motion::Motion* m) { got = m; });
  EXPECT_EQ(got, cached("walk"));
}

TEST_F(MotionsTest, FilesLoadInParallelAndAFailingOneIsLeftOut) {
  load({
      {"action/common/motion/a.txt", "===\nL0*st001*1", 5},
      {"action/common/motion/bad.txt", "===\nL0*st001*1;aura:fx, -, somebody, x", 5},
      {"action/common/motion/c.txt", "===\nL0*st002*1", 5},
  });
  plat::TaskHandle h = io->startTask(Motions::loadMotions(context(), &body.bodyType, Body::SIZE, nullptr));
  // Read one after another, the files would need at least 15 frames. The bound of 12 leaves room
  // above the five of a parallel read for the steps around it.
  const int frames = runUntil(h);
  ASSERT_TRUE(h.done());
  // Three reads of five frames each, waited for together, not one after another.
  EXPECT_LT(frames, 12);
  EXPECT_NE(cached("a"), nullptr);
  EXPECT_NE(cached("c"), nullptr);
  // The failing file leaves neither a motion nor a path behind, while a and c, loaded beside it,
  // are kept.
  EXPECT_EQ(cached("bad"), nullptr);
  EXPECT_EQ(pathOf("bad"), nullptr);
  EXPECT_TRUE(logs.contains("action/common/motion/bad.txt: an effect spawn names a target"));
}

TEST_F(MotionsTest, AFileBeyondTheByteBoundIsRefusedWithItsName) {
  // Comment lines before the first mark are a header: what the bound weighs
  // is the bytes read, not what they would build.
  std::string big = "===\nL0*st001*1\n";
  while (big.size() <= motion::MotionFile::MAX_BYTES) big += std::string(99, '#') + "\n";
  // The text starts at 15 bytes and grows by 100 per line until it passes 1048576, which gives
  // 1048615 bytes. That is why the log line checked below begins with 10.
  load({{"action/common/motion/big.txt", big}, {"action/common/motion/ok.txt", "===\nL0*st001*1"}});
  plat::TaskHandle h = io->startTask(Motions::loadMotions(context(), &body.bodyType, Body::SIZE, nullptr));
  runUntil(h);
  ASSERT_TRUE(h.done());
  // Unlike a file that fails to parse, a refused one still has a cache entry.
  ASSERT_NE(cached("big"), nullptr);
  // Refused: the body's default pose stands in.
  ASSERT_EQ(cached("big")->allSnaps().size(), 1u);
  EXPECT_EQ(cached("big")->allSnaps()[0]->poseName, Motion::DEFAULT_POSE_NAME);
  EXPECT_TRUE(logs.contains("action/common/motion/big.txt: 10"));
  EXPECT_TRUE(logs.contains(" bytes, more than the 1048576 a motion file may hold: the file is refused"));
  ASSERT_NE(cached("ok"), nullptr);
  EXPECT_EQ(cached("ok")->allSnaps().size(), 1u);
}

TEST_F(MotionsTest, NoFolderNoMotions) {
  load({{"action/common/pose/a/st001.txt", ""}});
  plat::TaskHandle h = io->startTask(Motions::loadMotions(context(), &body.bodyType, Body::SIZE, nullptr));
  runUntil(h);
  ASSERT_TRUE(h.done());
  // The size has its entry even though nothing was found, so the lookup works and the map is
  // merely empty.
  EXPECT_EQ(body.bodyType.motionSubAsset.get(Body::SIZE)->map.Count(), 0);
  EXPECT_TRUE(logs.contains("loadMotions End"));
}

TEST_F(MotionsTest, TheBodyTypeHooksLoadTheMotionsOfASize) {
  load({{"action/common/motion/stand.txt", "===\nL0*st001*10"}});
  body::BodyTypeLoaders loaders;
  loaders.log = [](std::string_view line) { core::log::write(line); };
  // The poses are the fixture's, copied in when the body type asks for poses.
  loaders.loadPoses = [this](body::BodyType& type, const body::BodySize* size) {
    // Each pose is copied into an object the new type owns, so the two body types do not share
    // poses.
    for (const auto& [name, pose] : *body.bodyType.poseMap.find(size))
      type.poseMap.find(size)->set(name, body::makeOwned<motiontest::PmexProperty>(*pose));
  };
  Motions::installInto(loaders, context());
  // The type is given the address of loaders, which is declared earlier and so outlives it.
  body::BodyType type(&body::BodyTypeLibrary::Key::COMMON, &loaders);
  type.loadIfNotLoaded(Body::SIZE, nullptr);
  // There is no task handle to wait on here, so the cache is polled, for ten frames at most.
  for (int i = 0; i < 10 && !type.motionSubAsset.get(Body::SIZE)->get("stand"); ++i) engine.tick();
  const Motion* stand = type.motionSubAsset.get(Body::SIZE)->get("stand");
  ASSERT_NE(stand, nullptr);
  EXPECT_EQ(stand->get("root")->frameNum, 10);
  EXPECT_FALSE(logs.contains("no pose")) << "the motions were made before the poses";

  // A name no file provides: the default pose for one frame, and the reasons logged naming the
  // file that is missing.
  motion::Motion* none = nullptr;
  type.motionSubAsset.get(Body::SIZE)->ggetOrCreate("fly", [&](motion::Motion* m) { none = m; });
  ASSERT_NE(none, nullptr);
  ASSERT_EQ(none->allSnaps().size(), 1u);
  EXPECT_EQ(none->get("root")->poseName, Motion::DEFAULT_POSE_NAME);
  EXPECT_TRUE(logs.contains("action/common/motion/fly.txt: no such motion file in the address index"));
  EXPECT_TRUE(
      logs.contains("action/common/motion/fly.txt: no unit: the default pose stands in for the motion"));
  EXPECT_TRUE(logs.contains("motion fly (no motion file) => txt ファイル読み込み失敗"));
}

}  // namespace
