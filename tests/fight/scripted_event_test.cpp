// Scripted fight events: the request protocol (creation step, run steps,
// series and parallel series), the movement lock and the scripted walk, run
// frame by frame by the facilitator's event manager.
#include <gtest/gtest.h>

#include <string>

#include "core/exceptions.h"
#include "fight/seams/event_controller_suppliers.h"
#include "fight/movement/move_limit_switcher.h"
#include "fight/movement/move_to_target.h"
#include "fight_fixture.h"
#include "input/no_move_controller.h"

namespace fighttest {
namespace {

using input::KeyIndex;

// Writes "<name>:create@<step>" and "<name>:run@<step>/<frame>" into the log;
// dead once its frame reaches `lastFrame`.
class Step final : public EventRequest {
 public:
  // The log and the step counter are borrowed from the rig, so they must live as long as the
  // request runs.
  Step(std::string name, std::vector<std::string>* log, const int* step, std::int32_t lastFrame = 0)
      : name(std::move(name)), log(log), step(step), lastFrame(lastFrame) {}
  std::string name;
  std::vector<std::string>* log;
  // A pointer and not a value, so that each log entry shows the step in which the call came and
  // not the one in which the request was made.
  const int* step;
  std::int32_t lastFrame;

 protected:
  void onCreate(FightEventManager&) override { log->push_back(name + ":create@" + std::to_string(*step)); }
  void onRun(FightEventManager&) override {
    log->push_back(name + ":run@" + std::to_string(*step) + "/" + std::to_string(frame));
  }
  // The frame counts from 0 and is checked after the run, so a `lastFrame` of 0 gives one run and
  // a `lastFrame` of 2 gives three, at frames 0, 1 and 2.
  bool subDeadCheck() override { return frame >= lastFrame; }
};

// Numbers the steps for the log. Tests that read the log must advance through steps(), since a
// bare step() would move the fight on without moving the number.
struct EventRig : FightRig {
  std::shared_ptr<Step> req(std::string name, std::int32_t lastFrame = 0) {
    return std::make_shared<Step>(std::move(name), &log, &stepNo, lastFrame);
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) {
      // Counted before the fight moves, so that entries written during the first step read 1.
      ++stepNo;
      step();
    }
  }
  EndRecorder& events() { return *screen.events; }
  std::vector<std::string> log;
  int stepNo = 0;
};

TEST(EventRequestTest, ASeriesRunsItsChildrenOneAfterAnotherEachFromFrameZero) {
  EventRig rig;
  rig.events().regist(
      std::make_shared<RequestSeries>(EventRequest::Requests{rig.req("a"), rig.req("b", 1), rig.req("c")}));
  // "b" lives for frames 0 and 1 and so takes steps 2 and 3, which puts "c" in step 4. The fifth
  // step must add nothing.
  rig.steps(5);
  EXPECT_EQ(rig.log, (std::vector<std::string>{"a:create@1", "a:run@1/0", "b:create@2", "b:run@2/0",
                                               "b:run@3/1", "c:create@4", "c:run@4/0"}));
  EXPECT_TRUE(rig.events().requests.list().empty());  // the series died with its last child
}

TEST(EventRequestTest, AParallelSeriesEndsWithItsSlowestChild) {
  EventRig rig;
  // Both children start in step 1. "slow" needs the frames 0 to 2 and holds the group until step
  // 3, so "after" is created in step 4 although "fast" was done in step 1.
  auto parallel = RequestParallelSeries::parallelSeries({rig.req("fast"), rig.req("slow", 2)});
  // Nested: the manager reaches every child before the first step.
  rig.events().regist(std::make_shared<RequestSeries>(EventRequest::Requests{parallel, rig.req("after")}));
  EXPECT_EQ(parallel->ggetChildRequests()->list()[1]->eventManager, &rig.events());
  rig.steps(4);
  EXPECT_EQ(rig.log,
            (std::vector<std::string>{"fast:create@1", "fast:run@1/0", "slow:create@1", "slow:run@1/0",
                                      "slow:run@2/1", "slow:run@3/2", "after:create@4", "after:run@4/0"}));
}

TEST(EventRequestTest, AnEmptySeriesIsDeadAfterItsFirstStep) {
  EventRig rig;
  // The test keeps its own pointer, so the frame can still be read once the manager has dropped
  // the request.
  auto empty = std::make_shared<RequestSeries>(EventRequest::Requests{});
  rig.events().regist(empty);
  rig.steps(1);
  EXPECT_TRUE(rig.events().requests.list().empty());
  EXPECT_EQ(empty->frame, 0);  // ran once; its advance comes with the facilitator's next step
  rig.steps(1);
  EXPECT_EQ(empty->frame, 1);
}

// The suppliers of the controllers scripted events lay over a fighter: a real
// no-move supplier, and a destination controller that holds RIGHT.
class Suppliers final : public EventControllerSuppliers {
 public:
  class HoldRight final : public input::Controller {
   public:
    HoldRight() : Controller(nullptr) {}
    void routineUpdate() override {}
    // Keys are compared by address, and the answer does not depend on what the player's own keys
    // do.
    bool push(const Key& key) override { return &key == &Key::RIGHT; }
  };
  // Counts every call, so a test can tell a lock laid once from one laid again in each frame.
  std::shared_ptr<input::Controller> provideNoMoveController(const Owner& owner) override {
    ++noMoveMade;
    return noMove.provideController(&owner);
  }
  std::shared_ptr<input::Controller> provideDestinationController(Owner& owner,
                                                                  const arithmetic::Dim3& coord) override {
    // The owner and the point are recorded as they arrive, which shows the target after it was
    // brought into the stage.
    walks.emplace_back(&owner, coord);
    return std::make_shared<HoldRight>();
  }
  input::NoMoveControllerSupplier noMove;
  int noMoveMade = 0;
  std::vector<std::pair<Owner*, arithmetic::Dim3>> walks;
};

// Gives the screen the suppliers that locks and walks ask for. A plain EventRig leaves them out,
// which the misuse test relies on.
struct ScriptRig : EventRig {
  ScriptRig() { screen.suppliers = &suppliers; }
  Suppliers suppliers;
};

TEST(MoveLimitSwitcherTest, TheLockSilencesTheOwnersKeysUntilItIsLifted) {
  ScriptRig rig;
  TestOwner& o = rig.add(rig.screen.player);
  // The key stays held through the whole test, so each change in pressRIGHT() comes from the lock
  // and not from the key.
  o.keys().hold(KeyIndex::RIGHT, true);
  rig.steps(1);
  ASSERT_TRUE(o.pressRIGHT());

  rig.events().regist(MoveLimitSwitcher::moveLimitSwitch(&o, true));
  for (int frame = 0; frame < 3; ++frame) {
    rig.steps(1);
    EXPECT_FALSE(o.pressRIGHT()) << frame;
    // A lock lays another key state over the owner and leaves the owner's own in place. Comparing
    // the two pointers shows which one is in force.
    EXPECT_NE(o.ggetKeyState(), o.keyState.get()) << frame;
    EXPECT_EQ(rig.events().requests.list().empty(), frame == 2) << frame;  // dead after frames 0, 1, 2
  }
  // One controller for each of the request's three frames.
  EXPECT_EQ(rig.suppliers.noMoveMade, 3);
  rig.steps(2);
  EXPECT_FALSE(o.pressRIGHT());  // the lock stays once the request has gone

  // Lifting the lock works within one step and brings back the owner's own key state, where RIGHT
  // is still held.
  rig.events().regist(MoveLimitSwitcher::moveLimitSwitch(&o, false));
  rig.steps(1);
  EXPECT_EQ(o.ggetKeyState(), o.keyState.get());
  EXPECT_TRUE(o.pressRIGHT());
}

TEST(MoveLimitSwitcherTest, SeveralOwnersAreLockedInTheSameSteps) {
  ScriptRig rig;
  TestOwner& a = rig.add(rig.screen.player);
  TestOwner& b = rig.add(rig.screen.enemy);
  // Joins the same team as `b` but is not in the list, so the lock must go by owner and not by
  // team.
  TestOwner& free = rig.add(rig.screen.enemy);
  std::vector<Owner*> locked{&a, &b};
  rig.events().regist(std::make_shared<MoveLimitSwitcherMulti>(locked, true));
  rig.steps(1);
  EXPECT_NE(a.ggetKeyState(), a.keyState.get());
  EXPECT_NE(b.ggetKeyState(), b.keyState.get());
  EXPECT_EQ(free.ggetKeyState(), free.keyState.get());
  rig.steps(1);
  EXPECT_FALSE(rig.events().requests.list().empty());
  rig.steps(1);
  EXPECT_TRUE(rig.events().requests.list().empty());
  // Two owners in each of three frames make six controllers.
  EXPECT_EQ(rig.suppliers.noMoveMade, 6);
}

TEST(MoveLimitSwitcherTest, ALockWithoutTheControllersOfScriptedEventsIsAMisuse) {
  EventRig rig;
  TestOwner& o = rig.add(rig.screen.player);
  rig.events().regist(MoveLimitSwitcher::moveLimitSwitch(&o, true));
  // Registering the request is still accepted; the exception comes when its first step asks for a
  // controller.
  EXPECT_THROW(rig.steps(1), core::IllegalStateException);
}

TEST(MoveToTargetTest, WalksToThePointBroughtIntoTheStageUntilTheArrivalIsPosted) {
  ScriptRig rig;
  TestOwner& o = rig.add(rig.screen.player);
  // The stage runs 0..12000 (200 kept free at each side) by 0..5000 deep.
  auto walk = MoveToTarget::moveToTarget(&o, arithmetic::Dim3(20000, -50, 3000));
  // x 20000 comes back to 12000 - 200 = 11800, y -50 rises to 0 and z 3000 drops to 2000. A point
  // already inside, as in the next check, stays as it is.
  EXPECT_EQ(walk->targetCoord, arithmetic::Dim3(11800, 0, 2000));
  EXPECT_EQ(MoveToTarget(&o, arithmetic::Dim3(5000, 2500, 0)).targetCoord, arithmetic::Dim3(5000, 2500, 0));
  rig.events().regist(walk);
  EXPECT_TRUE(rig.suppliers.walks.empty());  // nothing before its first step
  rig.steps(1);
  ASSERT_EQ(rig.suppliers.walks.size(), 1u);
  EXPECT_EQ(rig.suppliers.walks[0].first, &o);
  EXPECT_EQ(rig.suppliers.walks[0].second, arithmetic::Dim3(11800, 0, 2000));
  EXPECT_TRUE(o.pressRIGHT());
  rig.steps(3);
  EXPECT_EQ(rig.events().requests.list().size(), 1u);
  // Another owner's arrival does not end this walk.
  TestOwner& other = rig.add(rig.screen.player);
  // The list is filled by hand in place of an arrival posted by the manager. The walk ends by
  // finding its own owner there, not by looking at the position.
  rig.events().reached = {&other};
  rig.steps(1);
  EXPECT_EQ(rig.events().requests.list().size(), 1u);
  rig.events().reached = {&o};
  rig.steps(1);
  EXPECT_TRUE(rig.events().requests.list().empty());
  EXPECT_EQ(rig.suppliers.walks.size(), 1u);  // the controller was laid once
  // The destination controller stays laid over the owner.
  rig.events().reached.clear();
  // The request is gone by now, so only the controller it left behind can still be pressing RIGHT.
  rig.steps(1);
  EXPECT_TRUE(o.pressRIGHT());
}

TEST(MoveToTargetTest, WalkThenTurnRunsTheTurnTheStepAfterTheArrival) {
  ScriptRig rig;
  TestOwner& o = rig.add(rig.screen.player);
  // The turn is handed over together with the walk but must not be created before the walk is
  // dead.
  rig.events().regist(std::make_shared<MoveToTargetAndDirDec>(
      MoveToTarget::moveToTarget(&o, arithmetic::Dim3(3000, 2000, 0)), rig.req("turn")));
  rig.steps(2);
  rig.events().reached = {&o};
  rig.steps(1);
  // The arrival was posted for step 3, and that step still belongs to the walk; the turn is
  // created and run in step 4.
  EXPECT_TRUE(rig.log.empty());
  rig.events().reached.clear();
  rig.steps(1);
  EXPECT_EQ(rig.log, (std::vector<std::string>{"turn:create@4", "turn:run@4/0"}));
  EXPECT_TRUE(rig.events().requests.list().empty());
}

}  // namespace
}  // namespace fighttest
