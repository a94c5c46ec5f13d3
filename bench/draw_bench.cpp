// The draw path per frame: 500 requests queued on a screen manager, published into the pooled
// sprite renderers of the headless back end, and put in drawing order as a back end does
// before it draws. Twenty fighters of 25 parts each is about what a busy fight queues. A
// steady frame (the same keys as the frame before) must not allocate: any allocation fails the
// benchmark.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "media/scr.h"
#include "media/section_prop.h"
#include "media/zorq_image_fp.h"
#include "platform/headless/recording_renderers.h"
#include "platform/texture.h"
#include "render/common_renderer.h"
#include "render/renders.h"
#include "render/scr_manager_fp.h"

namespace {

// A body-part sheet: 25 sections of 64 x 64 on a 512 x 256 texture.
struct PartSheet {
  sys::ZorqImageFP image{nullptr, "person/Bench/bodyParts/50/parts.png", false};
  render::Scr scr{"person/Bench/bodyParts/50/parts.png", false, 1.0};
  std::vector<std::string> keys;

  PartSheet() {
    image.texture =
        std::make_shared<plat::Texture>(plat::Texture{512, 256, "assets/person/Bench/parts.png", nullptr});
    render::Scr::SectionMap sections;
    for (int i = 0; i < 25; ++i) {
      keys.push_back(std::to_string(15 * i - 180) + ":0:");
      sections.set(keys.back(),
                   render::SectionProp((i % 8) * 64, (i / 8) * 64, i % 3 ? 64 : -64, 64, 32, 40));
    }
    image.mainSecKey = keys.front();
    image.resetSection(std::move(sections));
    scr.image = &image;
  }
};

void queueFrame(render::ScrManagerFP& sm, const PartSheet& sheet, const std::vector<std::string>& renderKeys,
                int frame) {
  for (std::size_t i = 0; i < renderKeys.size(); ++i) {
    const int fighter = static_cast<int>(i / 25);
    const int part = static_cast<int>(i % 25);
    const double sway = std::sin((frame + part) * 0.1);
    render::CommonRenderer(renderKeys[i])
        .from(sheet.scr, sheet.keys[static_cast<std::size_t>(part)])
        .to(&sm, 40 + fighter * 40, 300 + part * 4, 100.0 + fighter, fighter % 2 == 0, sway,
            render::Flash::flash(0.1 * (part % 4), 255, 255, 255), render::Alpha(0.9), 1.0, 1.0)
        .draw(false);
  }
}

void BM_PublishFrameOf500(benchmark::State& state) {
  plat::headless::RecordingRenderers platform;
  render::Renders renders(platform);
  renders.prepare(render::RenderMaterials::builtin());
  render::ScrManagerFP sm({900, 500, nullptr, &renders});
  const PartSheet sheet;
  std::vector<std::string> renderKeys;
  for (int f = 0; f < 20; ++f)
    for (int p = 0; p < 25; ++p)
      renderKeys.push_back("owner" + std::to_string(f) + "part" + std::to_string(p) + "_segment");

  // Warm up: the pool, the key map and the queue reach their steady size.
  int frame = 0;
  for (; frame < 5; ++frame) {
    queueFrame(sm, sheet, renderKeys, frame);
    sm.runAndRunChildren();
    benchmark::DoNotOptimize(platform.drawOrder().size());
  }

  state.counters["sprites"] = platform.activeCount();
  bench::AllocationCount count(state);
  for (auto _ : state) {
    queueFrame(sm, sheet, renderKeys, frame++);
    sm.runAndRunChildren();
    benchmark::DoNotOptimize(platform.drawOrder().data());
  }
}
BENCHMARK(BM_PublishFrameOf500);

}  // namespace
