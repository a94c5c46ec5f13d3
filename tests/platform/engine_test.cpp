// The order of one frame, end to end, through a back end that records what the loop asks of
// it; and the rules of the loop itself.
#include "platform/engine.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "platform/headless/headless_engine.h"
#include "platform/headless/log_capture.h"
#include "platform/waits.h"
#include "recorder.h"

namespace plat::testing {
namespace {

// Runs the engine for a few frames and compares what happened with the order and rules of the
// loop. In the first test the recording back end, the frame hooks and a Recorder component append
// to one Trace, so a single comparison checks their order against each other. The trace is only
// borrowed through raw pointers and has to outlive the engine. The later tests use the headless
// engine and look at one rule each: the reported stage, adding, removing and throwing hooks, a
// nested tick, and the current log.
class RecordingBackend : public Backend {
 public:
  explicit RecordingBackend(Trace* trace) : trace_(trace) {}
  double beginFrame(const Clock& clock) override {
    // The clock has not yet counted the new frame when this is called, so one is added: the count
    // is 0 in the first frame and the line reads "backend.begin@1". limitFrame comes after the
    // count has moved and adds nothing.
    trace_->push_back(at("backend.begin", clock.frameCount() + 1));
    // The clock advances by this much each frame. A quarter has an exact binary form, so two
    // frames sum to 0.5 without rounding.
    return 0.25;
  }
  void pollInput() override { trace_->push_back("backend.poll"); }
  void present() override { trace_->push_back("backend.present"); }
  void limitFrame(const Clock& clock) override { trace_->push_back(at("backend.limit", clock.frameCount())); }

 private:
  Trace* trace_;
};

// Holds a note in its destructor, to show when the task's frame is destroyed.
struct Farewell {
  Recorder* recorder;
  ~Farewell() { recorder->note("task.frameDestroyed"); }
};

// Never returns: it alternates the two waits until the engine destroys its coroutine frame, which
// is the only way the Farewell inside it can go.
Task<> nextThenEndOfFrame(Recorder* r) {
  // A local of the coroutine lives in the coroutine's frame, so its destructor runs when that
  // frame is destroyed. It writes through the recorder, which must therefore still exist then.
  Farewell farewell{r};
  for (;;) {
    co_await nextFrame();
    r->note("task.nextFrame");
    co_await endOfFrame();
    r->note("task.endOfFrame");
  }
}

TEST(EngineTest, OneFrameRunsItsStagesInTheDocumentedOrder) {
  Trace trace;
  Engine engine(std::make_unique<RecordingBackend>(&trace));
  const std::pair<FrameStage, const char*> hooks[] = {{FrameStage::Input, "hook.input"},
                                                      {FrameStage::Tweens, "hook.tweens"},
                                                      {FrameStage::Draw, "hook.draw"},
                                                      {FrameStage::EndOfFrame, "hook.endOfFrame"}};
  // The name is copied into each hook because the binding ends with its turn of the loop; trace
  // and engine outlive the hooks and are held by reference.
  for (auto [stage, name] : hooks)
    engine.addFrameHook(stage,
                        [&trace, &engine, name] { trace.push_back(at(name, engine.clock().frameCount())); });
  auto& a = engine.scene().create("A").addComponent<Recorder>(&trace, "A");
  a.startTask(nextThenEndOfFrame(&a));
  // Waiting for frame 2 lets frame 1 show every stage, with the start hook and both resumptions of
  // the task, before frame 2 shows what a destroyed object still gets.
  a.onUpdateDo = [](Recorder& self) {
    if (self.engine().clock().frameCount() == 2) self.object().destroy();
  };

  engine.runFrames(2);

  // clang-format off
  const Trace expected = {
      "A.create@0", "A.enable@0",
      "backend.begin@1", "backend.poll", "hook.input@1",
      "A.start@1",
      "A.update@1",
      "A.task.nextFrame@1",
      "hook.tweens@1",
      "A.late@1",
      "hook.draw@1", "backend.present",
      "A.task.endOfFrame@1", "hook.endOfFrame@1", "backend.limit@1",
      // A destroys its object in its update: no late update, its task does not resume, and in
      // the removal stage the task's frame goes after the hooks
      "backend.begin@2", "backend.poll", "hook.input@2",
      "A.update@2",
      "hook.tweens@2",
      "hook.draw@2", "backend.present",
      "hook.endOfFrame@2", "backend.limit@2",
      "A.disable@2", "A.destroy@2", "A.task.frameDestroyed@2"};
  // clang-format on
  EXPECT_EQ(trace, expected);
  EXPECT_DOUBLE_EQ(engine.clock().realTime(), 0.5);
}

TEST(EngineTest, StageTellsWhereTheFrameIs) {
  headless::HeadlessEngine engine;
  std::vector<FrameStage> seen;
  // The hook asks the engine for its stage when it runs; the loop's own variable is gone by then.
  for (FrameStage stage : {FrameStage::Input, FrameStage::Tweens, FrameStage::Draw, FrameStage::EndOfFrame})
    engine.addFrameHook(stage, [&] { seen.push_back(engine.stage()); });
  EXPECT_EQ(engine.stage(), FrameStage::Idle);
  engine.tick();
  EXPECT_EQ(engine.stage(), FrameStage::Idle);
  EXPECT_EQ(seen, (std::vector<FrameStage>{FrameStage::Input, FrameStage::Tweens, FrameStage::Draw,
                                           FrameStage::EndOfFrame}));
}

TEST(EngineTest, FrameHooksOnlyAtTheirFourStages) {
  headless::HeadlessEngine engine;
  // The refusal comes from the call itself, so no frame has to run.
  for (FrameStage stage : {FrameStage::Idle, FrameStage::Start, FrameStage::Update, FrameStage::Tasks,
                           FrameStage::LateUpdate, FrameStage::Removal})
    EXPECT_THROW(engine.addFrameHook(stage, [] {}), std::invalid_argument);
}

TEST(EngineTest, FrameHookRemovedWhileHooksRunIsNotCalledAgain) {
  headless::HeadlessEngine engine;
  int first = 0, second = 0;
  // Declared before the first hook, which captures it by reference and reads it only when it runs,
  // after the real handle has been stored.
  int secondHandle = 0;
  engine.addFrameHook(FrameStage::Tweens, [&] {
    ++first;
    // This runs before the second hook's turn in the very first pass, so second stays at 0. In
    // frames 2 and 3 the handle is already spent, and removing it again does nothing.
    engine.removeFrameHook(secondHandle);
  });
  secondHandle = engine.addFrameHook(FrameStage::Tweens, [&] { ++second; });
  engine.runFrames(3);
  EXPECT_EQ(first, 3);
  EXPECT_EQ(second, 0);
}

TEST(EngineTest, ThrowingFrameHookIsLoggedAndTheFrameGoesOn) {
  headless::HeadlessEngine engine;
  headless::LogCapture log(engine.log());
  int after = 0;
  // Added before the counting hook, so that after == 1 proves the rest of the stage still ran.
  engine.addFrameHook(FrameStage::Draw, [] { throw std::runtime_error("no sprite"); });
  engine.addFrameHook(FrameStage::Draw, [&] { ++after; });
  engine.tick();
  EXPECT_EQ(after, 1);
  EXPECT_TRUE(log.contains("no sprite"));
}

class TicksFromUpdate : public Component {
 public:
  bool threw = false;

