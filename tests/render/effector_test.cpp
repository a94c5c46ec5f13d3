// Render effectors: tweens evaluated on their state's frame, the merge of several states into one
// destination, dead frames, movement tracking, and where applyEffectorTo starts each entry.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "../media/sheet_fixture.h"
#include "core/coord_provider.h"
#include "core/exceptions.h"
#include "platform/headless/recording_renderers.h"
#include "render/common_renderer.h"
#include "render/effector.h"
#include "render/effector_pack.h"
#include "render/f_effector.h"
#include "render/move_sensitive_effector.h"
#include "render/renders.h"
#include "render/scr_manager_fp.h"
#include "render/simple_effector.h"

namespace {

using arithmetic::Dim3;
using render::Alpha;
using render::CalcurateType;
using render::EffectorPack;
using render::EffectorStateList;
using render::EffectorTarget;
using render::Flash;
using render::MoveSensitiveEffector;
using render::MoveSensitiveEffectType;
using render::RenderToInfo;
using render::SimpleEffector;
using render::Zoom;
using Target = EffectorPack::EffectTargetType;

// What advances the states' frames, as the fight or a screen manager would.
class Proceeder final : public Tree::FrameProceeder {};

// A drawn thing that keeps effector states: a fighter, or a particle.
class Thing final : public render::EffectorStatesProvider, public core::CoordAndDirProvider {
 public:
  // The timing decides whether the list checks for death before or after running a state. The
  // default checks first, and the dead frame test counts on that.
  explicit Thing(Tree::DeadTiming timing = Tree::DeadTiming::DEAD_TO_RUN) : states(timing) {}
  // Null stands for a thing that cannot hold effects; hasList switches to that case during a test.
  EffectorStateList* effectorStates() override { return hasList ? &states : nullptr; }
  Dim3 ggetLandFixedCoord() const override { return at; }
  bool isLeft() const override { return left; }
  // Gives the thing in its three roles: holder of the states, source of position and facing, and
  // owner of the frame counter. The states keep pointers to these, so the thing has to outlive
  // them.
  EffectorTarget target() { return EffectorTarget{this, this, &proceeder}; }

  // One frame: the list runs its states, then the proceeder advances them (at the next step's
  // start, in the game; the same thing as far as the states can tell).
  void step() {
    // Running comes before advancing, so a new state runs its first time at frame 0 and stands at
    // frame 1 after the first step.
    states.runAndRunChildren();
    Tree::FrameProceederEx::proceed(proceeder);
  }
  // A fresh destination with every applying state merged in.
  RenderToInfo drawn() {
    // Starts neutral each time, with alpha 1, zoom 1 and no rotation, so what a test reads is the
    // work of the states alone and does not build up over calls.
    RenderToInfo to = RenderToInfo::of(nullptr, 0, 0, 0, false, nullptr);
    render::EffectorStatesProviderExt::applyEffectorToRenderToInfo(*this, to);
    return to;
  }

