// Twelve CPU fighters, six a side, each frame: the key state refreshes the CPU brain (target
// choice, on even frames three draws from a trained log, the key assembly) and updates its
// counters; one fighter is also recorded into the log. The fighters drift about so that
// targets, situations and draws keep changing. Goal: a small fraction of a 33 ms frame for all
// twelve (a few microseconds), and "allocs_per_iter" 0.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "input/cpu_brain_controller_supplier.h"
#include "input/cpu_brain_fight.h"
#include "input/cpu_brain_register.h"
#include "input/key_state.h"
#include "input/legacy_log.h"
#include "platform/random.h"

namespace {

using arithmetic::Dim3;

constexpr int kFrames = 1000;
constexpr int kFighters = 12;

struct Body final : input::KeyOwner {
  input::KeyStateView* ggetKeyState() const override { return keys.get(); }
  bool isLeft() const override { return left; }
  const input::ControlledFight* controlledFight() const override { return nullptr; }
  int team = 0;
  bool left = false;
  Dim3 p, v;
  std::unique_ptr<input::KeyState> keys;
  std::shared_ptr<input::CpuBrainController> brain;
};

class World final : public input::CpuBrainFight {
 public:
  std::int32_t fightFrame(const input::KeyOwner&) const override { return frame; }
  Tree::FrameProceeder* frameProceeder(const input::KeyOwner&) const override { return nullptr; }
  const input::ControllerServices* services(const input::KeyOwner&) const override { return &svc; }
  int rnd(const input::KeyOwner&, int lo, int hi) const override { return random.range(lo, hi); }
  std::size_t fighterCount(const input::KeyOwner&) const override { return fighters.size(); }
  const input::KeyOwner* fighterAt(const input::KeyOwner&, std::size_t i) const override {
    return fighters[i];
  }
  bool isOtherTeam(const input::KeyOwner& a, const input::KeyOwner& b) const override {
    return body(a).team != body(b).team;
  }
  bool bossCompleted(const input::KeyOwner&) const override { return false; }
  std::string_view aliasName(const input::KeyOwner&) const override { return "STAND"; }
  std::int32_t condition(const input::KeyOwner& o) const override { return body(o).team; }
  bool hasAttackButton(const input::KeyOwner&) const override { return false; }
  std::int32_t actionFrame(const input::KeyOwner&) const override { return frame % 40; }
  Dim3 position(const input::KeyOwner& o) const override { return body(o).p; }
  Dim3 landFixedCoord(const input::KeyOwner& o) const override { return body(o).p; }
  Dim3 velocity(const input::KeyOwner& o) const override { return body(o).v; }
  bool isFighter(const input::KeyOwner&) const override { return true; }
  std::optional<std::int32_t> cpuLevel(const input::KeyOwner&) const override { return 30; }
  std::int32_t indexAsPlayer(const input::KeyOwner&) const override { return -1; }
  bool isRightLimit(const input::KeyOwner&) const override { return false; }
  input::Controller* ownController(const input::KeyOwner& o) const override { return body(o).brain.get(); }
  void reachedDestination(const input::KeyOwner&) const override {}
  static const Body& body(const input::KeyOwner& o) { return static_cast<const Body&>(o); }

  std::int32_t frame = 0;
  std::vector<const input::KeyOwner*> fighters;
  input::LegacyLog log;
  input::ControllerServices svc;
  mutable plat::Random random{11};
};

void BM_CpuBrainTwelveFighters(benchmark::State& state) {
  World world;
  world.svc.legacyCpuBrainLog = &world.log;
  // A trained log: every count of every situation 1 to 20.
  {
    plat::Random fill(3);
    std::string text;
    for (int b = 0; b < input::LegacyLog::SITUATION_COUNT; ++b) {
      for (int i = 0; i < input::LegacyLog::COUNT_FIELDS; ++i)
        text += std::to_string(fill.range(1, 21)) + ",";
      text += ",,,,,,,,";
    }
    world.log.loadText(text);
  }
  input::CpuBrainControllerSupplier supplier;
  std::array<Body, kFighters> bodies;
  for (int i = 0; i < kFighters; ++i) {
    Body& b = bodies[static_cast<std::size_t>(i)];
    b.team = i % 2;
    b.p = Dim3(1000.0 + 700.0 * i, 1500.0 + 300.0 * (i % 4), 0);
    b.brain = supplier.provideController();
    b.brain->bindOwner(b, world);
    b.keys = std::make_unique<input::KeyState>(&b, b.brain);
    world.fighters.push_back(&b);
  }
  input::CpuBrainRegister recorder(bodies[0], &bodies[1], world);

  auto frame = [&] {
    for (Body& b : bodies) {
      b.keys->run();
      // Drift by the keys it pressed, within the stage.
      const double dx = b.keys->charge(input::Controller::Key::RIGHT) > 0  ? 30
                        : b.keys->charge(input::Controller::Key::LEFT) > 0 ? -30
                                                                           : 0;
      b.v = Dim3(dx, 0, 0);
      b.p = Dim3(std::clamp(b.p.x() + dx, 0.0, 12000.0), b.p.y(), 0);
      b.left = dx < 0 ? true : dx > 0 ? false : b.left;
    }
    recorder.run();
    ++world.frame;
  };
  // A first lap makes what is built on first use (the key list, the boot's state).
  for (int f = 0; f < 100; ++f) frame();
  {
    bench::AllocationCount count(state);
    for (auto _ : state) {
      for (int f = 0; f < kFrames; ++f) frame();
    }
  }
  // Seconds per frame (all twelve fighters).
  state.counters["per_frame"] = benchmark::Counter(
      kFrames, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  benchmark::DoNotOptimize(bodies[0].keys->charge(input::Controller::Key::A));
}
BENCHMARK(BM_CpuBrainTwelveFighters)->Unit(benchmark::kMillisecond);

}  // namespace
