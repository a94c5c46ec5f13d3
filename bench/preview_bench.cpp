// The effect previewer's frame with its effect running (a particle of 400 frames with its
// shadow, published to the headless back end), between two polls of its command file: the
// page's step of one frame. Goal: a small fraction of a frame, and "allocs_per_iter" 0 (the
// polls every 30 frames start a read and are left out: 29 frames after one).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "alloc_counter.h"
#include "media/in_out_manager_fp.h"
#include "media/scr.h"
#include "media/section_prop.h"
#include "media/zorq_image_fp.h"
#include "motion/aura_context.h"
#include "motion/effect_state.h"
#include "platform/headless/headless_engine.h"
#include "platform/headless/memory_asset_store.h"
#include "platform/headless/recording_renderers.h"
#include "platform/headless/scripted_http.h"
#include "platform/texture.h"
#include "render/particle_image.h"
#include "render/renders.h"
#include "system/const.h"
#include "tools/preview/preview_pages.h"
#include "tools/preview/preview_services.h"

namespace {

// A loaded sheet of one 32 x 32 section, shown by its animation.
struct Sheet {
  sys::ZorqImageFP image;
  explicit Sheet(const std::string& path) : image(nullptr, path, false) {
    image.texture = std::make_shared<plat::Texture>(plat::Texture{64, 64, "assets/" + path, nullptr});
    render::Scr::SectionMap sections;
    sections.set("main", render::SectionProp(0, 0, 32, 32, 16, 16));
    image.mainSecKey = "main";
    image.resetSection(std::move(sections));
    image.sequence = render::ScrAnimationSequence({render::ScrAnimationUnit::unit("main", 4)});
  }
};

struct Services final : Pages::PreviewServices {
  bool iisLoaded() const override { return true; }
  sys::InOutManagerFP& io() override { return *files; }
  body::PersonBody* personBody() override { return nullptr; }
  motion::MotionLoadContext motionLoadContext() override { return {}; }
  const Aura::AuraContext* auraContext() override { return &aura; }
  std::shared_ptr<const void> clearEffects() override { return nullptr; }
  plat::Task<> loadEffects() override { co_return; }
  render::Renders* renders() override { return rendersOut; }
  plat::Component& taskHost() override { return *files; }

  sys::InOutManagerFP* files = nullptr;
  Aura::AuraContext aura;
  render::Renders* rendersOut = nullptr;
};

void BM_EffectPreviewerFrameBetweenPolls(benchmark::State& state) {
  plat::headless::HeadlessEngine engine;
  // The development server is read in the developer launch modes only (a boot's own setting).
  Const::Const::setLaunchType(&Const::LaunchType::EMEX_MODE);
  plat::headless::MemoryAssetStore store{engine};
  plat::headless::ScriptedHttp http{engine};
  plat::headless::RecordingRenderers platform;
  render::Renders renders(platform);
  renders.prepare(render::RenderMaterials::builtin());

  render::ParticleImage spark("aura/particleImage/50/spark.png");
  Sheet sparkSheet(spark.name);
  spark.scr.image = &sparkSheet.image;
  Sheet shadeSheet("graphic/shade.png");
  render::Scr shade("graphic/shade.png", false, 1.0);
  shade.image = &shadeSheet.image;

  Services services;
  services.files =
      &engine.scene().create("ZorqSystem", "ZorqSystem").addComponent<sys::InOutManagerFP>(store, &http);
  services.aura.particleImage = [&spark](const std::string&) { return &spark; };
  services.aura.shade = [&shade] { return &shade; };
  services.rendersOut = &renders;
  http.reply("http://127.0.0.1:8888/communication/emex.txt", "#bench\n=== p|A|$spark*400");

  Pages::EmexPage page(services);
  // Loaded, showing for a whole poll cycle (every list has its room), and just past a poll whose
  // read has been answered.
  for (int i = 0;
       i < 400 && !(page.emex && page.emex->loaded && page.emex->frame > 60 && page.emex->frame % 30 == 1);
       ++i) {
    engine.tick();
    page.step();
  }
  for (int i = 0; i < 3; ++i) engine.tick();
  if (!page.emex || !page.emex->loaded || page.emex->runningEffectState->particleStates.list().empty()) {
    state.SkipWithError(!page.emex           ? "no previewer"
                        : !page.emex->loaded ? "the previewer did not load"
                                             : "the previewer did not show its effect");
    return;
  }
  // Counted around the page's step alone: the harness's own start of its loop allocates.
  long allocs = 0;
  for (auto _ : state) {
    const long before = bench::allocations.load();
    page.step();
    allocs += bench::allocations.load() - before;
    benchmark::DoNotOptimize(platform.drawOrder().data());
  }
  state.counters["allocs_per_iter"] =
      benchmark::Counter(static_cast<double>(allocs), benchmark::Counter::kAvgIterations);
  if (allocs != 0) state.SkipWithError("heap allocation in a steady frame");
  state.counters["sprites"] = static_cast<double>(platform.activeCount());
}
BENCHMARK(BM_EffectPreviewerFrameBetweenPolls)->Iterations(28)->Unit(benchmark::kMicrosecond);

}  // namespace
