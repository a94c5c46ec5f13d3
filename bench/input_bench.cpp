// One fight frame of input for twelve fighters: each key state reads its keyboard controller
// (the default key map over scripted devices, a few keys held) and each fighter's control map
// group picks its candidates. The counter "allocs/frame" must stay 0: a steady frame
// allocates nothing.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "alloc_counter.h"
#include "input/control_map_group.h"
#include "input/key_joy_controller_supplier.h"
#include "input/key_state.h"
#include "platform/headless/scripted_input.h"

namespace {

struct Candidate {
  int priority;
};
struct Traits {
  using Candidate = ::Candidate;
  using Proc = int;
  using Pred = int;
  static std::shared_ptr<const Candidate> of(Proc, Pred, std::int32_t priority) {
    return std::make_shared<const Candidate>(Candidate{priority});
  }
  static std::shared_ptr<const Candidate> jump(std::string, Pred, std::int32_t priority) {
    return std::make_shared<const Candidate>(Candidate{priority});
  }
};
using Group = input::ControlMapGroup<Traits>;

class Fighter final : public input::KeyOwner {
 public:
  input::KeyStateView* ggetKeyState() const override { return keys.get(); }
  bool isLeft() const override { return false; }
  const input::ControlledFight* controlledFight() const override { return nullptr; }

  std::unique_ptr<input::KeyState> keys;
  Group group;
  Group::CandidateList picked;
};

void BM_InputFrameTwelveFighters(benchmark::State& state) {
  plat::headless::ScriptedInput devices;
  devices.hold(122);  // Z: A
  devices.hold(275);  // right arrow
  input::KeyboardKeyMap map;
  input::KeyJoyControllerSupplier supplier(devices, nullptr);
  std::array<Fighter, 12> fighters;
  for (Fighter& f : fighters) {
    f.keys = std::make_unique<input::KeyState>(&f, supplier.provideController(map, 0));
    int count = 0;
    for (const auto* kind : input::PressPushType::values())
      for (const auto* command : input::ControlCommand::values())
        f.group.putNextAct(*kind, *command, "NEXT", 0, count++);
  }
  for (Fighter& f : fighters) {  // the first frame fills the buffers
    f.keys->run();
    f.group.matchProcStream(f, f.picked);
  }
  std::size_t selected = 0;
  const long before = bench::allocations.load();
  for (auto _ : state) {
    for (Fighter& f : fighters) {
      f.keys->run();
      selected += f.group.matchProcStream(f, f.picked).size();
    }
  }
  benchmark::DoNotOptimize(selected);
  state.counters["allocs/frame"] = benchmark::Counter(
      static_cast<double>(bench::allocations.load() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_InputFrameTwelveFighters)->Unit(benchmark::kMicrosecond);

}  // namespace
