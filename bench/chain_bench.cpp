// Playing chains: a crowd of schedulers, each stepping through one shared
// looping chain of 60 units with gradations, one step per frame, as the motion
// states of a busy fight do. The counter "allocs/frame" must stay 0: a steady
// frame allocates nothing. Building a chain is measured apart; it happens once,
// at load.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "alloc_counter.h"
#include "core/grads.h"
#include "motion/chain_scheduler.h"
#include "motion/chainable_operator.h"
#include "motion/chainable_unit.h"
#include "system/frame_proceeder.h"

namespace {

using Chainable::GradFrame;

class Reel;

class Shot : public Chainable::ChainableUnit<Reel, Shot> {
 public:
  Shot(Chainable::UnitSeed<Reel> seed, std::int32_t frameNum, double value)
      : ChainableUnit(seed, frameNum), value(value) {}
  Shot* midOf(const Shot& other, double n, double m) const;
  double value;
};

class Reel : public Chainable::ChainableOperator<Reel, Shot> {
 public:
  Reel() : ChainableOperator("reel") {}
};

Shot* Shot::midOf(const Shot& other, double n, double m) const {
  return &operatorr->create(1, Chainable::Grads::mid(value, other.value, n, m));
}

// 20 written units of 1 to 5 frames, each entered through 2 quadric gradation
// units, the last jumping back to the second.
void build(Reel& reel) {
  for (int i = 0; i < 20; ++i) {
    reel.chain(&reel.create(1 + i % 5, i * 10.0), GradFrame::quadric(i == 0 ? 0 : 2));
    if (i == 1) reel.l("loop");
  }
  reel.chain("loop", GradFrame::quadric(2));
}

class Proceeder : public Tree::FrameProceeder {
 public:
  void sweep() { Tree::FrameProceederEx::proceed(*this); }
};

class Player : public Chainable::ChainScheduler<Reel, Shot> {
 public:
  Player(const Reel& reel, Tree::FrameProceeder* proceeder) : proceeder_(proceeder) {
    setOp(&reel);
    Chainable::ChainSchedulerEx::reset(*this);
  }
  void run() override {
    if (snapIsChanged()) seen += snap()->value;
  }
  Tree::FrameProceeder* ggetFrameProceeder() override { return proceeder_; }
  double seen = 0;

 private:
  Tree::FrameProceeder* proceeder_;
};

void BM_ChainPlay(benchmark::State& state) {
  Reel reel;
  build(reel);
  Proceeder proceeder;
  std::vector<std::unique_ptr<Player>> players;
  for (int i = 0; i < state.range(0); ++i) {
    players.push_back(std::make_unique<Player>(reel, &proceeder));
    // Spread them over the chain.
    for (int k = 0; k < i % 37; ++k) players.back()->frameIncrement();
  }
  // One frame first so that every set and list has reached its size.
  for (auto& p : players) p->runAndRunChildren();
  proceeder.sweep();
  const long before = bench::allocations.load();
  long frames = 0;
  for (auto _ : state) {
    for (auto& p : players) p->runAndRunChildren();
    proceeder.sweep();
    ++frames;
  }
  state.counters["allocs/frame"] =
      frames ? static_cast<double>(bench::allocations.load() - before) / frames : 0.0;
  double seen = 0;
  for (auto& p : players) seen += p->seen;
  benchmark::DoNotOptimize(seen);
  state.SetItemsProcessed(frames * state.range(0));
}
BENCHMARK(BM_ChainPlay)->Arg(100)->Arg(1000);

void BM_ChainBuild(benchmark::State& state) {
  for (auto _ : state) {
    Reel reel;
    build(reel);
    benchmark::DoNotOptimize(reel.allSnaps().size());
  }
}
BENCHMARK(BM_ChainBuild);

}  // namespace
