// One frame of the card-game prototype once its table is dealt: the facilitator's step, which
// publishes the last frame's 67 card sprites, then sorts the cards by depth, places each on its
// slot and queues its draw through the camera. A steady frame must not allocate: any allocation
// fails the benchmark.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "alloc_counter.h"
#include "media/scr.h"
#include "media/section_prop.h"
#include "media/zorq_image_fp.h"
#include "platform/component.h"
#include "platform/headless/headless_engine.h"
#include "platform/headless/recording_renderers.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/texture.h"
#include "render/renders.h"
#include "system/tree_runner.h"
#include "tools/card_game/card_game.h"
#include "tools/card_game/card_game_facilitator.h"

namespace {

// A card's picture: one 64 x 64 section.
struct CardSheet {
  sys::ZorqImageFP image{nullptr, "item/card.png", false};
  render::Scr scr{"item/card.png", false, 1.0};
  CardSheet() {
    image.texture = std::make_shared<plat::Texture>(plat::Texture{64, 64, "assets/item/card.png", nullptr});
    render::Scr::SectionMap sections;
    sections.set("card", render::SectionProp(0, 0, 64, 64, 32, 32));
    image.mainSecKey = "card";
    image.resetSection(std::move(sections));
    scr.image = &image;
  }
};

struct PictureCard final : Pages::PlainCard {
  explicit PictureCard(const render::Scr* scr) : PlainCard("test", scr) {}
};

struct Host final : plat::Component {};

std::vector<std::unique_ptr<Pages::CardIF>> cards(int n, const render::Scr& scr) {
  std::vector<std::unique_ptr<Pages::CardIF>> out;
  for (int i = 0; i < n; ++i) out.push_back(std::make_unique<PictureCard>(&scr));
  return out;
}

void BM_CardGameFrameOfADealtTable(benchmark::State& state) {
  plat::headless::HeadlessEngine engine;
  plat::headless::RecordingRenderers platform;
  render::Renders renders(platform);
  renders.prepare(render::RenderMaterials::builtin());
  const CardSheet sheet;
  Host& host = engine.scene().create("ZorqSystem").addComponent<Host>();
  Facilitators::CardGameFacilitatorManager manager(&host, &renders);
  for (int p = 0; p < 4; ++p)
    manager.handOver.cardGamePlayers.push_back(std::make_shared<Pages::CardGamePlayer>(cards(13, sheet.scr)));
  manager.handOver.cardGameCardGameWorld = std::make_shared<Pages::CardGameWorld>(cards(15, sheet.scr));
  Pages::CardGameFacilitator& f = *manager[manager.registAndGetId(nullptr)];

  // The deal: one card a frame for 15 frames, then a few frames more for the pool of renderers
  // and the draw queue to reach their size.
  for (int frame = 0; frame < 20; ++frame) {
    Tree::TreeRunnerEx::runAndRunChildrenCommon(f);
    engine.tick();
  }
  state.counters["cards"] = static_cast<double>(f.cardGame->allCardStatesForDraw.size());
  state.counters["sprites"] = platform.activeCount();
  bench::AllocationCount count(state);
  for (auto _ : state) {
    Tree::TreeRunnerEx::runAndRunChildrenCommon(f);
    benchmark::DoNotOptimize(f.cardGame->frame);
  }
}
BENCHMARK(BM_CardGameFrameOfADealtTable);

}  // namespace
