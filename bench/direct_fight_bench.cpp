// One step of the direct fight in each mode, over the game booted on its own
// assets: the team states, the world of a course state and a player state, the
// referees, and every fighter on stage playing its body's actions under its
// key script (physics, transitions, action changes, motions, hits). Goals: a
// few microseconds per step, and no heap allocation in a step once everybody
// is on stage and a full round of every key script has been played: the
// orders of action changes (Owner::order) and what the blows make (their
// spots, settlements and what they show, the items the enemies drop) come from the fight's pools, which
// the boot keeps from the fight it played before, so a step that allocates
// fails the benchmark. Each mode fights its course of the catalogue; where a
// fight ends during the measured steps, the steps that end it (its fight end
// asked for, then settling its gains into the player's record) are not
// counted, and the steps after its end do nothing. The time is the step's alone: the
// benchmark's own look at the fight's teams around each step (which can cost more than the
// step in a challenge, whose minor enemies come round again and again) is left out of it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <string>
#include <utility>

#include "alloc_counter.h"
#include "course/event_manager.h"
#include "fight/base/field_item_states.h"
#include "fight/loop/fight.h"
#include "fight/loop/fight_mode.h"
#include "fight/loop/team_state.h"
#include "fight/loop/world_state.h"
#include "fight/owner/owner.h"
#include "tests/boot/booted_game.h"
#include "tests/boot/six_a_side.h"

