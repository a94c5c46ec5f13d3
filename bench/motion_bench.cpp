// Motions of the sample fighter: loading every motion of its body type through
// the asset file system (over a memory asset store, the poses loaded once), and
// a fight's worth of motion states stepping frame by frame. A steady frame of
// the states must make no heap allocation: "allocs/frame" must read 0, and an
// allocation fails the benchmark.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "body/body_size.h"
#include "body/body_type.h"
#include "body/body_type_library.h"
#include "body/joint_library.h"
#include "body/parts_library.h"
#include "body/poses.h"
#include "core/diag_log.h"
#include "media/in_out_manager_fp.h"
#include "motion/effect_firer.h"
#include "motion/motion_state.h"
#include "motion/motions.h"
#include "platform/headless/headless_engine.h"
#include "platform/headless/memory_asset_store.h"
#include "platform/task_handle.h"
#include "system/frame_proceeder.h"

namespace {

namespace fs = std::filesystem;
using body::BodySize;
using body::BodyType;

const BodySize* const kSize = &BodySize::FLARE_SIZE;

class Proceeder : public Tree::FrameProceeder {
 public:
  void sweep() { Tree::FrameProceederEx::proceed(*this); }
};

// The sample body type over a memory asset store: its files indexed and
// bundled as the build does, the skeleton tables, the poses of one size.
class Sample {
 public:
  Sample() : type(&body::BodyTypeLibrary::Key::COMMON, nullptr) {
    core::Log::unbound().subscribe([](std::string_view) {});  // keeps the load's lines off the terminal
    joints.loadNow();
    parts.loadNow();
    io = &engine.scene().create("ZorqSystem", "ZorqSystem").addComponent<sys::InOutManagerFP>(store);
    const fs::path root = fs::path(VOP_SOURCE_DIR) / "assets";
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(root / "action" / "common"))
      if (e.is_regular_file()) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    std::string addresses;
    std::string bundle;
    for (const fs::path& f : files) {
      const std::string address = "assets/" + fs::relative(f, root).generic_string();
      std::ifstream in(f, std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      addresses += (addresses.empty() ? "" : "\n") + address;
      bundle += "-QzvF-" + address + "-QzvKV-" + text.str();
    }
    store.putText("assets/addresses.txt", addresses);
    store.putText("assets/compressedText.txt", bundle);
    run(io->startTask(io->load()));
    type.poseMap.set(kSize, BodyType::PoseMap{});
    type.motionFullPathMap.set(kSize, BodyType::MotionPathMap{});
    body::BodyLoadContext ctx;
    ctx.io = io;
    ctx.partsLibrary = &parts;
    run(io->startTask(body::Poses::loadPoses(ctx, &type, kSize, nullptr)));
  }

  // Loads every motion file again into a fresh cache; the frames it took.
  int loadMotions() {
    type.motionSubAsset.set(kSize, std::make_unique<BodyType::MotionSubAsset>(&type, kSize));
    motion::MotionLoadContext ctx;
    ctx.io = io;
    ctx.partsLibrary = &parts;
    return run(io->startTask(motion::Motions::loadMotions(ctx, &type, kSize, nullptr)));
  }

  int run(const plat::TaskHandle& h) {
    int frames = 0;
    while (!h.done() && frames < 10000) {
      engine.tick();
      ++frames;
    }
    return frames;
  }

  std::vector<const motion::Motion*> motions() const {
    std::vector<const motion::Motion*> out;
    for (const auto& [name, m] : type.motionSubAsset.get(kSize)->map) out.push_back(m.get());
    return out;
  }

