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

#include "alloc_counter.h"
#include "fight/loop/fight_mode.h"
#include "fight_page_rig.h"
#include "input/fight_controller_type.h"
#include "player/catalog/person_library.h"
#include "player/catalog/person_library_key.h"
#include "player/record/ally_person.h"
#include "player/record/user.h"
#include "ui/battles/free_battle_prepare.h"
#include "ui/framework/view_param.h"

namespace {

struct FreeBattleOfFour : bench::FightPageRig {
  FreeBattleOfFour() {
    if (!game.ready) return;
    Pages::ViewParam& vp = *game.zorq->viewParam;
    vp.fightMode = &fight::FightMode::FREE_BATTLE;
    // Wait for the fight data (and the starter party it gives), then hand the four slots over.
    waitForData();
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
    leave();
    start();
    for (int i = 0; i < 6000; ++i) frame();
  }
};

void BM_FreeBattlePageFrame(benchmark::State& state) {
  FreeBattleOfFour s;
  if (!s.ready()) {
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
  state.counters["fighters"] = static_cast<double>(s.page->fight()->owners().size());
  s.report(state);
}
BENCHMARK(BM_FreeBattlePageFrame)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace
