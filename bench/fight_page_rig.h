#pragma once
// The fight page over the game booted on its own assets, as the fight-page benchmarks drive it:
// the page's scene built, the page on its window with the pad and the start menu, and a frame
// that heals the fallen back before they fall (so the measured frames stay steady: nobody is
// staged anew) and counts what it allocates. Include alloc_counter.h once in the program first.
#include <benchmark/benchmark.h>

#include <string>

#include "alloc_counter.h"
#include "boot/fight_page_services.h"
#include "fight/gauges/fight_status_pack.h"
#include "fight/loop/fight.h"
#include "fight/owner/owner.h"
#include "platform/scene_object.h"
#include "tests/boot/booted_game.h"
#include "ui/fight/fight_page.h"
#include "ui/fight/fight_page_scene.h"
#include "ui/fight/fight_start_button_menu.h"
#include "ui/framework/virtual_buttons.h"

namespace bench {

struct FightPageRig {
  FightPageRig() {
    if (!game.ready) return;
    built = plat::buildScene(game.engine.scene(), specs.specs());
    Pages::FightPage::Widgets w = specs.collect(built);
    window = built.find("fightWindow");
    auto& pad = window->addComponent<Pages::VirtualButtonsHolder>(specs.virtualButtons());
    w.fightStartButtonMenu =
        &built.find("fightStartButtonMenu")->addComponent<Pages::FightStartButtonMenu>(specs.menuWidgets());
    page = &window->addComponent<Pages::FightPage>(services, w);
    page->setVirtualButtons(&pad);
  }
  ~FightPageRig() {
    if (game.zorq && game.zorq->facilitatorManager) game.zorq->facilitatorManager->map.clear();
  }
  bool ready() const { return game.ready && page && page->fight(); }

  // Until the fight data is loaded (and the party it gives a player who has none).
  void waitForData() {
    for (int i = 0; i < 3000 && !services.iisLoaded(); ++i) game.engine.tick();
  }
  // A fight started anew on the page, 30 frames in.
  void start() {
    page->pageUpdate();
    for (int i = 0; i < 600 && (!page->fightStarted || page->fight()->frame < 30); ++i) game.engine.tick();
  }
  // Leaves the page, so that the next start() begins another fight.
  void leave() {
    window->setActive(false);
    game.engine.tick();
    window->setActive(true);
  }

  // One page frame, its allocations counted.
  void frame() {
    const long before = allocations.load();
    tick();
    allocs += allocations.load() - before;
    ++frames;
  }
  void tick() {
    if (fight::Fight* f = page->fight()) {
      for (fight::Owner* o : f->owners()) {
        if (o->fightStatusPack &&
            o->hp() < 0.6 * o->fightStatusPack->defaultValueOf(fight::OwnerStatus::HP)) {
          if (Fights::FightStatusUnit* hp = o->fightStatusPack->unitOf(fight::Status::HP))
            hp->add(o->fightStatusPack->defaultValueOf(fight::OwnerStatus::HP) - o->hp());
        }
      }
    }
    game.engine.tick();
  }

  // Reports the allocations per frame, and fails on any (and on `extraAllocs`, what the caller
  // counted apart, named `extraWhat`).
  void report(benchmark::State& state, long extraAllocs = 0, const std::string& extraWhat = "") const {
    const long n = frames > 0 ? frames : 1;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocs) / static_cast<double>(n));
    if (allocs == 0 && extraAllocs == 0) return;
    std::string why = "heap allocation in a steady frame: " + std::to_string(allocs) + " in " +
                      std::to_string(frames) + " frames";
    if (!extraWhat.empty()) why += ", " + std::to_string(extraAllocs) + " in " + extraWhat;
    state.SkipWithError(why.c_str());
  }

  long allocs = 0, frames = 0;
  boottest::BootedGame game;
  Pages::FightPageScene specs;
  plat::BuiltScene built;
  sys::GameFightPageServices services{*game.zorq, 20, true};
  Pages::FightPage* page = nullptr;
  plat::SceneObject* window = nullptr;
};

}  // namespace bench
