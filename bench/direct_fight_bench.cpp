// One step of the direct fight in each mode, over the game booted on its own
// assets: the team states, the world of a course state and a player state, the
// referees, and every fighter on stage playing its body's actions under its
// key script (physics, transitions, action changes, motions, hits). Goal: a
// few microseconds per step. "allocs_per_iter" counts what the steps allocate
// once everybody is on stage; action changes reuse their owners' spent orders
// (Owner::order), so what is left comes from the blows that land (their spots,
// settlements and what they show). The scripted free battle ends with a
// defeat during the measured steps; the steps after its end do nothing. The
// idle fight's steady step (fight_step_bench.cpp) is the one held to no
// allocation at all.
#include <benchmark/benchmark.h>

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
  auto fight = game.fight(mode, 7);
  sys::DirectFight& df = *fight;
  // Everybody enters within the first 30 steps; a full round of every key
  // script sizes every list the fighters' actions use.
  for (int i = 0; i < 400; ++i) df.step();
  const long before = bench::allocations.load();
  for (auto _ : state) df.step();
  state.counters["allocs_per_iter"] = benchmark::Counter(
      static_cast<double>(bench::allocations.load() - before), benchmark::Counter::kAvgIterations);
  state.SetLabel(std::string(mode.name()));
  state.counters["owners"] = static_cast<double>(df.ownersOnStage().size());
  benchmark::DoNotOptimize(df.fight().frame);
}
// A fixed count, so that the challenge (over after 5430 steps) is measured while it runs.
BENCHMARK(BM_DirectFightStep)->DenseRange(0, 3)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
