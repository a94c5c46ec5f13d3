#pragma once
// Fighters for tests: a small action table (actions with a transition, move, switcher, killer and
// option flags, no motion), the actions subsystem's action state, aliases by name, action maps that record
// what was registered, and keys the test holds on a key state laid over each fighter; over the small fight of
// fight_fixture.h, which has no controller suppliers. The fighters are the game's own characters and
// enemies (roster.h), each made as a team makes its fighters.
#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "actions/state/fighter_action_state.h"
#include "body/body_size.h"
#include "core/exceptions.h"
#include "fight/gauges/fight_status_pack.h"
#include "fight/movement/move.h"
#include "fight/owner/fighter.h"
#include "fight/owner/flag.h"
#include "fight/seams/fight_action.h"
#include "fight/seams/fighter_action_map.h"
#include "fight/seams/fighter_services.h"
#include "fight/transitions/killer.h"
#include "fight/transitions/switcher.h"
#include "fight/transitions/trans.h"
#include "fight_fixture.h"
#include "input/fight_controller_type.h"
#include "player/catalog/person_library_key.h"
#include "roster.h"

namespace fightertest {

using namespace fight;
using input::KeyIndex;

struct TAlias final : ActionAlias {
  TAlias(std::string n, bool air, bool landAttack) : n(std::move(n)), air(air), landAttack(landAttack) {}
  std::string_view nname() const override { return n; }
  bool isAirAlias() const override { return air; }
  bool isContainedLandAttack() const override { return landAttack; }
  std::string n;
  bool air;
  bool landAttack;
};

// An action of the table; each piece defaults to its EMPTY.
struct TAction final : FightAction {
  explicit TAction(std::string key) : key(std::move(key)) {}
  std::string_view keyName() const override { return key; }
  const Trans& trans() const override { return t ? *t : Trans::EMPTY(); }
  const Move& move() const override { return m ? *m : Move::EMPTY(); }
  const Switcher& switcher() const override { return sw ? *sw : Switcher::EMPTY(); }
  const Killer& killer() const override { return k ? *k : Killer::EMPTY(); }
  const OptionPack& optionPack() const override { return opt ? *opt : OptionPack::EMPTY(); }
  const motion::Motion* motion() const override { return nullptr; }

  std::string key;
  std::unique_ptr<Trans> t;
  std::unique_ptr<Move> m;
  std::shared_ptr<const Switcher> sw;
  std::shared_ptr<const Killer> k;
  std::shared_ptr<const OptionPack> opt;
};

struct TCandidate final : ActionWithAas {
  TCandidate(const FightAction* action, std::string skill, std::int32_t range)
      : action(action), skill(std::move(skill)), range(range) {}
  bool predHolds(Owner&) const override { return true; }
  std::int32_t priority() const override { return -(range == 0 ? 999999 : range); }
  const FightAction* fightAction() const override { return action; }
  std::string_view skillKeyName() const override { return skill; }
  const FightAction* action;
  std::string skill;
  std::int32_t range;
};

// An action map that keeps every registration and records merges and mirrors.
struct TMap final : FighterActionMap {
  std::span<const ActionWithAas* const> candidatesOf(const ActionAlias* alias) const override {
    const auto it = views.find(alias ? std::string(alias->nname()) : "");
    return it == views.end() ? std::span<const ActionWithAas* const>() : std::span(it->second);
  }
  void registAction(const ActionAlias* alias, const FightAction* action, std::string_view skillKey,
                    std::int32_t range) override {
    const std::string name(alias->nname());
    auto& list = owned[name];
    std::erase_if(list, [range](const std::unique_ptr<TCandidate>& c) { return c->range == range; });
    list.push_back(std::make_unique<TCandidate>(action, std::string(skillKey), range));
    auto& view = views[name];
    view.clear();
    for (const auto& c : list) view.push_back(c.get());
    log.push_back(name + "=" + std::string(action->keyName()));
  }
  void merge(UserPerson& person, const ActionType& type) override {
    log.push_back("merge " + std::string(person.personKey()) + " " + std::string(type.name()));
  }
  void mirrorSkillBoth(const ActionAlias* a, const ActionAlias* b) override {
    log.push_back("mirror " + std::string(a->nname()) + " " + std::string(b->nname()));
  }
  std::unique_ptr<FighterActionMap> createWeaponTypeChangedMap(const ActionType&) const override {
    return std::make_unique<TMap>();
  }
  // The action key the alias's candidate of unlimited range plays.
  std::string generalKeyOf(const std::string& alias) const {
    const auto it = owned.find(alias);
    if (it == owned.end()) return "";
    for (const auto& c : it->second)
      if (c->range == 0) return std::string(c->action->keyName());
    return "";
  }

