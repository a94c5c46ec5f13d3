// An alias's part of a fighter's frame, for twelve fighters over 1,000 frames:
// matching the alias's common functions (their pre-checks and apply
// conditions, then the transitions, moves and markers of those that count
// merged into each fighter's scratch pieces) and choosing the action of an
// attack slot among candidates of three reaches. The fighters stand at
// distances from one enemy that the frames walk through, so every reach wins
// in turn. Goal: "allocs_per_iter" 0 (a steady frame allocates nothing) and a
// few microseconds per frame for all twelve.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <vector>

#include "actions/aliases/action_aliases.h"
#include "actions/state/action_map.h"
#include "actions/pieces/action_r.h"
#include "actions/aliases/fighter_action_alias.h"
#include "alloc_counter.h"
#include "tests/fight/fight_fixture.h"

namespace {

using actions::ActionAliases;
using actions::ActionMap;
using actions::AliasCommonFunc;
using FA = actions::FighterActionAlias;

constexpr int kFrames = 1000;
constexpr int kFighters = 12;

struct Key final : actions::ActionLibraryKey {
  std::string_view keyName() const override { return "BENCH"; }
};

const fight::OwnerPred always = [](fight::Owner&) { return true; };

// A standing alias's kind of list: ground rules, walking, jumping, attacks behind their pre-check.
AliasCommonFunc::List commons() {
  return {ActionAliases::landOnlyOr("AIR", ActionAliases::IS_LAND()),
          ActionAliases::landingZis(-1, always),
          ActionAliases::movableWhen(1.5, always),
          ActionAliases::jumpableWhen(always),
          ActionAliases::dashableWhen(always),
          ActionAliases::standCartwheelWhen(always),
          ActionAliases::jumpTo("AIR", always),
          ActionAliases::standAttackableWhen(always),
          ActionAliases::finishAttackableWhen([](fight::Owner& o) { return o.hp() < 0; }),
          ActionAliases::elapsedTo(30, "STAND", always)};
}

class Fighter final : public fight::testing::InertOwner {
 public:
  Fighter(fight::Fight* fight, const ActionMap* plane) : InertOwner(fight, "bench", nullptr), plane_(plane) {
    buildOwner(&FA::INITIAL);
    keyState = std::make_unique<fighttest::ScriptedKeys>();
  }
  std::unique_ptr<fight::SpaceState> initialSpaceState() override {
    return std::make_unique<fight::SpaceState>(this);
  }
  std::unique_ptr<fight::OwnerInfo> createOwnerInfo(fight::OwnerProvider*) override {
    return std::make_unique<fighttest::TestInfo>(this, plane_, nullptr);
  }
  void actReset(fight::Owner& owner, const fight::ActionAlias* alias, const fight::ActionWithAas&) override {
    if (!actionState) actionState = std::make_unique<fighttest::ActionStateProbe>(&owner);
    static_cast<fighttest::ActionStateProbe&>(*actionState).alias = alias;
  }
  double changedValueOf(fight::OwnerStatus) const override { return 1000; }
  double defaultValueOf(fight::OwnerStatus) const override { return 1000; }
  std::optional<double> commandChargeOf(const fight::ActionAlias*) const override { return std::nullopt; }

  fighttest::ScriptedKeys& keys() { return static_cast<fighttest::ScriptedKeys&>(*keyState); }
  fight::Trans trans;
  fight::Move move;
  OwnerState::Markinger markers;

 private:
  const ActionMap* plane_;
};

struct Rig {
  Rig() {
    plane.registAction(&FA::INITIAL, &act, nullptr, 0);
    plane.registAction(&FA::A, &act, nullptr, 0);
    plane.registAction(&FA::A, &act, nullptr, 1000);
    plane.registAction(&FA::A, &act, nullptr, 500);
    for (int i = 0; i < kFighters; ++i) {
      fighters.push_back(std::make_unique<Fighter>(rig.fight, &plane));
      fighters.back()->team = rig.screen.player.team;
      rig.screen.player.stagings.push_back(fighters.back().get());
    }
    enemy = &rig.add(rig.screen.enemy);
    rig.step();
  }
  void frame(int i, long& chosen) {
    enemy->at(1000 + (i % 40) * 50, 1000);
    for (std::size_t k = 0; k < fighters.size(); ++k) {
      Fighter& f = *fighters[k];
      f.spaceState->p = arithmetic::Dim3(1000 - static_cast<double>(k) * 40, 1000, 0);
      f.keys().hold(input::KeyIndex::A, (i + static_cast<int>(k)) % 3 == 0);
      f.keys().run();
      AliasCommonFunc::matchTrans(list, f, f.trans);
      AliasCommonFunc::matchMove(list, f, f.move);
      AliasCommonFunc::matchSpotManager(list, f, f.markers);
      chosen += static_cast<const actions::ActionWithAas*>(f.findAct(&FA::A))->range;
    }
  }

  Key key;
  actions::ActionR act{&key};
  ActionMap plane;
  AliasCommonFunc::Table list{commons()};
  std::vector<std::unique_ptr<Fighter>> fighters;
  fighttest::FightRig rig;
  fighttest::TestOwner* enemy = nullptr;
};

void BM_AliasMatchingAndChoiceTwelveFighters1000Frames(benchmark::State& state) {
  auto rig = std::make_unique<Rig>();
  long chosen = 0;
  // A lap of every distance and key sizes every scratch list.
  for (int i = 0; i < 100; ++i) rig->frame(i, chosen);
  {
    bench::AllocationCount count(state);
    for (auto _ : state) {
      for (int i = 0; i < kFrames; ++i) rig->frame(i, chosen);
    }
  }
  state.counters["per_frame"] = benchmark::Counter(
      kFrames, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  benchmark::DoNotOptimize(chosen);
}
BENCHMARK(BM_AliasMatchingAndChoiceTwelveFighters1000Frames)->Unit(benchmark::kMillisecond);

}  // namespace