  EffectorStateList states;
  Proceeder proceeder;
  // Tests move the thing by writing here between steps; a movement effect sees the new position in
  // the next step.
  Dim3 at;
  bool left = false;
  bool hasList = true;
};

// Starts the pack on the thing alone. With no aura and no screen given, only entries aimed at ME
// find a place. The target is a local because it is needed just for the call.
void start(Thing& thing, const EffectorPack& pack) {
  const EffectorTarget me = thing.target();
  render::Effector::applyEffectorTo(pack, &me, nullptr, nullptr);
}

// All curves go from 1 to 0 with a reach time of 10. LINEAR at frame 15 gives 1 - 1.5 = -0.5, so
// neither the curve nor the merge clamps an alpha; LINEAR_SATURATE stays at 0. CONSTANT is at its
// goal from frame 0, and COS is back at its start after twice the reach time.
TEST(SimpleEffectorTest, TweensFollowTheirCurveOnTheStatesOwnFrame) {
  struct Case {
    const CalcurateType* curve;
    std::int32_t frame;
    double alpha;
  };
  const Case cases[] = {
      {&CalcurateType::LINEAR, 0, 1.0},   {&CalcurateType::LINEAR, 5, 0.5},
      {&CalcurateType::LINEAR, 15, -0.5}, {&CalcurateType::LINEAR_SATURATE, 15, 0.0},
      {&CalcurateType::CONSTANT, 0, 0.0}, {&CalcurateType::COS, 20, 1.0},
      {&CalcurateType::SIN, 10, 0.0},
  };
  for (const Case& c : cases) {
    Thing thing;
    start(thing, EffectorPack::effectors({EffectorPack::EffectorAndTarget::eat(
                     SimpleEffector::effector(Alpha(1.0), Alpha(0.0), c.curve, 10, 0), Target::ME)}));
    // Each step ends by advancing the frame, so after this loop the state stands at exactly
    // c.frame and has not run at it yet. Drawing evaluates the tween at that frame.
    for (std::int32_t f = 0; f < c.frame; ++f) thing.step();
    ASSERT_EQ(thing.states.list().size(), 1u);
    EXPECT_EQ(thing.states.list()[0]->frame, c.frame);
    EXPECT_NEAR(thing.drawn().alpha.value(), c.alpha, 1e-12) << c.curve->name() << " at " << c.frame;
  }
}

// At frame 10 the first alpha has reached 0.5 and the second is 0.5 throughout, so the product is
// 0.25. The angles are given in degrees and merged in radians: 30 + 60 = 90 degrees, or pi / 2.
TEST(SimpleEffectorTest, AlphasMultiplyAndAnglesAdd) {
  Thing thing;
  const auto half = SimpleEffector::effector(Alpha(1.0), Alpha(0.5), &CalcurateType::LINEAR_SATURATE, 10, 0);
  const auto constantHalf = SimpleEffector::effector(Alpha(0.5), Alpha(0.5), &CalcurateType::CONSTANT, 1, 0);
  const auto turn30 =
      SimpleEffector::effector(body::Angle(30), body::Angle(30), &CalcurateType::CONSTANT, 1, 0);
  const auto turn60 =
      SimpleEffector::effector(body::Angle(0), body::Angle(60), &CalcurateType::LINEAR, 10, 0);
  start(thing, EffectorPack::effectors({EffectorPack::EffectorAndTarget::eat(half, Target::ME),
                                        EffectorPack::EffectorAndTarget::eat(constantHalf, Target::ME),
                                        EffectorPack::EffectorAndTarget::eat(turn30, Target::ME),
                                        EffectorPack::EffectorAndTarget::eat(turn60, Target::ME)}));
  for (int f = 0; f < 10; ++f) thing.step();
  // This has to come before the params are read: the states record the destination while they are
  // merged into it.
  const RenderToInfo to = thing.drawn();
  EXPECT_DOUBLE_EQ(to.alpha.value(), 0.25);
  EXPECT_NEAR(to.rot, std::numbers::pi / 2, 1e-12);
  // Each state records the destination as it left it: the first before the second changed it.
  EXPECT_DOUBLE_EQ(thing.states.list()[0]->param.alpha.value(), 0.5);
  // The order of the list shows here: the second state sees 0.5 and leaves 0.25. The third has
  // added its 30 degrees, pi / 6, before the fourth adds 60.
  EXPECT_DOUBLE_EQ(thing.states.list()[1]->param.alpha.value(), 0.25);
  EXPECT_NEAR(thing.states.list()[2]->param.rot, std::numbers::pi / 6, 1e-12);
}

// The zoom is at its goal from the first frame and multiplies a destination of 1 by 1, giving 2 by
// 3. The flash needs all ten frames to reach power 0.5 and its full colour.
TEST(SimpleEffectorTest, ZoomsMultiplyAndFlashesMerge) {
  Thing thing;
  start(thing, EffectorPack::effectors(
                   {EffectorPack::EffectorAndTarget::eat(
                        SimpleEffector::effector(Zoom::ONE, Zoom(2.0, 3.0), &CalcurateType::CONSTANT, 1, 0),
                        Target::ME),
                    EffectorPack::EffectorAndTarget::eat(
                        SimpleEffector::effector(Flash::ZERO, Flash::flash(0.5, 255, 0, 0),
                                                 &CalcurateType::LINEAR, 10, 0),
                        Target::ME)}));
  for (int f = 0; f < 10; ++f) thing.step();
  const RenderToInfo to = thing.drawn();
  EXPECT_DOUBLE_EQ(to.zoomX, 2.0);
  EXPECT_DOUBLE_EQ(to.zoomY, 3.0);
  EXPECT_DOUBLE_EQ(to.flash.power(), 0.5);
  EXPECT_EQ(to.flash.color(), render::Color(255, 0, 0));
}

TEST(SimpleEffectorTest, ADeadFrameEndsTheStateAndZeroOrLessNeverDoes) {
  struct Case {
    std::int32_t deadFrame;
    // Kept apart from deadFrame because 0 and -1 both mean no end; the loop of 100 steps stands in
    // for never.
    std::size_t runs;  // frames the state ran before its list dropped it; 0 for never
  };
  for (const Case c : {Case{5, 5}, Case{1, 1}, Case{0, 0}, Case{-1, 0}}) {
    Thing thing;
    start(thing,
          EffectorPack::effectors({EffectorPack::EffectorAndTarget::eat(
              SimpleEffector::effector(Alpha(1.0), Alpha(0.0), &CalcurateType::LINEAR, 10, c.deadFrame),
              Target::ME)}));
    std::size_t alive = 0;
    for (int f = 0; f < 100; ++f) {
      thing.step();
      // Counted after the step, so the step that drops the state does not count. With deadFrame 5,
      // steps at frames 0 to 4 count and the sixth step finds frame 5 and drops it.
      if (!thing.states.list().empty()) ++alive;
    }
    // The list drops the state, before running it, in the step where its frame reaches
    // deadFrame: it ran at frames 0 .. deadFrame - 1.
    EXPECT_EQ(alive, c.runs == 0 ? 100u : c.runs) << c.deadFrame;
  }
}

// The first predicate says whether the state applies at a frame, the second whether it is dead.
// Both are given the state itself, so they can go by its frame.
TEST(SimpleEffectorTest, TheCallersPredicatesDecideWhenItAppliesAndDies) {
  Thing thing;
  const auto oddFrames = SimpleEffector::effector(
      Alpha(0.5), Alpha(0.5), &CalcurateType::CONSTANT, 1,
      [](const render::EffectorState& es) { return es.frame % 2 == 1; },
      [](const render::EffectorState& es) { return es.frame >= 3; });
  start(thing, EffectorPack::effectors({EffectorPack::EffectorAndTarget::eat(oddFrames, Target::ME)}));
  std::vector<double> alphas;
  for (int f = 0; f < 5; ++f) {
    // Drawn before the step, so frame 3 still shows 0.5 although the state is due to die there:
    // the list drops it in the step that follows. Frame 4 then finds an empty list and gives 1.
    alphas.push_back(thing.drawn().alpha.value());
    thing.step();
  }
  EXPECT_EQ(alphas, (std::vector<double>{1.0, 0.5, 1.0, 0.5, 1.0}));
  EXPECT_TRUE(thing.states.list().empty());
  // Null predicates: always applies, never dies.
  const auto plain =
      SimpleEffector::effector(Alpha(0.5), Alpha(0.5), &CalcurateType::CONSTANT, 1, nullptr, nullptr);
  // The list is empty by now, so the new state is the only one that changes the alpha.
  start(thing, EffectorPack::effectors({EffectorPack::EffectorAndTarget::eat(plain, Target::ME)}));
  for (int f = 0; f < 50; ++f) thing.step();
  EXPECT_DOUBLE_EQ(thing.drawn().alpha.value(), 0.5);
}

// Tracks where the thing was in its last runs and takes the mean step from that. The test goes
// from a single position through steady and growing steps to a state with a short history.
TEST(MoveSensitiveEffectorTest, TheMeanStepOfTheLastThreeSteps) {
  Thing thing;
  start(thing,
        EffectorPack::effectors({EffectorPack::EffectorAndTarget::eat(
            MoveSensitiveEffector::effectorM(&MoveSensitiveEffectType::ZOOM_IF_FAST, 0), Target::ME)}));
  // The list owns the state and this is just a view of it. The effector was made with dead frame
  // 0, so the list keeps the state and the pointer stays valid.
  auto* state = dynamic_cast<render::MoveSensitiveEffectorState*>(thing.states.list()[0].get());
  ASSERT_NE(state, nullptr);
  // One position: no step yet, and the effect shows its value at rest.
  thing.step();
  EXPECT_EQ(state->averageDim3(), Dim3::ZERO);
  EXPECT_DOUBLE_EQ(thing.drawn().zoomX, 1.0);
  // Steady movement by (10, 0, 0) a frame.
  for (int f = 1; f < 5; ++f) {
    thing.at = Dim3(10.0 * f, 0, 0);
    thing.step();
  }
  EXPECT_EQ(state->averageDim3(), Dim3(10, 0, 0));
  ASSERT_EQ(state->tracks().size(), 3u);
  // Positions 10 to 40 have followed the first one at 0; only the latest three remain, oldest
  // first.
  EXPECT_EQ(state->tracks()[0], Dim3(20, 0, 0));
  EXPECT_EQ(state->tracks()[2], Dim3(40, 0, 0));
  // The mean step is 10 long, and ZOOM_IF_FAST adds a hundredth of it: 1 + 10 / 100 = 1.1.
  EXPECT_DOUBLE_EQ(thing.drawn().zoomX, 1.1);
  // Speeding up: the steps 20, 30 and 40 over the last four positions.
  for (const double x : {60.0, 90.0, 130.0}) {
    thing.at = Dim3(x, 0, 0);
    thing.step();
  }
  // The mean covers three steps and thus four positions: (130 - 40) / 3 = 30. The three positions
  // still listed, 60, 90 and 130, would by themselves give 35.
  EXPECT_EQ(state->averageDim3(), Dim3(30, 0, 0));
  // Two steps so far average two.
  render::MoveSensitiveEffectorState young(std::static_pointer_cast<const MoveSensitiveEffector>(state->e),
                                           &thing, &thing.proceeder);
  // This state is in no list, so it is run by hand; moving the thing before each run gives it
  // three positions of its own.
  thing.at = Dim3(0, 0, 0);
  young.run();
  thing.at = Dim3(0, 4, 0);
  young.run();
  thing.at = Dim3(0, 4, 8);
  young.run();
  // The steps (0, 4, 0) and (0, 0, 8) are divided by two, the number there are, and not by three.
  EXPECT_EQ(young.averageDim3(), Dim3(0, 2, 4));
  // Forgets the positions, so a state used again does not take the jump from its old place for
  // movement.
  young.reset();
  EXPECT_TRUE(young.tracks().empty());
  EXPECT_EQ(young.averageDim3(), Dim3::ZERO);
}

// A screen has no position or facing, so an effect on it has no provider to ask. It must then act
// as a thing at rest at the origin: the mean step is zero and the rotation stays 0. A missing
// effect type is refused when the effector is made, before a state exists.
TEST(MoveSensitiveEffectorTest, WithoutAProviderItTracksTheOriginAndFacesRight) {
  render::MoveSensitiveEffectorState state(
      MoveSensitiveEffector::effectorM(&MoveSensitiveEffectType::DIRECT_ROT, 0), nullptr, nullptr);
  state.run();
  state.run();
  EXPECT_EQ(state.ggetLandFixedCoord(), Dim3::ZERO);
  EXPECT_FALSE(state.isLeft());
  EXPECT_EQ(state.averageDim3(), Dim3::ZERO);
  RenderToInfo to = RenderToInfo::of(nullptr, 0, 0, 0, false, nullptr);
  state.affect(to);
  EXPECT_DOUBLE_EQ(to.rot, 0.0);
  EXPECT_THROW(MoveSensitiveEffector::effectorM(nullptr, 0), core::IllegalStateException);
}

// Adds a screen manager that draws into a recorder, for the cases that aim at the window or look
// at what was drawn.
class StartTest : public ::testing::Test {
 protected:
  // The order of these members matters: the renderers are built on the platform and the screen
  // manager takes the address of the renderers.
  plat::headless::RecordingRenderers platform;
  render::Renders renders{platform};
  render::ScrManagerFP sm{{900, 500, nullptr, &renders}};
  rendertest::TestSheet sheet{{{"a", render::SectionProp(0, 0, 32, 32, 16, 16)}}};

