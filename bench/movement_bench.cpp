// The movement and transition steps of twelve fighters for 1,000 frames: each
// frame, every owner's keys, its physics step (its frame move merged from four
// master moves, walking controls, frictions, gravity, speed functions, the
// stage clamp and wall rules) and its transition step (alias and action
// transitions merged, candidates listed and scored, the winner looked up).
// The fighters walk about, turning every 20 frames; the transitions that win
// lead to aliases without an action here, so no action changes and every frame
// is a steady one. Goal: at most 10 us per frame for all twelve,
// and "allocs_per_iter" 0.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "fight/seams/action_alias.h"
#include "fight/seams/action_map.h"
#include "fight/loop/facilitator.h"
#include "fight/loop/facilitator_manager.h"
#include "fight/seams/facilitator_page.h"
#include "fight/loop/fight.h"
#include "fight/seams/fight_context.h"
#include "fight/seams/fight_event_manager.h"
#include "fight/loop/fight_mode.h"
#include "fight/movement/move.h"
#include "fight/owner/owner.h"
#include "fight/owner/owner_conds.h"
#include "fight/owner/owner_info.h"
#include "fight/movement/space_state.h"
#include "fight/loop/team.h"
#include "fight/loop/team_state.h"
#include "fight/transitions/trans.h"
#include "fight/transitions/trans_state.h"
#include "fight/loop/world_state.h"
#include "tests/fight/inert_owner.h"

namespace {

using namespace fight;
using input::KeyIndex;

// This is both the loop length and the value behind the per_frame counter, so the two must stay
// the same number. An iteration that takes 5 ms then reads as 5 us per frame.
constexpr int kFrames = 1000;
constexpr int kOwners = 12;

// The master data of one standing action: the alias's common functions and
// the action's own, built once.
struct Masters {
  // The default initializers further down have already made the moves and transitions when this
  // body runs, so it can fill them in through their pointers.
  Masters() {
    landing->setLandingZisOwnerZ(-1);
    jump->pushJump(2.5);
    walk->pressMove(1.5);
    action->fric(XyFrictionType::STANDARD)
        .wholeFric(XyFrictionType::VERY_WEAK)
        .gravityRate(0.8, Owners::IS_AIR());
    action->v0x(SpeedType::ADD, 0.5);
    // The names given here and in the two lines below are looked up in Book by text, so a new one
    // needs a matching entry in Screen's alias list or aliasOf returns null for it.
    attacks->a("A").b("B").jump("AIR").udfb("WALK");
    common->air("AIR").land("LAND");
    own->elapsed(99999, "STAND").HPisUnder(0, "DEAD").mentalIsUnder(-1, "DEAD");
    own->pressUDFB("WALK");
  }
  std::unique_ptr<Move> landing = Move::move(), jump = Move::move(), walk = Move::move(),
                        action = Move::move();
  std::unique_ptr<Trans> attacks = Trans::trn(), common = Trans::trn(), own = Trans::trn();
};

struct Alias final : ActionAlias {
  Alias(std::string n, const Masters* m) : n(std::move(n)), m(m) {}
  std::string_view nname() const override { return n; }
  // The target is the caller's and may hold an earlier result, so it is emptied before anything is
  // merged. An alias built with null master data leaves it empty.
  void matchTrans(Owner&, Trans& into) const override {
    into.reset();
    if (m) into.merge(*m->attacks).merge(*m->common);
  }
  std::string n;
  const Masters* m;
};

struct Book final : ActionAliasLookup {
  // A linear search where the first equal name wins and an unknown name gives null. The pointers
  // are borrowed from Screen::aliases, which must outlive the book's use.
  const ActionAlias* aliasOf(std::string_view name) const override {
    for (const Alias* a : aliases)
      if (a->n == name) return a;
    return nullptr;
  }
  std::vector<const Alias*> aliases;
};

struct Always final : ActionWithAas {
  bool predHolds(Owner&) const override { return true; }
  std::int32_t priority() const override { return 0; }
};
const Always kAlways;

struct StandMap final : ActionMap {
  std::span<const ActionWithAas* const> candidatesOf(const ActionAlias* alias) const override {
    // Only standing has an action here: whatever wins (walking, landing) is
    // looked up and found missing, so the whole choice runs and no action
    // changes.
    if (alias && alias->is("STAND")) return list;
    return {};
  }
  // candidatesOf returns a view of this array, which stays valid because kMap lives as long as the
  // program.
  std::array<const ActionWithAas*, 1> list{&kAlways};
};
const StandMap kMap;

// The action state of a walker, which stays on one alias for its whole life. It joins the two
// halves of the frame: frameMove supplies the merged move, and ts weighs the action's own
// transitions with the book as its name lookup.
class WalkState final : public OwnerActionState {
 public:
  WalkState(Owner* owner, const Alias* alias, const Masters* m, const Book* book)
      : OwnerActionState(owner), alias(alias), m(m), ts(owner, m->own.get(), book) {
    actionAlias_ = alias;
  }
  void reserveOuterAlias(std::string_view name) override { ts.outerTransAndProcRsv.set(name, {}); }
  // The merged move is rebuilt in a member on every call, so its storage can be reused from frame
  // to frame. The returned reference is overwritten by the next call, and without the reset the
  // four moves would pile up on those of the frame before.
  const Move& frameMove() override {
    scratch.reset();
    scratch.merge(*m->landing).merge(*m->jump).merge(*m->walk).merge(*m->action);
    return scratch;
  }
  TransState* transState() override { return &ts; }
  void run() override { ts.run(); }
  const Alias* alias;
  const Masters* m;
  Move scratch;
  TransState ts;
};

// Keys from a script: a direction held for 20 frames, then the next one.
class WalkKeys final : public input::KeyStateView {
 public:
  // The phase is a starting frame, not a direction: 0 begins on RIGHT, while 21 begins one frame
  // into UP, since 21 / 20 is 1. A full lap is 80 frames, which the 100 warm-up frames cover.
  explicit WalkKeys(int phase) : frame_(phase) {}
  void run() override {
    static constexpr std::array<KeyIndex, 4> dirs{KeyIndex::RIGHT, KeyIndex::UP, KeyIndex::LEFT,
                                                  KeyIndex::DOWN};
    const KeyIndex held = dirs[static_cast<std::size_t>((frame_ / 20) % 4)];
    for (int k = 0; k < input::KEY_COUNT; ++k) {
      const auto i = static_cast<std::size_t>(k);
      // The old charge must be read before it is overwritten, because both rest_ and chargeFormer_
      // derive from it.
      const std::int32_t before = charge_[i];
      // Rest follows the previous frame's charge, so it lags by one. A key held for 20 frames
      // shows charge 0, former charge 20 and rest 0 on the frame it is let go, then rest 1 on the
      // next. When it is pressed again after 60 idle frames, charge 1 and rest 60 appear together.
      rest_[i] = before > 0 ? 0 : rest_[i] + 1;
      chargeFormer_[i] = before;
      charge_[i] = static_cast<KeyIndex>(k) == held ? before + 1 : 0;
    }
    ++frame_;
  }
  std::int32_t charge(KeyIndex key) const override { return charge_[static_cast<std::size_t>(key)]; }
  std::int32_t chargeFormer(KeyIndex key) const override {
    return chargeFormer_[static_cast<std::size_t>(key)];
  }
  std::int32_t rest(KeyIndex key) const override { return rest_[static_cast<std::size_t>(key)]; }

