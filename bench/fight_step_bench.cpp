// One fight step with twelve owners that do nothing: the fixed cost of the
// fight loop (the facilitator, the draw manager's publish, the fight's list
// rebuild, the world and team states, and each owner's eighteen child slots
// with their frame advances). Goal: a few microseconds per step on one core,
// and "allocs_per_iter" 0: a steady step allocates nothing.
//
// The second benchmark gives each owner its in-fight status pack (24 units,
// MP regeneration, a special skill whose gauge charges every ten frames, the
// residual fall) and a lasting heal applied every frame: what statuses add to
// a step.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "alloc_counter.h"
#include "fight/seams/action_alias.h"
#include "fight/seams/action_map.h"
#include "fight/gauges/damage_or_heal.h"
#include "fight/loop/facilitator.h"
#include "fight/loop/facilitator_manager.h"
#include "fight/seams/facilitator_page.h"
#include "fight/loop/fight.h"
#include "fight/seams/fight_context.h"
#include "fight/seams/fight_event_manager.h"
#include "fight/loop/fight_mode.h"
#include "fight/gauges/fight_status_pack.h"
#include "fight/owner/owner.h"
#include "fight/owner/owner_info.h"
#include "fight/loop/team.h"
#include "fight/loop/team_state.h"
#include "fight/loop/world_state.h"
#include "tests/fight/inert_owner.h"

