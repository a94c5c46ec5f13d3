// Loading phases on the headless engine: their progress counts and lines, failures that must
// not stall start-up, and the shape and run modes of the start-up tree "System Loading".
#include "system/loading_process_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "fake_loader.h"
#include "platform/headless/headless_engine.h"
#include "platform/headless/log_capture.h"
#include "platform/waits.h"
#include "system/tree_loader_ext.h"

namespace systest {
namespace {

using Kelvane::LoadingProcessTree;
using plat::headless::HeadlessEngine;
using Tree::TreeLoaderExt;

// Throws only after its frames have passed, so a failure arrives in the middle of a running phase
// and not at its start.
plat::Task<> step(int frames, bool fail) {
  for (int i = 0; i < frames; ++i) co_await plat::nextFrame();
  if (fail) throw std::runtime_error("step broke");
}

// Hosts phases on one component of a headless engine and records its log. The members depend on
// their order: the engine must exist before the host and the capture are made from it, and it is
// destroyed after the capture.
class PhaseTest : public ::testing::Test {
 protected:
  PhaseTest() : io(engine.scene().create("io").addComponent<Host>()), capture(engine.log()) {}
  // The limit is static and outlives the engine, so a test that changes it would otherwise affect
  // the tests that follow.
  ~PhaseTest() override { TreeLoaderExt::PARALLEL_MAX_COUNT() = savedLimit; }

  // The loader is a component of the host's object, which owns it; the returned pointer stays good
  // as long as that object does.
  FakeLoader* loader(const std::string& name, int frames = 1) {
    return &io.object().addComponent<FakeLoader>(name, nullptr, frames);
  }
  // Keeps lines that begin with the phase prefix. Failure lines share that prefix, so this list is
  // pure progress only when no step fails.
  std::vector<std::string> progressLines() const {
    std::vector<std::string> out;
    for (const std::string& l : capture.lines())
      if (l.rfind("=== [", 0) == 0) out.push_back(l);
    return out;
  }
  // The bound of 200 frames turns a stalled phase into a test failure instead of an endless loop.
  // The assertion returns from this helper only, so the caller's own checks still run afterwards.
  void runUntilDone(const plat::TaskHandle& h) {
    for (int i = 0; i < 200 && !h.done(); ++i) engine.tick();
    ASSERT_TRUE(h.done());
  }

