// The fight page's frame on its heads-up tick (page frame % 10 == 6) in a quest of six
// against six: the catalogue course W_01_02 with a party of six on stage at once against six of
// its minor enemies (their drops falling), everybody on the CPU brain, over the game booted on its
// own assets.
//
//   BM_FightPageHudFrame  the whole frame of the tick (the fight step, the display's check,
//                         rebind and refresh steps, the queued gauge icons, the fighters'
//                         drawing), timed alone; the nine frames between ticks run untimed.
//   BM_FightPageHudWork   the display's work of a tick alone (goal: at most 20 microseconds).
// Both fail on any heap allocation in a steady frame, counted over every frame run (ticks and
// the frames between), and the second also in the display's work. Fallen fighters are healed back
// before they fall, so the measured frames stay steady: nobody is staged anew (a staging
// rebuilds the minor-enemy meter's texts).
#include <benchmark/benchmark.h>

#include <chrono>
#include <utility>

#include "alloc_counter.h"
#include "fight/loop/fight.h"
#include "fight/loop/fight_mode.h"
#include "fight/loop/team.h"
#include "fight/loop/team_state.h"
#include "fight/loop/world_state.h"
#include "fight_page_rig.h"
#include "player/catalog/person_library.h"
#include "player/catalog/person_library_key.h"
#include "player/record/ally_person.h"
#include "player/record/party.h"
#include "player/record/user.h"
#include "ui/framework/view_param.h"

namespace {

struct SixASide : bench::FightPageRig {
  SixASide() {
    if (!game.ready) return;
    services.courseToSelect = "W_01_02";
    game.zorq->viewParam->fightMode = &fight::FightMode::QUEST;
    // Wait for the fight data and the party of two it gives, then make the party six.
    waitForData();
    player::User& user = *game.zorq->usr();
    using K = player::PersonLibraryKey;
    player::Party::Members members = user.partyBox.selectedParty()->members;
    for (const K* key : {&K::RIONA, &K::LILY, &K::EARTH, &K::AIR}) {
      if (const player::Person* person = game.zorq->personLibrary->get(key)) {
        auto ups = player::AllyPerson::allyPerson(&user, person);
        user.characterBox.regist(ups);
        members.push_back(ups);
      }
    }
    user.partyBox = player::PartyBox::partyBox({player::Party::party("PARTY 01", 6, std::move(members))});
    // The boot's first fights of the same kind grow its pools (what blows, effects and their
    // particles make) and the page's table of particle hits to what such fights hold, and each
    // new fight starts with half again the busiest moment of those before it; the measured
    // fight is the third. (Two, since one fight's peak of popups can be half another's.)
    window->setActive(true);
    for (int warmUp = 0; warmUp < 2; ++warmUp) {
      startSixASide();
      for (int i = 0; i < 3000; ++i) frame();
      leave();
    }
    startSixASide();
    // Long enough for the screen manager's draw queue, which is the fight's own, to grow to the
    // most draws such a fight makes in a frame.
    for (int i = 0; i < 6000; ++i) frame();
  }
  void startSixASide() {
    start();
    fight::WorldState* world = page->fight() ? page->fight()->worldState.get() : nullptr;
    if (fight::TeamState* zako = world ? world->zakoNowTeamState() : nullptr) zako->team->tagNum = 6;
  }
  int onStage(int side) const {
    fight::WorldState* world = page->fight() ? page->fight()->worldState.get() : nullptr;
    fight::TeamState* ts =
        world ? (side == 0 ? world->playerNowTeamState() : world->zakoNowTeamState()) : nullptr;
    return ts ? static_cast<int>(ts->stagings.size()) : 0;
  }
};

// Fails on an allocation in a steady frame.
void report(benchmark::State& state, SixASide& s, long hudAllocs) {
  state.counters["hud_allocs"] = static_cast<double>(hudAllocs);
  state.counters["players"] = s.onStage(0);
  state.counters["enemies"] = s.onStage(1);
  s.report(state, hudAllocs, "the display's work");
}

void BM_FightPageHudFrame(benchmark::State& state) {
  SixASide s;
  if (!s.ready()) {
    state.SkipWithError("the game did not boot over its assets");
    return;
  }
  s.allocs = s.frames = 0;
  for (auto _ : state) {
    while (s.page->frame % 10 != 5) s.frame();
    const auto t0 = std::chrono::steady_clock::now();
    s.frame();
    const auto t1 = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
  }
  report(state, s, 0);
}
BENCHMARK(BM_FightPageHudFrame)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);

void BM_FightPageHudWork(benchmark::State& state) {
  SixASide s;
  if (!s.ready()) {
    state.SkipWithError("the game did not boot over its assets");
    return;
  }
  s.allocs = s.frames = 0;
  long hudAllocs = 0;
  for (auto _ : state) {
    for (int i = 0; i < 10; ++i) s.frame();
    const long before = bench::allocations.load();
    const auto t0 = std::chrono::steady_clock::now();
    s.page->checkForQuest();
    s.page->checkActionsForQuest();
    s.page->routineActionsForQuest();
    s.page->runQueuedGaugeUpdates();
    const auto t1 = std::chrono::steady_clock::now();
    hudAllocs += bench::allocations.load() - before;
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
  }
  report(state, s, hudAllocs);
}
BENCHMARK(BM_FightPageHudWork)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);

}  // namespace
