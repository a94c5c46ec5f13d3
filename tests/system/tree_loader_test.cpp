// Loaders and the loading throttle on the headless engine, frame by frame: when each load and
// each throttled task starts, what is logged in which order, and that every way a task can end
// gives its place back.
#include "system/tree_loader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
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

using plat::headless::HeadlessEngine;
using Tree::TreeLoaderExt;

// Every diagnostic line and every load-time line, tagged with its frame, in one trace.
class LoaderTest : public ::testing::Test {
 protected:
  // A step of 1/4 s keeps the load times exact in float.
  LoaderTest() : engine(0.25), host(engine.scene().create("io").addComponent<Host>()) {
    engine.log().subscribe([this](std::string_view line) { trace.push_back(std::string(line) + at()); });
    // The load-time log is one setting for the whole program, so the earlier one is kept and put
    // back in the destructor. Without that, later tests would call a lambda whose fixture is gone.
    previousIoLog = TreeLoaderExt::setIoLog([this](std::string_view msg, bool showDateTime,
                                                   std::string_view file) {
      trace.push_back("io " + std::string(msg) + (showDateTime ? " dated " : " ") + std::string(file) + at());
    });
  }
  ~LoaderTest() override { TreeLoaderExt::setIoLog(previousIoLog); }

  std::string at() const { return "@" + std::to_string(engine.clock().frameCount()); }
  FakeLoader& loader(const std::string& name, int frames = 1) {
    return host.object().addComponent<FakeLoader>(name, &trace, frames);
  }

  // Members are initialised in the order they are declared, and host is created inside the
  // engine's scene, so engine has to stay above it.
  HeadlessEngine engine;
  Host& host;
  std::vector<std::string> trace;
  TreeLoaderExt::IoLog previousIoLog;
};

TEST_F(LoaderTest, ALoadedLoaderEndsAtOnceWithoutALine) {
  FakeLoader& preset = loader("Preset");
  preset.loaded = true;
  // startTask runs the task's first step at once, so a loader that is already loaded is done
  // before a single frame has run.
  plat::TaskHandle h = host.startTask(preset.loadAndLoadChildren());
  EXPECT_TRUE(h.done());
  EXPECT_TRUE(trace.empty());

  // Loaded by a first load, a second one is just as short.
  FakeLoader& once = loader("Once");
  host.startTask(once.loadAndLoadChildren());
  engine.runFrames(3);
  ASSERT_TRUE(once.iisLoaded());
  // Drops the lines of the first load, so that whatever appears from here on comes from the
  // second.
  trace.clear();
  EXPECT_TRUE(host.startTask(once.loadAndLoadChildren()).done());
  engine.runFrames(3);
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(preset.loads, 0);
  EXPECT_EQ(once.loads, 1);
}

// Children load strictly one after another, and the parent's own flag is set last, so a loaded
// parent means that its whole subtree is loaded.
TEST_F(LoaderTest, AParentLoadsItselfThenEachChildAndOnlyThenCountsAsLoaded) {
  FakeLoader& parent = loader("P", 2);
  FakeLoader& a = loader("A");
  FakeLoader& b = loader("B");
  parent.hasChildren = true;
  parent.children = {&a, &b};

  plat::TaskHandle h = host.startTask(parent.loadAndLoadChildren());
  engine.runFrames(5);
  EXPECT_TRUE(a.iisLoaded());
  EXPECT_FALSE(parent.iisLoaded());  // B is still loading
  engine.runFrames(2);
  EXPECT_TRUE(h.done());
  EXPECT_TRUE(parent.iisLoaded());

  // P is announced in frame 0, starts its load one frame later and needs two frames, so its time
  // of 2 * 0.25 = 0.5 s is logged in frame 3. A is announced in that same frame, starts in 4 and
  // ends in 5, where B follows in the same way. "P is Loaded" waits for B in frame 7.
  const std::vector<std::string> expected = {
      "P is to be Loaded@0",
      "P load@1",
      "io P: 0.5 dated /log.txt@3",
      "A is to be Loaded@3",
      "A load@4",
      "io A: 0.25 dated /log.txt@5",
      "A is Loaded@5",
      "B is to be Loaded@5",
      "B load@6",
      "io B: 0.25 dated /log.txt@7",
      "B is Loaded@7",
      "P is Loaded@7",
  };
  EXPECT_EQ(trace, expected);
  // The times cover only the parent's own load, from frame 1 (0.25 s) to frame 3 (0.75 s); the
  // four frames spent on the children are not counted.
  EXPECT_FLOAT_EQ(parent.loadStartTime, 0.25f);
  EXPECT_FLOAT_EQ(parent.loadEndTime, 0.75f);
}