  plat::headless::HeadlessEngine engine;
  plat::headless::MemoryAssetStore store{engine};
  sys::InOutManagerFP* io = nullptr;
  body::JointLibrary joints;
  body::PartsLibrary parts{&joints};
  BodyType type;
};

Sample& sample() {
  static Sample s;
  return s;
}

void BM_LoadSampleMotions(benchmark::State& state) {
  Sample& s = sample();
  int frames = 0;
  for (auto _ : state) frames = s.loadMotions();
  state.counters["motions"] = static_cast<double>(s.motions().size());
  state.counters["frames"] = frames;
}
BENCHMARK(BM_LoadSampleMotions)->Unit(benchmark::kMillisecond);

// The heap the loaded sample motions hold (every block they keep, as the
// allocator sized it; "pose KiB" is the part that is solved poses), and what
// the same per-motion cost comes to for the whole game: 109 actions, each a
// motion, for each of 12 body sizes. Motions of different sizes are built
// separately and share nothing, so the projection is the mean per motion
// times 109 x 12.
void BM_SampleMotionMemory(benchmark::State& state) {
  Sample& s = sample();
  long held = 0;
  std::size_t units = 0;
  std::size_t poses = 0;
  std::size_t poseBytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    s.type.motionSubAsset.set(kSize, nullptr);
    const long before = bench::liveBytes.load();
    state.ResumeTiming();
    s.loadMotions();
    state.PauseTiming();
    held = bench::liveBytes.load() - before;
    units = 0;
    poses = 0;
    poseBytes = 0;
    for (const motion::Motion* m : s.motions()) {
      units += m->allSnaps().size();
      poses += m->solvedPoseCount();
      poseBytes += m->solvedPoseBytes();
    }
    state.ResumeTiming();
  }
  const double motions = static_cast<double>(s.motions().size());
  state.counters["motions"] = motions;
  state.counters["units"] = static_cast<double>(units);
  state.counters["solved poses"] = static_cast<double>(poses);
  state.counters["pose KiB"] = static_cast<double>(poseBytes) / 1024.0;
  state.counters["held KiB"] = static_cast<double>(held) / 1024.0;
  state.counters["KiB/motion"] = static_cast<double>(held) / 1024.0 / motions;
  state.counters["109x12 MiB"] = static_cast<double>(held) / motions * 109 * 12 / (1024.0 * 1024.0);
}
BENCHMARK(BM_SampleMotionMemory)->Unit(benchmark::kMillisecond)->Iterations(5);

// Ten fighters' motion states, each changing to the next motion when its own
// ends, as fighters change actions; 1,000 frames an iteration.
void BM_StepMotionStates(benchmark::State& state) {
  Sample& s = sample();
  if (s.motions().empty()) s.loadMotions();
  const std::vector<const motion::Motion*> motions = s.motions();
  if (motions.empty()) {
    state.SkipWithError("no sample motions");
    return;
  }
  Proceeder proceeder;
  motion::CountingEffectFirer firer;
  std::vector<std::unique_ptr<motion::MotionState>> states;
  std::vector<std::size_t> playing;
  for (std::size_t i = 0; i < 10; ++i) {
    playing.push_back(i % motions.size());
    states.push_back(std::make_unique<motion::MotionState>(motions[playing.back()], &proceeder, &firer));
  }
  auto frame = [&] {
    for (std::size_t i = 0; i < states.size(); ++i) {
      motion::MotionState& st = *states[i];
      if (st.isEnded()) {
        playing[i] = (playing[i] + 1) % motions.size();
        st.reflesh(motions[playing[i]], &proceeder, &firer);
      }
      st.runAndRunChildren();
    }
    proceeder.sweep();
  };
  // A first round so that every set and text has reached its size.
  for (int f = 0; f < 1000; ++f) frame();
  long changes = 0;
  const long before = bench::allocations.load();
  long frames = 0;
  for (auto _ : state) {
    for (int f = 0; f < 1000; ++f) {
      frame();
      for (const auto& st : states) changes += st->poseChanged() ? 1 : 0;
    }
    frames += 1000;
  }
  const long allocs = bench::allocations.load() - before;
  state.counters["allocs/frame"] = frames ? static_cast<double>(allocs) / frames : 0.0;
  state.counters["pose changes/frame"] = frames ? static_cast<double>(changes) / frames : 0.0;
  if (allocs != 0) state.SkipWithError("a steady frame allocated");
  benchmark::DoNotOptimize(changes);
}
BENCHMARK(BM_StepMotionStates);

}  // namespace
