// The fight's drawing as the game draws it, 6 against 6 (twelve fighters) over the game booted on
// its own assets: the CPU crowd of tests/boot/six_a_side.h steps as the fight screen steps it,
// and after each step the direct fight draws its fighters (DirectFight::draw, the fight screens'
// FighterDrawing: shadow, body parts, marks and icons), which its screen's draw manager publishes
// at the start of the next step. Timed apart inside the step:
//
//   queue     DirectFight::draw: every fighter's requests queued
//   publish   the facilitator's first child: the screen's draw manager publishes the queue into
//             the pooled sprites of the headless back end (the fight's particles and popups too)
//
// Counters read per fighter-frame (the frame shared by the fighters on stage): "ns/fighter-frame"
// is queue plus publish. The drawing of a steady frame must not allocate: any allocation in the
// queue or the publish fails the benchmark (the step's own are the CPU fight benchmark's, which
// plays the pools up to a fight's size first). The living fighters stand back at full HP before
// each step, so the crowd stays on stage.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "alloc_counter.h"
#include "fight/gauges/fight_status_pack.h"
#include "fight/loop/facilitator.h"
#include "fight/loop/fight.h"
#include "fight/owner/owner.h"
#include "player/catalog/person.h"
#include "player/catalog/person_library.h"
#include "player/catalog/person_library_key.h"
#include "render/scr_manager_fp.h"
#include "system/tree_runner.h"
#include "tests/boot/six_a_side.h"

namespace {

using Clock = std::chrono::steady_clock;

void standBackUp(sys::DirectFight& df) {
  for (fight::Owner* o : df.ownersOnStage()) {
    if (o->deadState != nullptr || o->fightStatusPack == nullptr) continue;
    if (Fights::FightStatusUnit* hp = o->fightStatusPack->unitOf(fight::Status::HP))
      hp->add(hp->defaultValue);
  }
}

// The step as the fight screen runs it (Tree::TreeRunnerEx::runAndRunChildrenCommon), with the
// draw manager's publish, the facilitator's first child, timed apart.
void step(fight::Facilitator& fac, Clock::duration& publishing, long& allocs) {
  fac.run();
  const Tree::Children children = fac.ggetChildren();
  for (std::size_t i = 0; i < children.size(); ++i) {
    if (i != 0) {
      Tree::TreeRunnerEx::runChild(children[i]);
      continue;
    }
    const long before = bench::allocations.load();
    const Clock::time_point t0 = Clock::now();
    Tree::TreeRunnerEx::runChild(children[i]);
    publishing += Clock::now() - t0;
    allocs += bench::allocations.load() - before;
  }
  Tree::TreeRunnerEx::endStep(fac);
}

void BM_FightDrawTwelveFighters(benchmark::State& state) {
  boottest::BootedGame game;
  if (!game.ready || !boottest::trainCpuBrain(game)) {
    state.SkipWithError("the game did not boot over its assets");
    return;
  }
  // The body of a fighter that is none of the catalogue's persons.
  player::Person* aria =
      game.zorq->personLibrary ? game.zorq->personLibrary->get(&player::PersonLibraryKey::ARIA) : nullptr;
  if (aria == nullptr || aria->body.ppiMap.Count() == 0) {
    state.SkipWithError("the catalogue's persons have no pictures");
    return;
  }
  boottest::CrowdFight df = boottest::sixASide(game, 7, boottest::kSixASide);
  // Up to the crowd's steady state: every pool, key, sprite and queue at its size.
  for (int i = 0; i < 300 && !df->ended(); ++i) {
    standBackUp(*df);
    df->step();
    df->draw(aria->body);
  }
  boottest::faceToFace(*df);
  for (int i = 0; i < 400 && !df->ended(); ++i) {
    standBackUp(*df);
    df->step();
    df->draw(aria->body);
  }
  if (df->ended() || df->ownersOnStage().size() != 2 * boottest::kSixASide) {
    state.SkipWithError("the fight did not keep its twelve fighters on stage");
    return;
  }
  render::ScrManagerFP* sm = df->fight().sm();
  Clock::duration queueing{}, publishing{};
  double fighterFrames = 0, requests = 0;
  long frames = 0, allocs = 0;
  {
    for (auto _ : state) {
      standBackUp(*df);
      step(df->facilitator(), publishing, allocs);
      const std::size_t before = sm ? sm->renderInfos().size() : 0;
      const long allocsBefore = bench::allocations.load();
      const Clock::time_point t0 = Clock::now();
      df->draw(aria->body);
      queueing += Clock::now() - t0;
      allocs += bench::allocations.load() - allocsBefore;
      requests += static_cast<double>((sm ? sm->renderInfos().size() : 0) - before);
      fighterFrames += static_cast<double>(df->ownersOnStage().size());
      ++frames;
      if (df->ended()) {
        state.SkipWithError("the fight ended while measured");
        return;
      }
    }
  }
  state.counters["allocs_per_iter"] = static_cast<double>(allocs) / static_cast<double>(frames);
  if (allocs != 0) {
    state.SkipWithError("heap allocation in a steady frame's drawing");
    return;
  }
  if (frames == 0 || fighterFrames == 0) return;
  const auto ns = [](Clock::duration d) { return std::chrono::duration<double, std::nano>(d).count(); };
  state.counters["ns/fighter-frame"] = (ns(queueing) + ns(publishing)) / fighterFrames;
  state.counters["ns/fighter queue"] = ns(queueing) / fighterFrames;
  state.counters["ns/fighter publish"] = ns(publishing) / fighterFrames;
  state.counters["requests/fighter"] = requests / fighterFrames;
}
BENCHMARK(BM_FightDrawTwelveFighters)->Iterations(20000)->Unit(benchmark::kMicrosecond);

}  // namespace
