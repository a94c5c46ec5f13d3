// The per-frame work of homing and hit boxes in a crowded fight: twelve owners
// each steered by a homing state (its death check, its run with a re-chosen
// nearest target, its frame advance), and twelve particle-carried hits whose
// boxes follow their sprites and are tested against twelve bodies. The counter
// "allocs_per_iter" must stay 0: a steady frame allocates nothing.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "alloc_counter.h"
#include "fight/hits/hit_area_source.h"
#include "fight/aim/owner_aim.h"
#include "fight/aim/owner_aim_state.h"
#include "fight/hits/particle_stick_area.h"
#include "render/effector_param.h"
#include "system/frame_proceeder.h"

namespace {

using arithmetic::Dim3;
using fight::AimOwner;

class Proceeder final : public Tree::FrameProceeder {};

struct Body final : AimOwner {
  Dim3 ggetLandFixedCoord() const override { return at; }
  std::int32_t aimTeamGroupNo() const override { return group; }
  std::vector<const AimOwner*> aimFighters() const override { return *all; }
  void aimReserveVelocity(const Dim3& v) override { reserved = v; }
  core::RandomBits aimRandom() const override { return {}; }
  Tree::FrameProceeder* aimFrameProceeder() override { return proceeder; }

  Dim3 at;
  int group = 0;
  Dim3 reserved;
  const std::vector<const AimOwner*>* all = nullptr;
  Proceeder* proceeder = nullptr;
};

struct Carrier final : fight::HitAreaSource {
  Dim3 enforcerJointCoord(const body::JointLibraryKey*) const override { return at; }
  Dim3 cdLandFixedCoord() const override { return at; }
  const render::EffectorParam* subOwnerEffectorParam() const override { return &param; }
  Dim3 at;
  render::EffectorParam param;
};

void BM_HomingStep12(benchmark::State& state) {
  Proceeder proceeder;
  std::vector<Body> bodies(24);
  std::vector<const AimOwner*> all;
  for (std::size_t i = 0; i < bodies.size(); ++i) {
    bodies[i].at = Dim3(1000.0 * static_cast<double>(i), 0, 0);
    bodies[i].group = static_cast<int>(i % 2);
    bodies[i].all = &all;
    bodies[i].proceeder = &proceeder;
    all.push_back(&bodies[i]);
  }
  const auto aim = fight::OwnerAim::oAim(2.5, {}, {}, &fight::AimTargetType::ALL);
  std::vector<std::shared_ptr<fight::OwnerAimState>> states;
  for (std::size_t i = 0; i < 12; ++i) {
    states.push_back(aim->createState(
        &bodies[i], aim->searchTargets(fight::AimAwayStockholder::of(&bodies[i], &bodies[i], &bodies[i]))));
  }
  // One warm-up frame lets the proceed set reach its size.
  for (auto& s : states) s->runAndRunChildren();
  Tree::FrameProceederEx::proceed(proceeder);
  bench::AllocationCount count(state);
  for (auto _ : state) {
    for (auto& s : states) {
      if (!s->deadCheck()) s->runAndRunChildren();
    }
    Tree::FrameProceederEx::proceed(proceeder);
    benchmark::DoNotOptimize(bodies[0].reserved);
  }
}
BENCHMARK(BM_HomingStep12);

void BM_ParticleBoxesAgainst12Bodies(benchmark::State& state) {
  const fight::ParticleStickArea calculator;
  std::vector<Carrier> carriers(12);
  std::vector<fight::CuboidArea> boxes(12, calculator.area());
  std::vector<fight::CuboidArea> bodies;
  for (int i = 0; i < 12; ++i) {
    carriers[i].at = Dim3(300.0 * i, 0, 500);
    carriers[i].param.wid = 40 + i;
    carriers[i].param.hei = 20 + i;
    carriers[i].param.rot = 0.1 * i;
    bodies.emplace_back(Dim3(300.0 * i - 200, -200, 1200), Dim3(300.0 * i + 200, 200, 0));
  }
  const auto offset = calculator.provideOffsetCalculator();
  // One warm-up pass: the build constants are set up at their first read.
  for (std::size_t i = 0; i < carriers.size(); ++i) calculator.areaUpdate(carriers[i], boxes[i]);
  bench::AllocationCount count(state);
  for (auto _ : state) {
    int hits = 0;
    for (std::size_t i = 0; i < carriers.size(); ++i) {
      calculator.areaUpdate(carriers[i], boxes[i]);
      const fight::CuboidArea placed = boxes[i].offset(offset(carriers[i]));
      for (const auto& body : bodies) hits += placed.overlap(body, true).x() > -9998.0 ? 1 : 0;
    }
    benchmark::DoNotOptimize(hits);
  }
}
BENCHMARK(BM_ParticleBoxesAgainst12Bodies);

}  // namespace
