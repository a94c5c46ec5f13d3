// The action state's own rules: the mash counter, the special gauge emptied
// at frame 6, and what a new action resets.
#include <gtest/gtest.h>

#include <memory>

#include "../fight/fight_fixture.h"
#include "../fight/hit_fixture.h"
#include "actions/aliases/fighter_action_alias.h"
#include "actions/state/action_state.h"
#include "fight/owner/other_state.h"
#include "fight/settlement/finish_skill_spot.h"
#include "render/effector_pack.h"
#include "render/simple_effector.h"

namespace {

using actions::ActionState;
using actions::FighterActionAlias;

// Only the first case meets both conditions, the special mode and frame 6. The others each change
// one of them and expect the full 100 to remain, so a test for "6 or later" would fail on frame 7
// and one for "up to 6" on frame 5.
TEST(ActionStateTest, TheSpecialGaugeEmptiesAtFrameSixOfASpecialMoveOnly) {
  struct Case {
    const char* what;
    const FighterActionAlias* alias;
    bool special;
    std::int32_t frame;
    double after;
  };
  const Case cases[] = {
      {"frame 6 of a special finish", &FighterActionAlias::DASH_FINISH_A, true, 6, 0.0},
      {"frame 5", &FighterActionAlias::DASH_FINISH_A, true, 5, 100.0},
      {"frame 7", &FighterActionAlias::DASH_FINISH_A, true, 7, 100.0},
      {"not in special skill mode", &FighterActionAlias::DASH_FINISH_A, false, 6, 100.0},
  };
  for (const Case& c : cases) {
    // A new rig for each case keeps a gauge emptied by one case from reaching the next.
    hittest::HitRig rig;
    hittest::Bod& o = rig.add(rig.screen.player, "o");
    const fight::FightSubStatus& fa = *fight::FightSubStatus::ofCommand("FA");
    // The gauge starts at 100 because an emptied gauge can be told from an untouched one only if
    // it was above zero.
    o.pack().unitOf(fa)->setChangedValue(100.0);
    o.otherState->specialSkillMode = c.special;
    ActionState state(&o, c.alias, nullptr, nullptr, &rig.book);
    // The frame is written directly, so a single run() sees the wanted frame without playing those
    // before it.
    state.frame = c.frame;
    state.run();
    EXPECT_DOUBLE_EQ(o.pack().unitOf(fa)->changedValue(), c.after) << c.what;
  }
  // An alias that no command stands for changes no gauge.
  hittest::HitRig rig;
  hittest::Bod& o = rig.add(rig.screen.player, "o");
  o.otherState->specialSkillMode = true;
  // Mode and frame would both allow the emptying here, so the alias alone must prevent it. The
  // value is read first because only its staying the same matters.
  const double before = o.pack().unitOf(*fight::FightSubStatus::ofCommand("A"))->changedValue();
  ActionState stand(&o, &FighterActionAlias::STAND, nullptr, nullptr, &rig.book);
  stand.frame = 6;
  stand.run();
  EXPECT_DOUBLE_EQ(o.pack().unitOf(*fight::FightSubStatus::ofCommand("A"))->changedValue(), before);
}

// Two fresh pushes give 2 x 0.5 = 1.0, and frameIncrement() adds a whole frame to make 2.0. The
// second half dirties the frame, the counter, the kill flag and the spot list, then starts a new
// action on the same object to see them all cleared.
TEST(ActionStateTest, FreshPushesCountHalfAFrameEachAndANewActionStartsOver) {
  fighttest::FightRig rig;
  fighttest::TestOwner& o = rig.add(rig.screen.player);
  o.keys().hold(input::KeyIndex::A, true);
  o.keys().hold(o.frontKey(), true);
  rig.step();  // both keys now have a charge of 1
  ActionState state(&o, &FighterActionAlias::STAND, nullptr, nullptr, nullptr);
  // The first id is kept as a base, since the test relies on a step of one and not on an absolute
  // number.
  const std::int32_t firstId = state.uniqueId;
  state.run();
  EXPECT_FLOAT_EQ(state.rebagachableFrame, 1.0f);
  state.frameIncrement();
  EXPECT_FLOAT_EQ(state.rebagachableFrame, 2.0f);
  rig.step();  // held, not pushed again
  // The keys are still down, but their charge has moved past 1, so run() adds nothing. Counting
  // held keys would give 3.0 here.
  state.run();
  EXPECT_FLOAT_EQ(state.rebagachableFrame, 2.0f);

  const Spot::FinishSkillSpotSupplier reach(arithmetic::Dim3(-1, -1, 1), arithmetic::Dim3(1, 1, 0));
  state.addFinishSkillSpot(std::make_shared<Spot::FinishSkillSpot>(&o, reach, nullptr));
  state.kill();
  // Without this check the later empty() would also pass if the spot had never been stored. It
  // shows too that kill() leaves the list alone, so the clearing is done by refleshCommon().
  ASSERT_EQ(state.finishSkillSpots().size(), 1u);
  state.refleshCommon(&o, &FighterActionAlias::WALK, nullptr, nullptr);
  EXPECT_EQ(state.frame, 0);
  EXPECT_FLOAT_EQ(state.rebagachableFrame, 0.0f);
  EXPECT_FALSE(state.isKilled);
  EXPECT_TRUE(state.finishSkillSpots().empty());
  EXPECT_EQ(state.uniqueId, firstId + 1);
  EXPECT_EQ(state.actionAlias(), &FighterActionAlias::WALK);
}

// The constructor and refleshCommon() both start an action, and both must hand the action's ME
// effectors to the owner without waiting for run(). The pack also has an AURA entry, which must
// not be counted in the owner's list.
TEST(ActionStateTest, EachActionStartPutsItsOwnEffectorsOnTheOwnerAndKeepsThoseBefore) {
  using render::EffectorPack;
  fighttest::FightRig rig;
  fighttest::TestOwner& o = rig.add(rig.screen.player);
  const auto fade = render::SimpleEffector::effector(render::Alpha(1.0), render::Alpha(0.0),
                                                     &render::CalcurateType::LINEAR, 10, 0);
  const actions::ActionR flashing(
      nullptr, std::make_unique<EffectorPack>(EffectorPack::effectors(
                   {EffectorPack::EffectorAndTarget::eat(fade, EffectorPack::EffectTargetType::ME),
                    EffectorPack::EffectorAndTarget::eat(fade, EffectorPack::EffectTargetType::AURA)})));
  // Later sizes are compared with this one, so effector states the owner already has do not
  // disturb the test.
  const std::size_t before = o.effectorStates()->list().size();
  ActionState state(&o, &FighterActionAlias::STAND, &flashing, nullptr, nullptr);
  EXPECT_EQ(o.effectorStates()->list().size(), before + 1) << "the ME entry only";
  state.refleshCommon(&o, &FighterActionAlias::STAND, &flashing, nullptr);
  EXPECT_EQ(o.effectorStates()->list().size(), before + 2) << "the first action's state stays";
  // A null action brings no effectors and must not take any away: the count stays at the two added
  // by the earlier starts.
  state.refleshCommon(&o, &FighterActionAlias::WALK, nullptr, nullptr);
  EXPECT_EQ(o.effectorStates()->list().size(), before + 2);
}

TEST(ActionStateTest, AFramesMoveFollowsWhichOfTheAliasesMovesCountNow) {
  // The reverse spin may walk in the first two frames of its action only: the merged move is kept
  // while the same pieces count, and must change as soon as one stops or starts counting.
  fighttest::FightRig rig;
  fighttest::TestOwner& o = rig.add(rig.screen.player);
  auto owned =
      std::make_unique<ActionState>(&o, &FighterActionAlias::REVERSE_SPIN, nullptr, nullptr, nullptr);
  // The reference is taken before the pointer is moved into the owner. Moving a unique_ptr leaves
  // the object where it is, so it stays valid while the owner keeps this action state.
  ActionState& state = *owned;
  o.actionState = std::move(owned);
  const auto walks = [&state] { return state.frameMove().ggetControls().size(); };
  // The number of controls stands for "may walk". It is kept so that frame 1 can be checked for
  // the same controls count, not merely for some controls.
  const std::size_t walking = walks();
  EXPECT_GT(walking, 0u) << "frame 0";
  state.frameIncrement();
  EXPECT_EQ(walks(), walking) << "frame 1";
  state.frameIncrement();
  EXPECT_EQ(walks(), 0u) << "frame 2: the walk no longer counts";
  EXPECT_EQ(walks(), 0u) << "asked again in the same frame";
  // The alias is the same but the frame goes from 2 back to 0, so a move kept from the last
  // question would wrongly stay empty.
  state.refleshCommon(&o, &FighterActionAlias::REVERSE_SPIN, nullptr, nullptr);
  EXPECT_EQ(walks(), walking) << "a new action's first frame";
  state.refleshCommon(&o, &FighterActionAlias::GUARD, nullptr, nullptr);
  EXPECT_EQ(walks(), 0u) << "an alias that never walks";
}

}  // namespace