  // Finds what was last recorded under a key, or null when nothing was. The pointer leads into
  // snap and holds until the next call replaces it, so use it before asking for another key.
  const plat::headless::RecordingRenderers::Entry* shown(const std::string& key) {
    snap = platform.snapshot();
    for (const auto& e : snap)
      if (e.key == key) return &e;
    return nullptr;
  }
  // Kept as a member so that the entry returned by shown outlives the call.
  std::vector<plat::headless::RecordingRenderers::Entry> snap;
};

// Four entries go three ways: one to the owner, one to the screen and two to the particle, where
// they keep the pack's order. Each state counts frames with the proceeder of the target it went
// to. The fade effector appears twice to show that one definition can run on two things at once.
TEST_F(StartTest, EachEntryGoesToItsTargetsListWithItsProceeder) {
  Thing owner;
  Thing particle(Tree::DeadTiming::RUN_TO_DEAD);
  const auto fade = SimpleEffector::effector(Alpha(1.0), Alpha(0.0), &CalcurateType::LINEAR, 10, 0);
  const auto flash =
      SimpleEffector::effector(Flash::ZERO, Flash::flash(1.0, 255, 255, 255), &CalcurateType::CONSTANT, 1, 0);
  const auto spin = MoveSensitiveEffector::effectorM(&MoveSensitiveEffectType::DIRECT_ROT, 0);
  const EffectorPack pack =
      EffectorPack::effectors({EffectorPack::EffectorAndTarget::eat(fade, Target::ME),
                               EffectorPack::EffectorAndTarget::eat(flash, Target::WINDOW),
                               EffectorPack::EffectorAndTarget::eat(spin, Target::AURA),
                               EffectorPack::EffectorAndTarget::eat(fade, Target::AURA)});
  const EffectorTarget me = owner.target();
  const EffectorTarget aura = particle.target();
  render::Effector::applyEffectorTo(pack, &me, &aura, &sm);
  ASSERT_EQ(owner.states.list().size(), 1u);
  ASSERT_EQ(particle.states.list().size(), 2u);
  ASSERT_EQ(sm._effectorStates.list().size(), 1u);
  EXPECT_EQ(owner.states.list()[0]->effector(), fade.get());
  EXPECT_EQ(owner.states.list()[0]->ggetFrameProceeder(), &owner.proceeder);
  EXPECT_EQ(owner.states.list()[0]->cdProvider, &owner);
  EXPECT_EQ(particle.states.list()[0]->effector(), spin.get());
  EXPECT_EQ(particle.states.list()[1]->ggetFrameProceeder(), &particle.proceeder);
  // The screen manager is itself the proceeder of its states, and with no provider they have no
  // position to follow.
  EXPECT_EQ(sm._effectorStates.list()[0]->ggetFrameProceeder(), &sm);
  EXPECT_EQ(sm._effectorStates.list()[0]->cdProvider, nullptr);
  // One definition, two states: each counts its own frames.
  EXPECT_NE(owner.states.list()[0], particle.states.list()[1]);

  // An action's way: ME entries on the owner, WINDOW ones on the screen, AURA ones never.
  Thing fighter;
  // Here the caller files the states itself, and the argument picks the entries: a target gives
  // those for ME, the screen manager those for WINDOW. The two AURA entries come out of neither
  // call, so the fighter holds one state and the screen, which had one already, holds two.
  for (auto s : pack.createStates(fighter.target())) fighter.states.list().push_back(s);
  for (auto s : pack.createStates(sm)) sm._effectorStates.list().push_back(s);
  EXPECT_EQ(fighter.states.list().size(), 1u);
  EXPECT_EQ(sm._effectorStates.list().size(), 2u);
  // The sequence is lazy: each walk makes fresh states.
  auto states = pack.createStates(fighter.target());
  EXPECT_NE(*states.begin(), *states.begin());
}

// A window effect is held by the screen's list, not by the owner whose pack started it. The two
// draws differ in the flag given to draw: with false the alpha stays 1, with true it becomes 0.5.
TEST_F(StartTest, AWindowEffectChangesTheScreensWindowDrawsNotTheOwnersOwn) {
  Thing owner;
  const EffectorPack pack = EffectorPack::effectors({EffectorPack::EffectorAndTarget::eat(
      SimpleEffector::effector(Alpha(0.5), Alpha(0.5), &CalcurateType::CONSTANT, 1, 0), Target::WINDOW)});
  const EffectorTarget me = owner.target();
  render::Effector::applyEffectorTo(pack, &me, nullptr, &sm);
  EXPECT_TRUE(owner.states.list().empty());
  RenderToInfo ownerTo = owner.drawn();
  // drawn() builds its destination without a screen, so one has to be set before it can be drawn
  // to.
  ownerTo.sm = &sm;
  render::CommonRenderer("owner0").from(sheet.scr, "a").to(ownerTo).draw(false);
  render::CommonRenderer("backdrop").from(sheet.scr, "a").to(&sm, 450, 250, -10000).draw(true);
  sm.runAndRunChildren();
  EXPECT_FLOAT_EQ(shown("owner0")->alpha, 1.0f);
  EXPECT_FLOAT_EQ(shown("backdrop")->alpha, 0.5f);
}

// Each of these calls must pass quietly. Packs, targets and lists may be empty or missing, and
// callers do not check beforehand.
TEST_F(StartTest, NothingToStartAndNowhereToStartIt) {
  Thing owner;
  const EffectorTarget me = owner.target();
  // The owner stands in for the aura too, so an entry for either would turn up in its list.
  render::Effector::applyEffectorTo(EffectorPack::EMPTY, &me, &me, &sm);
  EXPECT_TRUE(owner.states.list().empty());
  EXPECT_TRUE(sm._effectorStates.list().empty());
  // A pack with only ME entries gives the screen nothing; a target without a list takes none.
  const EffectorPack onlyMe = EffectorPack::effectors({EffectorPack::EffectorAndTarget::eat(
      SimpleEffector::effector(Alpha(0.5), Alpha(0.5), &CalcurateType::CONSTANT, 1, 0), Target::ME)});
  // From here effectorStates() returns null, so the ME entry has a target but no list to go into.
  owner.hasList = false;
  render::Effector::applyEffectorTo(onlyMe, &me, nullptr, &sm);
  render::Effector::applyEffectorTo(onlyMe, nullptr, nullptr, nullptr);
  EXPECT_TRUE(sm._effectorStates.list().empty());
  EXPECT_TRUE(owner.states.list().empty());
  // Applying a provider without a list, or with an empty one, leaves the destination as it was.
  EXPECT_DOUBLE_EQ(owner.drawn().alpha.value(), 1.0);
  owner.hasList = true;
  EXPECT_DOUBLE_EQ(owner.drawn().alpha.value(), 1.0);
}

// Creation goes by the effector's concrete kind, and a null one is an error. Provider and
// proceeder may be null at this point, as the tween shows.
TEST(EffectorsTest, OnlyTheTwoKindsMakeStates) {
  EXPECT_THROW(render::Effectors::createState(nullptr, nullptr, nullptr), core::IllegalStateException);
  const auto tween = SimpleEffector::effector(Alpha(1.0), Alpha(0.0), &CalcurateType::LINEAR, 10, 0);
  EXPECT_NE(dynamic_cast<render::SimpleEffectorState*>(
                render::Effectors::createState(tween.get(), nullptr, nullptr).get()),
            nullptr);
  // Pairs are equal when they hold the same effector object for the same target.
  const auto same = EffectorPack::EffectorAndTarget::eat(tween, Target::ME);
  EXPECT_EQ(same, EffectorPack::EffectorAndTarget::eat(tween, Target::ME));
  EXPECT_FALSE(same == EffectorPack::EffectorAndTarget::eat(tween, Target::AURA));
  // The same numbers in a new effector make an unequal pair: the comparison goes by address, not
  // by contents.
  EXPECT_FALSE(same == EffectorPack::EffectorAndTarget::eat(
                           SimpleEffector::effector(Alpha(1.0), Alpha(0.0), &CalcurateType::LINEAR, 10, 0),
                           Target::ME));
  // A pair may hold no effector, so hashing has to work without one.
  EXPECT_EQ(EffectorPack::EffectorAndTarget::eat(nullptr, Target::AURA).hashCode(), 2);
}

// The param is filled from two sides: the destination gives rotation, flash, alpha and zoom, while
// the drawn section gives the sheet, size and centre. The section's four numbers all differ, so a
// mix-up between them would show.
TEST(EffectorParamTest, RecordsTheDestinationAndTheDrawnSection) {
  rendertest::TestSheet sheet{{{"a", render::SectionProp(0, 0, 32, 30, 16, 12)}}};
  render::EffectorParam param;
  RenderToInfo to =
      RenderToInfo::of(nullptr, 0, 0, 0, false, 0.5, Flash::getInstance(0.3), Alpha(0.4), 2.0, 3.0, nullptr);
  param.setByRenderToInfo(to);
  param.setByRenderFromInfo(render::CommonRenderer::F(sheet.scr, "a"));
  EXPECT_DOUBLE_EQ(param.rot, 0.5);
  EXPECT_DOUBLE_EQ(param.alpha.value(), 0.4);
  EXPECT_DOUBLE_EQ(param.zoomY, 3.0);
  EXPECT_DOUBLE_EQ(param.flash.power(), 0.3);
  EXPECT_EQ(param.scr, &sheet.scr);
  EXPECT_EQ(param.wid, 32);
  EXPECT_EQ(param.hei, 30);
  EXPECT_EQ(param.ctrX, 16);
  EXPECT_EQ(param.ctrY, 12);
  // A section the sheet does not have must overwrite the old width of 32 with 0, so no size is
  // left over from the draw before.
  param.setByRenderFromInfo(render::CommonRenderer::F(sheet.scr, "missing"));
  EXPECT_EQ(param.wid, 0);
  // Back to neutral values: alpha and zoom return to 1, not 0, because they are factors.
  param.reset();
  EXPECT_EQ(param.scr, nullptr);
  EXPECT_DOUBLE_EQ(param.alpha.value(), 1.0);
  EXPECT_DOUBLE_EQ(param.zoomX, 1.0);
}

// The state is built directly from a definition and a proceeder, without a pack or a list. It
// starts at frame 0, and one run followed by one advance of the proceeder brings it to 1.
TEST(FEffectorTest, ASourceEffectorCountsFramesAndChangesNothing) {
  Proceeder proceeder;
  render::FEffectorState state(render::FEffector{&render::FEffecterType::LEFT_TO_RIGHT}, &proceeder);
  EXPECT_EQ(render::FEffecterType::values().size(), 2u);
  // The order of the values is fixed as well: UP_TO_DOWN_SHOW comes first, so new types must not
  // be put before it.
  EXPECT_EQ(render::FEffecterType::values()[0], &render::FEffecterType::UP_TO_DOWN_SHOW);
  state.runAndRunChildren();
  Tree::FrameProceederEx::proceed(proceeder);
  EXPECT_EQ(state.frame, 1);
}

}  // namespace