namespace {

using namespace fight;

struct Alias final : ActionAlias {
  std::string_view nname() const override { return "STAND"; }
};
// One shared instance: the owners' states, the build call and the lookup book all hand out this
// address, so there is a single alias throughout the fight.
const Alias kStand;

// The predicate holds for any owner in any frame, so a search through the candidates ends with
// this action. It is the only entry in the list, so its priority has nothing here to compete with.
struct Always final : ActionWithAas {
  bool predHolds(Owner&) const override { return true; }
  std::int32_t priority() const override { return -999999; }
};
const Always kAlways;

struct StandMap final : ActionMap {
  // The alias is ignored. The span only views the member array below, so the map must outlive its
  // users; kMap does, having static storage.
  std::span<const ActionWithAas* const> candidatesOf(const ActionAlias*) const override { return list; }
  std::array<const ActionWithAas*, 1> list{&kAlways};
};
const StandMap kMap;

class IdleState final : public OwnerActionState {
 public:
  // The alias is set once here, and as run() does nothing, this class never moves away from it.
  explicit IdleState(Owner* owner) : OwnerActionState(owner) { actionAlias_ = &kStand; }
  void reserveOuterAlias(std::string_view) override {}
  void run() override {}
};

// The answers are the same for every key and every frame, so no input can start an action and all
// steps stay alike.
class IdleKeys final : public input::KeyStateView {
 public:
  void run() override {}
  std::int32_t charge(input::KeyIndex) const override { return 0; }
  std::int32_t chargeFormer(input::KeyIndex) const override { return 0; }
  std::int32_t rest(input::KeyIndex) const override { return 9999; }
};

class IdleInfo final : public OwnerInfo {
 public:
  using OwnerInfo::OwnerInfo;
  // Only the PLANE map is installed here. The SPECIAL one is added separately, and just for owners
  // with statuses, through createActionMapWithSpecial.
  void createActionMap() override { setActionMap(ActionType::PLANE, &kMap); }
  bool showHP() const override { return true; }
};

// Every alias is STAND, so the status pack finds a special skill for each
// command and every gauge charges.
struct StandBook final : ActionAliasLookup {
  const ActionAlias* aliasOf(std::string_view) const override { return &kStand; }
};
const StandBook kBook;

class IdleOwner final : public fight::testing::InertOwner {
 public:
  IdleOwner(Fight* fight, bool withStatuses) : InertOwner(fight, "enemy", nullptr) {
    // Called from this constructor's body, where virtual calls already reach the overrides below,
    // such as createOwnerInfo and initialSpaceState. It must come before the status code, which
    // dereferences ownerInfo.
    buildOwner(&kStand);
    keyState = std::make_unique<IdleKeys>();
    if (!withStatuses) return;
    ownerInfo->fightStatusPack = std::make_unique<Fights::FightStatusPack>(
        this, StatusPack(1000, 400, 100, 100, 100, 100, 100, 100), true, &kBook);
    // ownerInfo owns the pack; this is a second, plain pointer to it, so replacing the pack means
    // setting both.
    fightStatusPack = ownerInfo->fightStatusPack.get();
    // HP starts from 10 before the heal is created. At 0.001 a frame, 10,000 steps add 10, so the
    // value changes in every step but only slowly.
    fightStatusPack->unitOf(Status::HP)->setChangedValue(10);
    // A slow heal that lasts the whole run: +0.001 HP every frame.
    DamageOrHeal::create(std::nullopt, this, Status::HP, 0.001, 1 << 30, 1);
  }
  std::unique_ptr<SpaceState> initialSpaceState() override { return std::make_unique<SpaceState>(this); }
  std::unique_ptr<OwnerInfo> createOwnerInfo(OwnerProvider* p) override {
    return std::make_unique<IdleInfo>(p, this);
  }
  void actReset(Owner& owner, const ActionAlias*, const ActionWithAas&) override {
    // The state is allocated on the first reset only; later resets just rewind its frame to 0.
    // Making a new one each time would put allocations into the steady step.
    if (!actionState) actionState = std::make_unique<IdleState>(&owner);
    actionState->frame = 0;
  }
  void createActionMapWithSpecial() { ownerInfo->setActionMap(ActionType::SPECIAL, &kMap); }
  double changedValueOf(OwnerStatus) const override { return 0; }
  double defaultValueOf(OwnerStatus) const override { return 100; }
  std::optional<double> commandChargeOf(const ActionAlias*) const override { return std::nullopt; }
};

class World final : public WorldState {
 public:
  // The arguments are moved into the members, so the body reads players_ and enemies_ and not the
  // emptied parameters. The combined lists are built once here, and the getters can then answer
  // each step without building anything.
  World(Fight* fight, std::vector<TeamState*> players, std::vector<TeamState*> enemies)
      : WorldState(fight), players_(std::move(players)), enemies_(std::move(enemies)) {
    all_ = players_;
    all_.insert(all_.end(), enemies_.begin(), enemies_.end());
    // A separate vector because the tree wants TreeRunner pointers: each TeamState pointer is
    // converted here, and a vector of one pointer type cannot stand in for a vector of the other.
    children_.assign(all_.begin(), all_.end());
  }
  void run() override {}
  Tree::Children ggetChildren() override { return children_; }
  std::span<TeamState* const> playerTeamStates() override { return players_; }
  // Both sides, players first, whereas the getters around it give one side or none.
  std::span<TeamState* const> fighterTeamStates() override { return all_; }
  std::span<TeamState* const> currentZakoTeamStates() override { return enemies_; }
  std::span<TeamState* const> currentBossTeamStates() override { return {}; }
  arithmetic::Dim3 stageSize() const override { return arithmetic::Dim3(12000, 0, 5000); }
  std::array<double, 2> xRealm() const override { return {0, 12000}; }
  std::array<double, 2> yRealm() const override { return {0, 5000}; }
  FieldItemStates* fieldItemStates() override { return &field_; }

