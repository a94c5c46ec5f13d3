/*
 * Builds small in-memory fights and checks which fighter an aim picks and how it steers a
 * knocked-back victim toward that fighter. A target type filters the fight's fighters into
 * candidates, a selection type picks one of them, and the resulting state reserves a velocity on
 * the victim at each run until an end predicate holds. Positions change only when a test writes
 * them, so each distance can be worked out by hand. Frames advance only when a test calls proceed
 * on the world's proceeder, and random picks come from the world's seeded source.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/dim3_ext.h"
#include "core/object_pool.h"
#include "fight/aim/aim_coord.h"
#include "fight/aim/owner_aim.h"
#include "fight/aim/owner_aim_state.h"
#include "fight/aim/owner_selection_type.h"
#include "platform/random.h"
#include "system/frame_proceeder.h"

namespace fight {
namespace {

using arithmetic::Dim3;
using arithmetic::Dim3Ext;

class TestProceeder final : public Tree::FrameProceeder {};

// A small fight as aiming sees it: fighters with positions and team groups,
// a seeded random source, and the velocities reserved on each.
struct World {
  // Each fighter points back to the world that owns it, because the fighter list, the random
  // source and the frame proceeder are shared by the whole fight. A fighter must therefore not be
  // used after its world is gone.
  struct Fighter final : AimOwner {
    Fighter(World* world, std::string name, Dim3 at, int group)
        : world(world), name(std::move(name)), at(at), group(group) {}
    Dim3 ggetLandFixedCoord() const override { return at; }
    std::int32_t aimTeamGroupNo() const override { return group; }
    // Returns all fighters in the order they were added, this one included. The expected name
    // lists further down depend on that order.
    std::vector<const AimOwner*> aimFighters() const override {
      std::vector<const AimOwner*> all;
      for (const auto& f : world->fighters) all.push_back(f.get());
      return all;
    }
    // Only records the velocity and leaves the position alone, so a test can count the runs that
    // steered and inspect each vector.
    void aimReserveVelocity(const Dim3& v) override { reserved.push_back(v); }
    // The closure draws from the world's generator and not from a copy, so each pick advances the
    // state that every fighter shares.
    core::RandomBits aimRandom() const override {
      return [w = world] { return w->random.nextU64(); };
    }
    Tree::FrameProceeder* aimFrameProceeder() override { return &world->proceeder; }

    World* world;
    std::string name;
    Dim3 at;
    int group;
    std::vector<Dim3> reserved;
  };

  // The world keeps ownership and the caller gets a plain pointer. Each fighter has its own heap
  // allocation, so the pointer stays valid when the vector grows, but not once the fighter is
  // removed from it.
  Fighter* add(std::string name, Dim3 at, int group) {
    fighters.push_back(std::make_unique<Fighter>(this, std::move(name), at, group));
    return fighters.back().get();
  }

  std::vector<std::unique_ptr<Fighter>> fighters;
  // The seed is fixed so picks repeat from run to run. The random test sets the same seed again to
  // replay its sequence.
  plat::Random random{42};
  TestProceeder proceeder;
};

// The downcast holds because World::Fighter is the only AimOwner these tests create.
std::vector<std::string> namesOf(const std::vector<const AimOwner*>& owners) {
  std::vector<std::string> names;
  for (const AimOwner* o : owners) names.push_back(static_cast<const World::Fighter*>(o)->name);
  return names;
}

std::string nameOf(const AimOwner* o) {
  return o ? static_cast<const World::Fighter*>(o)->name : "none";
}

TEST(AimSelection, NearestAndFarthestWithTies) {
  World w;
  World::Fighter* me = w.add("me", Dim3(0, 0, 0), 1);
  struct Case {
    const char* what;
    std::vector<double> distances;  // along x from me
    const char* nearest;
    const char* farthest;
  };
  // Candidates are named by index. In the first row c1 and c2 tie at 120 and c1 wins, so a later
  // candidate must be strictly nearer to replace an earlier one. In the fourth row 999999 is
  // already too far to count as nearest, while farthest still picks c1 at 1000000.
  const std::vector<Case> cases{
      {"nearest tie keeps the earlier", {300, 120, 120}, "c1", "c0"},
      {"farthest tie keeps the earlier", {300, 300, 50}, "c2", "c0"},
      {"single", {500}, "c0", "c0"},
      {"at 999999 never nearest", {999999, 1000000}, "none", "c1"},
      {"no candidates", {}, "none", "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Holds at most eight candidates, so a longer distance list in the table needs a larger array.
    World::Fighter* fighters[8];
    std::vector<const AimOwner*> candidates;
    for (std::size_t i = 0; i < c.distances.size(); ++i) {
      fighters[i] = w.add("c" + std::to_string(i), Dim3(c.distances[i], 0, 0), 2);
      candidates.push_back(fighters[i]);
    }
    EXPECT_EQ(nameOf(AimSelectionType::NEAREST.selection(*me, candidates, {})), c.nearest);
    EXPECT_EQ(nameOf(AimSelectionType::FARTHEST.selection(*me, candidates, {})), c.farthest);
    EXPECT_EQ(nameOf(OwnerSelectionType::NEAREST.selection(*me, candidates)), c.nearest);
    EXPECT_EQ(nameOf(OwnerSelectionType::FARTHEST.selection(*me, candidates)), c.farthest);
    // Drops this case's candidates but keeps the first fighter, so the pointer to it stays valid
    // and the next case starts with it alone.
    w.fighters.resize(1);
  }
}

TEST(AimSelection, AimDistanceIsToTheAimPoint) {
  World w;
  World::Fighter* me = w.add("me", Dim3(0, 0, 0), 1);
  const World::Fighter* nearBody = w.add("near", Dim3(100, 0, 0), 2);
  const World::Fighter* farBody = w.add("far", Dim3(300, 0, 0), 2);
  const std::vector<const AimOwner*> candidates{nearBody, farBody};
  // Aim at a point that moves the near fighter's far away.
  const AimPointFunc behind = [&](const AimOwner&, const AimOwner& t) {
    // The near fighter's body is 100 away but its aim point is 1000 away, so the far one at 300
    // wins by aim point. The owner selection takes no aim point and compares 100 with 300.
    return &t == nearBody ? Dim3(1000, 0, 0) : t.ggetLandFixedCoord();
  };
  EXPECT_EQ(nameOf(AimSelectionType::NEAREST.selection(*me, candidates, behind)), "far");
  EXPECT_EQ(nameOf(OwnerSelectionType::NEAREST.selection(*me, candidates)), "near");
}

TEST(AimSelection, RandomDrawsFromTheFightsSeededSource) {
  World w;
  World::Fighter* me = w.add("me", Dim3(0, 0, 0), 1);
  std::vector<const AimOwner*> candidates;
  for (int i = 0; i < 5; ++i) candidates.push_back(w.add("c" + std::to_string(i), Dim3(100.0 * i, 0, 0), 2));
  std::vector<std::string> picks;
  for (int i = 0; i < 20; ++i)
    picks.push_back(nameOf(AimSelectionType::RANDOM.selection(*me, candidates, {})));
  // Rewinds the generator to its starting state, so the second loop sees the same bits as the
  // first. The lists match only if both selection types use up the same number of bits per pick
  // and map them to candidates alike.
  w.random.setSeed(42);
  std::vector<std::string> again;
  for (int i = 0; i < 20; ++i) again.push_back(nameOf(OwnerSelectionType::RANDOM.selection(*me, candidates)));
  EXPECT_EQ(picks, again);
  for (const std::string& p : picks) EXPECT_NE(p, "none");
  EXPECT_NE(std::count(picks.begin(), picks.end(), picks.front()), 20);  // not always the same one
  EXPECT_EQ(AimSelectionType::RANDOM.selection(*me, std::vector<const AimOwner*>{}, {}), nullptr);
}

TEST(AimTargetType, CandidatesFromTheHitsThreeOwners) {
  World w;
  // The host (group 1) hits the victim (group 2) standing at x = 0 from the left.
  World::Fighter* host = w.add("host", Dim3(-200, 0, 0), 1);
  World::Fighter* victim = w.add("victim", Dim3(0, 0, 0), 2);
  w.add("allyFar", Dim3(300, 0, 0), 1);
  w.add("enemyFar", Dim3(400, 0, 0), 2);
  w.add("enemyNear", Dim3(-300, 0, 0), 3);
  w.add("enemyLevel", Dim3(0, 100, 0), 2);
  w.add("enemyFar2", Dim3(50, 0, 0), 3);
  const auto holders = AimAwayStockholder::of(host, host, victim);
  struct Case {
    const AimTargetType* type;
    std::vector<std::string> names;
  };
  // Outer means beyond the victim as seen from the host. With the host at -200 and the victim at
  // 0, x = 300, 400 and 50 qualify, while -300 lies on the host's side and enemyLevel at x = 0 is
  // not beyond. The victim appears in no list, not even ALL.
  const std::vector<Case> cases{
      {&AimTargetType::ALL, {"host", "allyFar", "enemyFar", "enemyNear", "enemyLevel", "enemyFar2"}},
      {&AimTargetType::HOST, {"host"}},
      {&AimTargetType::EXCEPT_HOST, {"allyFar", "enemyFar", "enemyNear", "enemyLevel", "enemyFar2"}},
      {&AimTargetType::ENEMY_OF_HOST, {"enemyFar", "enemyNear", "enemyLevel", "enemyFar2"}},
      {&AimTargetType::ALL_OUTER, {"allyFar", "enemyFar", "enemyFar2"}},
      {&AimTargetType::EXCEPT_HOST_OUTER, {"allyFar", "enemyFar", "enemyFar2"}},
      {&AimTargetType::ENEMY_OF_HOST_OUTER, {"enemyFar", "enemyFar2"}},
  };
  // Makes the test fail when a target type is added without a row here.
  ASSERT_EQ(AimTargetType::values().size(), cases.size());
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type->name()));
    EXPECT_EQ(namesOf(c.type->search(holders)), c.names);
  }
}

TEST(OwnerAim, DefaultsAndSearch) {
  const auto aim = OwnerAim::oAim(2.5);
  EXPECT_EQ(aim->targetType, &AimTargetType::ENEMY_OF_HOST_OUTER);
  EXPECT_EQ(aim->selectionType, &AimSelectionType::NEAREST);
  EXPECT_EQ(aim->endPredicates.size(), 2u);  // no target, within 200
  World w;
  World::Fighter* host = w.add("host", Dim3(-200, 0, 0), 1);
  World::Fighter* victim = w.add("victim", Dim3(0, 0, 0), 2);
  w.add("behind", Dim3(600, 0, 0), 2);
  // The one fighter besides host and victim is in another group than the host and stands past the
  // victim, so it passes both default filters.
  EXPECT_EQ(namesOf(aim->searchTargets(AimAwayStockholder::of(host, host, victim))),
            std::vector<std::string>{"behind"});
  EXPECT_FALSE(aim->EndPredicatesOfOwner(*victim));
  EXPECT_TRUE(aim->aimWhen(*aim->createState(victim, {}), *victim));
}

TEST(OwnerAimState, SteersUntilWithin200OfTheLiftedAimPoint) {
  World w;
  World::Fighter* victim = w.add("victim", Dim3(0, 0, 0), 2);
  World::Fighter* target = w.add("target", Dim3(400, 0, 0), 1);
  const auto aim = OwnerAim::oAim(2.5);
  const auto state = aim->createState(victim, {target});
  EXPECT_EQ(state->target, target);
  EXPECT_EQ(state->vecToTarget(), Dim3(400, 0, 50));  // lifted 50
  EXPECT_FALSE(state->deadCheck());

  state->runAndRunChildren();
  ASSERT_EQ(victim->reserved.size(), 1u);
  EXPECT_DOUBLE_EQ(Dim3Ext::ggetLength(victim->reserved[0]), 140.0);         // 2.5 x 56 per frame
  EXPECT_DOUBLE_EQ(victim->reserved[0].x() / victim->reserved[0].z(), 8.0);  // toward (400, 0, 50)
  // Running the state does not advance its frame. The count rises when the proceeder proceeds,
  // which is why the next check needs that call first.
  EXPECT_EQ(state->frame, 0);
  Tree::FrameProceederEx::proceed(w.proceeder);
  EXPECT_EQ(state->frame, 1);

  // The target stands at x = 400. At 206 the distance is sqrt(194^2 + 50^2), about 200.3, and the
  // aim goes on; at 207 it is about 199.4 and the aim ends. At 550 the victim has passed the
  // target and is about 158 away, which ends it too.
  struct Step {
    double victimX;
    bool dead;
  };
  // Distance to the lifted point: sqrt(dx^2 + 50^2) <= 200 ends the aim.
  for (const Step& s : std::vector<Step>{{150, false}, {206, false}, {207, true}, {250, true}, {550, true}}) {
    SCOPED_TRACE(s.victimX);
    victim->at = Dim3(s.victimX, 0, 0);
    EXPECT_EQ(state->deadCheck(), s.dead);
  }
}

TEST(OwnerAimState, TargetStanding150AsideEndsAtOnce) {
  World w;
  World::Fighter* victim = w.add("victim", Dim3(0, 0, 0), 2);
  World::Fighter* target = w.add("target", Dim3(150, 0, 0), 1);
  const auto state = OwnerAim::oAim(1.0)->createState(victim, {target});
  EXPECT_NEAR(Dim3Ext::ggetLength(state->vecToTarget()), 158.11, 0.01);
  EXPECT_TRUE(state->deadCheck());
}

TEST(OwnerAimState, NoCandidatesNoTargetEndsBeforeItsFirstRun) {
  World w;
  World::Fighter* victim = w.add("victim", Dim3(0, 0, 0), 2);
  const auto state = OwnerAim::oAim(1.0)->createState(victim, {});
  EXPECT_TRUE(state->targetIsNotFound());
  EXPECT_TRUE(state->deadCheck());
  state->updateMoveState();  // even if run, a state without a target reserves nothing
  EXPECT_TRUE(victim->reserved.empty());
}

TEST(OwnerAimState, ReChoosesOnlyWhenTheAimSays) {
  World w;
  World::Fighter* victim = w.add("victim", Dim3(0, 0, 0), 2);
  World::Fighter* a = w.add("a", Dim3(1000, 0, 0), 1);
  World::Fighter* b = w.add("b", Dim3(2000, 0, 0), 1);
  // The predicate below captures this flag by reference, so changing it alters the behaviour of
  // the aim already built.
  bool rechoose = false;
  const auto aim = OwnerAim::oAim(1.0, {}, [&](const AimState&, const AimOwner&) { return rechoose; });
  const auto state = aim->createState(victim, {a, b});
  EXPECT_EQ(state->target, a);
  b->at = Dim3(500, 0, 0);
  // The other candidate is now nearer, 500 against 1000, but the predicate still says no, so this
  // run keeps the old target.
  state->run();
  EXPECT_EQ(state->target, a);
  rechoose = true;
  state->run();
  EXPECT_EQ(state->target, b);
  // Each of the two runs reserved one velocity, so choosing again neither skips nor doubles the
  // steering.
  EXPECT_EQ(victim->reserved.size(), 2u);
}

TEST(OwnerAimState, HostAimAndTheOwnersEndCondition) {
  World w;
  World::Fighter* host = w.add("host", Dim3(-300, 0, 0), 1);
  World::Fighter* victim = w.add("victim", Dim3(0, 0, 0), 2);
  bool down = false;
  const auto aim = OwnerAim::oAim(1.0, {}, {}, &AimTargetType::HOST, nullptr,
                                  [&](const AimOwner& o) { return down && &o == victim; });
  // HOST offers the host even on the near side.
  const auto state = aim->createState(victim, aim->searchTargets(AimAwayStockholder::of(host, host, victim)));
  EXPECT_EQ(state->target, host);
  // The host's lifted point is about 304 away, outside the 200 limit, so only the owner's
  // condition can end the aim in the next step.
  EXPECT_FALSE(state->deadCheck());
  down = true;
  EXPECT_TRUE(state->deadCheck());
  // Cleared first, so that the distance alone has to end the aim in the last check.
  down = false;
  victim->at = Dim3(-150, 0, 0);  // within 200 of the host's lifted position
  EXPECT_TRUE(state->deadCheck());
}

TEST(OwnerAimState, ExtraEndPredicatesComeFirst) {
  World w;
  World::Fighter* victim = w.add("victim", Dim3(0, 0, 0), 2);
  World::Fighter* target = w.add("target", Dim3(1000, 0, 0), 1);
  const auto aim =
      OwnerAim::oAim(1.0, {}, {}, nullptr, nullptr, {}, {[](const AimState& s) { return s.frame >= 3; }});
  // The two default predicates stay in place and the extra one is added to them.
  ASSERT_EQ(aim->endPredicates.size(), 3u);
  const auto state = aim->createState(victim, {target});
  EXPECT_FALSE(state->deadCheck());
  // Set directly instead of proceeding three times. The target is 1000 away, so the distance
  // cannot be what ends the aim.
  state->frame = 3;
  EXPECT_TRUE(state->deadCheck());
}

// A knockback's state comes from the fight's pool: the next knockback gets the same memory
// and the same candidate list back, searched anew, and aims as a state made from the heap.
TEST(OwnerAimState, APooledStateComesBackForTheNextOneAndAimsAsBefore) {
  World w;
  World::Fighter* host = w.add("host", Dim3(-200, 0, 0), 1);
  World::Fighter* victim = w.add("victim", Dim3(0, 0, 0), 2);
  World::Fighter* behind = w.add("behind", Dim3(600, 0, 0), 2);
  World::Fighter* farther = w.add("farther", Dim3(900, 0, 0), 2);
  const auto aim = OwnerAim::oAim(2.5);
  const auto holders = AimAwayStockholder::of(host, host, victim);
  core::PoolSet pools;
  core::Pool<OwnerAimState>& pool = pools.of<OwnerAimState>();

  auto state = aim->createState(victim, holders, &pools);
  // Built without the pool from a list searched beforehand, as the reference the pooled state must
  // match in candidates and velocity.
  const auto fresh = aim->createState(victim, aim->searchTargets(holders));
  EXPECT_EQ(namesOf(state->targets), namesOf(fresh->targets));
  EXPECT_EQ(state->target, behind);
  EXPECT_EQ(state->proceeder, &w.proceeder);
  state->runAndRunChildren();
  fresh->runAndRunChildren();
  ASSERT_EQ(victim->reserved.size(), 2u);
  EXPECT_EQ(victim->reserved[0], victim->reserved[1]);
  Tree::FrameProceederEx::proceed(w.proceeder);
  EXPECT_EQ(state->frame, 1);

  // Both addresses are kept only for comparison. After the reset they must not be read through.
  const OwnerAimState* memory = state.get();
  const AimOwner* const* list = state->targets.data();
  state.reset();
  EXPECT_EQ(pool.freeCount(), pool.made());  // back in the pool once its last holder went

  // The next knockback: the nearer candidate moved away, the list is searched anew.
  behind->at = Dim3(-600, 0, 0);
  victim->reserved.clear();
  state = aim->createState(victim, holders, &pools);
  EXPECT_EQ(state.get(), memory);
  EXPECT_EQ(state->targets.data(), list);
  // At x = -600 the other candidate now lies on the host's side of the victim. A list left over
  // from the first use would still name it.
  EXPECT_EQ(namesOf(state->targets), std::vector<std::string>{"farther"});
  EXPECT_EQ(state->target, farther);
  // The first use left the frame at 1, so a reused state must start counting from 0 again.
  EXPECT_EQ(state->frame, 0);
  EXPECT_FALSE(state->deadCheck());
  state->runAndRunChildren();
  ASSERT_EQ(victim->reserved.size(), 1u);
  EXPECT_DOUBLE_EQ(Dim3Ext::ggetLength(victim->reserved[0]), 140.0);
  EXPECT_GT(victim->reserved[0].x(), 0.0);

  // Dropped while it waits for its advance, it leaves the proceeder as it goes back.
  state.reset();
  EXPECT_EQ(pool.freeCount(), pool.made());
  // The state ran but was returned before its frame advanced. Had it stayed registered, this call
  // would reach an object already back in the pool.
  Tree::FrameProceederEx::proceed(w.proceeder);

  // Without a target the pooled state ends before its first run, as a fresh one does.
  state = aim->createState(victim, AimAwayStockholder::of(host, host, farther), &pools);
  // With the fighter at x = 900 taken as the victim, nobody stands beyond it, so the search yields
  // no candidates.
  EXPECT_TRUE(state->targetIsNotFound());
  EXPECT_TRUE(state->deadCheck());
}

TEST(AimCoord, FixedPoints) {
  // Two arguments fill x and z and leave y at 0.
  EXPECT_EQ(AimCoord(3, 4).ggetLandFixedCoord(), Dim3(3, 0, 4));
  EXPECT_EQ(AimCoord(1, 2, 3).ggetLandFixedCoord(), Dim3(1, 2, 3));
  EXPECT_EQ(AimCoord::zero().ggetLandFixedCoord(), Dim3(0, 0, 0));
  EXPECT_EQ(AimCoord(Dim3(5, 6, 7)).xyz, Dim3(5, 6, 7));
  EXPECT_EQ(AimCoord::Coo(1, 2, 3), Dim3(1, 2, 3));
}

}  // namespace
}  // namespace fight
