#pragma once
// Owners that move and change action for tests: an action state that merges
// the alias's and the action's moves each frame and runs a transition state,
// over the small fight of fight_fixture.h.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fight/movement/move.h"
#include "fight/movement/space_state.h"
#include "fight/transitions/trans.h"
#include "fight/transitions/trans_state.h"
#include "fight_fixture.h"
#include "inert_owner.h"

namespace movetest {

using namespace fight;
using fighttest::ScriptedKeys;
using input::KeyIndex;

// An alias with common functions: their moves and transitions apply always.
struct MAlias final : ActionAlias {
  MAlias(std::string n, bool air = false) : n(std::move(n)), air(air) {}
  std::string_view nname() const override { return n; }
  bool isAirAlias() const override { return air; }
  void matchTrans(Owner&, Trans& into) const override {
    into.reset();
    for (const Trans* t : trans) into.merge(*t);
  }
  // Like the game's aliases, it tells which transitions it merges, unless told not to (then only
  // matchTrans answers, and the transition state merges every frame).
  bool listTrans(Owner&, std::vector<const Trans*>& out) const override {
    if (!lists) return false;
    out.insert(out.end(), trans.begin(), trans.end());
    return true;
  }
  std::string n;
  bool air;
  bool lists = true;
  std::vector<const Move*> moves;
  std::vector<const Trans*> trans;
};

struct Act final : ActionWithAas {
  bool predHolds(Owner&) const override { return true; }
  std::int32_t priority() const override { return 0; }
  const Move* move = &Move::EMPTY();
  const Trans* trans = &Trans::EMPTY();
};

struct Book final : ActionAliasLookup {
  const ActionAlias* aliasOf(std::string_view name) const override {
    for (const MAlias* a : aliases)
      if (a->n == name) return a;
    return nullptr;
  }
  std::vector<const MAlias*> aliases;
};

class MActionState final : public OwnerActionState {
 public:
  MActionState(Owner* owner, const Book* book) : OwnerActionState(owner), ts(owner, &Trans::EMPTY(), book) {}
  // The alias as the owner reads it and as its moves are merged from.
  void setAlias(const MAlias* a) {
    alias = a;
    actionAlias_ = a;
  }
  void reserveOuterAlias(std::string_view name) override { ts.outerTransAndProcRsv.set(name, {}); }
  const Move& frameMove() override {
    scratch.reset();
    if (alias)
      for (const Move* m : alias->moves) scratch.merge(*m);
    scratch.merge(*act->move);
    return scratch;
  }
  TransState* transState() override { return &ts; }
  void run() override { ts.run(); }

  const MAlias* alias = nullptr;
  const Act* act = nullptr;
  Move scratch;
  TransState ts;
};

class Mover final : public fight::testing::InertOwner {
 public:
  Mover(Fight* fight, const fighttest::Map* plane, const Book* book, const ActionAlias* start)
      : InertOwner(fight, "mover", nullptr), plane_(plane), book_(book) {
    buildOwner(start);
    keyState = std::make_unique<ScriptedKeys>();
  }
  std::unique_ptr<SpaceState> initialSpaceState() override { return std::make_unique<SpaceState>(this); }
  std::unique_ptr<OwnerInfo> createOwnerInfo(OwnerProvider*) override {
    return std::make_unique<fighttest::TestInfo>(this, plane_, special);
  }
  void actReset(Owner& owner, const ActionAlias* alias, const ActionWithAas& candidate) override {
    if (!actionState) actionState = std::make_unique<MActionState>(&owner, book_);
    auto& s = state();
    s.setAlias(static_cast<const MAlias*>(alias));
    s.act = static_cast<const Act*>(&candidate);
    s.frame = 0;
    s.isKilled = false;
    s.ts.reflesh(&owner, s.act->trans);
    ++actResets;
  }
  using Owner::actReset;
  bool matchPose(std::string_view p) const override { return p == poseNow; }
  // The pose the motion has just changed to, in this frame only as far as a test sets it.
  bool motionChangedAndMatchPose(std::string_view p) const override {
    return !poseReached.empty() && p == poseReached;
  }
  double changedValueOf(OwnerStatus s) const override { return s == OwnerStatus::SP ? sp : 1000; }
  double defaultValueOf(OwnerStatus s) const override { return s == OwnerStatus::SP ? defaultSp : 100; }
  // Every alias maps to a command whose gauge reads `gauge`.
  std::optional<double> commandChargeOf(const ActionAlias*) const override { return gauge; }

  MActionState& state() { return static_cast<MActionState&>(*actionState); }
  ScriptedKeys& keys() { return static_cast<ScriptedKeys&>(*keyState); }
  SpaceState& ss() { return *spaceState; }
  const std::string& aliasName() const { return static_cast<const MAlias*>(actionAlias())->n; }

  double sp = 100;
  // The default speed status, which paces the mash counter.
  double defaultSp = 100;
  double gauge = 0;
  // The special forms, when set before the first action.
  inline static const fighttest::Map* special = nullptr;
  std::string poseNow;
  std::string poseReached;
  int actResets = 0;

 private:
  const fighttest::Map* plane_;
  const Book* book_;
};

// A fight with one alias table; `alias(name)` makes an alias with one action.
struct MoveRig {
  MoveRig() {
    id = manager.registAndGetId(&screen);
    fight = manager[id]->fight.get();
  }
  MAlias& alias(const std::string& name, bool air = false) {
    aliases.push_back(std::make_unique<MAlias>(name, air));
    acts.push_back(std::make_unique<Act>());
    book.aliases.push_back(aliases.back().get());
    map.lists[name] = {acts.back().get()};
    return *aliases.back();
  }
  Act& actOf(const std::string& name) {
    return const_cast<Act&>(static_cast<const Act&>(*map.lists[name][0]));
  }
  Mover& add(const std::string& start, bool player = true) {
    owners.push_back(std::make_unique<Mover>(fight, &map, &book, book.aliasOf(start)));
    Mover& o = *owners.back();
    TeamState& ts = player ? screen.player : screen.enemy;
    o.team = ts.team;
    ts.stagings.push_back(&o);
    return o;
  }
  void step(int n = 1) {
    for (int i = 0; i < n; ++i) Tree::TreeRunnerEx::runAndRunChildrenCommon(*manager[id]);
  }
  fighttest::TestWorld& world() { return *screen.world; }

  plat::headless::HeadlessEngine engine;
  fighttest::TestScreen screen;
  std::vector<std::unique_ptr<MAlias>> aliases;
  std::vector<std::unique_ptr<Act>> acts;
  Book book;
  fighttest::Map map;
  std::vector<std::unique_ptr<Mover>> owners;
  FacilitatorManager manager{nullptr};
  std::int32_t id = -1;
  Fight* fight = nullptr;
};

}  // namespace movetest
