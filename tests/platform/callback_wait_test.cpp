// The callback awaitable: an answer delivered in time, one that never comes (given up on in the
// exact frame, logged with the address), a late or second answer dropped, and a wait whose
// host or watched object goes away while it waits (nothing freed is touched: ASan checks).
#include "platform/callback_wait.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/headless_engine.h"
#include "platform/headless/log_capture.h"
#include "platform/headless/memory_asset_store.h"

namespace plat::testing {
namespace {

using Handler = std::function<void(std::string)>;

// A callback API held by hand: it keeps the handler until the test answers.
struct ManualApi {
  std::vector<Handler> handlers;
  void ask(Handler done) { handlers.push_back(std::move(done)); }
};

struct Result {
  bool done = false;
  std::optional<CallbackOutcome> outcome;
  std::string value;
  std::int64_t frame = -1;
};

Task<> askAndWait(Engine* e, ManualApi* api, int timeout, std::weak_ptr<const void> owner, Result* out) {
  CallbackWait<std::string> answer("test://answer", timeout);
  if (!owner.expired()) answer.watch(owner);
  api->ask(answer.callback());
  out->outcome = co_await answer;
  if (answer.delivered()) out->value = answer.value();
  out->frame = e->clock().frameCount();
  out->done = true;
}

class CallbackWaitTest : public ::testing::Test {
 protected:
  headless::HeadlessEngine engine;
  headless::LogCapture logs{engine.log()};
  Component& host = engine.scene().create("host").addComponent<Component>();
  ManualApi api;

  std::int64_t frame() const { return engine.clock().frameCount(); }
};

TEST_F(CallbackWaitTest, AnswersInTimeAreDeliveredInTheFrameTheyArriveAndLateOnesAreGivenUpOn) {
  struct Case {
    int answerAfter;  // frames after the request, or -1 for never
    int timeout;
    std::optional<CallbackOutcome> outcome;
    int endsAfter;
  };
  const Case cases[] = {
      {1, 10, CallbackOutcome::Delivered, 1},
      {11, 10, CallbackOutcome::Delivered, 11},  // the frame of giving up still takes an answer
      {12, 10, CallbackOutcome::TimedOut, 11},
      {-1, 10, CallbackOutcome::TimedOut, 11},
      {-1, 0, CallbackOutcome::TimedOut, 1},
      {-1, -5, CallbackOutcome::TimedOut, 1},  // a negative timeout counts as none
  };
  for (const Case& c : cases) {
    engine.tick();
    api.handlers.clear();
    logs.clear();
    Result out;
    const std::int64_t asked = frame();
    host.startTask(askAndWait(&engine, &api, c.timeout, {}, &out));
    ASSERT_EQ(api.handlers.size(), 1u);
    for (int i = 1; i <= 20; ++i) {
      // Answers come before the frame's task stage, as the stores deliver theirs.
      if (i == c.answerAfter) {
        api.handlers[0]("hello");
        api.handlers[0]("second");  // only the first answer counts
      }
      engine.tick();
    }
    ASSERT_TRUE(out.done) << c.answerAfter;
    EXPECT_EQ(out.outcome, c.outcome) << c.answerAfter;
    EXPECT_EQ(out.frame - asked, c.endsAfter) << c.answerAfter;
    const bool delivered = c.outcome == CallbackOutcome::Delivered;
    EXPECT_EQ(out.value, delivered ? "hello" : "") << c.answerAfter;
    const int timeout = c.timeout < 0 ? 0 : c.timeout;
    EXPECT_EQ(logs.lines(), delivered
                                ? std::vector<std::string>{}
                                : std::vector<std::string>{"timed out after " + std::to_string(timeout) +
                                                           " frames: test://answer"})
        << c.answerAfter;
  }
}

TEST_F(CallbackWaitTest, AnAnswerGivenInsideTheCallEndsTheWaitWithoutAFrame) {
  Result out;
  struct Inline {
    static Task<> run(Result* out) {
      CallbackWait<int> w("inline");
      const auto done = w.callback();
      done(7);
      out->outcome = co_await w;
      out->value = std::to_string(w.value());
      out->done = true;
    }
  };
  host.startTask(Inline::run(&out));
  EXPECT_TRUE(out.done);
  EXPECT_EQ(out.outcome, CallbackOutcome::Delivered);
  EXPECT_EQ(out.value, "7");
}

TEST_F(CallbackWaitTest, AHostDestroyedWhileWaitingEndsTheWaitAndALateAnswerTouchesNothing) {
  Result out;
  host.startTask(askAndWait(&engine, &api, 1000, {}, &out));
  engine.tick();
  host.object().destroy();
  engine.tick();  // removed at the end of this frame: the task and its wait are freed
  ASSERT_EQ(api.handlers.size(), 1u);
  api.handlers[0]("too late");  // the slot outlives the wait; nothing else is reached
  engine.runFrames(1100);
  EXPECT_FALSE(out.done);
  EXPECT_TRUE(logs.lines().empty());
}

TEST_F(CallbackWaitTest, AWatchedObjectThatGoesAwayEndsTheWaitAsHostGone) {
  auto owner = std::make_shared<char>();
  Result out;
  host.startTask(askAndWait(&engine, &api, 1000, owner, &out));
  engine.tick();
  EXPECT_FALSE(out.done);
  owner.reset();
  const std::int64_t gone = frame();
  engine.tick();
  ASSERT_TRUE(out.done);
  EXPECT_EQ(out.outcome, CallbackOutcome::HostGone);
  EXPECT_EQ(out.frame, gone + 1);
  api.handlers[0]("after");  // dropped
  EXPECT_TRUE(logs.lines().empty());
}

TEST_F(CallbackWaitTest, AStoreCallThatNeverDeliversIsGivenUpOnNamingTheAddress) {
  headless::MemoryAssetStore store(engine);
  struct Read {
    static Task<> run(AssetStore* store, Result* out) {
      CallbackWait<std::shared_ptr<const Texture>> texture("assets/none.png", 3);
      store->loadTexture("assets/none.png", texture.callback());
      out->outcome = co_await texture;
      out->done = true;
    }
  };
  Result out;
  host.startTask(Read::run(&store, &out));
  engine.runFrames(5);
  ASSERT_TRUE(out.done);
  EXPECT_EQ(out.outcome, CallbackOutcome::TimedOut);
  EXPECT_TRUE(logs.contains("timed out after 3 frames: assets/none.png"));
}

TEST_F(CallbackWaitTest, AwaitingTwiceIsAMistake) {
  struct Twice {
    static Task<> run(Result* out) {
      CallbackWait<int> w("twice", 0);
      co_await w;
      try {
        co_await w;
      } catch (const std::logic_error&) {
        out->done = true;
      }
    }
  };
  Result out;
  host.startTask(Twice::run(&out));
  engine.runFrames(3);
  EXPECT_TRUE(out.done);
}

}  // namespace
}  // namespace plat::testing