// The failure passes up through the parent's task and stops the sequence: A, already finished,
// stays loaded, C is never started, and the parent does not report itself as loaded.
TEST_F(LoaderTest, AFailingChildLeavesItsParentUnloaded) {
  FakeLoader& parent = loader("P");
  FakeLoader& a = loader("A");
  FakeLoader& bad = loader("Bad");
  FakeLoader& c = loader("C");
  bad.fail = true;
  parent.hasChildren = true;
  parent.children = {&a, &bad, &c};

  plat::TaskHandle h = host.startTask(parent.loadAndLoadChildren());
  engine.runFrames(10);
  EXPECT_TRUE(h.failed());
  EXPECT_TRUE(a.iisLoaded());
  EXPECT_FALSE(bad.iisLoaded());
  EXPECT_EQ(c.loads, 0);
  EXPECT_FALSE(parent.iisLoaded());
  EXPECT_TRUE(std::none_of(trace.begin(), trace.end(),
                           [](const std::string& l) { return l.starts_with("P is Loaded"); }));
}

// The loaded flag is set only at the end of a load, so the second start still finds it unset and
// runs load() again. A caller that needs a single run has to wait for the first one to end.
TEST_F(LoaderTest, TwoLoadsStartedTogetherBothRun) {
  FakeLoader& l = loader("L");
  host.startTask(l.loadAndLoadChildren());
  host.startTask(l.loadAndLoadChildren());
  engine.runFrames(3);
  EXPECT_TRUE(l.iisLoaded());
  EXPECT_EQ(l.loads, 2);
}

TEST_F(LoaderTest, AddComponentWithZORQPutsTheLoaderOnTheHostsObject) {
  int marker = 0;
  auto* zorq = reinterpret_cast<sys::ZorqSystem*>(&marker);  // never dereferenced
  FakeLoader* added = TreeLoaderExt::AddComponentWithZORQ<FakeLoader>(&host, zorq);
  EXPECT_EQ(added->ZORQ, zorq);
  EXPECT_EQ(host.object().getComponent<FakeLoader>(), added);

  struct ActionLibrary : FakeLoader {
    const int* bt = nullptr;
    const char* bs = nullptr;
  };
  const int bodyType = 3;
  const char bodySize = 'S';
  // The checks below compare addresses, not values: the library holds the caller's own pointers,
  // so what they point to has to outlive its use.
  auto* lib = TreeLoaderExt::AddFighterActionLibrary<ActionLibrary>(&host, zorq, &bodyType, &bodySize);
  EXPECT_EQ(lib->ZORQ, zorq);
  EXPECT_EQ(lib->bt, &bodyType);
  EXPECT_EQ(lib->bs, &bodySize);
}

// ---------------------------------------------------------------- the throttle

// Notes the frame it starts in and the most throttled tasks it saw running, lasts `frames`
// frames, and fails at the end when asked (frames 0: in its very first step).
plat::Task<> job(plat::Engine* e, std::vector<std::int64_t>* starts, int i, int frames, bool fail,
                 int* peak) {
  (*starts)[i] = e->clock().frameCount();
  *peak = std::max(*peak, TreeLoaderExt::nowExecCount());
  // With frames 0 the loop never suspends, so the throw below happens within the task's first
  // step, before the throttle has regained control.
  for (int f = 0; f < frames; ++f) co_await plat::nextFrame();
  if (fail) throw std::runtime_error("job " + std::to_string(i) + " broke");
}

