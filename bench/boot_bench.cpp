// The headless boot: from adding the system object to its reporting loaded, over an in-memory
// asset store with a small address index and text bundle. Every asset arrives in the frame
// after it is asked for, so the time is the boot's own work across its frames; the counter
// "frames" is how many frames it took. Setting up and tearing down the engine is not timed.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "boot/zorq_system.h"
#include "platform/headless/headless_engine.h"
#include "platform/headless/memory_asset_store.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "system/const.h"
#include "system/tree_loader_ext.h"

namespace {

// Twenty tip files, all served from the bundle.
struct Assets {
  std::string addresses = "assets/addresses.txt\nassets/compressedText.txt";
  std::string bundle;
  Assets() {
    for (int i = 0; i < 20; ++i) {
      const std::string path = "assets/tips/tip" + std::to_string(i) + ".txt";
      addresses += "\n" + path;
      bundle += "-QzvF-" + path + "-QzvKV-tip " + std::to_string(i) + "\nsecond line";
    }
  }
};

// The boot reads and writes these; every run starts from the values a fresh program has.
void resetGlobals() {
  Const::Const::reset();
  Const::Const::setOsType(&Const::OsType::OTHER);
  Tree::TreeLoaderExt::PARALLEL_MAX_COUNT() = 50;
  Tree::TreeLoaderExt::nowExecCount() = 0;
  Tree::TreeLoaderExt::waitingCount() = 0;
  sys::ZorqSystem::MENUDATA_LOAD_PROGRESS_MAX() = 9999;
  sys::ZorqSystem::FIGHTDATA_LOAD_PROGRESS_MAX() = 9999;
}

void BM_HeadlessBootToLoaded(benchmark::State& state) {
  const Assets assets;
  long frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    resetGlobals();
    auto engine = std::make_unique<plat::headless::HeadlessEngine>();
    auto store = std::make_unique<plat::headless::MemoryAssetStore>(*engine);
    store->putText("assets/addresses.txt", assets.addresses);
    store->putText("assets/compressedText.txt", assets.bundle);
    state.ResumeTiming();

    auto& zorq = engine->scene().create("ZorqSystem").addComponent<sys::ZorqSystem>(*store);
    zorq.startTask(zorq.load());
    frames = 0;
    while (!zorq.iisLoaded() && frames < 10000) {
      engine->tick();
      ++frames;
    }

    state.PauseTiming();
    if (!zorq.iisLoaded()) state.SkipWithError("the boot did not reach loaded");
    store.reset();  // its delivery queue hangs on the engine
    engine.reset();
    state.ResumeTiming();
  }
  state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_HeadlessBootToLoaded)->Unit(benchmark::kMicrosecond);

}  // namespace