  const int savedLimit = TreeLoaderExt::PARALLEL_MAX_COUNT();
  HeadlessEngine engine;
  Host& io;
  plat::headless::LogCapture capture;
};

TEST_F(PhaseTest, StepsCountAsTheyFinishAndChildrenAddToTheirParent) {
  // The typed empty list selects the constructor that takes child phases; the steps are then added
  // through the fields before the phase is started.
  std::vector<std::unique_ptr<LoadingProcessTree>> none;
  LoadingProcessTree root("Root", &io, std::move(none));
  root.normalProcessSeries.push_back(step(1, false));
  root.normalProcessSeries.push_back(step(2, false));
  FakeLoader* first = loader("L1");
  root.treeLoaders = {first, loader("L2"), loader("L3")};
  auto child = std::make_unique<LoadingProcessTree>(
      "Child", &io, Tree::TreeLoaderList{loader("C1"), loader("C2"), loader("C3"), loader("C4")}, true);
  LoadingProcessTree* childPhase = child.get();
  root.childProcessSeries.push_back(std::move(child));
  // Two plain tasks, three loaders and the child's four loaders make nine; the child by itself
  // knows only its four.
  EXPECT_EQ(root.loadProcessMax(), 9);
  EXPECT_EQ(childPhase->loadProcessMax(), 4);

  plat::TaskHandle h = io.startTask(root.parallelLoadStartTasks());
  // The plain tasks take three frames; the loaders then begin, each waiting a frame first.
  engine.runFrames(3);
  // The tasks ran one after the other, 1 + 2 frames, and both are counted, while no loader has
  // been entered yet.
  EXPECT_EQ(root.currentLoadedProcess(), 2);
  EXPECT_EQ(first->loads, 0);
  EXPECT_FALSE(root.completed);
  runUntilDone(h);

  EXPECT_TRUE(root.completed);
  EXPECT_TRUE(childPhase->completed);
  EXPECT_EQ(root.currentLoadedProcess(), 9);
  // The inner count leaves the child out: 2 tasks + 3 loaders = 5, and the child's 4 bring the
  // total above to 9.
  EXPECT_EQ(root.currentLoadedProcessInner, 5);
  // The plain tasks print no line of their own, so the first one already reads 3: two tasks plus
  // the first loader. The maximum includes the child from the start.
  const std::vector<std::string> expected = {
      "=== [Root] now loading 3 / 9",  "=== [Root] now loading 4 / 9",  "=== [Root] now loading 5 / 9",
      "=== [Child] now loading 1 / 4", "=== [Child] now loading 2 / 4", "=== [Child] now loading 3 / 4",
      "=== [Child] now loading 4 / 4", "=== [Root] now loading 5 / 9",  // the line counts this phase's own
                                                                        // steps
  };
  EXPECT_EQ(progressLines(), expected);
}

TEST_F(PhaseTest, AFailingStepIsLoggedLeftUncountedAndThePhaseCompletes) {
  for (const bool parallel : {true, false}) {
    SCOPED_TRACE(parallel ? "loaders in parallel" : "loaders in series");
    // The capture lives as long as the fixture, so without this the second pass could be satisfied
    // by the first pass's failure lines.
    capture.clear();
    std::vector<plat::Task<>> tasks;
    tasks.push_back(step(1, false));
    tasks.push_back(step(1, true));
    LoadingProcessTree phase("P", &io, std::move(tasks));
    FakeLoader* bad = loader("Bad");
    bad->fail = true;
    // Placed behind the failing loader, so in series mode it is reached only if the phase carries
    // on past the failure.
    FakeLoader* after = loader("After");
    phase.treeLoaders = {loader("Good"), bad, after};
    phase.treeLoaderParallel = parallel;

    plat::TaskHandle h = io.startTask(phase.parallelLoadStartTasks());
    runUntilDone(h);
    // The exceptions are caught inside the phase and logged; one that escaped would mark the whole
    // task as failed.
    EXPECT_FALSE(h.failed());
    EXPECT_TRUE(phase.completed);
    EXPECT_EQ(phase.currentLoadedProcess(), 3);  // one task, two loaders
    // Completion does not mean the count reached the maximum: this phase ends at 3 of 5, so code
    // that waits for a phase must look at completed.
    EXPECT_EQ(phase.loadProcessMax(), 5);
    EXPECT_TRUE(after->iisLoaded());
    EXPECT_FALSE(bad->iisLoaded());
    EXPECT_TRUE(capture.contains("=== [P] a loading step failed: step broke"));
    EXPECT_TRUE(capture.contains("=== [P] Bad failed to load: Bad broke"));
    // A loader that throws must still give its slot back, or the static counter would stay raised
    // and shrink the limit for later phases.
    EXPECT_EQ(TreeLoaderExt::nowExecCount(), 0);
    EXPECT_EQ(TreeLoaderExt::waitingCount(), 0);
  }
}

// A library that loads its rows through the throttle, as the catalogues do.
class RowsLoader final : public FakeLoader {
 public:
  using FakeLoader::FakeLoader;
  // Highest number of running tasks that any of its rows saw at its start, its own slot included.
  int mostRunning = 0;
  plat::Task<> load() override {
    // The library waits here for rows that go through the same throttle as the phase's loaders, so
    // throttled work is nested inside a phase that may itself be throttled.
    std::vector<plat::Task<>> rows;
    for (int i = 0; i < 6; ++i) rows.push_back(row(this));
    co_await TreeLoaderExt::ParallelStartTasks(this, std::move(rows));
  }