class ThrottleTest : public ::testing::Test {
 protected:
  // The counts are shared by all throttled tasks in the program, so a place lost in an earlier
  // test would shift the start frames here. Checking them first shows that the trouble came from
  // before.
  ThrottleTest() : host(engine.scene().create("io").addComponent<Host>()), capture(engine.log()) {
    EXPECT_EQ(TreeLoaderExt::nowExecCount(), 0);
    EXPECT_EQ(TreeLoaderExt::waitingCount(), 0);
  }
  // The limit is shared as well and tests overwrite it through the returned reference; savedLimit
  // was read before the test body could change it.
  ~ThrottleTest() override { TreeLoaderExt::PARALLEL_MAX_COUNT() = savedLimit; }

  void expectAllPlacesFree() const {
    EXPECT_EQ(TreeLoaderExt::nowExecCount(), 0);
    EXPECT_EQ(TreeLoaderExt::waitingCount(), 0);
  }

  // Runs until the handle is done (at most 40 frames); gives the frame it was done in.
  std::int64_t runUntilDone(const plat::TaskHandle& h) {
    // The bound turns a task that never ends into a failed check instead of a hanging run, so
    // callers still have to look at the handle.
    for (int i = 0; i < 40 && !h.done(); ++i) engine.tick();
    return engine.clock().frameCount();
  }

  const int savedLimit = TreeLoaderExt::PARALLEL_MAX_COUNT();
  HeadlessEngine engine;
  Host& host;
  plat::headless::LogCapture capture;
  int peak = 0;
};

