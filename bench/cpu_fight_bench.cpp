// One step of a crowded fight of CPU fighters over the game booted on its own assets: the
// quest's party against its minor-enemy pack, 6 or 24 fighters a side (the benchmark's
// argument), every fighter on the CPU brain (the AUTO controller kind, from the system object's
// suppliers) and playing its body's actions, whose rows fire effects and particles and lay hit
// spots that land. Goals: at most 18 µs a step at six a side on a quiet machine, no heap
// allocation in a steady step (a step that allocates fails the benchmark), and the cost per
// fighter at 24 a side within 1.15 times that at 6 a side (us_per_fighter). Each block of six of
// the crowd is the six-a-side fight's cast, fighter for fighter (checked before measuring), so
// that the two costs differ only by the crowd's size.
//
// The brains play from the recorded log (tests/boot/six_a_side.h); the two sides are stood face
// to face in pairs once on stage, so that blows land from the first measured step on. A
// crowd of 24 a side stands in four blocks of six pairs along the stage, each as crowded as the
// six-a-side fight: what a fighter meets is the same, and only the crowd's size changes.
// Their attacks are the plain ones, so that the step also carries the skill rows' effects and
// particles, every fighter strikes in turn as the action tables' switchers do: each 40 steps
// (staggered) it switches to the next attack of a rotation of rows that fire effects and lay hit
// spots. The counters say how much HP the hits took and how many effects ran, per step.
//
// The enemies drop their drop tables' items when knocked down or defeated, and the fighters pick
// them up. What a blow, an effect, a particle or a drop makes comes from the fight's pools
// (Fight::pools), so a
// steady step allocates nothing once the pools have grown to what a fight uses at once. The boot
// keeps them from fight to fight: before anything is measured the crowd is fought (as a boot
// plays its first fights) for a dozen fights, and every fight then has a
// warm-up of 300 steps and one round of the strike rotation, which size what its own fighters
// keep.
//
// Each living fighter stands back at full HP before a step, so the crowd keeps trading blows; if
// a quarter of it still falls, a fresh fight is made and
// played up to its steady state outside the measured steps (timing paused, allocations not
// counted). The cost per fighter divides each step's time by the fighters on stage in it.
//
//   BM_CpuFightStep/side     the step as the fight screen runs it
//   BM_CpuFightPhases/side   the same step run node by node, as the runner tree does (the
//                            facilitator, the fight, each owner's eighteen children in order),
//                            with each part timed apart: the counters read µs per step per phase
//                            (the clock reads add a little to the total)
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "alloc_counter.h"
#include "cache_window.h"
#include "fight/effects/world_effects.h"
#include "fight/gauges/fight_status_pack.h"
#include "fight/loop/facilitator.h"
#include "fight/loop/fight.h"
#include "fight/loop/fight_mode.h"
#include "fight/loop/world_state.h"
#include "fight/owner/fighter.h"
#include "fight/owner/owner.h"
#include "system/tree_runner.h"
#include "system/tree_runner_with_frame.h"
#include "tests/boot/six_a_side.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kWarmUp = 300;

