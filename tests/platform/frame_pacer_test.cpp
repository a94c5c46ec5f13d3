// The frame pacer under a fake clock: what it sleeps, where the frame ends fall, and how it
// gives up on a schedule it is far behind.
#include "platform/frame_pacer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Time moves only when asked: each reading costs a tenth of a millisecond (the spin's step),
// and a sleep lasts what was asked plus half a millisecond of oversleep.
struct FakeTime final : plat::PacingTime {
  double t = 0.0;
  std::vector<int> sleeps;
  double now() override { return t += 0.0001; }
  void sleepMilliseconds(int ms) override {
    sleeps.push_back(ms);
    t += ms / 1000.0 + 0.0005;
  }
};

struct Pacing {
  FakeTime time;
  plat::FramePacer pacer{time};
  std::vector<double> ends;        // when each frame end returned
  std::vector<double> dues;        // when each frame was due to end
  std::vector<int> sleepsOfFrame;  // milliseconds slept in each frame end (-1: none)

  void frame(double work, float rate = 30.0f, int sleepMin = 0) {
    time.t += work;
    const std::size_t before = time.sleeps.size();
    pacer.endFrame(rate, sleepMin);
    ends.push_back(time.t);
    dues.push_back(pacer.currentFrameTime());
    sleepsOfFrame.push_back(time.sleeps.size() > before ? time.sleeps.back() : -1);
  }
};

TEST(FramePacer, SleepsToTenMillisecondsBeforeEachFrameEndAndSpinsTheRest) {
  Pacing run;
  for (int i = 0; i < 10; ++i) run.frame(0.005);
  // 1/30 s less 5 ms of work less the 10 ms margin: 18 ms, cut toward zero.
  for (std::size_t i = 1; i < run.sleepsOfFrame.size(); ++i) EXPECT_EQ(run.sleepsOfFrame[i], 18) << i;
  for (std::size_t i = 1; i < run.ends.size(); ++i) {
    EXPECT_NEAR(run.ends[i] - run.ends[i - 1], 1.0 / 30, 0.0003) << i;
    // Landed on the schedule, not before it.
    EXPECT_GE(run.ends[i], run.dues[i]);
    EXPECT_LT(run.ends[i], run.dues[i] + 0.0002);
  }
}

TEST(FramePacer, BehindByLessThanThreeSecondsItCatchesUpWithoutSleeping) {
  Pacing run;
  run.frame(0.005);
  const double due = run.pacer.currentFrameTime();
  run.frame(1.0);  // a one-second stall
  EXPECT_EQ(run.sleepsOfFrame.back(), -1);
  // The frames after it run back to back until the schedule is met again.
  int unslept = 0;
  while (run.sleepsOfFrame.back() == -1 && unslept < 100) {
    run.frame(0.005);
    ++unslept;
  }
  // Each frame of 5 ms of work wins back about 28 ms of the second lost.
  EXPECT_GT(unslept, 30);
  EXPECT_LT(unslept, 40);
  EXPECT_NEAR(run.pacer.currentFrameTime(), due + (unslept + 1) / 30.0, 1e-9) << "the schedule was kept";
}

TEST(FramePacer, MoreThanThreeSecondsBehindTheScheduleRestartsFromNow) {
  Pacing run;
  run.frame(0.005);
  run.frame(4.0);  // a stall of four seconds
  const double restart = run.pacer.currentFrameTime();
  EXPECT_NEAR(restart, run.ends.back(), 0.001) << "due now, not four seconds ago";
  run.frame(0.005);
  EXPECT_EQ(run.sleepsOfFrame.back(), 18);
  EXPECT_NEAR(run.ends.back() - restart, 1.0 / 30, 0.0003);
}

TEST(FramePacer, ALateFrameSleepsTheRemoteMinimumAndAnUnpacedOneNothing) {
  Pacing run;
  run.frame(0.005, 30.0f, 3);
  run.frame(0.1, 30.0f, 3);  // late: the minimum sleep only
  EXPECT_EQ(run.sleepsOfFrame.back(), 3);
  run.frame(0.1, 30.0f, 0);
  EXPECT_EQ(run.sleepsOfFrame.back(), -1);

  Pacing unpaced;
  for (float rate : {0.0f, -5.0f, NAN}) unpaced.frame(0.001, rate, 3);
  EXPECT_TRUE(unpaced.time.sleeps.empty());
  EXPECT_NEAR(unpaced.ends.back(), 0.003, 1e-12) << "no reading of the time, no spin";
}

}  // namespace