  std::map<std::string, std::vector<std::unique_ptr<TCandidate>>> owned;
  std::map<std::string, std::vector<const ActionWithAas*>> views;
  std::vector<std::string> log;
};

// The table every test body type shares; an action of any key exists once asked for, except the
// keys listed in `missing`.
class TServices final : public FighterServices {
 public:
  const FightAction* act(const body::BodyType*, const body::BodySize*, std::string_view key) const override {
    if (missing.count(std::string(key))) return nullptr;
    if (const auto it = given.find(std::string(key)); it != given.end()) return it->second;
    return &action(std::string(key));
  }
  TAction& action(const std::string& key) const {
    auto& a = actions[key];
    if (!a) a = std::make_unique<TAction>(key);
    return *a;
  }
  const ActionAlias* aliasOf(std::string_view name) const override {
    auto& a = aliases[std::string(name)];
    if (!a)
      a = std::make_unique<TAlias>(
          std::string(name),
          name.find("AIR") != std::string_view::npos || name.starts_with("JUMP") || name.starts_with("DJ"),
          name == "A" || name == "B");
    return a.get();
  }
  std::unique_ptr<FighterActionMap> newActionMap() const override {
    auto m = std::make_unique<TMap>();
    maps.push_back(m.get());
    return m;
  }
  std::unique_ptr<OwnerActionState> newActionState(Owner& owner, const ActionAlias* alias,
                                                   const ActionWithAas& candidate) const override {
    return std::make_unique<actions::FighterActionState>(&owner, this, alias, candidate);
  }
  void hold(Owner& fighter, KeyIndex key, bool held) { keys[&fighter].hold(key, held); }

  mutable std::map<std::string, std::unique_ptr<TAction>> actions;
  mutable std::map<std::string, std::unique_ptr<TAlias>> aliases;
  mutable std::vector<TMap*> maps;
  std::map<const Owner*, fighttest::ScriptedKeys> keys;
  std::set<std::string> missing;
  // Actions a test builds itself (an actions::ActionR with its spots), served under their key.
  std::map<std::string, const FightAction*> given;
};

// A fight whose fighters are the game's characters over the test table.
struct FighterRig {
  explicit FighterRig(const FightMode& mode = FightMode::QUEST) : screen(mode) {
    screen.fighterTables = &services;
    screen.playerTeam.teamType = &TeamType::QUEST_PLAYER;
    screen.enemyTeam.teamType = &TeamType::ZAKO;
    screen.bossTeam.teamType = &TeamType::BOSS;
    id = manager.registAndGetId(&screen);
    fac = manager[id];
    fight = fac->fight.get();
  }
  // The person catalogue and the player's record, loaded on first ask into this rig's boot.
  fighttest::Roster& roster() {
    if (!roster_) roster_ = std::make_unique<fighttest::Roster>(engine.perBoot());
    return *roster_;
  }
  // A new level-1 character of the person (roster.h).
  player::AllyPerson& person(const player::PersonLibraryKey& key = player::PersonLibraryKey::ARIA) {
    return roster().character(key);
  }
  // The fighter the member makes for a team of the type, on stage in the team state.
  Fighter& add(fight::TeamMember& member, TeamState& ts, const TeamType* type = &TeamType::QUEST_PLAYER) {
    std::unique_ptr<Owner> made = member.createOwner(fight, *type);
    auto* fighter = dynamic_cast<Fighter*>(made.get());
    if (fighter == nullptr) throw core::IllegalStateException("a team member made no fighter");
    made.release();
    fighters.emplace_back(fighter);
    Fighter& f = *fighter;
    f.team = ts.team;
    ts.stagings.push_back(&f);
    f.ssetInterceptedKeyState(&services.keys[&f]);
    return f;
  }
  // A fighter of a new level-1 Aria.
  Fighter& add(TeamState& ts, const TeamType* type = &TeamType::QUEST_PLAYER) {
    return add(person(), ts, type);
  }
  void step(int n = 1) {
    for (int i = 0; i < n; ++i) Tree::TreeRunnerEx::runAndRunChildrenCommon(*fac);
  }
  TMap& planeOf(Fighter& f) { return static_cast<TMap&>(*f.fighterInfo()->mapOf(ActionType::PLANE)); }
  std::string actionKey(Fighter& f) {
    return f.fighterAction() ? std::string(f.fighterAction()->keyName()) : std::string();
  }
  std::string aliasName(Fighter& f) { return f.actionAlias() ? std::string(f.actionAlias()->nname()) : ""; }

  plat::headless::HeadlessEngine engine;
  TServices services;
  fighttest::TestScreen screen;
  // Before the fighters, which read their persons until they go.
  std::unique_ptr<fighttest::Roster> roster_;
  std::vector<std::unique_ptr<Fighter>> fighters;
  FacilitatorManager manager{nullptr};
  std::int32_t id = -1;
  Facilitator* fac = nullptr;
  Fight* fight = nullptr;
};

}  // namespace fightertest