namespace {

// The owners of the fight's current minor-enemy teams, on stage, waiting or out, in a room of
// fixed size (no heap); a challenge's minor enemy that comes round again is a fresh owner there.
struct ZakoOwners {
  std::array<const fight::Owner*, 1024> owners{};
  std::size_t count = 0;
  // The course's current step, by its first minor-enemy team.
  const fight::TeamState* step = nullptr;
  explicit ZakoOwners(sys::DirectFight& df) {
    if (df.fight().worldState == nullptr) return;
    const auto zakos = df.fight().worldState->currentZakoTeamStates();
    step = zakos.empty() ? nullptr : zakos.front();
    for (const fight::TeamState* ts : df.fight().worldState->currentZakoTeamStates())
      for (const std::vector<fight::Owner*>* list : {&ts->stagings, &ts->remainings, &ts->deads})
        for (const fight::Owner* o : *list)
          if (count < owners.size()) owners[count++] = o;
  }
  bool holds(const fight::Owner* o) const {
    return std::find(owners.begin(), owners.begin() + static_cast<std::ptrdiff_t>(count), o) !=
           owners.begin() + static_cast<std::ptrdiff_t>(count);
  }
  // Whether `after` holds an owner this did not.
  bool freshIn(const ZakoOwners& after) const {
    for (std::size_t i = 0; i < after.count; ++i)
      if (!holds(after.owners[i])) return true;
    return false;
  }
};

// Whether a team's opening or ending scene plays: the course's event manager holds requests only
// then (and at the fight's end). A scene makes its requests, their controllers and its lines as it
// plays, once per team, as a team's arrival builds its fighters: its steps are not steady ones.
bool scenePlays(sys::DirectFight& df) {
  const auto* events = dynamic_cast<const course::EventManager*>(df.facilitator().eventManager.get());
  return events != nullptr && !events->deadCheck();
}

// One step; what it allocated if the fight's end came in it or in the step before, where its
// fight end was asked for (the end settles the gains into the player's record and closes the
// fight, once per fight as the result page opens: no steady step), or if a fresh fighter was
// made in it, the party walked onto the course's next step or a team's scene played (counted in
// `remade`; a scene's allocations in `scene` too), else 0. `last`: what the
// step before allocated; `seconds`: how long the step itself took.
long stepOutsideTheEnd(sys::DirectFight& df, long& last, long& remade, long& scene, bool& stepChanged,
                       double& seconds) {
  using Clock = std::chrono::steady_clock;
  const bool running = df.outcome() == nullptr;
  const bool sceneBefore = scenePlays(df);
  const ZakoOwners before(df);
  const long at = bench::allocations.load();
  const Clock::time_point start = Clock::now();
  df.step();
  seconds = std::chrono::duration<double>(Clock::now() - start).count();
  const long made = bench::allocations.load() - at;
  long ending = 0;
  if (df.outcome() != nullptr) {
    ending = made + (running ? last : 0);
  } else if (sceneBefore || scenePlays(df)) {
    // A team's scene plays (it began or ended in this step, or goes on).
    ending = made;
    scene += made;
    ++remade;
  } else if (stepChanged || before.step != ZakoOwners(df).step) {
    // The party walked onto the course's next step (in this step or the one before): its stage
    // is drawn for the first time.
    stepChanged = !stepChanged;
    ending = made;
    ++remade;
  } else if (before.freshIn(ZakoOwners(df))) {
    // A challenge's minor enemy out of the fight came round again as a fresh fighter, built as
    // every fighter is when its team is made: not a steady step.
    ending = made;
    ++remade;
  }
  last = made;
  return ending;
}

void BM_DirectFightStep(benchmark::State& state) {
  const fight::FightMode& mode = *fight::FightMode::values()[static_cast<std::size_t>(state.range(0))];
  boottest::BootedGame game;
  if (!game.ready) {
    state.SkipWithError("the game did not boot over its assets");
    return;
  }
  // Fights of the mode played before, as a boot plays its first few: the boot keeps its pools
  // from fight to fight, so the measured fight finds them, and the lists their objects keep,
  // grown to what such fights hold (one fight is not enough: a pool hands its objects out again
  // in another order, so a list meets its largest use only over several fights).
  for (int warm = 0; warm < 6; ++warm) {
    auto first = game.fight(mode, 7);
    for (int i = 0; i < 3400; ++i) first->step();
  }
  auto fight = game.fight(mode, 7);
  sys::DirectFight& df = *fight;
  // Everybody enters within the first 30 steps; a full round of every key
  // script sizes every list the fighters' actions use.
  for (int i = 0; i < 400; ++i) df.step();
  const long before = bench::allocations.load();
  long settling = 0;
  long last = 0;
  long remade = 0;
  long scene = 0;
  bool stepChanged = false;
  // Besides every step's time: the steady steps' own, leaving out those whose allocations are
  // left out (the fight's end, a fresh fighter, the next step of the course), which build
  // what a fight builds once and can cost a thousand steady steps.
  double steadySeconds = 0;
  long steadySteps = 0;
  for (auto _ : state) {
    double seconds = 0;
    const long remadeBefore = remade;
    const long unsteady = stepOutsideTheEnd(df, last, remade, scene, stepChanged, seconds);
    settling += unsteady;
    state.SetIterationTime(seconds);
    if (unsteady == 0 && remade == remadeBefore && df.outcome() == nullptr) {
      steadySeconds += seconds;
      ++steadySteps;
    }
  }
  const long allocs = bench::allocations.load() - before - settling;
  state.counters["allocs_per_iter"] =
      benchmark::Counter(static_cast<double>(allocs), benchmark::Counter::kAvgIterations);
  if (allocs != 0) {
    const std::string why = "heap allocation in a steady step: " + std::to_string(allocs) + " in " +
                            std::to_string(state.iterations()) + " steps";
    state.SkipWithError(why.c_str());
  }
  state.counters["steady_us_per_step"] =
      steadySteps > 0 ? steadySeconds * 1e6 / static_cast<double>(steadySteps) : 0;
  state.SetLabel(std::string(mode.name()));
  state.counters["owners"] = static_cast<double>(df.ownersOnStage().size());
  state.counters["new_fighter_or_stage_steps"] = static_cast<double>(remade);
  // What the teams' scenes built as they played (left out of the steady steps' allocations).
  state.counters["scene_allocs"] = static_cast<double>(scene);
  benchmark::DoNotOptimize(df.fight().frame);
}
// A fixed count, so that the challenge (over after 5430 steps) is measured while it runs.
BENCHMARK(BM_DirectFightStep)
    ->DenseRange(0, 3)
    ->Iterations(3000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// Six a side on the crowd's course (tests/boot/six_a_side.h): the party of six and six of world 1's
// minor enemies at a time, under their key scripts, with the enemies' own drop tables, so that blows land and
// knocked-down and defeated enemies drop coins, hearts and exp foods in the measured steps. Goal: at most 100
// µs a step and no heap allocation once the fight is steady; a step that allocates fails, and so does a run
// in which no blow lands or nothing drops (it would measure an idle fight).
void BM_CourseFight6v6Step(benchmark::State& state) {
  boottest::BootedGame game;
  if (!game.ready) {
    state.SkipWithError("the game did not boot over its assets");
    return;
  }
  constexpr std::int32_t kSide = 6;
  // The crowd's course outlives its fights.
  // Sixteen waves of minor enemies, so that the measured steps fight them all along.
  boottest::CrowdCourse crowd(game, kSide, 16);
  {
    auto first = game.fight(fight::FightMode::QUEST, 7, sys::FightControl::SCRIPTED, kSide, {}, &crowd.crowd);
    for (int i = 0; i < 3400; ++i) first->step();
  }
  auto fight = game.fight(fight::FightMode::QUEST, 7, sys::FightControl::SCRIPTED, kSide, {}, &crowd.crowd);
  sys::DirectFight& df = *fight;
  for (int i = 0; i < 400; ++i) df.step();

  // What the step before left: each owner's HP and the items lying (fixed room, no heap).
  constexpr std::size_t kRoom = 128;
  std::array<std::pair<const fight::Owner*, double>, kRoom> hpBefore{};
  std::array<const void*, kRoom> lyingBefore{};
  std::size_t owners = 0, lying = 0;
  long blows = 0, drops = 0;
  const auto look = [&](bool count) {
    std::size_t n = 0;
    for (const fight::Owner* o : df.ownersOnStage()) {
      const double hp = o->hp();
      if (count)
        for (std::size_t i = 0; i < owners; ++i)
          if (hpBefore[i].first == o && hp < hpBefore[i].second) ++blows;
      if (n < kRoom) hpBefore[n++] = {o, hp};
    }
    owners = n;
    std::array<const void*, kRoom> now{};
    std::size_t m = 0;
    if (fight::FieldItemStates* field = df.fight().fieldItemStates())
      for (const auto& item : field->list()) {
        const void* p = item.get();
        if (count &&
            std::find(lyingBefore.begin(), lyingBefore.begin() + lying, p) == lyingBefore.begin() + lying)
          ++drops;
        if (m < kRoom) now[m++] = p;
      }
    lyingBefore = now;
    lying = m;
  };
  look(false);
  state.counters["owners_at_start"] = static_cast<double>(df.ownersOnStage().size());
  const long before = bench::allocations.load();
  long firstAllocStep = -1, stepNo = 0;
  for (auto _ : state) {
    df.step();
    state.PauseTiming();
    if (firstAllocStep < 0 && bench::allocations.load() != before) firstAllocStep = stepNo;
    ++stepNo;
    look(true);
    state.ResumeTiming();
  }
  const long allocs = bench::allocations.load() - before;
  state.counters["allocs_per_iter"] =
      benchmark::Counter(static_cast<double>(allocs), benchmark::Counter::kAvgIterations);
  state.counters["owners"] = static_cast<double>(df.ownersOnStage().size());
  state.counters["blows"] = static_cast<double>(blows);
  state.counters["drops"] = static_cast<double>(drops);
  state.counters["ended"] = df.ended() ? 1 : 0;
  if (allocs != 0) {
    const std::string why = "heap allocation in a steady step: " + std::to_string(allocs) + " in " +
                            std::to_string(state.iterations()) + " steps, the first in step " +
                            std::to_string(firstAllocStep) + (df.ended() ? " (ended)" : "");
    state.SkipWithError(why.c_str());
  } else if (blows == 0 || drops == 0) {
    state.SkipWithError("no blow landed or nothing dropped in the measured steps");
  }
  benchmark::DoNotOptimize(df.fight().frame);
}
// A fixed count that ends while the minor enemies are fought.
BENCHMARK(BM_CourseFight6v6Step)->Iterations(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
