#include <gtest/gtest.h>

#include <vector>

#include "brain_fixture.h"
#include "input/destination_controller.h"
#include "input/direction_controller.h"

namespace input::testing {
namespace {

TEST(DestinationControllerTest, WalksTowardThePointAxisByAxis) {
  BrainFight fight;
  Body me;
  DestinationControllerSupplier supplier;
  struct Case {
    double x, y;  // the point, the fighter standing at (1000, 1000)
    const char* keys;
    int arrivals;
  };
  for (const Case& c : std::vector<Case>{
           {1500, 950, "RIGHT", 0},  // 500 right, 50 up the lane
           {1080, 1400, "DOWN", 0},  // 80 right, 400 down
           {1099.9, 1400, "DOWN", 0},
           {600, 600, "UP,LEFT", 0},       //
           {1100, 1400, "RIGHT,DOWN", 0},  // exactly 100 to the right still presses RIGHT
           {1250, 1000, "", 1},            // 250 away: arrived
           {1000, 1299.9, "", 1},
           {1000, 1300, "DOWN", 0},  // 300: not yet
       }) {
    me.at(1000, 1000, 500);  // the height does not count
    me.arrivals = 0;
    auto controller = supplier.provideController(me, Dim3(c.x, c.y, 0), fight);
    controller->routineUpdate();
    EXPECT_EQ(keysOf(controller->inputs), c.keys) << c.x << ", " << c.y;
    EXPECT_EQ(me.arrivals, c.arrivals) << c.x << ", " << c.y;
    EXPECT_EQ(controller->push(Key::RIGHT), controller->inputs.contains(Key::RIGHT));
  }
  EXPECT_TRUE(supplier.controllers().empty());
  EXPECT_TRUE(supplier.prepared(nullptr));
}

TEST(DestinationControllerTest, ArrivalIsReportedEveryFrameAndARunIsStopped) {
  BrainFight fight;
  Body me;
  DestinationControllerSupplier supplier;
  auto controller = supplier.provideController(me, Dim3(250, 0, 0), fight);
  me.as("RUN", 1);
  for (int i = 0; i < 3; ++i) controller->routineUpdate();
  EXPECT_EQ(me.arrivals, 3);
  EXPECT_EQ(keysOf(controller->inputs), "LEFT");
  me.left = true;
  controller->routineUpdate();
  EXPECT_EQ(keysOf(controller->inputs), "RIGHT");

  // Walking in from 500 away: RIGHT until within 300, then let go and arrived.
  me.as("WALK", 0).at(-250, 0);
  me.arrivals = 0;
  controller->routineUpdate();
  EXPECT_EQ(keysOf(controller->inputs), "RIGHT");
  me.at(-49.9, 0);
  controller->routineUpdate();
  EXPECT_EQ(keysOf(controller->inputs), "");
  EXPECT_EQ(me.arrivals, 1);
}

TEST(DirectionControllerTest, TurnsAStandingFighterAndStopsARunningOne) {
  BrainFight fight;
  Body me;
  DirectionControllerSupplier supplier;
  auto toLeft = supplier.provideController(me, true, fight);

  me.as("STAND", 0);
  toLeft->routineUpdate();
  EXPECT_EQ(keysOf(toLeft->inputs), "LEFT");
  // Facing left now: the set of the frame before stays.
  me.left = true;
  toLeft->routineUpdate();
  EXPECT_EQ(keysOf(toLeft->inputs), "LEFT");
  toLeft->inputs.clear();
  toLeft->routineUpdate();
  EXPECT_EQ(keysOf(toLeft->inputs), "");

  // Running facing right: LEFT every frame of the run.
  me.left = false;
  me.as("RUN", 1);
  for (int i = 0; i < 3; ++i) {
    toLeft->routineUpdate();
    EXPECT_EQ(keysOf(toLeft->inputs), "LEFT");
  }
  // Any other action: nothing.
  me.as("AIR", 2);
  toLeft->routineUpdate();
  EXPECT_EQ(keysOf(toLeft->inputs), "");

  auto toRight = supplier.provideController(me, false, fight);
  me.as("STAND", 0);
  me.left = true;
  toRight->routineUpdate();
  EXPECT_EQ(keysOf(toRight->inputs), "RIGHT");
  me.as("RUN", 1);
  toRight->routineUpdate();
  EXPECT_EQ(keysOf(toRight->inputs), "RIGHT");
  EXPECT_TRUE(supplier.controllers().empty());
}

}  // namespace
}  // namespace input::testing
