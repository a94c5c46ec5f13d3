#pragma once
// A fight for the hit, status and knockback tests: owners that read their
// statuses through a real in-fight status pack, aliases found by name (each
// may refuse a knockback or carry follow-ups), an action state whose
// transition state keeps the reservations it is given, and hit services that
// record the spots the hits ask for.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fight/aim/owner_aim_state.h"
#include "fight/gauges/fight_status_pack.h"
#include "fight/hits/hit.h"
#include "fight/hits/hit_services.h"
#include "fight/owner/flag_manager.h"
#include "fight/owner/owner_info.h"
#include "fight/transitions/trans_state.h"
#include "fight_fixture.h"
#include "render/scr_manager_fp.h"

namespace hittest {

using namespace fight;
using fighttest::Candidate;
using fighttest::Map;

struct HAlias final : ActionAlias {
  explicit HAlias(std::string n) : n(std::move(n)) {}
  std::string_view nname() const override { return n; }
  bool awayable(Owner&) const override { return canBeKnocked; }
  std::span<const AfterHitTo> afterHitToMap() const override { return after; }
  std::string n;
  bool canBeKnocked = true;
  std::vector<AfterHitTo> after;
};

struct Book final : ActionAliasLookup {
  Book() {
    for (const char* n : {"INITIAL", "STAND", "DOWN", "DEAD_DOWN", "GUARD", "BEND_BACK", "BLOW_OFF",
                          "FINISH_AWAY", "A", "DASH_A", "B"}) {
      aliases.push_back(std::make_unique<HAlias>(n));
    }
  }
  const ActionAlias* aliasOf(std::string_view name) const override { return get(name); }
  HAlias* get(std::string_view name) const {
    for (const auto& a : aliases)
      if (a->n == name) return a.get();
    return nullptr;
  }
  std::vector<std::unique_ptr<HAlias>> aliases;
};

// The action state: its alias, and a transition state that keeps the outer
// reservations (nothing runs it).
class State final : public OwnerActionState {
 public:
  State(Owner* owner, const Book* book) : OwnerActionState(owner), ts(owner, &Trans::EMPTY(), book) {}
  void reserveOuterAlias(std::string_view name) override { ts.outerTransAndProcRsv.set(name, {}); }
  TransState* transState() override { return &ts; }
  std::string_view skillKeyName() const override { return skill; }
  const Element* skillElement() const override { return element; }
  void run() override {}
  // The reserved alias names, in order.
  std::vector<std::string> reserved() const {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < ts.outerTransAndProcRsv.size(); ++i)
      names.push_back(ts.outerTransAndProcRsv.at(i).name);
    return names;
  }
  // The state's own alias, which the owner reads.
  const ActionAlias*& alias = actionAlias_;
  std::string skill;
  const Element* element = nullptr;
  TransState ts;
};

class Info final : public OwnerInfo {
 public:
  Info(Owner* owner, const Map* plane, const Map* special, const Book* book)
      : OwnerInfo(nullptr, owner), plane(plane), special(special), book(book) {}
  void createActionMap() override {
    setActionMap(ActionType::PLANE, plane);
    setActionMap(ActionType::SPECIAL, special);
  }
  bool showHP() const override { return true; }
  const ActionAliasLookup* aliases() const override { return book; }
  const SkillLevelMap* skillLevelMap() const override { return hasSkillMap ? &levels : nullptr; }
  const Map* plane;
  const Map* special;
  const Book* book;
  struct Levels final : SkillLevelMap {
    std::int32_t levelOf(std::string_view name) const override {
      for (const auto& [k, v] : byName)
        if (k == name) return v;
      return 0;
    }
    std::vector<std::pair<std::string, std::int32_t>> byName;
  };
  bool hasSkillMap = false;
  Levels levels;
};

struct Services final : HitServices {
  void createHitSpot(const Hits::HitSpotRequest& request) override { spots.push_back(request); }
  std::vector<Hits::HitSpotRequest> spots;
};

// HP 1000, MP 400, the other statuses 100 unless a test gives others.
inline StatusPack standardStatuses() {
  return StatusPack(1000, 400, 100, 100, 100, 100, 100, 120);
}

