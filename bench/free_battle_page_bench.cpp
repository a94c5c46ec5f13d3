// The fight page's frame in a free battle of four: the four slots the preparation page hands over
// (Aria, Flade, Riona and Lily, players 1 to 4, every one on the CPU brain) on the dojo, over the
// game booted on its own assets, the page asking its services every frame whether the fight's data
// is there.
//
//   BM_FreeBattlePageFrame  one whole page frame (the fight step, the display's free-battle
//                           steps on their tick, the fighters' drawing), timed.
// It fails on any heap allocation in a steady frame, counted over every frame run. Fallen fighters
// are healed back before they fall, so the measured frames stay steady.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "alloc_counter.h"
#include "boot/fight_page_services.h"
#include "fight/gauges/fight_status_pack.h"
#include "fight/loop/fight.h"
#include "fight/loop/fight_mode.h"
#include "fight/owner/owner.h"
#include "input/fight_controller_type.h"
#include "platform/scene_object.h"
#include "player/catalog/person_library.h"
#include "player/catalog/person_library_key.h"
#include "player/record/ally_person.h"
#include "player/record/user.h"
#include "tests/boot/booted_game.h"
#include "ui/fight/fight_page.h"
#include "ui/fight/fight_page_scene.h"
#include "ui/fight/fight_start_button_menu.h"
#include "ui/fight/free_battle_prepare.h"
#include "ui/framework/view_param.h"
#include "ui/framework/virtual_buttons.h"

namespace {

struct FreeBattleOfFour {
  FreeBattleOfFour() {
    if (!game.ready) return;
    built = plat::buildScene(game.engine.scene(), specs.specs());
    Pages::FightPage::Widgets w = specs.collect(built);
    window = built.find("fightWindow");
    auto& pad = window->addComponent<Pages::VirtualButtonsHolder>(specs.virtualButtons());
    w.fightStartButtonMenu =
        &built.find("fightStartButtonMenu")->addComponent<Pages::FightStartButtonMenu>(specs.menuWidgets());
    page = &window->addComponent<Pages::FightPage>(services, w);
    page->setVirtualButtons(&pad);
    Pages::ViewParam& vp = *game.zorq->viewParam;
    vp.fightMode = &fight::FightMode::FREE_BATTLE;
    // Wait for the fight data (and the starter party it gives), then hand the four slots over.
    for (int i = 0; i < 3000 && !services.iisLoaded(); ++i) game.engine.tick();
    player::User& user = *game.zorq->usr();
    using K = player::PersonLibraryKey;
    std::int32_t player = 1;
    for (const K* key : {&K::ARIA, &K::FLADE, &K::RIONA, &K::LILY}) {
      std::shared_ptr<player::AllyPerson> ups = user.characterBox.shared(*key);
      if (!ups) {
        const player::Person* person = game.zorq->personLibrary->get(key);
        if (person == nullptr) continue;
        ups = player::AllyPerson::allyPerson(&user, person);
        user.characterBox.regist(ups);
      }
      vp.freeBattleUpsUnits.push_back(std::make_shared<Pages::FreeBattleUpsUnit>(
          player++, ups, input::FightControllerType::AUTO, user.identity.name));
    }
    // A first fight of the same kind grows the boot's pools to what such a fight holds; the
    // measured fight is the next one.
    window->setActive(true);
    start();
    for (int i = 0; i < 3000; ++i) frame();
    window->setActive(false);
    game.engine.tick();
    window->setActive(true);
    start();
    for (int i = 0; i < 6000; ++i) frame();
  }
  ~FreeBattleOfFour() {
    if (game.zorq && game.zorq->facilitatorManager) game.zorq->facilitatorManager->map.clear();
  }
  void start() {
    page->pageUpdate();
    for (int i = 0; i < 600 && (!page->fightStarted || page->fight()->frame < 30); ++i) game.engine.tick();
  }
  // One page frame; the fallen get their health back before they fall. Counts its allocations.
  void frame() {
    if (fight::Fight* f = page->fight()) {
      for (fight::Owner* o : f->owners()) {
        if (o->fightStatusPack &&
            o->hp() < 0.6 * o->fightStatusPack->defaultValueOf(fight::OwnerStatus::HP)) {
          if (Fights::FightStatusUnit* hp = o->fightStatusPack->unitOf(fight::Status::HP))
            hp->add(o->fightStatusPack->defaultValueOf(fight::OwnerStatus::HP) - o->hp());
        }
      }
    }
    const long before = bench::allocations.load();
    game.engine.tick();
    allocs += bench::allocations.load() - before;
    ++frames;
  }

  long allocs = 0, frames = 0;
  boottest::BootedGame game;
  Pages::FightPageScene specs;
  plat::BuiltScene built;
  sys::GameFightPageServices services{*game.zorq, 20, true};
  Pages::FightPage* page = nullptr;
  plat::SceneObject* window = nullptr;
};

void BM_FreeBattlePageFrame(benchmark::State& state) {
  FreeBattleOfFour s;
  if (!s.game.ready || !s.page->fight()) {
    state.SkipWithError("the game did not boot over its assets");
    return;
  }
  s.allocs = s.frames = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    s.frame();
    const auto t1 = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
  }
  const long frames = s.frames > 0 ? s.frames : 1;
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(s.allocs) / static_cast<double>(frames));
  state.counters["fighters"] = static_cast<double>(s.page->fight()->owners().size());
  if (s.allocs != 0) {
    const std::string why = "heap allocation in a steady frame: " + std::to_string(s.allocs) + " in " +
                            std::to_string(s.frames) + " frames";
    state.SkipWithError(why.c_str());
  }
}
BENCHMARK(BM_FreeBattlePageFrame)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace
