/*
 * Drives scripted walks and movement locks through the real input controllers. The rig puts the
 * destination and no-move suppliers into one services record, and the adapter under test hands
 * their controllers to the scripted events. A walk then presses keys toward its point, registers
 * its arrival when near and ends once that arrival is posted back.
 */
#include "fight/owner/services_event_controllers.h"

#include <gtest/gtest.h>

#include "core/exceptions.h"
#include "fight/movement/move_limit_switcher.h"
#include "fight/movement/move_to_target.h"
#include "fight_fixture.h"
#include "input/destination_controller.h"
#include "input/no_move_controller.h"

namespace fighttest {
namespace {

struct WalkRig : FightRig {
  WalkRig() {
    services.destinationControllerSupplier = &destination;
    services.noMoveControllerSupplier = &noMove;
    screen.suppliers = &controllers;
  }
  input::DestinationControllerSupplier destination;
  input::NoMoveControllerSupplier noMove;
  input::ControllerServices services;
  // Declared after the services it is built from, since members are built in the order of their
  // declaration.
  ServicesEventControllers controllers{services};
};

TEST(ServicesEventControllersTest, AScriptedWalkPressesTowardThePointAndPostsItsArrival) {
  WalkRig rig;
  TestOwner& o = rig.add(rig.screen.player);
  o.at(1000, 2000);
  EndRecorder& events = *rig.screen.events;
  // From (1000, 2000) the point lies at a greater x and a greater y, which means RIGHT and DOWN
  // together.
  events.regist(MoveToTarget::moveToTarget(&o, arithmetic::Dim3(3000, 2600, 0)));
  rig.step(2);
  EXPECT_TRUE(o.pressRIGHT());
  EXPECT_TRUE(o.pressDOWN());
  EXPECT_TRUE(events.arrivals.empty());

  // Near the point: the keys are let go and the arrival is registered every frame.
  o.at(2900, 2500);
  rig.step(2);
  EXPECT_FALSE(o.pressRIGHT());
  EXPECT_FALSE(o.pressDOWN());
  ASSERT_EQ(events.arrivals.size(), 2u);
  EXPECT_EQ(events.arrivals[0], &o);

  // Once the manager posts it, the walk is over.
  events.reached.assign(events.arrivals.begin(), events.arrivals.end());
  rig.step(1);
  EXPECT_TRUE(events.requests.list().empty());
}

TEST(ServicesEventControllersTest, AMovementLockSilencesTheKeysAndAMissingSupplierIsAMisuse) {
  WalkRig rig;
  TestOwner& o = rig.add(rig.screen.player);
  o.keys().hold(input::KeyIndex::A, true);
  rig.step(1);
  EXPECT_TRUE(o.pressA());
  rig.screen.events->regist(MoveLimitSwitcher::moveLimitSwitch(&o, true));
  rig.step(1);
  EXPECT_FALSE(o.pressA());

  // The supplier is taken away after the adapter was built, and the call still notices, so the
  // adapter looks it up at the time of the call.
  rig.services.destinationControllerSupplier = nullptr;
  EXPECT_THROW(rig.controllers.provideDestinationController(o, arithmetic::Dim3(0, 0, 0)),
               core::IllegalStateException);
}

}  // namespace
}  // namespace fighttest