 private:
  int frame_;
  std::array<std::int32_t, input::KEY_COUNT> charge_{}, chargeFormer_{}, rest_{};
};

class Info final : public OwnerInfo {
 public:
  using OwnerInfo::OwnerInfo;
  // All walkers share the one static map, which holds no state of its own.
  void createActionMap() override { setActionMap(ActionType::PLANE, &kMap); }
  bool showHP() const override { return true; }
};

class Walker final : public fight::testing::InertOwner {
 public:
  Walker(Fight* fight, const Alias* stand, const Masters* m, const Book* book, int phase)
      : InertOwner(fight, "walker", nullptr), stand_(stand), m_(m), book_(book) {
    // This call belongs in the constructor's body: the stored pointers are set by then, and
    // virtual calls made from here reach Walker's own overrides, which a call from the base
    // constructor would not.
    buildOwner(stand);
    keyState = std::make_unique<WalkKeys>(phase);
  }
  std::unique_ptr<SpaceState> initialSpaceState() override { return std::make_unique<SpaceState>(this); }
  std::unique_ptr<OwnerInfo> createOwnerInfo(OwnerProvider* p) override {
    return std::make_unique<Info>(p, this);
  }
  void actReset(Owner& owner, const ActionAlias*, const ActionWithAas&) override {
    // The state is made once and kept, so its transition state and scratch move survive later
    // resets, which merely rewind the frame. The alias and action passed in are ignored, as a
    // walker always stands.
    if (!actionState) actionState = std::make_unique<WalkState>(&owner, stand_, m_, book_);
    actionState->frame = 0;
  }
  double changedValueOf(OwnerStatus) const override { return 100; }
  double defaultValueOf(OwnerStatus) const override { return 100; }
  std::optional<double> commandChargeOf(const ActionAlias*) const override { return std::nullopt; }

