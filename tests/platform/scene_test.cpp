// Scene objects and component hooks, frame by frame.
#include "platform/scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "platform/headless/headless_engine.h"
#include "platform/headless/log_capture.h"
#include "recorder.h"

namespace plat::testing {
namespace {

// Follows scene objects and their components through frames by what their hooks write. The
// fixture's add puts a Recorder on a new or given object, and each hook it gets lands in the
// shared trace with the frame count. Several tests compare the whole trace, so an extra or missing
// hook fails as surely as a wrong order. Anything done before the first tick is marked frame 0,
// and a change made between ticks carries the number of the last frame run.
class SceneTest : public ::testing::Test {
 protected:
  Recorder& add(SceneObject& o, const std::string& name) { return o.addComponent<Recorder>(&trace, name); }
  Recorder& add(const std::string& name) { return add(engine.scene().create(name), name); }

  Trace trace;  // before the engine: its shutdown still writes hooks into the trace
  headless::HeadlessEngine engine;
};

TEST_F(SceneTest, HooksWithinFramesFollowCreationOrder) {
  add("A");
  add("B");
  // Each stage goes over all components before the next begins, so B.update comes before A.late.
  // The second frame shows that the start hook runs once.
  engine.runFrames(2);
  // clang-format off
  const Trace expected = {
      "A.create@0", "A.enable@0", "B.create@0", "B.enable@0",
      "A.start@1", "B.start@1", "A.update@1", "B.update@1", "A.late@1", "B.late@1",
      "A.update@2", "B.update@2", "A.late@2", "B.late@2"};
  // clang-format on
  EXPECT_EQ(trace, expected);
}

TEST_F(SceneTest, ComponentAddedDuringUpdateIsCreatedAtOnceAndStartsNextFrame) {
  auto& a = add("A");
  a.onUpdateDo = [this](Recorder& self) {
    // Limited to frame 1, or each update would add another B. addComponent runs create and enable
    // before it returns; B then gets no late update in this frame, as it has not started.
    if (self.engine().clock().frameCount() == 1) add(self.object(), "B");
  };
  engine.runFrames(2);
  // clang-format off
  const Trace expected = {
      "A.create@0", "A.enable@0",
      "A.start@1", "A.update@1", "B.create@1", "B.enable@1", "A.late@1",
      "B.start@2", "A.update@2", "B.update@2", "A.late@2", "B.late@2"};
  // clang-format on
  EXPECT_EQ(trace, expected);
}

TEST_F(SceneTest, ComponentAddedByAStartHookStartsInTheSameStage) {
  auto& a = add("A");
  // The start stage also takes in components added while it runs, so B joins in frame 1 in full,
  // unlike one added during an update.
  a.onStartDo = [this](Recorder& self) { add(self.object(), "B"); };
  engine.tick();
  // clang-format off
  const Trace expected = {
      "A.create@0", "A.enable@0",
      "A.start@1", "B.create@1", "B.enable@1", "B.start@1", "A.update@1", "B.update@1", "A.late@1", "B.late@1"};
  // clang-format on
  EXPECT_EQ(trace, expected);
}

TEST_F(SceneTest, DestroyedComponentGoesAtTheEndOfTheFrame) {
  auto& object = engine.scene().create("O", "Tagged");
  auto& a = add(object, "A");
  auto& b = add(object, "B");
  a.onUpdateDo = [](Recorder& self) {
    if (self.engine().clock().frameCount() == 2) self.destroy();
  };
  engine.runFrames(3);
  // clang-format off
  const Trace expected = {
      "A.create@0", "A.enable@0", "B.create@0", "B.enable@0",
      "A.start@1", "B.start@1", "A.update@1", "B.update@1", "A.late@1", "B.late@1",
      // A destroys itself in its update: no late update, and it goes at the end of the frame
      "A.update@2", "B.update@2", "B.late@2", "A.disable@2", "A.destroy@2",
      "B.update@3", "B.late@3"};
  // clang-format on
  EXPECT_EQ(trace, expected);
  // The object outlives its component, and the lookup passes on to the next Recorder.
  EXPECT_EQ(object.getComponent<Recorder>(), &b);
  EXPECT_EQ(engine.scene().findByTag("Tagged"), &object);
}

TEST_F(SceneTest, DestroyedObjectIsNotFoundAtOnceAndFreedAtTheEndOfTheFrame) {
  auto& object = engine.scene().create("Page", "ViewManager");
  auto& a = add(object, "A");
  engine.tick();
  object.destroy();
  // destroy marks the object and its components at once, but they are freed only in the removal
  // stage of the next tick, so both references may still be used until then.
  EXPECT_TRUE(a.destroyed());
  EXPECT_EQ(engine.scene().findByTag("ViewManager"), nullptr);
  EXPECT_EQ(engine.scene().findByName("Page"), nullptr);
  EXPECT_EQ(object.getComponent<Recorder>(), nullptr);
  // Drops the lines of frames 0 and 1. What is left shows that a destroyed component gets no
  // update in frame 2, only its two closing hooks.
  trace.clear();
  engine.tick();
  EXPECT_EQ(trace, (Trace{"A.disable@2", "A.destroy@2"}));
}

TEST_F(SceneTest, ComponentAddedToADestroyedObjectGoesWithIt) {
  auto& object = engine.scene().create("O");
  object.destroy();
  add(object, "A");
  engine.tick();
  // The component is created but never enabled, so it gets onDestroy without an onDisable before
  // it.
  EXPECT_EQ(trace, (Trace{"A.create@0", "A.destroy@1"}));
}

TEST_F(SceneTest, ObjectCreatedByADestroyHookSurvivesTheRemoval) {
  auto& a = add("A");
  a.onUpdateDo = [](Recorder& self) { self.object().destroy(); };
  // Its onDestroy runs during the removal stage, so the scene gains an object while it is taking
  // others out; the newcomer must neither upset that pass nor be removed by it.
  struct MakesHeir : Component {
    void onDestroy() override { object().scene().create("Heir", "Heir"); }
  };
  a.object().addComponent<MakesHeir>();
  engine.tick();
  EXPECT_NE(engine.scene().findByTag("Heir"), nullptr);
}

TEST_F(SceneTest, InactiveObjectsAndDisabledComponentsGetNoPerFrameHooks) {
  auto& object = engine.scene().create("O");
  add(object, "A");
  auto& b = add(object, "B");
  engine.tick();
  trace.clear();

  // setActive and setEnabled call the enable and disable hooks inside the call itself, which is
  // why those lines carry the number of the frame before.
  object.setActive(false);
  engine.tick();
  object.setActive(true);
  b.setEnabled(false);
  // Only A runs in frame 3, and without a second start: coming back to life repeats onEnable, not
  // onStart.
  engine.tick();
  b.setEnabled(true);
  EXPECT_TRUE(b.isActiveAndEnabled());
  // clang-format off
  const Trace expected = {
      "A.disable@1", "B.disable@1",                // deactivated between frames 1 and 2
      "A.enable@2", "B.enable@2", "B.disable@2",   // frame 2 ran no hooks
      "A.update@3", "A.late@3", "B.enable@3"};
  // clang-format on
  EXPECT_EQ(trace, expected);
}

TEST_F(SceneTest, ComponentOfAnInactiveObjectStartsWhenFirstActive) {
  auto& object = engine.scene().create("O");
  object.setActive(false);
  // onCreate comes even on an inactive object. onEnable waits for the activation, here after frame
  // 2, and onStart for the tick after that.
  add(object, "A");
  engine.runFrames(2);
  object.setActive(true);
  engine.tick();
  EXPECT_EQ(trace, (Trace{"A.create@0", "A.enable@2", "A.start@3", "A.update@3", "A.late@3"}));
}

TEST_F(SceneTest, HookThatSwitchesItselfOffStaysBalanced) {
  struct Fickle : Component {
    int enables = 0, disables = 0;
    void onEnable() override {
      ++enables;
      // Switches off from inside the hook that reports it on. addComponent has already run
      // onEnable when it returns, so the counts can be read without a tick.
      setEnabled(false);
    }
    void onDisable() override { ++disables; }
  };
  auto& f = engine.scene().create("O").addComponent<Fickle>();
  EXPECT_EQ(f.enables, 1);
  EXPECT_EQ(f.disables, 1);
  f.object().setActive(false);  // already reported disabled: no second onDisable
  EXPECT_EQ(f.disables, 1);
}

TEST_F(SceneTest, FindTakesTheFirstActiveLiveObjectInCreationOrder) {
  Scene& scene = engine.scene();
  auto& hidden = scene.create("first", "T");
  auto& second = scene.create("second", "T");
  auto& third = scene.create("third", "T");
  hidden.setActive(false);
  // The hidden object was created first and has the tag, but lookups by tag and by name pass over
  // inactive objects.
  EXPECT_EQ(scene.findByTag("T"), &second);
  EXPECT_EQ(scene.findByName("first"), nullptr);
  second.destroy();
  // No tick is needed: a destroyed object drops out of lookups at once.
  EXPECT_EQ(scene.findByTag("T"), &third);
  EXPECT_EQ(scene.findByTag("none"), nullptr);
  third.setTag("U");
  // Lookups go by the tag as it is now, so the old one finds nothing straight away.
  EXPECT_EQ(scene.findByTag("U"), &third);
  EXPECT_EQ(scene.findByTag("T"), nullptr);
}

TEST_F(SceneTest, GetComponentFindsTheFirstOfAKindOrDerived) {
  struct Base : Component {};
  struct Derived : Base {};
  struct Other : Component {};
  auto& object = engine.scene().create("O");
  auto& d = object.addComponent<Derived>();
  auto& b = object.addComponent<Base>();
  // A Derived is also a Base and was added first, so it wins over the exact Base; order of adding
  // decides, not closeness of type.
  EXPECT_EQ(object.getComponent<Base>(), &d);
  EXPECT_EQ(object.getComponent<Derived>(), &d);
  EXPECT_EQ(object.getComponent<Other>(), nullptr);
  d.destroy();
  // With the first match destroyed, the lookup falls through to the next without waiting for the
  // removal stage.
  EXPECT_EQ(object.getComponent<Base>(), &b);
}

TEST_F(SceneTest, ExceptionInAHookIsLoggedAndTheFrameGoesOn) {
  headless::LogCapture log(engine.log());
  struct Throws : Component {
    void onUpdate() override { throw std::runtime_error("bad row"); }
  };
  // Created before A, so its update throws first and A.update@1 in the trace proves the stage went
  // on to the next component.
  engine.scene().create("Thrower").addComponent<Throws>();
  add("A");
  engine.tick();
  EXPECT_TRUE(log.contains("Exception in onUpdate of \"Thrower\": bad row"));
  EXPECT_NE(std::find(trace.begin(), trace.end(), "A.update@1"), trace.end());
}

TEST_F(SceneTest, EngineShutdownRemovesEverythingWithItsHooks) {
  // Declared outside the block because the engine's destructor still writes hooks into it.
  Trace shutdownTrace;
  {
    headless::HeadlessEngine local;
    local.scene().create("A").addComponent<Recorder>(&shutdownTrace, "A");
    local.tick();
    shutdownTrace.clear();
  }
  // Shutdown gives the same pair of hooks as a removal within a frame, and the clock still answers
  // with the last frame's number.
  EXPECT_EQ(shutdownTrace, (Trace{"A.disable@1", "A.destroy@1"}));
}

}  // namespace
}  // namespace plat::testing
