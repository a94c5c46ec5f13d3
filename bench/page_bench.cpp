// The page framework's frame costs, on the headless engine:
//
//   BM_PageChangeStep   one change step (history, music, activating and deactivating the 74
//                       page objects, the counter) between two pages, each with a header, a
//                       footer and a content object. Budget: one frame of logic, 50 us; the
//                       benchmark fails above it.
//   BM_SteadyPageFrame  one whole engine frame of a shown page: its refresh check, a looping
//                       cross-fade and a pulse stepping their tweens over its texts and button,
//                       the hand-over state's frame-rate sample, the idle fade overlay. Held to
//                       no heap allocation at all: the benchmark fails on one.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "alloc_counter.h"
#include "page_scene.h"
#include "platform/fade_overlay.h"
#include "platform/headless/headless_engine.h"
#include "platform/rect_transform.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"
#include "ui/framework/fade_manager.h"
#include "ui/framework/kelvane_gui_animation.h"
#include "ui/framework/kelvane_page.h"
#include "ui/framework/page_seams.h"
#include "ui/framework/rpt.h"
#include "ui/framework/view_manager.h"
#include "ui/framework/view_param.h"

namespace {

class TitlePage final : public Pages::KelvanePage {
 public:
  TitlePage(plat::TextWidget* ja, plat::TextWidget* en, plat::SceneObject* button)
      : ja_(ja), en_(en), button_(button) {}
  const Pages::RPT* pageType() const override { return &Pages::RPT::MAIN_MENU; }
  void pageUpdate() override {
    Pages::TextMeshFadeToggle(*this, ja_, en_).animeStartCoroutine(3.5f);
    Pages::PopupGo(*this, {button_}).animeStartCoroutine(1.5f);
  }

 private:
  plat::TextWidget* ja_;
  plat::TextWidget* en_;
  plat::SceneObject* button_;
};

struct PageScene : bench::BenchPageScene {
  PageScene() {
    plat::SceneObject& menu = *vm.object(Pages::PageObject::mainmenu);
    auto* root = menu.getComponent<plat::RectTransform>();
    auto& ja = text("titleJa", root, "メインメニュー");
    auto& en = text("titleEn", root, "Main Menu");
    plat::SceneObject& button = engine.scene().create("start");
    button.addComponent<plat::RectTransform>(plat::Rect{700, 440, 180, 48}, root);
    button.addComponent<plat::ImageWidget>();
    button.addComponent<plat::ButtonWidget>();
    menu.addComponent<TitlePage>(&ja, &en, &button);
    plat::TextWidget& pageName = text(
        "pageName", vm.object(Pages::PageObject::header_pageName)->getComponent<plat::RectTransform>(), "");
    vp.headerPageName = &pageName;
    plat::TextWidget& avg = text("avgFps", root, "");
    vp.avgFpsText = &avg;
  }
};

void BM_PageChangeStep(benchmark::State& state) {
  PageScene scene;
  scene.vm.pageChangeAction(&Pages::RPT::LOGO);
  bool toInbox = true;
  double worst = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    scene.vm.pageChangeAction(toInbox ? &Pages::RPT::INBOX : &Pages::RPT::MAIN_MENU);
    const double us =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    worst = std::max(worst, us);
    toInbox = !toInbox;
    // The history grows by one a change, as in play; keep it from growing through the run.
    if (scene.vm.pageHistory.size() > 64) scene.vm.pageHistory.resize(1);
  }
  state.counters["worst_us"] = worst;
}
BENCHMARK(BM_PageChangeStep)->Unit(benchmark::kMicrosecond);

// Fails when the mean change of the run above exceeds one frame of logic.
void BM_PageChangeStepWithinBudget(benchmark::State& state) {
  PageScene scene;
  scene.vm.pageChangeAction(&Pages::RPT::LOGO);
  constexpr int kChanges = 2000;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kChanges; ++i) {
    scene.vm.pageChangeAction(i % 2 ? &Pages::RPT::MAIN_MENU : &Pages::RPT::INBOX);
    if (scene.vm.pageHistory.size() > 64) scene.vm.pageHistory.resize(1);
  }
  const double mean =
      std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / kChanges;
  for (auto _ : state) benchmark::DoNotOptimize(scene.vm.pageUpdateCount);
  state.counters["mean_change_us"] = mean;
  if (mean > 50.0) state.SkipWithError("a page change step took more than 50 us");
}
BENCHMARK(BM_PageChangeStepWithinBudget)->Iterations(1);

void BM_SteadyPageFrame(benchmark::State& state) {
  PageScene scene;
  scene.vm.pageChangeAction(&Pages::RPT::LOGO);
  scene.vm.pageChangeAction(&Pages::RPT::MAIN_MENU);
  // Past the refresh, the tweens' first steps and several frame-rate samples.
  scene.engine.runFrames(300);
  {
    bench::AllocationCount count(state);
    for (auto _ : state) scene.engine.tick();
  }
  state.counters["tweens"] = static_cast<double>(plat::Tweens::of(scene.engine).running());
}
BENCHMARK(BM_SteadyPageFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
