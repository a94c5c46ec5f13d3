// One step of the direct fight in each mode, over the game booted on its own
// assets: the team states, the world of a course state and a player state, the
// referees, and every fighter on stage playing its body's actions under its
// key script (physics, transitions, action changes, motions, hits). Goals: a
// few microseconds per step, and no heap allocation in a step once everybody
// is on stage and a full round of every key script has been played: the
// orders of action changes (Owner::order) and what the blows make (their
// spots, settlements and what they show, the items the enemies drop) come from the fight's pools, which
// the boot keeps from the fight it played before, so a step that allocates
// fails the benchmark. Every mode's scripted fight ends during the measured
// steps: the fight end makes its requests once (the settlement's series), in
// the step before its outcome shows, and those two steps are counted apart
// (fight_end_allocs); the steps after the end do nothing and count again.
#include <benchmark/benchmark.h>

#include <string>

#include "alloc_counter.h"
#include "fight/loop/fight.h"
#include "fight/loop/fight_mode.h"
#include "tests/boot/booted_game.h"

namespace {

void BM_DirectFightStep(benchmark::State& state) {
  const fight::FightMode& mode = *fight::FightMode::values()[static_cast<std::size_t>(state.range(0))];
  boottest::BootedGame game;
  if (!game.ready) {
    state.SkipWithError("the game did not boot over its assets");
    return;
  }
  // One fight of the mode played before, as a boot plays its first: the boot keeps its pools
  // from fight to fight, so the measured fight finds them grown to what such a fight holds.
  {
    auto first = game.fight(mode, 7);
    for (int i = 0; i < 3400; ++i) first->step();
  }
  auto fight = game.fight(mode, 7);
  sys::DirectFight& df = *fight;
  // Everybody enters within the first 30 steps; a full round of every key
  // script sizes every list the fighters' actions use.
  for (int i = 0; i < 400; ++i) df.step();
  long allocs = 0, endAllocs = 0, pending = 0;
  bool ended = df.outcome() != nullptr;
  for (auto _ : state) {
    const long before = bench::allocations.load();
    df.step();
    const long made = bench::allocations.load() - before;
    if (ended) {
      allocs += made;
    } else if (df.outcome()) {
      // The step that registered the fight end and the one that ran it.
      ended = true;
      endAllocs = pending + made;
      pending = 0;
    } else {
      allocs += pending;
      pending = made;
    }
  }
  allocs += pending;
  state.counters["allocs_per_iter"] =
      benchmark::Counter(static_cast<double>(allocs), benchmark::Counter::kAvgIterations);
  state.counters["fight_end_allocs"] = static_cast<double>(endAllocs);
  if (allocs != 0) {
    const std::string why = "heap allocation in a steady step: " + std::to_string(allocs) + " in " +
                            std::to_string(state.iterations()) + " steps";
    state.SkipWithError(why.c_str());
  }
  state.SetLabel(std::string(mode.name()));
  state.counters["owners"] = static_cast<double>(df.ownersOnStage().size());
  benchmark::DoNotOptimize(df.fight().frame);
}
// A fixed count, so that the challenge (over after 5430 steps) is measured while it runs.
BENCHMARK(BM_DirectFightStep)->DenseRange(0, 3)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
