// One frame of a runner tree the size of a crowded fight: a root that is its
// own frame proceeder, 100 fighters in a dead-aware list, each running 99
// states of its own (10,000 frame nodes under the root). Every node registers
// and is advanced each frame. The counter "allocs/frame" must stay 0: a steady
// frame allocates nothing.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "alloc_counter.h"
#include "system/dtree_runner_with_frame_list.h"
#include "system/frame_proceeder.h"
#include "system/tree_runner_with_frame.h"

namespace {

using Tree::DeadTiming;

class State : public Tree::DeadableTreeRunnerWithFrame {
 public:
  explicit State(Tree::FrameProceeder* p) : proceeder_(p) {}
  void run() override { sum_ += frame; }
  Tree::FrameProceeder* ggetFrameProceeder() override { return proceeder_; }
  bool deadCheck() override { return frame < 0; }
  long sum() const { return sum_; }

 private:
  Tree::FrameProceeder* proceeder_;
  long sum_ = 0;
};

class Fighter : public Tree::DeadableTreeRunnerWithFrame {
 public:
  Fighter(Tree::FrameProceeder* p, int states) : proceeder_(p), states_(DeadTiming::RUN_TO_DEAD) {
    for (int i = 0; i < states; ++i) states_.list().push_back(std::make_shared<State>(p));
  }
  void run() override {}
  Tree::Children ggetChildren() override { return children_; }
  Tree::FrameProceeder* ggetFrameProceeder() override { return proceeder_; }
  bool deadCheck() override { return false; }

 private:
  Tree::FrameProceeder* proceeder_;
  Tree::DTreeRunnerWithFrameList<State> states_;
  Tree::TreeRunner* children_[1] = {&states_};
};

class Root : public Tree::TreeRunnerWithFrame, public Tree::FrameProceeder {
 public:
  Root(int fighters, int statesEach) : fighters_(DeadTiming::DEAD_TO_RUN) {
    for (int i = 0; i < fighters; ++i)
      fighters_.list().push_back(std::make_shared<Fighter>(this, statesEach));
  }
  void run() override { Tree::FrameProceederEx::proceed(*this); }
  Tree::Children ggetChildren() override { return children_; }
  Tree::FrameProceeder* ggetFrameProceeder() override { return this; }

 private:
  Tree::DTreeRunnerWithFrameList<Fighter> fighters_;
  Tree::TreeRunner* children_[1] = {&fighters_};
};

void BM_RunnerTreeFrame10000(benchmark::State& state) {
  Root root(100, 99);
  root.runAndRunChildren();  // the first frame sizes the registration vector
  root.runAndRunChildren();
  const long before = bench::allocations.load();
  for (auto _ : state) {
    root.runAndRunChildren();
  }
  state.counters["allocs/frame"] = benchmark::Counter(
      static_cast<double>(bench::allocations.load() - before) / static_cast<double>(state.iterations()));
  state.counters["nodes"] = 100 + 100 * 99;
  benchmark::DoNotOptimize(root.frame);
}
BENCHMARK(BM_RunnerTreeFrame10000)->Unit(benchmark::kMicrosecond);

}  // namespace