 private:
  static plat::Task<> row(RowsLoader* self) {
    self->mostRunning = std::max(self->mostRunning, TreeLoaderExt::nowExecCount());
    co_await plat::nextFrame();
  }
};

// With a limit of 1, a library that kept a slot while waiting for its own rows would block them
// forever, and runUntilDone would report it. Nine libraries of six rows give 54 rows, so even the
// limit of 50 has more work than slots.
TEST_F(PhaseTest, APhaseOfManyLibrariesCompletesUnderEveryLimitFromOneUp) {
  for (const int limit : {1, 2, 4, 8, 50}) {
    SCOPED_TRACE("limit " + std::to_string(limit));
    TreeLoaderExt::PARALLEL_MAX_COUNT() = limit;
    Tree::TreeLoaderList libraries;
    std::vector<RowsLoader*> rows;
    for (int i = 0; i < 9; ++i) {
      rows.push_back(&io.object().addComponent<RowsLoader>("L" + std::to_string(i)));
      libraries.push_back(rows.back());
    }
    LoadingProcessTree phase("P", &io, std::move(libraries), true);
    plat::TaskHandle h = io.startTask(phase.parallelLoadStartTasks());
    runUntilDone(h);
    EXPECT_TRUE(phase.completed);
    EXPECT_EQ(phase.currentLoadedProcess(), 9);
    for (const RowsLoader* r : rows) EXPECT_LE(r->mostRunning, limit) << r->name;
    EXPECT_EQ(TreeLoaderExt::nowExecCount(), 0);
  }
}

TEST_F(PhaseTest, AnAlreadyLoadedLoaderCountsAtOnce) {
  FakeLoader* done = loader("Done");
  done->loaded = true;
  LoadingProcessTree phase("P", &io, Tree::TreeLoaderList{done}, false);
  plat::TaskHandle h = io.startTask(phase.parallelLoadStartTasks());
  // No tick has run: a loader that is already loaded costs no frame, so the task finishes inside
  // startTask.
  EXPECT_TRUE(h.done());
  EXPECT_TRUE(phase.completed);
  EXPECT_EQ(phase.currentLoadedProcess(), 1);
}

// ---------------------------------------------------------------- "System Loading"

plat::Task<> namedTask(std::vector<std::string>* ran, std::string name) {
  ran->push_back(name);
  co_await plat::nextFrame();
}

// Supplies a full set of parts for the start-up tree and remembers what ran, so that tests can
// compare phases by frame number.
class SystemLoadingTest : public PhaseTest {
 protected:
  // Every piece of the table, each loader taking two frames of its own.
  LoadingProcessTree::SystemLoadingParts allParts() {
    LoadingProcessTree::SystemLoadingParts p;
    p.ioLoad = namedTask(&ranTasks, "ioLoad");
    p.actionAliasesPrepare = namedTask(&ranTasks, "actionAliasesPrepare");
    p.legacyLogLoad = namedTask(&ranTasks, "legacyLogLoad");
    p.loadEffects = namedTask(&ranTasks, "loadEffects");
    // The order here fixes each loader's index, from 0 for propertyAssets to 26 for userLibrary.
    // The phase table in the test below refers to these indices, so a new slot in the middle
    // shifts every later one.
    Tree::TreeLoaderIF** const slots[] = {
        &p.propertyAssets,      &p.particleImageAssets,
        &p.graphicAssets,       &p.personImageAssets,
        &p.skillImageAssets,    &p.badgeImageAssets,
        &p.stageImageAssets,    &p.seAssets,
        &p.bgmLibrary,          &p.jointLibrary,
        &p.itemImageAssets,     &p.skillLibrary,
        &p.partsLibrary,        &p.badgeLibrary,
        &p.personLibrary,       &p.stageLibrary,
        &p.itemLibrary,         &p.dropItemLibrary,
        &p.dropItemPackLibrary, &p.enemyLibrary,
        &p.enemyPackLibrary,    &p.bossPackLibrary,
        &p.dungeonLibrary,      &p.courseLibrary,
        &p.chapterLibrary,      &p.eventBattleGroupLibrary,
        &p.userLibrary,
    };
    for (Tree::TreeLoaderIF** slot : slots) {
      // The name takes the list's size before the loader is added, so it matches the loader's
      // index: "L0" is loaders[0].
      FakeLoader* l = loader("L" + std::to_string(loaders.size()), 2);
      loaders.push_back(l);
      *slot = l;
    }
    return p;
  }

