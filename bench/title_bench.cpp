// The title page's steady frame, on the headless engine:
//
//   BM_SteadyTitleFrame  one whole engine frame with the title shown: its per-frame hook, the
//                        refresh check, the title's Japanese-English cross-fade stepping its
//                        tween, the hand-over state's frame-rate sample, the idle fade overlay,
//                        and the page music over a silent audio manager, with the title's
//                        buttons in (the screen-wide tap and the transfer button with their
//                        press looks, the tap effect) and a mouse moving over them. Held to no
//                        heap allocation at all: the benchmark fails on one.
#include <benchmark/benchmark.h>

#include <string>

#include "alloc_counter.h"
#include "media/audio_manager.h"
#include "page_scene.h"
#include "platform/fade_overlay.h"
#include "platform/headless/headless_engine.h"
#include "platform/pointer_router.h"
#include "platform/rect_transform.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/tween.h"
#include "platform/widgets.h"
#include "ui/framework/fade_manager.h"
#include "ui/framework/page_music.h"
#include "ui/framework/page_seams.h"
#include "ui/framework/persistent_view.h"
#include "ui/framework/rpt.h"
#include "ui/framework/touch_buttons.h"
#include "ui/framework/view_manager.h"
#include "ui/framework/view_param.h"
#include "ui/startup/startup_pages.h"

namespace {

class BenchLoads final : public Pages::StartupLoads {
 public:
  bool propertyLoadComplete() const override { return true; }
  bool menuDataLoadComplete() const override { return true; }
  float menuDataLoadProgressPercent() const override { return 100; }
  const render::Property* loadingTips() const override { return nullptr; }
  std::string loadTipsIndex() override { return "Tips01"; }
  void startDownload() override {}
  float downloadFraction() override { return 1; }
  plat::Task<> serverDayOfTheWeek(std::function<void(const net::DayOfTheWeek*)> callback) override {
    callback(nullptr);
    co_return;
  }
  plat::Task<> loadNews() override { co_return; }
  std::optional<std::int64_t> userId() const override { return std::nullopt; }
  bool tutorialEnded() const override { return false; }
  bool fightCommonDataLoadComplete() const override { return true; }
  plat::Task<> fightSpecificDataLoad(std::string) override { co_return; }
  float fightDataLoadProgressPercent() const override { return 100; }
  const Pages::RPT* fightJumpPage() const override { return &Pages::RPT::FIGHT_WINDOW; }
};

struct TitleScene : bench::BenchPageScene {
  Pages::PersistentView& persistent =
      engine.scene().create("persistent").addComponent<Pages::PersistentView>();
  sys::AudioManager audio{nullptr};
  Pages::PageMusic music{audio};
  BenchLoads loads;

  TitleScene() {
    vm.audioManager = &music;
    vm.persistentView = &persistent;
    plat::SceneObject& title = *vm.object(Pages::PageObject::title);
    auto* root = title.getComponent<plat::RectTransform>();
    plat::TextWidget& ja = text("titleJ", root, "画面をタップしてください");
    plat::TextWidget& en = text("titleE", root, "Tap to start");
    plat::TextWidget& id = text("userId", root, "");
    plat::SceneObject& tap = engine.scene().create("titleTap");
    tap.addComponent<plat::RectTransform>(plat::Rect{0, 0, 900, 506}, root);
    tap.addComponent<Kelvane::UI::ClickableButton>().image = &tap.addComponent<plat::ImageWidget>();
    tap.addComponent<plat::ButtonWidget>().addClickListener(
        [this] { vm.flagCheckAndGoAgreementOrMainMenu(); });
    plat::SceneObject& button = engine.scene().create("extendsButton");
    button.addComponent<plat::RectTransform>(plat::Rect{690, 440, 200, 56}, root);
    plat::ImageWidget& face = button.addComponent<plat::ImageWidget>();
    button.addComponent<plat::ButtonWidget>();
    button.addComponent<Kelvane::UI::ClickableButton>().image = &face;
    title.addComponent<Pages::TitlePage>(loads, &ja, &en, &id, &button);
    auto& effect = engine.scene().create("TapEffect").addComponent<Pages::TapEffect>();
    effect.ZORQ = &system;
    effect.viewManager = &vm;
    effect.pointer = &pointer;
  }
  plat::PointerRouter pointer{engine.scene()};
};

void BM_SteadyTitleFrame(benchmark::State& state) {
  TitleScene scene;
  scene.vm.pageChangeAction(&Pages::RPT::LOGO);
  scene.vm.pageChangeAction(&Pages::RPT::TITLE);
  // Past the refresh, its news load and several frame-rate samples.
  scene.engine.runFrames(300);
  {
    bench::AllocationCount count(state);
    float x = 0;
    for (auto _ : state) {
      // The mouse wanders over the tap area and across the transfer button's edge.
      x = x < 880 ? x + 7 : 0;
      scene.pointer.move(x, 460, plat::PointerKind::MOUSE);
      scene.engine.tick();
    }
  }
  state.counters["tweens"] = static_cast<double>(plat::Tweens::of(scene.engine).running());
}
BENCHMARK(BM_SteadyTitleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