 protected:
  void onUpdate() override {
    try {
      // Caught here and not left to the engine, so the test can tell that the nested tick itself
      // threw.
      engine().tick();
    } catch (const std::logic_error&) {
      threw = true;
    }
  }
};

TEST(EngineTest, TickInsideAFrameThrowsAndTheEngineStillRuns) {
  headless::HeadlessEngine engine;
  auto& c = engine.scene().create("A").addComponent<TicksFromUpdate>();
  engine.tick();
  EXPECT_TRUE(c.threw);
  engine.tick();
  // Two outer ticks count two frames: the refused inner ones neither advanced the clock nor left
  // the engine stuck inside a frame.
  EXPECT_EQ(engine.clock().frameCount(), 2);
}

TEST(EngineTest, LogCurrentFollowsTheLatestLiveEngine) {
  EXPECT_EQ(Log::current(), nullptr);
  {
    headless::HeadlessEngine outer;
    EXPECT_EQ(Log::current(), &outer.log());
    {
      headless::HeadlessEngine inner;
      EXPECT_EQ(Log::current(), &inner.log());
      // Declared after the engine, so it stops listening before that engine's log is gone.
      headless::LogCapture capture(inner.log());
      // Takes no engine: the line goes to whichever log is current, here the inner one.
      core::log::write("far from any component");
      EXPECT_EQ(capture.lines(), std::vector<std::string>{"far from any component"});
    }
    EXPECT_EQ(Log::current(), &outer.log());
  }
  EXPECT_EQ(Log::current(), nullptr);
  core::log::write("nobody listens");  // no engine and no capture: to standard error
}

}  // namespace
}  // namespace plat::testing
