// The main menu's steady frame, on the headless engine: the page with its party window, the
// footer ticker scrolling through its messages (changing from one to the next as it goes), and
// the tutorial navigator over it, either with its task bar blinking while it waits for the
// player, or typing a page into its bubble. Held to no heap allocation at all: the benchmark
// fails on one.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "alloc_counter.h"
#include "page_scene.h"
#include "platform/tween.h"
#include "player/record/ally_person.h"
#include "player/record/party.h"
#include "player/record/user.h"
#include "ui/home/footer_message_type.h"
#include "ui/home/footer_with_news.h"
#include "ui/home/main_menu_page.h"
#include "ui/home/tutorial_manager.h"

namespace {

class MenuSystem final : public plat::Component, public Pages::PageSystem {
 public:
  player::User* usr() override { return &user; }
  bool menuDataLoadComplete() const override { return true; }
  bool frameRateInitialized() const override { return true; }
  Pages::SavedViewParam* savedViewParam() override { return &saved; }
  const course::Chapter* chapterOf(const std::string&) const override { return nullptr; }
  const course::Course* courseOf(const std::string&) const override { return nullptr; }
  player::User user;
  Pages::SavedViewParam saved;
};

class AllOnAir final : public Pages::FooterSources {
 public:
  std::string_view todaysRareLottery() const override { return "RARE_SHINE"; }
  bool eventBattleOnAir(const course::EventBattleGroupLibraryKey&) const override { return true; }
};

struct MenuScene : bench::BenchPageScene {
  MenuSystem& menuSystem = engine.scene().create("MenuSystem").addComponent<MenuSystem>();
  AllOnAir sources;
  Pages::FooterWithNews* footer = nullptr;
  Pages::TutorialManager* navy = nullptr;

  plat::TextWidget& widget(const std::string& name) { return text(name, nullptr, ""); }
  plat::SceneObject& plain(const std::string& name) {
    plat::SceneObject& o = engine.scene().create(name);
    o.addComponent<plat::RectTransform>();
    return o;
  }

  explicit MenuScene(const player::TutorialPhase& phase) {
    vm.ZORQ = &menuSystem;
    vp.ZORQ = &menuSystem;
    player::User& user = menuSystem.user;
    user.history.currentTutorialPhase = &phase;
    player::Party::Members members;
    for (int i = 0; i < 3; ++i) members.push_back(std::make_shared<player::AllyPerson>(nullptr));
    user.partyBox.parties = {player::Party::party("PARTY 01", 1, members)};

    plat::TextWidget& line = widget("footerNews");
    footer = &vm.object(Pages::PageObject::footer_withNews)->addComponent<Pages::FooterWithNews>(&line);
    Pages::MainMenuPage::Widgets w;
    w.partyWindowGo = &plain("partyWindowGo");
    w.pinupLvText = &widget("pinupLv");
    for (std::size_t i = 0; i < 3; ++i) {
      w.subs[i].go = &plain("sub" + std::to_string(i));
      w.subs[i].lvText = &widget("subLv" + std::to_string(i));
    }
    w.footerWithNews = footer;
    vm.object(Pages::PageObject::mainmenu)
        ->addComponent<Pages::MainMenuPage>(w, Pages::MainMenuPage::Services{nullptr, nullptr, &sources});

    navy = &engine.scene().create("tutorialManager").addComponent<Pages::TutorialManager>();
    navy->viewManager = &vm;
    navy->navyWindow = &plain("navyWindow");
    navy->navyAndBubble = &plain("navyAndBubble");
    navy->popupNavy = &plain("popupNavy");
    navy->navyMessage = &widget("navyMessage");
    navy->taskBarImage = &plain("taskBarImage").addComponent<plat::ImageWidget>();
    navy->taskBarText = &widget("taskBarText");
    vp.serverInboxChecked = true;
    vm.pageChangeAction(&Pages::RPT::LOGO);
    vm.pageChangeAction(&Pages::RPT::MAIN_MENU);
  }

  // Past the refresh, the party window's slide and one round of every footer message, so the
  // line has held its longest text once.
  void settle() {
    engine.runFrames(120);
    const int n = static_cast<int>(footer->newses.size());
    for (int i = 0; i < n; ++i) {
      vp.footerNewsIndex = i;
      footer->newsChange();
    }
    vp.footerNewsIndex = 0;
    footer->newsChange();
  }
};

void BM_SteadyMainMenuFrameWithTaskBar(benchmark::State& state) {
  MenuScene scene(player::TutorialPhase::PHASE_02);
  scene.navy->navyMessagePageIndex = 4;  // its pages are over: the task bar blinks
  scene.settle();
  {
    bench::AllocationCount count(state);
    for (auto _ : state) scene.engine.tick();
  }
  state.counters["tweens"] = static_cast<double>(plat::Tweens::of(scene.engine).running());
  if (!scene.navy->object().active() || scene.navy->taskBarText->text().empty())
    state.SkipWithError("the navigator is not waiting with its task bar");
}
BENCHMARK(BM_SteadyMainMenuFrameWithTaskBar)->Unit(benchmark::kMicrosecond);

void BM_SteadyMainMenuFrameWhileTyping(benchmark::State& state) {
  MenuScene scene(player::TutorialPhase::PHASE_02);
  scene.navy->navyMessagePageIndex = 3;  // a text page: it types, then waits for a tap
  scene.settle();
  // Each iteration runs one frame; every 150 the page starts typing again from nothing. The
  // bubble is looked at around each restart: full just before it, empty just after, so the run
  // shows the page really typing rather than holding what it typed before the run.
  int frames = 0;
  int faults = 0;
  {
    bench::AllocationCount count(state);
    for (auto _ : state) {
      const int phase = ++frames % 150;
      if (phase == 0) {
        if (scene.navy->navyMessage->text().empty()) ++faults;
        scene.navy->navyMessageFrame = 0;
      } else if (phase == 1 && frames > 150) {
        if (!scene.navy->navyMessage->text().empty()) ++faults;
      }
      scene.engine.tick();
    }
  }
  if (faults > 0) state.SkipWithError("the bubble did not type its page again from nothing");
}
BENCHMARK(BM_SteadyMainMenuFrameWhileTyping)->Unit(benchmark::kMicrosecond);

}  // namespace
