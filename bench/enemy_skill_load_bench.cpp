// The enemy library's skillLoad: the whole skill and badge table (3,786 settings on 205
// enemies) applied in one run, which the boot does within a single frame. Goal: at most 2 ms,
// and no allocation beyond the slots it fills: refilling enemies whose slot maps and badge lists
// were emptied (keeping their room) allocates nothing, so "allocs_per_iter" is 0;
// "first_fill_allocs" is what filling fresh enemies takes for their maps and lists.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "actions/skills/badge_library.h"
#include "actions/skills/skill_library.h"
#include "actions/skills/ups_skill_box.h"
#include "alloc_counter.h"
#include "core/per_boot.h"
#include "enemies/enemy_library.h"
#include "enemies/enemy_skill_badge_table.h"
#include "fight/base/action_type.h"
#include "player/catalog/person_library.h"

namespace {

void emptySettings(enemies::EnemyLibrary& library) {
  for (enemies::EnemyPerson* e : library.providers()) {
    for (const fight::ActionType* kind : fight::ActionType::values())
      if (auto* slots = e->skillBox().setSkillMap.map.find(kind)) slots->Clear();
    e->badgeBox().setBadges.list.clear();
  }
}

void BM_EnemySkillLoad(benchmark::State& state) {
  core::PerBoot boot;
  core::PerBoot* previous = core::PerBoot::makeCurrent(&boot);
  {
    actions::BadgeLibrary badges{nullptr, nullptr};
    actions::SkillLibrary skills{nullptr, nullptr};
    player::PersonLibrary persons{nullptr, nullptr};
    badges.loadNow();
    skills.loadNow();
    persons.setSkillLibrary(&skills);
    persons.loadNow();
    enemies::EnemyLibrary library{&persons, &skills, &badges, nullptr};
    library.loadNow();
    // The first fill, onto the fresh boxes an enemy is made with.
    for (enemies::EnemyPerson* e : library.providers()) {
      e->skillBox() = actions::UpsSkillBox::skillBox();
      e->badgeBox().setBadges.list = {};
    }
    const long before = bench::allocations.load();
    library.skillLoad();
    const long firstFill = bench::allocations.load() - before;
    double totalMs = 0.0;
    for (auto _ : state) {
      state.PauseTiming();
      emptySettings(library);
      state.ResumeTiming();
      const auto start = std::chrono::steady_clock::now();
      {
        bench::AllocationCount count(state);
        library.skillLoad();
      }
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      totalMs += ms;
    }
    state.counters["first_fill_allocs"] = static_cast<double>(firstFill);
    state.counters["settings"] = static_cast<double>(enemies::enemySkillBadgeTable().size());
    const double meanMs = state.iterations() ? totalMs / static_cast<double>(state.iterations()) : 0.0;
    state.counters["mean_ms"] = meanMs;
    if (meanMs > 2.0) state.SkipWithError("skillLoad took more than 2 ms");
  }
  core::PerBoot::makeCurrent(previous);
}
BENCHMARK(BM_EnemySkillLoad)->Unit(benchmark::kMicrosecond);

}  // namespace