  std::vector<std::string> ranTasks;
  std::vector<FakeLoader*> loaders;  // in the table's order
};

TEST_F(SystemLoadingTest, EightPhasesInSeriesWithPhase07StrictlyOneAfterAnother) {
  // Must be at least nine, the size of the largest parallel phase, or the throttle would stagger
  // its loaders and the check for a common start frame would fail.
  TreeLoaderExt::PARALLEL_MAX_COUNT() = 50;
  auto tree = LoadingProcessTree::systemLoading(&io, allParts());
  std::vector<std::string> names;
  for (const auto& phase : tree->childProcessSeries) names.push_back(phase->processName);
  EXPECT_EQ(names, (std::vector<std::string>{"Phase 01", "Phase 01-2", "Phase 02", "Phase 03", "Phase 04",
                                             "Phase 05", "Phase 06", "Phase 07"}));
  EXPECT_EQ(tree->processName, "System Loading");
  // Four plain tasks and 27 loaders.
  EXPECT_EQ(tree->loadProcessMax(), 31);
  // The root does no work itself; everything hangs on its child phases, which is what keeps them
  // in series.
  EXPECT_TRUE(tree->normalProcessSeries.empty());
  EXPECT_TRUE(tree->treeLoaders.empty());

  plat::TaskHandle h = io.startTask(tree->parallelLoadStartTasks());
  runUntilDone(h);
  EXPECT_TRUE(tree->completed);
  EXPECT_EQ(tree->currentLoadedProcess(), 31);
  EXPECT_EQ(ranTasks,
            (std::vector<std::string>{"ioLoad", "actionAliasesPrepare", "legacyLogLoad", "loadEffects"}));

  // Loaders by phase, as the table lists them (index into `loaders`).
  const std::vector<std::vector<int>> phases = {{0},          {1, 2, 3, 4, 5, 6, 7, 8, 9},
                                                {10, 11, 12}, {13},
                                                {14, 15},     {16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26}};
  // Below every real frame number, so the first phase passes even if it starts in frame 0.
  std::int64_t previousEnd = -1;
  for (std::size_t p = 0; p < phases.size(); ++p) {
    SCOPED_TRACE("loader phase " + std::to_string(p));
    // Starting values that any real frame replaces, for the minimum and the maximum.
    std::int64_t firstStart = INT64_MAX, lastEnd = -1;
    for (int i : phases[p]) {
      // Fatal, because a loader never marked loaded would keep its loadedFrame at -1 and make the
      // comparisons below meaningless.
      ASSERT_TRUE(loaders[i]->iisLoaded());
      firstStart = std::min(firstStart, loaders[i]->event.loadFrame);
      lastEnd = std::max(lastEnd, loaders[i]->event.loadedFrame);
    }
    EXPECT_GT(firstStart, previousEnd);  // a phase begins only after the one before has ended
    previousEnd = lastEnd;
  }
  // The parallel phases start all their loaders together...
  for (int i : phases[1]) EXPECT_EQ(loaders[i]->event.loadFrame, loaders[1]->event.loadFrame);
  // ...while "Phase 07" starts each only once the one before it is loaded.
  for (std::size_t k = 1; k < phases[5].size(); ++k) {
    const FakeLoader* before = loaders[phases[5][k - 1]];
    const FakeLoader* next = loaders[phases[5][k]];
    // Strictly greater: the next loader may not even start in the frame in which the one before is
    // marked loaded.
    EXPECT_GT(next->event.loadFrame, before->event.loadedFrame) << next->name;
  }
}

TEST_F(SystemLoadingTest, APieceNotGivenIsLeftOutAndNamed) {
  LoadingProcessTree::SystemLoadingParts p = allParts();
  p.skillLibrary = nullptr;
  p.loadEffects.reset();
  auto tree = LoadingProcessTree::systemLoading(&io, std::move(p));
  // One loader and one task fewer than the full 31.
  EXPECT_EQ(tree->loadProcessMax(), 29);
  // Index 3 is "Phase 03", because "Phase 01-2" takes index 1. The phase itself stays in the tree
  // although its task is gone.
  EXPECT_TRUE(tree->childProcessSeries[3]->normalProcessSeries.empty());
  EXPECT_TRUE(capture.contains("System Loading: Phase 04 has no skillLibrary; left out"));
  EXPECT_TRUE(capture.contains("System Loading: Phase 03 has no loadEffects; left out"));
}

}  // namespace
}  // namespace systest
