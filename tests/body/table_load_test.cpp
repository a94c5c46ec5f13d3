// The skeleton's tables and the body types loaded as boot loads them: as loaders in loading
// phases on the headless engine, through the throttle.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "body/body_type.h"
#include "body/body_type_library.h"
#include "body/joint.h"
#include "body/joint_library.h"
#include "body/parts.h"
#include "body/parts_library.h"
#include "platform/headless/headless_engine.h"
#include "platform/headless/log_capture.h"
#include "system/loading_process_tree.h"
#include "system/tree_loader_ext.h"

namespace {

using namespace body;
using Kelvane::LoadingProcessTree;

// An empty component that gives the loaders an object to be attached to and the tasks an owner to
// run on.
class Io : public plat::Component {};

class TableLoadTest : public ::testing::Test {
 protected:
  // The initialisers follow the order of the members: the scene must exist before io, and io
  // before the two libraries. The part library gets its joint library afterwards through the
  // setter, since it is created here without one.
  TableLoadTest()
      : io(engine.scene().create("ZorqSystem", "ZorqSystem").addComponent<Io>()),
        capture(engine.log()),
        joints(Tree::TreeLoaderExt::AddComponentWithZORQ<JointLibrary>(&io, nullptr)),
        parts(Tree::TreeLoaderExt::AddComponentWithZORQ<PartsLibrary>(&io, nullptr)) {
    parts->setJointLibrary(joints);
  }

  static std::unique_ptr<LoadingProcessTree> phase(const char* name, plat::Component* io,
                                                   Tree::TreeLoaderList loaders) {
    return std::make_unique<LoadingProcessTree>(name, io, std::move(loaders), true);
  }
  // Drives the tree to its end within 20 frames, so a stuck load fails instead of hanging. A
  // failed ASSERT leaves just this helper and the calling test carries on, so tests still check
  // the state themselves.
  void run(LoadingProcessTree& tree) {
    plat::TaskHandle h = io.startTask(tree.parallelLoadStartTasks());
    for (int i = 0; i < 20 && !h.done(); ++i) engine.tick();
    ASSERT_TRUE(h.done());
  }

  // Declared first, so it is built before the members that refer to it and destroyed after them.
  plat::headless::HeadlessEngine engine;
  Io& io;
  plat::headless::LogCapture capture;
  JointLibrary* joints;
  PartsLibrary* parts;
};

TEST_F(TableLoadTest, TheJointTableThenThePartTableInLaterPhase) {
  std::vector<std::unique_ptr<LoadingProcessTree>> phases;
  // Each library gets a phase of its own, because the part table derives its spans from a joint
  // table that must already be loaded.
  phases.push_back(phase("Phase 02", &io, {joints}));
  phases.push_back(phase("Phase 04", &io, {parts}));
  LoadingProcessTree tree("System Loading", &io, std::move(phases));

  plat::TaskHandle h = io.startTask(tree.parallelLoadStartTasks());
  engine.tick();  // the loader protocol's frame; then the first step registers every row
  EXPECT_EQ(joints->count(), 28);
  // All 28 rows are there while the library is not yet loaded. A full count is therefore no sign
  // that the rows are ready; iisLoaded is.
  EXPECT_FALSE(joints->iisLoaded());
  for (int i = 0; i < 20 && !h.done(); ++i) engine.tick();
  ASSERT_TRUE(tree.completed);
  // Two phases went in, so two are counted as loaded.
  EXPECT_EQ(tree.currentLoadedProcess(), 2);

  ASSERT_TRUE(joints->iisLoaded());
  ASSERT_TRUE(parts->iisLoaded());
  for (const JointLibrary::Key* k : JointLibrary::Key::values()) {
    ASSERT_NE(joints->get(k), nullptr) << k->name();
    EXPECT_EQ(joints->get(k)->key, k);
  }
  for (const PartsLibrary::Key* k : PartsLibrary::Key::values()) {
    ASSERT_NE(parts->get(k), nullptr) << k->name();
    EXPECT_EQ(parts->get(k)->key, k);
  }
  // The derivations ran: a part's span reaches into the joint table.
  EXPECT_EQ(parts->get(PartsLibrary::Key::ARM1_L)->param.from,
            joints->get(JointLibrary::Key::SHOULDER_POINT_L));
  EXPECT_TRUE(capture.contains("body::JointLibrary is Loaded"));
}

TEST_F(TableLoadTest, ThePartTableInTheJointTablesOwnPhaseFailsAndThePhaseGoesOn) {
  // Both loaders start in one phase, so the joint table is not yet loaded when the part table asks
  // for it.
  auto together = phase("Together", &io, {joints, parts});
  run(*together);
  // Completed means that the phase ran to its end, not that each loader succeeded. The failure
  // shows in iisLoaded, the empty table and the log line.
  EXPECT_TRUE(together->completed);
  EXPECT_TRUE(joints->iisLoaded());
  EXPECT_FALSE(parts->iisLoaded());
  EXPECT_EQ(parts->count(), 0);
  EXPECT_TRUE(
      capture.contains("=== [Together] body::PartsLibrary failed to load: PartsLibrary.load needs a loaded "
                       "JointLibrary"));
}

TEST_F(TableLoadTest, TheBodyTypeLibraryRegistersCommon) {
  // The joint and part tables stay unloaded in this test, so the body types are shown to load
  // without them.
  auto* bodyTypes = Tree::TreeLoaderExt::AddComponentWithZORQ<BodyTypeLibrary>(&io, nullptr);
  auto tree = phase("Fight data", &io, {bodyTypes});
  run(*tree);
  ASSERT_TRUE(bodyTypes->iisLoaded());
  BodyType* common = bodyTypes->get(BodyTypeLibrary::Key::COMMON);
  ASSERT_NE(common, nullptr);
  EXPECT_EQ(common->key, &BodyTypeLibrary::Key::COMMON);
  EXPECT_EQ(bodyTypes->count(), 1);
}

}  // namespace
