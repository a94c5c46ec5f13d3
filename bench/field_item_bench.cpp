// A fight step with items lying in the field: eight dropped items that nobody
// touches (each runs its mover and, every fourth frame, its pick-up spot's
// test of the fight's owners) and an enemy whose dropper judges are asked
// every frame without holding. The counter "allocs_per_iter" must stay 0: a
// steady frame allocates nothing.
#include <benchmark/benchmark.h>

#include <deque>

#include "alloc_counter.h"
#include "tests/fight/hit_fixture.h"

#include "actions/pieces/dropper_state.h"
#include "tests/fight/field_item_fixture.h"

namespace {

void BM_FightStepWithEightFieldItems(benchmark::State& state) {
  hittest::HitRig rig;
  hittest::Bod& a = rig.add(rig.screen.player, "a");
  hittest::Bod& b = rig.add(rig.screen.enemy, "b");
  a.at(9000, 2000);
  rig.screen.world->children.push_back(&rig.screen.world->field);
  std::deque<fielditemtest::Item> items(8);
  std::deque<fielditemtest::Drop> drops;
  for (std::size_t i = 0; i < items.size(); ++i) {
    b.at(1000.0 + 400.0 * static_cast<double>(i), 2000);
    fielditemtest::OnePack pack;
    pack.drop = &drops.emplace_back(items[i]);
    rig.fight->createItem(false, &pack, b);
  }
  actions::Dropper dropper;
  dropper.downDropJudgers.push_back(std::make_shared<const actions::Dropper::DropJudger>(
      actions::Dropper::DropJudger{[](fight::Owner&) { return false; }, 0}));
  actions::DropperState dropperState(dropper, &b);
  // Warm-up frames: the spots are made and the lists reach their sizes.
  for (int i = 0; i < 8; ++i) {
    rig.step();
    dropperState.runAndRunChildren();
  }
  bench::AllocationCount count(state);
  for (auto _ : state) {
    rig.step();
    dropperState.runAndRunChildren();
  }
  benchmark::DoNotOptimize(items[0].owners.size());
  if (rig.screen.world->field.list().size() != items.size())
    state.SkipWithError("a field item left the field");
}
BENCHMARK(BM_FightStepWithEightFieldItems);

}  // namespace