// With limit 2, tasks 0 and 1 start in frame 0 and end in frame 1, tasks 2 and 3 take their places
// in that same frame, and task 4 follows in frame 2. A freed place is therefore used without
// losing a frame.
TEST_F(ThrottleTest, AtMostTheLimitRunsAndFreedPlacesAreTakenAsTheWaitersTestAgain) {
  struct Case {
    int limit;
    std::vector<std::int64_t> starts;  // of five one-frame tasks started together in frame 0
  };
  const Case cases[] = {
      {2, {0, 0, 1, 1, 2}},  {1, {0, 1, 2, 3, 4}}, {0, {0, 1, 2, 3, 4}},  // a limit below 1 counts as 1
      {-7, {0, 1, 2, 3, 4}},                                              // whatever the remote settings say
      {50, {0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("limit " + std::to_string(c.limit));
    // A new engine for each case starts counting at frame 0, so the start frames can be compared
    // directly.
    HeadlessEngine e;
    Host& h = e.scene().create("io").addComponent<Host>();
    TreeLoaderExt::PARALLEL_MAX_COUNT() = c.limit;
    std::vector<std::int64_t> starts(5, -1);
    int seen = 0;
    std::vector<plat::Task<>> jobs;
    for (int i = 0; i < 5; ++i) jobs.push_back(job(&e, &starts, i, 1, false, &seen));
    plat::TaskHandle all = h.startTask(TreeLoaderExt::ParallelStartTasks(&h, std::move(jobs)));
    // The tasks that found a place have already run their first step and noted frame 0; the others
    // are counted as waiting. With limit 2 that is 5 - 2 = 3.
    EXPECT_EQ(TreeLoaderExt::waitingCount(), 5 - std::count(starts.begin(), starts.end(), 0));

    // Each task calls back as it ends, one frame after it started; the parallel start ends at
    // its first test after the last of them.
    const std::int64_t lastEnd = *std::max_element(c.starts.begin(), c.starts.end()) + 1;
    for (std::int64_t f = 0; f < lastEnd; ++f) {
      EXPECT_FALSE(all.done()) << "frame " << f;
      e.tick();
    }
    // The parallel start may notice the last call back only at a later test of its own, so it is
    // given up to two more frames.
    for (int i = 0; i < 2 && !all.done(); ++i) e.tick();
    EXPECT_TRUE(all.done());
    EXPECT_EQ(starts, c.starts);
    // The highest number seen running has to reach the limit, not merely stay below it: 50 gives
    // 5, as there are only five tasks, and -7 gives 1.
    EXPECT_EQ(seen, std::max(1, std::min(c.limit, 5)));
    expectAllPlacesFree();
  }
}

TEST_F(ThrottleTest, AFailingTaskStillFreesItsPlaceAndCallsBack) {
  struct Case {
    const char* what;
    int failingFrames;  // 0: fails in its first step
    std::vector<std::int64_t> starts;
  };
  // With one place, a task failing in its first step frees it within frame 0, so the next one
  // starts in that frame too. Failing after a frame gives the same starts as a normal end: 0, 1,
  // 2.
  const Case cases[] = {
      {"fails at once", 0, {0, 0, 1}},
      {"fails after a frame", 1, {0, 1, 2}},
  };
  TreeLoaderExt::PARALLEL_MAX_COUNT() = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both cases log the same message, so the first one's line would otherwise satisfy the check
    // for the second.
    capture.clear();
    std::vector<std::int64_t> starts(3, -1);
    std::vector<plat::Task<>> jobs;
    jobs.push_back(job(&engine, &starts, 0, c.failingFrames, true, &peak));
    jobs.push_back(job(&engine, &starts, 1, 1, false, &peak));
    jobs.push_back(job(&engine, &starts, 2, 1, false, &peak));
    // The engine is shared by both cases and its frames go on counting, so the starts are later
    // made relative to this frame.
    const std::int64_t begin = engine.clock().frameCount();
    plat::TaskHandle all = host.startTask(TreeLoaderExt::ParallelStartTasks(&host, std::move(jobs)));
    runUntilDone(all);
    ASSERT_TRUE(all.done());
    // A failed task is logged but not passed on: the parallel start itself still ends normally.
    EXPECT_FALSE(all.failed());
    for (std::int64_t& s : starts) s -= begin;
    EXPECT_EQ(starts, c.starts);
    EXPECT_TRUE(capture.contains("A throttled loading task failed; its place is freed: job 0 broke"));
    expectAllPlacesFree();
  }
}

TEST_F(ThrottleTest, AnEmptyParallelStartEndsAtOnce) {
  plat::TaskHandle all = host.startTask(TreeLoaderExt::ParallelStartTasks(&host, {}));
  EXPECT_TRUE(all.done());
  expectAllPlacesFree();
}

// Destroying the host ends its tasks in the middle, so they never reach their normal end. The
// shared counts have to fall back all the same, for the running task and for those still in the
// queue, or later loads would find the places taken for good.
TEST_F(ThrottleTest, PlacesComeBackWhenTheHostGoesWhileTasksRunOrWait) {
  TreeLoaderExt::PARALLEL_MAX_COUNT() = 1;
  std::vector<std::int64_t> starts(3, -1);
  std::vector<plat::Task<>> jobs;
  // Ten frames are long enough for the first task to be still running when the host is destroyed
  // after one.
  for (int i = 0; i < 3; ++i) jobs.push_back(job(&engine, &starts, i, 10, false, &peak));
  host.startTask(TreeLoaderExt::ParallelStartTasks(&host, std::move(jobs)));
  engine.tick();
  EXPECT_EQ(TreeLoaderExt::nowExecCount(), 1);
  EXPECT_EQ(TreeLoaderExt::waitingCount(), 2);
  host.object().destroy();
  engine.tick();
  expectAllPlacesFree();
}

TEST_F(ThrottleTest, StartTasksRunsOneAfterAnotherAndGoesOnAfterAFailure) {
  std::vector<std::int64_t> starts(3, -1);
  std::vector<plat::Task<>> jobs;
  jobs.push_back(job(&engine, &starts, 0, 1, false, &peak));
  jobs.push_back(job(&engine, &starts, 1, 0, true, &peak));
  jobs.push_back(job(&engine, &starts, 2, 2, false, &peak));
  plat::TaskHandle all = host.startTask(TreeLoaderExt::StartTasks(&host, std::move(jobs)));
  EXPECT_EQ(runUntilDone(all), 3);
  // Job 0 lasts from frame 0 to 1. Job 1 then starts and fails in its first step, so job 2 starts
  // in the same frame 1 and ends two frames later, in frame 3.
  EXPECT_EQ(starts, (std::vector<std::int64_t>{0, 1, 1}));
  EXPECT_EQ(peak, 0);  // not throttled
  EXPECT_TRUE(capture.contains("A loading task failed; the next one starts: job 1 broke"));
}

}  // namespace
}  // namespace systest