 private:
  std::vector<TeamState*> players_, enemies_;
  std::vector<TeamState*> all_;
  std::vector<Tree::TreeRunner*> children_;
  FieldItemStates field_{Tree::DeadTiming::RUN_TO_DEAD};
};

struct NoEvents final : FightEventManager {
  void run() override {}
  void registFightEnd(Facilitator&, const WinOrLose&) override {}
  void registRequests(std::shared_ptr<EventRequest>) override {}
};

// One object plays both the page that starts the fight and the context the fight runs in;
// fightContext() simply returns itself. It also owns the teams, states and owners, which the fight
// sees through plain pointers.
class Screen final : public FightContext, public FacilitatorPage {
 public:
  explicit Screen(bool withStatuses = false) : withStatuses(withStatuses) {}
  plat::Random& random() override { return random_; }
  std::unique_ptr<FightEventManager> createEventManager(Facilitator&) override {
    return std::make_unique<NoEvents>();
  }
  void teamStatePrepareAction(const FightMode&, Facilitator& f, std::string_view,
                              const FightFriend*) override {
    // The facilitator's fight must already exist when this is called, as the team states, the
    // world and the owners are all built on it.
    Fight* fight = f.fight.get();
    for (int t = 0; t < 2; ++t) {
      teams.push_back(std::make_unique<Team>(t + 1));
      states.push_back(std::make_unique<TeamState>(teams.back().get(), fight));
    }
    // The world takes plain pointers to the two states made above, so they come first: states[0]
    // is the player side and states[1] the enemy side.
    f.fight->ssetWorldState(std::make_unique<World>(fight, std::vector<TeamState*>{states[0].get()},
                                                    std::vector<TeamState*>{states[1].get()}));
    for (int i = 0; i < 12; ++i) {
      owners.push_back(std::make_unique<IdleOwner>(fight, withStatuses));
      // Done after construction, because the map is set on the ownerInfo that the owner's
      // constructor builds.
      if (withStatuses) owners.back()->createActionMapWithSpecial();
      // Even indexes go to the first team and odd ones to the second: owners 0, 2, 4 and so on up
      // to 10 against 1 to 11, six on each side.
      TeamState& ts = *states[static_cast<std::size_t>(i % 2)];
      owners.back()->team = ts.team;
      ts.stagings.push_back(owners.back().get());
    }
  }
  std::unique_ptr<TransactionUser> fightTxUser() override { return std::make_unique<TransactionUser>(); }
  const FightCourse* courseOf(std::string_view) override { return nullptr; }
  bool playerHoldsBadge(const DropItem&) override { return false; }
  sys::ZorqSystem* ZORQ() override { return nullptr; }
  FightContext& fightContext() override { return *this; }
  std::string selectedCourseKey() override { return "W_01_01"; }
  const FightFriend* selectedFriend() override { return nullptr; }
  const FightMode& fightMode() override { return FightMode::QUEST; }

  // Members are destroyed in reverse order, so owners go first, then the states that list them,
  // then the teams. Holding them by unique_ptr keeps their addresses fixed while the vectors grow.
  std::vector<std::unique_ptr<Team>> teams;
  std::vector<std::unique_ptr<TeamState>> states;
  std::vector<std::unique_ptr<IdleOwner>> owners;
  bool withStatuses;

 private:
  plat::Random random_{1};
};

void runTwelve(benchmark::State& state, bool withStatuses) {
  // Declared before the manager, so the screen outlives the manager it is registered with.
  Screen screen(withStatuses);
  FacilitatorManager manager(nullptr);
  Facilitator* facilitator = manager[manager.registAndGetId(&screen)];
  // The first steps size every list and registration vector.
  for (int i = 0; i < 3; ++i) Tree::TreeRunnerEx::runAndRunChildrenCommon(*facilitator);
  {
    // Counting starts after the warm-up steps and ends with this block, so neither the setup nor
    // the counters below add to the allocations reported.
    bench::AllocationCount count(state);
    for (auto _ : state) {
      Tree::TreeRunnerEx::runAndRunChildrenCommon(*facilitator);
    }
  }
  // Read before the map is cleared, after which the facilitator pointer is not used again. It
  // should show 12, so a setup that lost owners is visible in the results.
  state.counters["owners"] = static_cast<double>(facilitator->fight->owners().size());
  benchmark::DoNotOptimize(facilitator->fight->frame);
  // The owners go before the facilitator that runs them is dropped with the manager.
  manager.map.clear();
}
void BM_FightStepTwelveIdleOwners(benchmark::State& state) {
  runTwelve(state, false);
}
BENCHMARK(BM_FightStepTwelveIdleOwners)->Unit(benchmark::kMicrosecond);

// The same loop as the idle benchmark, so the difference between the two times is the cost of
// statuses: 3 us against 1.8 us, say, would be 0.1 us for each of the twelve owners.
void BM_FightStepTwelveOwnersWithStatuses(benchmark::State& state) {
  runTwelve(state, true);
}
BENCHMARK(BM_FightStepTwelveOwnersWithStatuses)->Unit(benchmark::kMicrosecond);

}  // namespace
