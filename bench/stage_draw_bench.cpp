// A stage's draw per frame: a stage of three components (the main picture, a narrower back
// picture scrolling slower and a wider front one scrolling faster) queued through a moving fight
// camera and published into the headless back end's pooled renderers. A steady frame must not
// allocate: any allocation fails the benchmark.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "course/stage.h"
#include "media/section_prop.h"
#include "media/zorq_image_fp.h"
#include "platform/headless/recording_renderers.h"
#include "platform/texture.h"
#include "render/camera_r.h"
#include "render/renders.h"
#include "render/scr_manager_fp.h"

namespace {

// A stage picture in "stage/50/" whose texture is already there.
struct Picture {
  Picture(const std::string& name, int width, int height)
      : image(nullptr, "stage/50/" + name + ".jpg", false), stageImage("stage/50/" + name + ".jpg", 50) {
    image.texture =
        std::make_shared<plat::Texture>(plat::Texture{width, height, "assets/stage/50/" + name, nullptr});
    render::SectionProp whole;
    whole.setScrCenteredLT(*image.texture);
    render::Scr::SectionMap sections;
    sections.set("main", whole);
    image.mainSecKey = "main";
    image.resetSection(std::move(sections));
    stageImage.scr.image = &image;
    stageImage.scr.wid = stageImage.scr.width = width;
    stageImage.scr.hei = stageImage.scr.height = height;
    stageImage.loaded = true;
  }
  sys::ZorqImageFP image;
  course::StageImage stageImage;
};

void BM_DrawStageOfThreeComponents(benchmark::State& state) {
  plat::headless::RecordingRenderers platform;
  render::Renders renders(platform);
  renders.prepare(render::RenderMaterials::builtin());
  render::ScrManagerFP sm({render::CameraR::WIDTH, render::CameraR::HEIGHT, nullptr, &renders});
  render::CameraR camera(&sm);

  Picture main("main", 1400, 925), back("back", 1100, 600), front("front", 1800, 300);
  course::Stage stage("main", {});
  stage.width = main.stageImage.worldWidth();
  stage.height = main.stageImage.worldHeight();
  std::vector<std::unique_ptr<course::StageComponent>> components;
  components.push_back(
      std::make_unique<course::StageComponent>(&stage, &main.stageImage, course::PastingType::BOTTOM_ALIGN));
  components.back()->forYrealm = true;
  components.push_back(
      std::make_unique<course::StageComponent>(&stage, &back.stageImage, course::PastingType::TOP_ALIGN));
  components.push_back(
      std::make_unique<course::StageComponent>(&stage, &front.stageImage, course::PastingType::BOTTOM_ALIGN));
  stage.build(std::move(components));

  // Warm up: the keys are interned, the pool and the queue reach their steady size.
  double x = 0;
  const auto frame = [&] {
    x = x >= 4000 ? 0 : x + 37;
    camera.roiLT = arithmetic::Dim3(x, 0, 1500 + x * 0.1);
    stage.draw(camera, render::CameraR::STAGE_DEFAULT_DEPTH);
    sm.runAndRunChildren();
    // What a back end does before it draws.
    benchmark::DoNotOptimize(platform.drawOrder().data());
  };
  for (int i = 0; i < 5; ++i) frame();

  state.counters["sprites"] = platform.activeCount();
  bench::AllocationCount count(state);
  for (auto _ : state) frame();
}
BENCHMARK(BM_DrawStageOfThreeComponents);

}  // namespace
