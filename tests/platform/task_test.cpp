// Resumable tasks on the headless engine: the exact frame and stage in which every wait
// resumes, nesting, failures, and the end of tasks whose host is destroyed.
#include "platform/task.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/headless/headless_engine.h"
#include "platform/headless/log_capture.h"
#include "platform/waits.h"
#include "recorder.h"

namespace plat::testing {
namespace {

// Where a task went on after its wait. A frame of -1 means it has not resumed, which some tests
// expect as their result.
struct Resumed {
  std::int64_t frame = -1;
  FrameStage stage = FrameStage::Idle;
};

void mark(Engine* e, Resumed* out) {
  out->frame = e->clock().frameCount();
  out->stage = e->stage();
}

// Calls fn from a host's update in one frame.
class CallAt : public Component {
 public:
  // Frame -1 matches no frame, so a CallAt(-1, ...) is a host that does nothing itself and only
  // owns the tasks started on it.
  CallAt(std::int64_t frame, std::function<void()> fn) : frame_(frame), fn_(std::move(fn)) {}

 protected:
  void onUpdate() override {
    if (engine().clock().frameCount() == frame_) fn_();
  }

 private:
  std::int64_t frame_;
  std::function<void()> fn_;
};

// The condition is also tested when the wait begins, so a frame already reached does not suspend
// the task at all.
Task<> untilFrame(Engine* e, std::int64_t frame) {
  co_await waitUntil([e, frame] { return e->clock().frameCount() >= frame; });
}

// The call happens in the task stage only if the frame is still to come when this starts;
// otherwise fn runs at once, in whatever stage the starter is in.
Task<> callInTaskStage(Engine* e, std::int64_t frame, std::function<void()> fn) {
  co_await untilFrame(e, frame);
  fn();
}

Task<> oneFrame() {
  co_await nextFrame();
}

Task<> nothing() {
  co_return;
}

enum class Wait {
  NextFrame,
  OneSecond,
  FloatTenth,
  SevenSteps,
  Zero,
  Negative,
  NaN,
  RealOneSecond,
  UntilFrame9,
  UntilTrue,
  EndOfFrame,
  NestedNextFrame,
  HandleEndingInFrame7,
  HandleAlreadyDone,
};

// Performs exactly one kind of wait and then notes the frame and stage. Every case must break to
// reach mark, or out keeps its -1.
Task<> waitOnce(Engine* e, Component* host, Wait wait, Resumed* out) {
  switch (wait) {
    case Wait::NextFrame:
      co_await nextFrame();
      break;
    case Wait::OneSecond:
      co_await waitSeconds(1.0);
      break;
    case Wait::FloatTenth:
      // 0.1f is slightly more than 0.1, so plain rounding up would make it 4 steps of 1/30 s
      // instead of 3.
      co_await waitSeconds(0.1f);
      break;
    case Wait::SevenSteps:
      co_await waitSeconds(7 / 30.0);
      break;
    case Wait::Zero:
      co_await waitSeconds(0);
      break;
    case Wait::Negative:
      co_await waitSeconds(-1);
      break;
    case Wait::NaN:
      co_await waitSeconds(std::nan(""));
      break;
    case Wait::RealOneSecond:
      co_await waitRealSeconds(1.0);
      break;
    case Wait::UntilFrame9:
      co_await untilFrame(e, 9);
      break;
    case Wait::UntilTrue:
      co_await waitUntil([] { return true; });
      break;
    case Wait::EndOfFrame:
      co_await endOfFrame();
      break;
    case Wait::NestedNextFrame:
      co_await oneFrame();
      break;
    case Wait::HandleEndingInFrame7:
      // The inner task is started on the same host, and what is awaited is its handle, not the
      // task itself as in the nested case.
      co_await host->startTask(untilFrame(e, 7));
      break;
    case Wait::HandleAlreadyDone:
      co_await host->startTask(nothing());
      break;
  }
  mark(e, out);
}

struct TimingCase {
  const char* name;
  Wait wait;
  FrameStage startIn;  // the stage of frame 5 in which the task starts
  std::int64_t frame;  // where it resumes
  FrameStage stage;
};

TEST(TaskTimingTest, EveryWaitResumesInItsExactFrameAndStage) {
  using S = FrameStage;
  // The waits begin in frame 5, so one second at 30 steps ends in frame 35. Waits that are already
  // satisfied stay in frame 5 and in the stage they began in, without passing through the task
  // stage.
  const TimingCase cases[] = {
      {"nextFrame", Wait::NextFrame, S::Update, 6, S::Tasks},
      {"nextFrame from the task stage", Wait::NextFrame, S::Tasks, 6, S::Tasks},
      {"waitSeconds(1.0): 30 steps", Wait::OneSecond, S::Update, 35, S::Tasks},
      {"waitSeconds(1.0) from the task stage", Wait::OneSecond, S::Tasks, 35, S::Tasks},
      {"waitSeconds(0.1f): 3 steps despite the float", Wait::FloatTenth, S::Update, 8, S::Tasks},
      {"waitSeconds(7/30)", Wait::SevenSteps, S::Update, 12, S::Tasks},
      {"waitSeconds(0): one frame", Wait::Zero, S::Update, 6, S::Tasks},
      {"waitSeconds(-1): one frame", Wait::Negative, S::Update, 6, S::Tasks},
      {"waitSeconds(NaN): one frame", Wait::NaN, S::Update, 6, S::Tasks},
      {"waitRealSeconds(1.0)", Wait::RealOneSecond, S::Update, 35, S::Tasks},
      {"waitUntil, true from frame 9", Wait::UntilFrame9, S::Update, 9, S::Tasks},
      {"waitUntil, true at once", Wait::UntilTrue, S::Update, 5, S::Update},
      {"endOfFrame", Wait::EndOfFrame, S::Update, 5, S::EndOfFrame},
      {"endOfFrame from the end of the frame", Wait::EndOfFrame, S::EndOfFrame, 6, S::EndOfFrame},
      {"nested task waiting one frame", Wait::NestedNextFrame, S::Update, 6, S::Tasks},
      {"handle of a task that ends in frame 7", Wait::HandleEndingInFrame7, S::Update, 7, S::Tasks},
      {"handle of a task that has ended", Wait::HandleAlreadyDone, S::Update, 5, S::Update},
  };
  for (const TimingCase& c : cases) {
    SCOPED_TRACE(c.name);
    headless::HeadlessEngine engine;
    Resumed resumed;
    auto& object = engine.scene().create("Host");
    Component* host = nullptr;
    // host is captured by reference because it is still null here; it is set below, before any
    // frame runs and calls start.
    auto start = [&] { host->startTask(waitOnce(&engine, host, c.wait, &resumed)); };
    if (c.startIn == S::Update) host = &object.addComponent<CallAt>(5, start);
    if (c.startIn == S::Tasks) {
      host = &object.addComponent<CallAt>(-1, [] {});
      host->startTask(callInTaskStage(&engine, 5, start));
    }
    if (c.startIn == S::EndOfFrame) {
      host = &object.addComponent<CallAt>(-1, [] {});
      // The hook runs in every frame's last stage, hence the check for frame 5. An endOfFrame wait
      // begun there has missed its own frame and is due in frame 6.
      engine.addFrameHook(S::EndOfFrame, [&] {
        if (engine.clock().frameCount() == 5) start();
      });
    }
    // Enough frames for the latest expected resume, frame 35, with a few over to show one that
    // comes late.
    engine.runFrames(40);
    EXPECT_EQ(resumed.frame, c.frame);
    EXPECT_EQ(resumed.stage, c.stage);
  }
}

// Counts in frames relative to the start, so that the result does not depend on how long the
// engine ran before.
Task<> countFramesUntilSeconds(Engine* e, double seconds, std::int64_t* frames) {
  const std::int64_t begin = e->clock().frameCount();
  co_await waitSeconds(seconds);
  *frames = e->clock().frameCount() - begin;
}

TEST(TaskTimingTest, SecondsBecomeWholeStepsAtAnyStep) {
  struct Case {
    double step;
    double seconds;
    std::int64_t framesBefore;  // how long the engine ran before the wait
    std::int64_t frames;
  };
  // Seconds are rounded to whole steps, not cut or raised. 0.3 / 0.1 comes out just under 3 in
  // doubles and must still give 3; 0.1f at 1/300 is just over 30 and must give 30. The 3000 frames
  // beforehand show that a long run does not shift the count.
  const Case cases[] = {
      {1.0 / 30, 1.0, 0, 30}, {1.0 / 30, 1.0, 3000, 30},  {1.0 / 30, 2.5, 7, 75},
      {1.0 / 60, 1.0, 0, 60}, {1.0 / 300, 1.0, 11, 300},  {1.0 / 300, 0.1f, 0, 30},
      {0.1, 0.3, 0, 3},       {1.0 / 30, 1.0 / 30, 0, 1}, {1.0 / 30, 0.05, 0, 2},  // 1.5 steps: 2
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("step " + std::to_string(c.step) + ", " + std::to_string(c.seconds) + " s after " +
                 std::to_string(c.framesBefore) + " frames");
    headless::HeadlessEngine engine(c.step);
    auto& host = engine.scene().create("Host").addComponent<CallAt>(-1, [] {});
    engine.runFrames(static_cast<int>(c.framesBefore));
    std::int64_t frames = -1;
    host.startTask(countFramesUntilSeconds(&engine, c.seconds, &frames));
    // Two frames to spare let a wait that ends late report its wrong count; one that does not end
    // leaves -1.
    engine.runFrames(static_cast<int>(c.frames) + 2);
    EXPECT_EQ(frames, c.frames);
  }
}

TEST(TaskTimingTest, TimeScaleStretchesScaledWaitsOnly) {
  headless::HeadlessEngine engine;
  auto& host = engine.scene().create("Host").addComponent<CallAt>(-1, [] {});
  // At half speed each 1/30 s frame adds only 1/60 s of scaled time, so one scaled second takes 60
  // frames and one real second still takes 30.
  engine.clock().setTimeScale(0.5f);
  Resumed scaled, real;
  host.startTask(waitOnce(&engine, &host, Wait::OneSecond, &scaled));
  host.startTask(waitOnce(&engine, &host, Wait::RealOneSecond, &real));
  engine.runFrames(70);
  EXPECT_EQ(real.frame, 30);
  EXPECT_EQ(scaled.frame, 60);

  // With no scaled time passing the wait makes no progress but is not lost: 70 frames have run,
  // 100 pass frozen, and the 30 after that end it in frame 200.
  engine.clock().setTimeScale(0.0f);
  Resumed frozen;
  host.startTask(waitOnce(&engine, &host, Wait::OneSecond, &frozen));
  engine.runFrames(100);
  EXPECT_EQ(frozen.frame, -1);
  engine.clock().setTimeScale(1.0f);
  engine.runFrames(30);
  EXPECT_EQ(frozen.frame, 200);
}

Task<> waitTwice(Engine* e, std::vector<std::string>* order) {
  co_await nextFrame();
  co_await untilFrame(e, 7);
  order->push_back("P");
}

Task<> nextThenNote(std::vector<std::string>* order) {
  co_await nextFrame();
  order->push_back("R");
}

TEST(TaskTimingTest, TasksResumeInTheOrderTheirWaitsBegan) {
  headless::HeadlessEngine engine;
  auto& host = engine.scene().create("Host").addComponent<CallAt>(-1, [] {});
  std::vector<std::string> order;
  engine.runFrames(4);
  // P starts first but begins its last wait in frame 5; Q begins its wait in frame 4 and R in
  // frame 6. All three are due in frame 7.
  host.startTask(waitTwice(&engine, &order));
  host.startTask(callInTaskStage(&engine, 7, [&] { order.push_back("Q"); }));
  engine.runFrames(2);
  host.startTask(nextThenNote(&order));
  // This is frame 7: four frames ran before the first two tasks started and two more before the
  // third.
  engine.tick();
  EXPECT_EQ(order, (std::vector<std::string>{"Q", "P", "R"}));
}

Task<> countFrames(int* count) {
  // Each pass begins its next wait inside the task stage itself. Were that wait served in the same
  // stage, this loop would spin forever within one frame.
  for (;;) {
    co_await nextFrame();
    ++*count;
  }
}

TEST(TaskTimingTest, AWaitBegunInTheTaskStageWaitsForALaterFrame) {
  headless::HeadlessEngine engine;
  auto& host = engine.scene().create("Host").addComponent<CallAt>(-1, [] {});
  int count = 0;
  host.startTask(countFrames(&count));
  engine.runFrames(10);
  EXPECT_EQ(count, 10);
}

// --- nesting and results

Task<long long> sum(int n) {
  long long total = 0;
  for (int i = 1; i <= n; ++i) {
    co_await nothing();
    total += i;
  }
  co_return total;
}

// Gives the result a place to go, since the test starts tasks without a value and reads the sum
// through the pointer.
Task<> storeSum(int n, long long* out) {
  *out = co_await sum(n);
}

// Each of the 200000 inner tasks ends without suspending. If each return to the awaiter nested
// another call, the stack would run out long before the end. No tick is needed, so the handle is
// done as soon as startTask returns.
TEST(TaskTest, NestedTasksThatEndAtOnceRunInTheSameStepWithoutDeepeningTheStack) {
  headless::HeadlessEngine engine;
  auto& host = engine.scene().create("Host").addComponent<CallAt>(-1, [] {});
  long long result = 0;
  TaskHandle h = host.startTask(storeSum(200000, &result));
  EXPECT_TRUE(h.done());
  EXPECT_EQ(result, 200000LL * 200001 / 2);
}

Task<std::string> greetAfterAFrame(std::string name) {
  co_await nextFrame();
  co_return "hello " + name;
}

Task<> storeGreeting(std::string* out) {
  *out = co_await greetAfterAFrame("ZORQ");
}

TEST(TaskTest, NestedTaskHandsBackItsValueWhenItEndsLater) {
  headless::HeadlessEngine engine;
  auto& host = engine.scene().create("Host").addComponent<CallAt>(-1, [] {});
  std::string greeting;
  TaskHandle h = host.startTask(storeGreeting(&greeting));
  EXPECT_FALSE(h.done());
  engine.tick();
  EXPECT_TRUE(h.done());
  EXPECT_EQ(greeting, "hello ZORQ");
}

// The name is taken by value so that the task owns its copy: the caller's temporary is gone once
// startTask returns, while the text is needed again a frame later.
Task<> recordSteps(std::string name, Trace* trace) {
  trace->push_back(name + ".first");
  co_await nextFrame();
  trace->push_back(name + ".second");
}

Task<> startsAnother(Component* other, Trace* trace) {
  trace->push_back("outer.first");
  co_await nextFrame();
  trace->push_back("outer.second");
  // The new task runs up to its first wait inside this call, so inner.first lands between
  // outer.second and outer.third. Its second step follows one frame later.
  other->startTask(recordSteps("inner", trace));
  trace->push_back("outer.third");
}

TEST(TaskTest, TaskStartedInsideATaskRunsItsFirstStepAtOnce) {
  headless::HeadlessEngine engine;
  auto& a = engine.scene().create("A").addComponent<CallAt>(-1, [] {});
  auto& b = engine.scene().create("B").addComponent<CallAt>(-1, [] {});
  Trace trace;
  a.startTask(startsAnother(&b, &trace));
  engine.runFrames(2);
  EXPECT_EQ(trace, (Trace{"outer.first", "outer.second", "inner.first", "outer.third", "inner.second"}));
}

// A Task that holds nothing cannot be started. An empty handle is not valid yet counts as done, so
// code that polls done() on it does not wait forever.
TEST(TaskTest, ATaskRunsOnlyOnce) {
  headless::HeadlessEngine engine;
  auto& host = engine.scene().create("Host").addComponent<CallAt>(-1, [] {});
  Task<> empty;
  EXPECT_THROW(host.startTask(std::move(empty)), std::logic_error);
  TaskHandle none;
  EXPECT_FALSE(none.valid());
  EXPECT_TRUE(none.done());
}

// --- failures

Task<> fail(std::string message) {
  throw std::runtime_error(message);
  // Not reached, but it makes this function a coroutine. Without it the exception would be thrown
  // by the call itself, before there was a task to carry it.
  co_return;
}

Task<> failAfterAFrame(std::string message) {
  co_await nextFrame();
  throw std::runtime_error(message);
}

Task<> catchNested(bool later, std::string* caught, Resumed* when, Engine* e) {
  try {
    if (later)
      co_await failAfterAFrame("late");
    else
      co_await fail("early");
  } catch (const std::runtime_error& error) {
    *caught = error.what();
  }
  mark(e, when);
}

TEST(TaskFailureTest, NestedTaskExceptionIsRethrownInTheAwaiterInTheSameStep) {
  for (bool later : {false, true}) {
    SCOPED_TRACE(later ? "after a frame" : "in the first step");
    headless::HeadlessEngine engine;
    headless::LogCapture log(engine.log());
    auto& host = engine.scene().create("Host").addComponent<CallAt>(-1, [] {});
    std::string caught;
    Resumed when;
    TaskHandle h = host.startTask(catchNested(later, &caught, &when, &engine));
    engine.tick();
    EXPECT_EQ(caught, later ? "late" : "early");
    // Frame 0 means that the failure was thrown, caught and marked within startTask, before the
    // first tick. The late one arrives in frame 1, the frame in which the inner task resumed and
    // threw.
    EXPECT_EQ(when.frame, later ? 1 : 0);
    EXPECT_TRUE(h.done());
    EXPECT_FALSE(h.failed());
    EXPECT_TRUE(log.lines().empty());  // handled, so nothing to report
  }
}

// Catches the failure of a task it did not start, so the waiting task itself ends normally.
Task<> awaitHandle(TaskHandle h, std::string* caught) {
  try {
    co_await h;
  } catch (const std::runtime_error& error) {
    *caught = error.what();
  }
}

TEST(TaskFailureTest, FailedTaskIsLoggedAndRethrownInTasksAwaitingItsHandle) {
  headless::HeadlessEngine engine;
  headless::LogCapture log(engine.log());
  auto& a = engine.scene().create("Loader").addComponent<CallAt>(-1, [] {});
  auto& b = engine.scene().create("Waiter").addComponent<CallAt>(-1, [] {});
  TaskHandle failing = a.startTask(failAfterAFrame("row 3 is broken"));
  std::string caught;
  TaskHandle waiting = b.startTask(awaitHandle(failing, &caught));
  engine.tick();
  EXPECT_TRUE(failing.failed());
  EXPECT_NE(failing.error(), nullptr);
  EXPECT_EQ(caught, "row 3 is broken");
  EXPECT_TRUE(waiting.done());
  EXPECT_FALSE(waiting.failed());
  // One line only, named after the host of the task that failed. The awaiter that caught the same
  // exception adds none.
  EXPECT_EQ(log.lines(), std::vector<std::string>{"Exception in a task of \"Loader\": row 3 is broken"});

  // A handle that has failed already re-throws at once.
  std::string again;
  // No tick follows before the check, so the rethrow must happen within startTask.
  b.startTask(awaitHandle(failing, &again));
  EXPECT_EQ(again, "row 3 is broken");
}

Task<> failUncaught(int* steps) {
  ++*steps;
  co_await nextFrame();
  ++*steps;
  throw std::runtime_error("boom");
}

// Five frames run although the task fails in the first: steps stays at 2 and the log at one line,
// so a failed task is neither resumed nor reported again.
TEST(TaskFailureTest, UncaughtExceptionEndsTheTaskAndIsLoggedOnce) {
  headless::HeadlessEngine engine;
  headless::LogCapture log(engine.log());
  auto& host = engine.scene().create("Host").addComponent<CallAt>(-1, [] {});
  int steps = 0;
  TaskHandle h = host.startTask(failUncaught(&steps));
  engine.runFrames(5);
  EXPECT_EQ(steps, 2);
  EXPECT_TRUE(h.failed());
  EXPECT_EQ(log.lines(), std::vector<std::string>{"Exception in a task of \"Host\": boom"});
}

Task<> untilThrows(std::string* caught) {
  int tests = 0;
  try {
    // tests can be captured by reference because it lives in this coroutine's own frame, which
    // stays in place while the task is suspended.
    co_await waitUntil([&tests] {
      if (++tests == 3) throw std::runtime_error("bad condition");
      return false;
    });
  } catch (const std::runtime_error& error) {
    *caught = error.what();
  }
}

TEST(TaskFailureTest, ThrowingConditionIsRethrownAtTheWait) {
  headless::HeadlessEngine engine;
  auto& host = engine.scene().create("Host").addComponent<CallAt>(-1, [] {});
  std::string caught;
  host.startTask(untilThrows(&caught));
  // The condition is tested once when the wait begins, again in this tick, and for the third time,
  // where it throws, in the next.
  engine.tick();
  EXPECT_EQ(caught, "");
  engine.tick();
  EXPECT_EQ(caught, "bad condition");
}

// --- host destruction

struct Alive {
  Trace* trace;
  std::string name;
  // A local of this type records when the coroutine frame holding it is destroyed, whether the
  // task ran to its end or was dropped while suspended.
  ~Alive() { trace->push_back(name + ".frameDestroyed"); }
};

Task<> innerForever(Trace* trace) {
  Alive alive{trace, "inner"};
  for (;;) {
    co_await nextFrame();
    trace->push_back("inner.resumed");
  }
}

// The inner task loops forever, so outer.resumed can appear in a trace only if a cancelled inner
// task wrongly wakes its awaiter.
Task<> outerWaitsOnInner(Trace* trace) {
  Alive alive{trace, "outer"};
  co_await innerForever(trace);
  trace->push_back("outer.resumed");
}

TEST(TaskCancelTest, DestroyedHostsTasksEndAndNeverResume) {
  headless::HeadlessEngine engine;
  auto& object = engine.scene().create("Host");
  auto& host = object.addComponent<CallAt>(-1, [] {});
  Trace trace;
  TaskHandle h = host.startTask(outerWaitsOnInner(&trace));
  engine.tick();
  EXPECT_EQ(trace, Trace{"inner.resumed"});

  object.destroy();
  engine.tick();  // marked: no more steps; removed at the end of this frame
  // No second inner.resumed: the mark alone stops the steps, even before the removal. The inner
  // frame goes before the outer one that awaits it.
  EXPECT_EQ(trace, (Trace{"inner.resumed", "inner.frameDestroyed", "outer.frameDestroyed"}));
  EXPECT_TRUE(h.done());
  // A cancelled task counts as done but not as failed, so done() alone does not tell that the work
  // was finished.
  EXPECT_TRUE(h.cancelled());
  EXPECT_FALSE(h.failed());
  engine.runFrames(3);
  EXPECT_EQ(trace.size(), 3u);
}

Task<> awaitAndReport(TaskHandle h, Resumed* when, bool* cancelled, Engine* e) {
  // Cancellation ends this wait without an exception, so the awaiter has to ask the handle how the
  // task ended.
  co_await h;
  *cancelled = h.cancelled();
  mark(e, when);
}

TEST(TaskCancelTest, TaskAwaitingACancelledTaskResumesInTheRemovalStage) {
  headless::HeadlessEngine engine;
  auto& doomed = engine.scene().create("Doomed").addComponent<CallAt>(-1, [] {});
  auto& waiter = engine.scene().create("Waiter").addComponent<CallAt>(-1, [] {});
  Trace trace;
  TaskHandle forever = doomed.startTask(innerForever(&trace));
  Resumed when;
  bool cancelled = false;
  waiter.startTask(awaitAndReport(forever, &when, &cancelled, &engine));
  engine.tick();
  doomed.destroy();
  engine.tick();
  // The second tick both removes the host and resumes the waiter. It does not have to wait for the
  // next frame's task stage.
  EXPECT_EQ(when.frame, 2);
  EXPECT_EQ(when.stage, FrameStage::Removal);
  EXPECT_TRUE(cancelled);
}

TEST(TaskCancelTest, CancelledAwaiterIsNotResumedWhenTheAwaitedTaskEnds) {
  headless::HeadlessEngine engine;
  auto& worker = engine.scene().create("Worker").addComponent<CallAt>(-1, [] {});
  auto& doomed = engine.scene().create("Doomed").addComponent<CallAt>(-1, [] {});
  TaskHandle work = worker.startTask(untilFrame(&engine, 5));
  Resumed when;
  bool cancelled = false;
  doomed.startTask(awaitAndReport(work, &when, &cancelled, &engine));
  engine.tick();
  doomed.object().destroy();
  engine.runFrames(6);
  EXPECT_TRUE(work.done());
  EXPECT_FALSE(work.cancelled());
  // The work ends in frame 5 of the 7 that run, but its awaiter went with its host in frame 2, so
  // when keeps its -1.
  EXPECT_EQ(when.frame, -1);
}

TEST(TaskCancelTest, TaskStartedOnAHostMarkedForDestructionRunsItsFirstStepOnly) {
  headless::HeadlessEngine engine;
  auto& host = engine.scene().create("Host").addComponent<CallAt>(-1, [] {});
  host.destroy();
  Trace trace;
  // The first step runs inside startTask, which the mark does not prevent. The step after the wait
  // would be late.second and must not appear.
  TaskHandle h = host.startTask(recordSteps("late", &trace));
  engine.runFrames(2);
  EXPECT_EQ(trace, Trace{"late.first"});
  EXPECT_TRUE(h.cancelled());
}

TEST(TaskCancelTest, EngineShutdownDestroysSuspendedFramesWithoutResumingThem) {
  // Declared outside the block so that it outlives the engine, whose destruction still writes to
  // it through the Alive locals.
  Trace trace;
  {
    headless::HeadlessEngine engine;
    auto& a = engine.scene().create("A").addComponent<CallAt>(-1, [] {});
    auto& b = engine.scene().create("B").addComponent<CallAt>(-1, [] {});
    TaskHandle forever = a.startTask(outerWaitsOnInner(&trace));
    // These two are destroyed before the engine, so an awaiter resumed during shutdown would write
    // to variables that no longer exist.
    Resumed when;
    bool cancelled = false;
    b.startTask(awaitAndReport(forever, &when, &cancelled, &engine));
    engine.tick();
    // Drops the inner.resumed of the tick, leaving only what the engine's destruction adds.
    trace.clear();
  }
  EXPECT_EQ(trace, (Trace{"inner.frameDestroyed", "outer.frameDestroyed"}));
}

}  // namespace
}  // namespace plat::testing