// The fight of the benchmark, made anew whenever fighters have fallen.
struct CpuFight {
  CpuFight(boottest::BootedGame& game, std::int32_t side) : game(game), side(side) {}
  sys::DirectFight& fresh() {
    df.reset();
    df = boottest::sixASide(game, 100 + fights++, side);
    for (int i = 0; i < kWarmUp && !df->ended(); ++i) {
      standBackUp();
      df->step();
    }
    boottest::faceToFace(*df);
    // One round of the rotation sizes what the strikes use.
    for (int i = 0; i < kStrikeEvery * static_cast<int>(kStrikes.size()) && full(); ++i) play();
    return *df;
  }
  // Fights played as the game plays its first ones: the boot keeps its pools from fight to
  // fight, so the fight measured after them finds the pools grown to what such a fight holds at
  // its peaks. The peaks differ from fight to fight (each has its own seed) and a fight that
  // grows nothing says little of the next, so a dozen fights are played, each as long as a
  // measured one.
  void preRoll() {
    for (int f = 0; f < kPreRollFights; ++f) {
      fresh();
      for (int i = 0; i < kPreRollSteps && full(); ++i) play();
      df.reset();
    }
  }
  static constexpr int kPreRollFights = 12;
  static constexpr int kPreRollSteps = 3600;
  // The strikes due this step, then the step (the measured part).
  void step() {
    strike();
    df->step();
  }
  // A step outside the measured ones.
  void play() {
    standBackUp();
    step();
  }
  // Blows and the skills' particles strike for real, so the crowd would soon fall: each stands
  // back at full HP while it is alive (before each step, outside the measured time), and the
  // fight keeps its crowd with blows landing.
  void standBackUp() {
    for (fight::Owner* o : df->ownersOnStage()) {
      if (o->deadState != nullptr || o->fightStatusPack == nullptr) continue;
      if (Fights::FightStatusUnit* hp = o->fightStatusPack->unitOf(fight::Status::HP))
        hp->add(hp->defaultValue);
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
  // Each block of six of a side is the six-a-side fight's cast, fighter for fighter: the same
  // person (or enemy) as strong; only then does the cost per fighter compare
  // crowds of two sizes.
  bool blocksAreSixASideCasts() const {
    const auto& owners = df->ownersOnStage();
    std::array<std::vector<const fight::Fighter*>, 2> sides;
    const std::int32_t party = owners.empty() ? 0 : owners.front()->team->teamGroupNo;
    for (const fight::Owner* o : owners)
      sides[o->team->teamGroupNo == party ? 0 : 1].push_back(o->asFighter());
    for (const auto& fighters : sides) {
      if (static_cast<std::int32_t>(fighters.size()) != side) return false;
      for (std::size_t i = 0; i < fighters.size(); ++i) {
        const fight::Fighter* a = fighters[i];
        const fight::Fighter* b = fighters[i % boottest::kSixASide];
        if (a == nullptr || b == nullptr || a->userPerson() == nullptr || b->userPerson() == nullptr)
          return false;
        const fight::UserPerson& pa = *a->userPerson();
        const fight::UserPerson& pb = *b->userPerson();
        if (pa.personKey() != pb.personKey() || pa.enemyKey() != pb.enemyKey() || a->hpMax() != b->hpMax() ||
            a->mentalMax() != b->mentalMax())
          return false;
      }
    }
    return true;
  }
  // The crowd still stands: fewer than a quarter of it has fallen.
  bool full() const {
    if (df->ended()) return false;
    std::int32_t standing = 0;
    for (const fight::Owner* o : df->ownersOnStage())
      if (o->deadState == nullptr) ++standing;
    return standing > 2 * side - (2 * side) / 4 - 1;
  }
  boottest::BootedGame& game;
  std::int32_t side;
  boottest::CrowdFight df;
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

using Tree::TreeRunnerEx;

// An owner's step as Owner::runAndRunChildren runs it (the same runs in the same order), child
// by child.
void ownerStep(fight::Owner& o, PhaseClock& clock) {
  o.run();
  const Tree::Children children = o.ggetChildren();
  clock.charge(OWNER_OWN);
  for (std::size_t i = 0; i < children.size(); ++i) {
    TreeRunnerEx::runChild(children[i]);
    clock.charge(kOwnerChildPhase[i]);
  }
  TreeRunnerEx::endStep(o);
  clock.charge(OWNER_OWN);
}

// The fight's step: its own run, then orders, camera and world, then the owners by index (as
// its owner list runs them), then its registration.
void fightStep(fight::Fight& f, PhaseClock& clock) {
  f.run();
  const Tree::Children children = f.ggetChildren();
  for (Tree::TreeRunner* child : children.first(children.size() - 1)) TreeRunnerEx::runChild(child);
  clock.charge(WORLD);
  const std::vector<fight::Owner*>& owners = f.owners();
  for (std::size_t i = 0; i < owners.size(); ++i) {
    if (owners[i]) ownerStep(*owners[i], clock);
  }
  TreeRunnerEx::endStep(f);
  clock.charge(WORLD);
}

void facilitatorStep(fight::Facilitator& fac, PhaseClock& clock) {
  fac.run();
  const Tree::Children children = fac.ggetChildren();
  clock.charge(REST);
  for (std::size_t i = 0; i < children.size(); ++i) {
    Tree::TreeRunner* child = children[i];
    if (child != nullptr && child == fac.fight.get() && TreeRunnerEx::activated(*child)) {
      fightStep(*fac.fight, clock);
      continue;
    }
    TreeRunnerEx::runChild(child);
    clock.charge(i == 0 ? DRAWING : REST);
  }
  TreeRunnerEx::endStep(fac);
  clock.charge(REST);
}

template <typename Step>
void measure(benchmark::State& state, Step step) {
  const auto side = static_cast<std::int32_t>(state.range(0));
  boottest::BootedGame game;
  if (!game.ready) {
    state.SkipWithError("the game did not boot over its assets");
    return;
  }
  if (!boottest::trainCpuBrain(game)) {
    state.SkipWithError("the recorded CPU brain log could not be read");
    return;
  }
  CpuFight fight(game, side);
  fight.preRoll();
  fight.fresh();
  if (!fight.full()) {
    state.SkipWithError("the CPU fight did not put its full crowd on stage");
    return;
  }
  if (!fight.blocksAreSixASideCasts()) {
    state.SkipWithError("a block of the crowd is not the six-a-side fight's cast");
    return;
  }
  long allocs = 0, steps = 0, refights = 0;
  double seconds = 0, fighterSteps = 0;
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
    // Outside the step's own clock and count.
    fight.standBackUp();
    const double hp = hpOnStage();
    const long before = bench::allocations.load();
    const Clock::time_point start = Clock::now();
    bench::CacheWindow::open();
    step(fight);
    bench::CacheWindow::close();
    seconds += std::chrono::duration<double>(Clock::now() - start).count();
    allocs += bench::allocations.load() - before;
    ++steps;
    fighterSteps += static_cast<double>(fight.df->ownersOnStage().size());
    hpLost += std::max(0.0, hp - hpOnStage());
    effects += static_cast<double>(fight.df->fight().worldState->effects().effectStates.list().size());
  }
  state.counters["hp_lost_per_step"] = hpLost / static_cast<double>(steps);
  state.counters["effects_running"] = effects / static_cast<double>(steps);
  state.counters["allocs_per_iter"] = static_cast<double>(allocs) / static_cast<double>(steps);
  state.counters["refights"] = static_cast<double>(refights);
  state.counters["us_per_step"] = seconds * 1e6 / static_cast<double>(steps);
  state.counters["us_per_fighter"] = seconds * 1e6 / fighterSteps;
  if (allocs != 0) {
    const std::string why = "heap allocation in a steady step: " + std::to_string(allocs) + " in " +
                            std::to_string(steps) + " steps";
    state.SkipWithError(why.c_str());
  }
}

void BM_CpuFightStep(benchmark::State& state) {
  measure(state, [](CpuFight& fight) { fight.step(); });
}
BENCHMARK(BM_CpuFightStep)
    ->Arg(boottest::kSixASide)
    ->Arg(24)
    ->Iterations(3000)
    ->Unit(benchmark::kMicrosecond);

void BM_CpuFightPhases(benchmark::State& state) {
  PhaseClock clock;
  // The strikes' switches are charged to the action states.
  measure(state, [&clock](CpuFight& fight) {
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
BENCHMARK(BM_CpuFightPhases)
    ->Arg(boottest::kSixASide)
    ->Arg(24)
    ->Iterations(3000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
