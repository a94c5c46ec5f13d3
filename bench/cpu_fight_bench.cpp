// One step of a six-a-side fight of CPU fighters over the game booted on its own assets: the
// quest's party of six against its minor-enemy pack of six, every fighter on the CPU brain
// (the AUTO controller kind, from the system object's suppliers) and playing its body's actions,
// whose rows fire effects and particles and lay hit spots that land. Goal: at most 100 µs a step
// on one core, and no heap allocation in a steady step.
//
// The brains play from the recorded log (tests/boot/six_a_side.h), which knows close combat only,
// so the two sides are stood face to face in six pairs once on stage; there the brains attack.
// Their attacks are the plain ones, so that the step also carries the skill rows' effects and
// particles, every fighter strikes in turn as the action tables' switchers do: each 40 steps
// (staggered) it switches to the next attack of a rotation of rows that fire effects and lay hit
// spots. The counters say how much HP the hits took and how many effects ran, per step.
//
// allocs_per_iter is reported, not held to 0 yet: every effect, particle, hit spot and
// settlement is an object of its own on the heap (effect states with their argument states,
// particle states with their movers and sub-owners, hit spots and their landing sets, damage,
// knockback, guard and after-hit windows), and an action change makes its markers' and flags'
// run states anew.
//
// Fighters fall as hits land; once fewer than twelve stand, a fresh fight is made and played
// up to its steady state outside the measured steps (timing paused, allocations not counted).
//
//   BM_SixASideCpuFightStep     the step as the fight screen runs it
//   BM_SixASideCpuFightPhases   the same step run node by node, as the runner tree does (the
//                               facilitator, the fight, each owner's eighteen children in order),
//                               with each part timed apart: the counters read µs per step per phase
//                               (the clock reads add a little to the total)
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "alloc_counter.h"
#include "fight/gauges/fight_status_pack.h"
#include "fight/loop/facilitator.h"
#include "fight/loop/fight.h"
#include "fight/loop/fight_mode.h"
#include "fight/owner/fighter.h"
#include "fight/owner/owner.h"
#include "fight/effects/world_effects.h"
#include "fight/loop/world_state.h"
#include "system/tree_runner.h"
#include "system/tree_runner_with_frame.h"
#include "tests/boot/six_a_side.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::int32_t kSide = boottest::kSixASide;
constexpr int kWarmUp = 300;

// The fight of the benchmark, made anew whenever fighters have fallen.
struct SixASide {
  explicit SixASide(boottest::BootedGame& game) : game(game) {}
  sys::DirectFight& fresh() {
    df.reset();
    df = boottest::sixASide(game, 100 + fights++);
    for (int i = 0; i < kWarmUp && !df->ended(); ++i) {
      standBackUp();
      df->step();
    }
    boottest::faceToFace(*df);
    // One round of the rotation sizes what the strikes use.
    for (int i = 0; i < kStrikeEvery * static_cast<int>(kStrikes.size()) && full(); ++i) step();
    return *df;
  }
  // The strikes due this step, then the step.
  void step() {
    standBackUp();
    strike();
    df->step();
  }
  // Blows and the skills' particles strike for real, so the twelve would soon fall: each stands
  // back at full HP while it is alive, and the fight stays six a side with blows landing.
  void standBackUp() {
    for (fight::Owner* o : df->ownersOnStage()) {
      if (o->deadState != nullptr || o->fightStatusPack == nullptr) continue;
      if (Fights::FightStatusUnit* hp = o->fightStatusPack->unitOf(fight::Status::HP)) hp->add(hp->defaultValue);
    }
  }
  void strike() {
    const auto& owners = df->ownersOnStage();
    const std::int32_t frame = df->fight().frame;
    for (std::size_t i = 0; i < owners.size(); ++i) {
      auto* f = static_cast<fight::Fighter*>(owners[i]);
      if (f->deadState != nullptr || (frame + static_cast<std::int32_t>(i) * 7) % kStrikeEvery != 0) continue;
      f->switchAction(kStrikes[(static_cast<std::size_t>(frame / kStrikeEvery) + i) % kStrikes.size()]);
    }
  }
  static constexpr int kStrikeEvery = 40;
  static constexpr std::array<std::string_view, 10> kStrikes{
      "PUNCH",      "KICK",        "FIRE_BALL",   "SPIN_ATTACK", "HADOHKEN",
      "MACH_PUNCH", "FLAME_SWORD", "THUNDERBOLT", "BLAST_KICK",  "WATER_MACH_PUNCH"};
  bool full() const { return !df->ended() && df->ownersOnStage().size() == 2 * kSide; }
  boottest::BootedGame& game;
  std::unique_ptr<sys::DirectFight> df;
  int fights = 0;
};

// The phases, by where they run in the tree.
enum Phase {
  ORDERS,       // owner child 1: the chosen action takes effect
  BRAINS,       // owner child 2: the key state, whose controller is the CPU brain
  SPACES,       // owner child 3: physics and moves
  OTHER,        // owner children 4-7: death, flags, other state, aims
  HIT_SPOTS,    // owner child 8: live hit spots, their clashes and landings
  ACTIONS,      // owner child 9: transitions, switchers, killers, markers, the motion
  SETTLEMENTS,  // owner children 10-13 and 15-16: guard and after-hit windows, statuses, knockbacks
  POPUPS,       // owner child 14
  EFFECTORS,    // owner child 17: effectors on the fighter
  OWNER_OWN,    // each owner's own run() and registration, and child 18 (the recorder, absent)
  WORLD,        // the fight's run, orders, camera and world: teams, world effects and particles
  DRAWING,      // the facilitator's first child: the screen's draw manager publishes
  REST,         // the facilitator's own run, event manager and mode managers
  PHASES
};
constexpr std::array<const char*, PHASES> kPhaseNames{
    "us_orders",        "us_brains",      "us_spaces", "us_other_states", "us_hit_spots",
    "us_action_states", "us_settlements", "us_popups", "us_effectors",    "us_owner_own",
    "us_world_effects", "us_drawing",     "us_rest"};