 private:
  const Alias* stand_;
  const Masters* m_;
  const Book* book_;
};

// A world that steps nothing: run is empty and it lists no children, so the owners are advanced by
// frame() instead. The same teams serve as players and as fighters, and their states are borrowed
// from Screen.
class World final : public WorldState {
 public:
  World(Fight* fight, std::vector<TeamState*> players) : WorldState(fight), players_(std::move(players)) {}
  void run() override {}
  Tree::Children ggetChildren() override { return {}; }
  std::span<TeamState* const> playerTeamStates() override { return players_; }
  std::span<TeamState* const> fighterTeamStates() override { return players_; }
  std::span<TeamState* const> currentZakoTeamStates() override { return {}; }
  std::span<TeamState* const> currentBossTeamStates() override { return {}; }
  arithmetic::Dim3 stageSize() const override { return arithmetic::Dim3(6000, 0, 1000); }
  std::array<double, 2> xRealm() const override { return {0, 6000}; }
  std::array<double, 2> yRealm() const override { return {1500, 2500}; }
  FieldItemStates* fieldItemStates() override { return nullptr; }

 private:
  std::vector<TeamState*> players_;
};

struct NoEvents final : FightEventManager {
  void run() override {}
  void registFightEnd(Facilitator&, const WinOrLose&) override {}
  void registRequests(std::shared_ptr<EventRequest>) override {}
};

// Plays both the page and the fight's context, and owns all that the fight borrows. Members are
// destroyed in reverse order, so the owners go before the team, book, aliases and master data they
// point to; keep that declaration order.
class Screen final : public FightContext, public FacilitatorPage {
 public:
  Screen() {
    // STAND has to come first, because the walkers are given aliases[0] as their standing alias.
    for (const char* n : {"STAND", "AIR", "A", "B", "WALK", "DEAD", "LAND"}) {
      aliases.push_back(std::make_unique<Alias>(n, &masters));
      book.aliases.push_back(aliases.back().get());
    }
  }
  plat::Random& random() override { return random_; }
  std::unique_ptr<FightEventManager> createEventManager(Facilitator&) override {
    return std::make_unique<NoEvents>();
  }
  // The owners are created here and nowhere else, so the page must be registered with the manager
  // before the first call to frame(). The facilitator's fight must already exist, as the world and
  // the walkers are built on it.
  void teamStatePrepareAction(const FightMode&, Facilitator& f, std::string_view,
                              const FightFriend*) override {
    Fight* fight = f.fight.get();
    team = std::make_unique<Team>(1);
    state = std::make_unique<TeamState>(team.get(), fight);
    f.fight->ssetWorldState(std::make_unique<World>(fight, std::vector<TeamState*>{state.get()}));
    for (int i = 0; i < kOwners; ++i) {
      // Phases 7 frames apart run from 0 to 77, so owners 0 to 2 start on RIGHT, 3 to 5 on UP, 6
      // to 8 on LEFT and 9 to 11 on DOWN, and they don't all turn on the same frame.
      owners.push_back(std::make_unique<Walker>(fight, aliases[0].get(), &masters, &book, i * 7));
      owners.back()->team = team.get();
      state->stagings.push_back(owners.back().get());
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

  Masters masters;
  std::vector<std::unique_ptr<Alias>> aliases;
  Book book;
  std::unique_ptr<Team> team;
  std::unique_ptr<TeamState> state;
  std::vector<std::unique_ptr<Walker>> owners;

 private:
  // The fixed seed gives each run the same random sequence.
  plat::Random random_{1};
};

// Keys go first so that movement and transitions both see this frame's input. Each owner finishes
// all its steps before the next one starts, and needs the action state that actReset creates.
void frame(Screen& screen) {
  for (const auto& o : screen.owners) {
    o->keyState->run();
    o->spaceState->run();
    o->spaceState->frameIncrement();
    o->actionState->transState()->run();
  }
}

void BM_MoveAndTransTwelveOwners1000Frames(benchmark::State& state) {
  Screen screen;
  FacilitatorManager manager(nullptr);
  manager.registAndGetId(&screen);
  // A lap of every key direction sizes every scratch list.
  for (int i = 0; i < 100; ++i) frame(screen);
  {
    // The inner scope ends the count before the counter below is added, since inserting it
    // allocates memory of its own.
    bench::AllocationCount count(state);
    for (auto _ : state) {
      for (int i = 0; i < kFrames; ++i) frame(screen);
    }
  }
  // Seconds per frame (all twelve owners).
  state.counters["per_frame"] = benchmark::Counter(
      kFrames, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  benchmark::DoNotOptimize(screen.owners[0]->spaceState->p);
  // The registered entries are dropped while screen, whose team state the fight's world points to,
  // is still alive.
  manager.map.clear();
}
BENCHMARK(BM_MoveAndTransTwelveOwners1000Frames)->Unit(benchmark::kMillisecond);

}  // namespace