// A fighter as the rules see it.
class Bod final : public fight::testing::InertOwner {
 public:
  Bod(Fight* fight, std::string name, const Map* plane, const Map* special, const Book* book,
      const StatusPack& statuses)
      : InertOwner(fight, std::move(name), nullptr), plane_(plane), special_(special), book_(book) {
    buildOwner(book->get("INITIAL"));
    ownerInfo->fightStatusPack = std::make_unique<Fights::FightStatusPack>(this, statuses, true, book);
    fightStatusPack = ownerInfo->fightStatusPack.get();
  }

  std::unique_ptr<SpaceState> initialSpaceState() override { return std::make_unique<SpaceState>(this); }
  std::unique_ptr<OwnerInfo> createOwnerInfo(OwnerProvider*) override {
    return std::make_unique<Info>(this, plane_, special_, book_);
  }
  void actReset(Owner& owner, const ActionAlias* alias, const ActionWithAas&) override {
    if (!actionState) actionState = std::make_unique<State>(&owner, book_);
    state().alias = alias;
    state().frame = 0;
  }
  using Owner::actReset;

  double changedValueOf(OwnerStatus s) const override { return pack().changedValueOf(s); }
  double defaultValueOf(OwnerStatus s) const override { return pack().defaultValueOf(s); }
  double formerMentalValue() const override { return pack().formerMental; }
  std::optional<double> commandChargeOf(const ActionAlias* alias) const override {
    return pack().commandChargeOf(alias);
  }
  bool isFighter() const override { return fighter; }
  std::string_view teamTypeName() const override { return teamType; }
  // Aiming sees it as every owner is seen, but for a random source that always gives the first
  // choice.
  core::RandomBits aimRandom() const override {
    return [] { return std::uint64_t{0}; };
  }

  Fights::FightStatusPack& pack() const { return *ownerInfo->fightStatusPack; }
  State& state() { return static_cast<State&>(*actionState); }
  Info& info() { return static_cast<Info&>(*ownerInfo); }
  void setAlias(std::string_view name) { state().alias = book_->get(name); }
  void at(double x, double y, double z = 0) { spaceState->p = arithmetic::Dim3(x, y, z); }
  // The speeds queued for the next physics step, as the step would see them.
  std::vector<Speed> queued() const {
    std::vector<Speed> all;
    for (const auto& v : spaceState->moveState.vrsv) all.push_back(v.getSpeed(*spaceState));
    return all;
  }

  bool fighter = true;
  std::string teamType = "ZAKO";

 private:
  const Map* plane_;
  const Map* special_;
  const Book* book_;
};

// A facilitator whose fight runs Bods: the player side and the enemy side.
struct HitRig {
  explicit HitRig(const FightMode& mode = FightMode::QUEST) : screen(mode) {
    id = manager.registAndGetId(&screen);
    fac = manager[id];
    fight = fac->fight.get();
    fight->hitServices = &services;
    plane.lists["INITIAL"] = {&stand};
    plane.lists["STAND"] = {&stand};
  }
  Bod& add(TeamState& ts, std::string name, const StatusPack& statuses = standardStatuses()) {
    owners.push_back(std::make_unique<Bod>(fight, std::move(name), &plane, &special, &book, statuses));
    Bod& o = *owners.back();
    o.team = ts.team;
    ts.stagings.push_back(&o);
    // The owners stand as if they had been on stage before: a spot the tests make before the
    // first step must not die of the owner's first action change.
    if (o.flagManager) o.flagManager->formerActionAlias = o.actionAlias();
    return o;
  }
  void step(int n = 1) {
    for (int i = 0; i < n; ++i) Tree::TreeRunnerEx::runAndRunChildrenCommon(*fac);
  }
  // The flashes running on the whole screen.
  std::size_t screenFlashes() { return fac->scrManager->_effectorStates.list().size(); }

  plat::headless::HeadlessEngine engine;
  fighttest::TestScreen screen;
  Services services;
  Book book;
  Candidate stand{"stand", 0, [](Owner&) { return true; }};
  Map plane, special;
  std::vector<std::unique_ptr<Bod>> owners;
  FacilitatorManager manager{nullptr};
  std::int32_t id = -1;
  Facilitator* fac = nullptr;
  Fight* fight = nullptr;
};

}  // namespace hittest