constexpr std::array<Phase, fight::Owner::CHILD_COUNT> kOwnerChildPhase{
    ORDERS,      BRAINS,    SPACES,      OTHER,       OTHER,       OTHER,
    OTHER,       HIT_SPOTS, ACTIONS,     SETTLEMENTS, SETTLEMENTS, SETTLEMENTS,
    SETTLEMENTS, POPUPS,    SETTLEMENTS, SETTLEMENTS, EFFECTORS,   OWNER_OWN};

struct PhaseClock {
  std::array<double, PHASES> seconds{};
  Clock::time_point mark = Clock::now();
  // Charges the time since the last charge to phase.
  void charge(Phase phase) {
    const Clock::time_point now = Clock::now();
    seconds[phase] += std::chrono::duration<double>(now - mark).count();
    mark = now;
  }
};

void runChild(Tree::TreeRunner* child) {
  if (child == nullptr || !Tree::TreeRunnerEx::activated(*child)) return;
  child->runAndRunChildren();
}

void registFrame(Tree::TreeRunner& node) {
  if (Tree::TreeRunnerWithFrame* frame = node.asFrameNode())
    Tree::TreeRunnerWithFrameEx::registFrameProceed(*frame);
}

// An owner's step as TreeRunnerEx::runAndRunChildrenCommon runs it, child by child.
void ownerStep(fight::Owner& o, PhaseClock& clock) {
  o.run();
  const Tree::Children children = o.ggetChildren();
  clock.charge(OWNER_OWN);
  for (std::size_t i = 0; i < children.size(); ++i) {
    runChild(children[i]);
    clock.charge(kOwnerChildPhase[i]);
  }
  registFrame(o);
  clock.charge(OWNER_OWN);
}

// The fight's step: its own run, then orders, camera and world, then the owners by index (as
// its owner list runs them), then its registration.
void fightStep(fight::Fight& f, PhaseClock& clock) {
  f.run();
  const Tree::Children children = f.ggetChildren();
  for (Tree::TreeRunner* child : children.first(children.size() - 1)) runChild(child);
  clock.charge(WORLD);
  const std::vector<fight::Owner*>& owners = f.owners();
  for (std::size_t i = 0; i < owners.size(); ++i) {
    if (owners[i]) ownerStep(*owners[i], clock);
  }
  registFrame(f);
  clock.charge(WORLD);
}

void facilitatorStep(fight::Facilitator& fac, PhaseClock& clock) {
  fac.run();
  const Tree::Children children = fac.ggetChildren();
  clock.charge(REST);
  for (std::size_t i = 0; i < children.size(); ++i) {
    Tree::TreeRunner* child = children[i];
    if (child != nullptr && child == fac.fight.get() && Tree::TreeRunnerEx::activated(*child)) {
      fightStep(*fac.fight, clock);
      continue;
    }
    runChild(child);
    clock.charge(i == 0 ? DRAWING : REST);
  }
  registFrame(fac);
  clock.charge(REST);
}

template <typename Step>
void measure(benchmark::State& state, Step step) {
  boottest::BootedGame game;
  if (!game.ready) {
    state.SkipWithError("the game did not boot over its assets");
    return;
  }
  if (!boottest::trainCpuBrain(game)) {
    state.SkipWithError("the recorded CPU brain log could not be read");
    return;
  }
  SixASide fight(game);
  fight.fresh();
  if (!fight.full()) {
    state.SkipWithError("the six-a-side fight did not put twelve fighters on stage");
    return;
  }
  long allocs = 0, steps = 0, refights = 0;
  double hpLost = 0, effects = 0;
  const auto hpOnStage = [&fight] {
    double hp = 0;
    for (const fight::Owner* o : fight.df->ownersOnStage()) hp += o->hp();
    return hp;
  };
  for (auto _ : state) {
    if (!fight.full()) {
      state.PauseTiming();
      fight.fresh();
      ++refights;
      state.ResumeTiming();
    }
    const double hp = hpOnStage();
    const long before = bench::allocations.load();
    step(fight);
    allocs += bench::allocations.load() - before;
    ++steps;
    hpLost += std::max(0.0, hp - hpOnStage());
    effects += static_cast<double>(fight.df->fight().worldState->effects().effectStates.list().size());
  }
  state.counters["hp_lost_per_step"] = hpLost / static_cast<double>(steps);
  state.counters["effects_running"] = effects / static_cast<double>(steps);
  state.counters["allocs_per_iter"] = static_cast<double>(allocs) / static_cast<double>(steps);
  state.counters["refights"] = static_cast<double>(refights);
}

void BM_SixASideCpuFightStep(benchmark::State& state) {
  measure(state, [](SixASide& fight) { fight.step(); });
}
BENCHMARK(BM_SixASideCpuFightStep)->Iterations(3000)->Unit(benchmark::kMicrosecond);

void BM_SixASideCpuFightPhases(benchmark::State& state) {
  PhaseClock clock;
  // The strikes' switches are charged to the action states.
  measure(state, [&clock](SixASide& fight) {
    clock.mark = Clock::now();
    fight.strike();
    clock.charge(ACTIONS);
    facilitatorStep(fight.df->facilitator(), clock);
  });
  for (int p = 0; p < PHASES; ++p) {
    state.counters[kPhaseNames[p]] =
        benchmark::Counter(clock.seconds[p] * 1e6, benchmark::Counter::kAvgIterations);
  }
}
BENCHMARK(BM_SixASideCpuFightPhases)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
