// One step of a six-a-side fight of CPU fighters over the game booted on its own assets: the
// quest's party of six against its minor-enemy pack of six, every fighter on the CPU brain
// (the AUTO controller kind, from the system object's suppliers) and playing its body's actions,
// whose rows fire effects and particles and lay hit spots that land. Goal: at most 100 µs a step
// on one core, and no heap allocation in a steady step.
//
// The brains press keys, but for as long as the aliases' common rules (walking, running, the
// attack keys' transitions) are not written, keys alone move nobody out of STAND. So that the
// step carries what a real fight carries, the benchmark stands the two sides face to face in
// six pairs, and every fighter strikes in turn, as the action tables' switchers do: each
// 40 steps (staggered) it switches to the next attack of a rotation whose rows fire effects and
// particles and lay hit spots. The counters say how many hits landed (HP lost) and how many
// effects ran, per step.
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

#include "alloc_counter.h"
#include "fight/facilitator.h"
#include "fight/fight.h"
#include "fight/fight_mode.h"
#include "fight/fighter.h"
#include "fight/owner.h"
#include "fight/team.h"
#include "fight/world_effects.h"
#include "fight/world_state.h"
#include "system/tree_runner.h"
#include "system/tree_runner_with_frame.h"
#include "tests/boot/booted_game.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::int32_t kSide = 6;
constexpr int kWarmUp = 300;

// The fight of the benchmark, made anew whenever fighters have fallen.
struct SixASide {
  explicit SixASide(boottest::BootedGame& game) : game(game) {}
  sys::DirectFight& fresh() {
    df.reset();
    df = game.fight(fight::FightMode::QUEST, 100 + fights++, sys::FightControl::CPU, kSide);
    for (int i = 0; i < kWarmUp && !df->ended(); ++i) df->step();
    faceToFace();
    // One round of the rotation sizes what the strikes use.
    for (int i = 0; i < kStrikeEvery * static_cast<int>(kStrikes.size()) && full(); ++i) step();
    return *df;
  }
  // Each party fighter a little left of its opponent, facing it, pair by pair down the lane.
  void faceToFace() {
    const auto& owners = df->ownersOnStage();
    const auto& world = *df->fight().worldState;
    const double midX = (world.leftLimit() + world.rightLimit()) / 2;
    std::array<int, 2> placed{};
    const std::int32_t party = owners.empty() ? 0 : owners.front()->team->teamGroupNo;
    for (fight::Owner* o : owners) {
      const int side = o->team->teamGroupNo == party ? 0 : 1;
      const double y =
          world.topLimit() + (world.bottomLimit() - world.topLimit()) * (placed[side]++ + 0.5) / kSide;
      o->spaceState->p = arithmetic::Dim3(side == 0 ? midX - 90 : midX + 90, y, 0);
      o->spaceState->dir.isLeft = side == 1;
    }
  }
  // The strikes due this step, then the step.
  void step() {
    strike();
    df->step();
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
