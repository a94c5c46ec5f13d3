// The window's widgets drawn for a steady page: a Japanese and an English title, a rich text
// line, a button and a bar, in SDL's software renderer (the dummy video driver: no display
// needed). Texts come from the textures made when they last changed: a frame in which nothing
// changed lays no text out and allocates nothing, and the benchmark fails on an allocation.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "platform/headless/headless_engine.h"
#include "platform/scene.h"
#include "platform/scene_spec.h"
#include "platform/sdl/sdl_widgets.h"

namespace {

constexpr plat::ObjectSpec kTable[] = {
    {.name = "page", .rect = {0, 0, 900, 506}},
    {.name = "ja",
     .parent = "page",
     .kind = plat::WidgetKind::TEXT,
     .rect = {0, 10, 900, 40},
     .text = "メインメニュー",
     .fontSize = 30},
    {.name = "en",
     .parent = "page",
     .kind = plat::WidgetKind::TEXT,
     .rect = {0, 50, 900, 40},
     .text = "Main Menu",
     .fontSize = 26},
    {.name = "rich",
     .parent = "page",
     .kind = plat::WidgetKind::RICH_TEXT,
     .rect = {0, 100, 900, 60},
     .text = "<color=#FFA>獲得フレンドポイント: 20</color><br>Earn friend points: 20",
     .fontSize = 20},
    {.name = "button",
     .parent = "page",
     .kind = plat::WidgetKind::BUTTON,
     .rect = {700, 440, 180, 48},
     .color = {0.2f, 0.3f, 0.5f, 1}},
    {.name = "bar", .parent = "page", .kind = plat::WidgetKind::SLIDER, .rect = {250, 340, 400, 8}},
    {.name = "fade", .kind = plat::WidgetKind::FADE},
};

void BM_SteadyWidgetDraw(benchmark::State& state) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    state.SkipWithError("no SDL video");
    return;
  }
  if (plat::sdl::SdlWidgets::findFont().empty()) {
    state.SkipWithError("no CJK font installed");
    return;
  }
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 900, 506, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  {
    plat::headless::HeadlessEngine engine;
    plat::buildScene(engine.scene(), kTable);
    plat::sdl::SdlWidgets widgets(renderer, ".");
    // The first frames make the textures.
    for (int i = 0; i < 3; ++i) widgets.draw(engine.scene());
    {
      bench::AllocationCount count(state);
      for (auto _ : state) {
        widgets.draw(engine.scene());
        SDL_RenderPresent(renderer);
      }
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
  SDL_Quit();
}
BENCHMARK(BM_SteadyWidgetDraw)->Unit(benchmark::kMicrosecond);

}  // namespace
