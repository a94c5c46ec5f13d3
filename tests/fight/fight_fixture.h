/*
 * Builds a whole fight in memory and lets a test drive it frame by frame. FightRig registers its
 * TestScreen with a facilitator manager; during that call the screen supplies the event manager
 * and the world, hands over their ownership and keeps plain pointers for the test to read. Each
 * step then runs the facilitator with its children, down to the owners the test has staged in a
 * team state. The doubles mostly record what they are told and answer from public fields, so a
 * test scripts the next frame by setting fields between steps.
 */
#pragma once
// A small fight for tests: a context, a fight screen, an event manager that
// records fight ends, a world of team states, owners with scripted key states
// and an action state whose frame the fight advances like any other.
#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fight/catalog/command_gauge_disp_type.h"
#include "fight/loop/facilitator.h"
#include "fight/loop/facilitator_manager.h"
#include "fight/loop/fight.h"
#include "fight/loop/fight_mode.h"
#include "fight/loop/team.h"
#include "fight/loop/team_state.h"
#include "fight/loop/world_state.h"
#include "fight/owner/owner.h"
#include "fight/owner/owner_info.h"
#include "fight/seams/action_alias.h"
#include "fight/seams/action_map.h"
#include "fight/seams/drop_item.h"
#include "fight/seams/event_request.h"
#include "fight/seams/facilitator_page.h"
#include "fight/seams/fight_context.h"
#include "fight/seams/fight_event_manager.h"
#include "inert_owner.h"
#include "input/key_state_view.h"
#include "platform/headless/headless_engine.h"

namespace fighttest {

using namespace fight;

// Aliases are told apart by name in the maps below, so a second object with the same name finds
// the same candidates.
struct Alias final : ActionAlias {
  explicit Alias(std::string n) : n(std::move(n)) {}
  std::string_view nname() const override { return n; }
  std::string n;
};

// Inline constants are one object for the whole program, so their addresses agree between test
// sources. Note that A_ATTACK carries the name "A", the one the command charge answers to.
inline const Alias INITIAL{"INITIAL"}, STAND{"STAND"}, GUARD{"GUARD"}, KAGAMI{"KAGAMI"}, A_ATTACK{"A"};

// A candidate whose predicate is a given function.
struct Candidate final : ActionWithAas {
  // The function must not be empty: calling an empty one throws std::bad_function_call.
  Candidate(std::string label, std::int32_t priority, std::function<bool(Owner&)> pred)
      : label(std::move(label)), prio(priority), pred(std::move(pred)) {}
  bool predHolds(Owner& owner) const override { return pred(owner); }
  std::int32_t priority() const override { return prio; }
  std::string label;
  std::int32_t prio;
  std::function<bool(Owner&)> pred;
};

struct Map final : ActionMap {
  // A name without a list gives an empty span, not an error. The span points into the stored
  // vector, so changing that list while the span is in use invalidates it.
  std::span<const ActionWithAas* const> candidatesOf(const ActionAlias* alias) const override {
    const auto it = lists.find(alias ? std::string(alias->nname()) : std::string());
    if (it == lists.end()) return {};
    return it->second;
  }
  std::map<std::string, std::vector<const ActionWithAas*>> lists;
};

// The action state: alias and label of the current candidate, frame
// advanced by the fight; a scripted transition can queue an owner order.
class ActionStateProbe final : public OwnerActionState {
 public:
  using OwnerActionState::OwnerActionState;
  // The order is written down and not acted on, so a test can check that it was queued.
  void reserveOuterAlias(std::string_view name) override { reserved.emplace_back(name); }
  const ActionRView* action() const override { return current; }
  std::span<FinishSkillSpotView* const> finishSkillSpots() const override { return reachSpots; }
  body::PoseArea motionArea(bool xrev) const override {
    // Keeps the mirror argument of each query, in call order. The list is mutable because the
    // query is const.
    areaAskedMirrored.push_back(xrev);
    // An area set by the test wins; without one the base class works it out.
    return unitArea ? *unitArea : OwnerActionState::motionArea(xrev);
  }
  void run() override {
    // The frame is noted before the callback runs, so the callback finds its own frame already at
    // the end of the list.
    framesSeen.push_back(frame);
    if (onRun) onRun(*owner);
  }
  // The state's own alias, which the owner reads.
  const ActionAlias*& alias = actionAlias_;
  std::string label;
  std::vector<std::int32_t> framesSeen;
  std::vector<std::string> reserved;
  std::function<void(Owner&)> onRun;
  const ActionRView* current = nullptr;
  std::vector<FinishSkillSpotView*> reachSpots;
  std::optional<body::PoseArea> unitArea;
  mutable std::vector<bool> areaAskedMirrored;
};

// Keys scripted per frame: the test sets `down` before each step, and the
// counters follow the key-state rules.
class ScriptedKeys final : public input::KeyStateView {
 public:
  // A key held for two frames and then let go gives charge 1, 2, 0, 0, former charge 0, 1, 2, 0,
  // and a rest that is 0 in the second and third frames and 1 in the fourth. A release therefore
  // shows as charge 0 with a former charge above 0, for one frame.
  void run() override {
    for (int k = 0; k < input::KEY_COUNT; ++k) {
      const bool held = down[static_cast<std::size_t>(k)];
      // The old charge is read first, because the rest, the former charge and the new charge all
      // derive from it and the last line overwrites it.
      const std::int32_t before = charge_[static_cast<std::size_t>(k)];
      rest_[static_cast<std::size_t>(k)] = before > 0 ? 0 : rest_[static_cast<std::size_t>(k)] + 1;
      chargeFormer_[static_cast<std::size_t>(k)] = before;
      charge_[static_cast<std::size_t>(k)] = held ? before + 1 : 0;
    }
  }
  std::int32_t charge(input::KeyIndex key) const override { return charge_[idx(key)]; }
  std::int32_t chargeFormer(input::KeyIndex key) const override { return chargeFormer_[idx(key)]; }
  std::int32_t rest(input::KeyIndex key) const override { return rest_[idx(key)]; }
  // Takes effect at the next run and lasts until changed; the counters are not touched here.
  void hold(input::KeyIndex key, bool held) { down[idx(key)] = held; }

  std::array<bool, input::KEY_COUNT> down{};

 private:
  static std::size_t idx(input::KeyIndex k) { return static_cast<std::size_t>(k); }
  std::array<std::int32_t, input::KEY_COUNT> charge_{};
  std::array<std::int32_t, input::KEY_COUNT> chargeFormer_{};
  // A high start makes the keys look long untouched, so the first press is not taken for a quick
  // repeat. Seven values are written out: with more keys the further ones would start at 0.
  std::array<std::int32_t, input::KEY_COUNT> rest_{9999, 9999, 9999, 9999, 9999, 9999, 9999};
};

// Hands the owner the two maps it was given, without owning them; they must outlive the owner.
class TestInfo final : public OwnerInfo {
 public:
  TestInfo(Owner* owner, const ActionMap* plane, const ActionMap* special)
      : OwnerInfo(nullptr, owner), plane(plane), special(special) {}
  void createActionMap() override {
    setActionMap(ActionType::PLANE, plane);
    setActionMap(ActionType::SPECIAL, special);
  }
  bool showHP() const override { return true; }
  const ActionMap* plane;
  const ActionMap* special;
};

// A null plane map is replaced with the stand-only map when the owner is added through FightRig; a
// null special map is passed on as it is.
struct OwnerSpec {
  const ActionMap* plane = nullptr;
  const ActionMap* special = nullptr;
};

class TestOwner final : public fight::testing::InertOwner {
 public:
  // The owner is built in this body, not in a base constructor, because only here do virtual calls
  // reach the overrides below. By then spec_ is set, which the creation of the owner info reads.
  TestOwner(Fight* fight, OwnerSpec spec, std::string name = "player")
      : InertOwner(fight, std::move(name), nullptr), spec_(spec) {
    buildOwner(&INITIAL);
    keyState = std::make_unique<ScriptedKeys>();
  }

  std::unique_ptr<SpaceState> initialSpaceState() override { return std::make_unique<SpaceState>(this); }
  std::unique_ptr<OwnerInfo> createOwnerInfo(OwnerProvider*) override {
    return std::make_unique<TestInfo>(this, spec_.plane, spec_.special);
  }
  // The first reset makes the probe and later ones reuse it, so its recorded frames and its
  // callback survive a change of action while the alias, label and frame start over.
  void actReset(Owner& owner, const ActionAlias* alias, const ActionWithAas& candidate) override {
    if (!actionState) actionState = std::make_unique<ActionStateProbe>(&owner);
    auto& probe = state();
    probe.alias = alias;
    // The cast is unchecked, so the maps used with this owner may hold nothing but Candidate
    // objects.
    probe.label = static_cast<const Candidate&>(candidate).label;
    probe.frame = 0;
    probe.rebagachableFrame = 0;
    // Counts the first action too, not just the later changes.
    ++actResets;
  }
  using Owner::actReset;
  // HP is the one current value a test can set, and the others read 0. Of the defaults, SP follows
  // its own field and the rest are 1000.
  double changedValueOf(OwnerStatus s) const override { return s == OwnerStatus::HP ? hpNow : 0; }
  double defaultValueOf(OwnerStatus s) const override { return s == OwnerStatus::SP ? spMax : 1000; }
  std::optional<double> commandChargeOf(const ActionAlias* alias) const override {
    // Matches by name. An empty result means the command has no gauge, which is different from a
    // gauge at 0.
    if (alias && alias->is("A")) return gauge;
    return std::nullopt;
  }
  void run() override {
    Owner::run();
    // Recorded after the base run, so an entry means that the owner's frame was carried through.
    framesSeen.push_back(frame);
  }

  const body::SolvedPose* pose() const override { return shownPose; }
  // Valid only after an action has been set, which is what creates the probe.
  ActionStateProbe& state() { return static_cast<ActionStateProbe&>(*actionState); }
  // Lists reach spots in the action state as a real one does: its fight hears of them.
  void listReachSpots(std::vector<FinishSkillSpotView*> spots) {
    // The list is stored before the notice goes out, so that whoever reacts to it already finds
    // the new spots.
    state().reachSpots = std::move(spots);
    if (am) am->noteFinishSkillSpot(*this);
  }
  ScriptedKeys& keys() { return static_cast<ScriptedKeys&>(*keyState); }
  // Places the owner directly, without any movement or check against the stage.
  void at(double x, double y, double z = 0) { spaceState->p = arithmetic::Dim3(x, y, z); }

  double hpNow = 1000;
  double spMax = 100;
  double gauge = 0;
  int actResets = 0;
  std::vector<std::int32_t> framesSeen;
  const body::SolvedPose* shownPose = nullptr;

 private:
  OwnerSpec spec_;
};

// A world of team states; the first player team states come first.
class TestWorld final : public WorldState {
 public:
  using WorldState::WorldState;
  void run() override {
    ++runs;
    joinEffectStates();
  }
  Tree::Children ggetChildren() override { return children; }
  std::span<TeamState* const> playerTeamStates() override { return players; }
  std::span<TeamState* const> fighterTeamStates() override {
    // The result is put together in a member because the returned span must outlive the call. The
    // next call rewrites it, so an earlier span must not be kept.
    all.assign(players.begin(), players.end());
    // Zakos count as fighters until the flag is set, and bosses from then on: first player and
    // enemy, later player and boss. The two are not listed together.
    const auto& step = zakoAnnihilated ? bosses : zakos;
    all.insert(all.end(), step.begin(), step.end());
    return all;
  }
  std::span<TeamState* const> currentZakoTeamStates() override { return zakos; }
  std::span<TeamState* const> currentBossTeamStates() override { return bosses; }
  arithmetic::Dim3 stageSize() const override { return arithmetic::Dim3(12000, 0, 5000); }
  std::array<double, 2> xRealm() const override { return xr; }
  std::array<double, 2> yRealm() const override { return yr; }
  bool bossCompleted() const override { return bossDone; }
  // Step changes are just counted; the team lists stay as they are, so a test moves to the bosses
  // by setting the flag itself.
  void goBackStep(TeamState&) override { ++backSteps; }
  void goNextStep(Owner&) override { ++nextSteps; }
  std::array<double, 2> xr{0, 12000}, yr{0, 5000};
  bool bossDone = false;
  int backSteps = 0, nextSteps = 0;
  FieldItemStates* fieldItemStates() override { return &field; }

  std::vector<TeamState*> players, zakos, bosses, all;
  std::vector<Tree::TreeRunner*> children;
  bool zakoAnnihilated = false;
  FieldItemStates field{Tree::DeadTiming::RUN_TO_DEAD};
  int runs = 0;
};

// Records fight ends; runs registered requests, which see the OwnerReachToDst
// responses the test posts in `reached` for the next step.
struct EndRecorder final : FightEventManager {
  void run() override {
    // Counted before the callback, so the callback sees a number that includes the current run.
    ++runs;
    if (onRun) onRun();
  }
  Tree::Children ggetChildren() override { return children; }
  std::function<void()> onRun;
  // Nothing is filtered here, so an end reported twice gives two entries and a test for a single
  // end can fail.
  void registFightEnd(Facilitator&, const WinOrLose& w) override { ends.push_back(&w); }
  void registOwnerReachToDst(Owner& owner) override { arrivals.push_back(&owner); }
  // Answers from the list the test fills, not from the arrivals the fight reports. An arrival is
  // therefore not seen by a request until the test copies it over.
  bool ownerReachToDstPosted(const Owner& owner) const override {
    return std::find(reached.begin(), reached.end(), &owner) != reached.end();
  }
  void regist(std::shared_ptr<EventRequest> request) {
    // The request learns its manager before it enters the list, so it has one at its first run.
    request->setEventManagerRecursive(this);
    requests.list().push_back(std::move(request));
  }
  void registRequests(std::shared_ptr<EventRequest> request) override { regist(std::move(request)); }
  std::vector<const WinOrLose*> ends;
  std::vector<const Owner*> reached;
  std::vector<Owner*> arrivals;
  EventRequestList requests{Tree::DeadTiming::RUN_TO_DEAD};
  // Holds the address of this object's own list, so a recorder must stay where it was made; a copy
  // would run the requests of the original.
  std::array<Tree::TreeRunner*, 1> children{&requests};
  int runs = 0;
};

// The context and screen in one: the set-up builds a world with one player
// team and one enemy (zako) team and one boss team, all empty.
class TestScreen final : public FightContext, public FacilitatorPage {
 public:
  explicit TestScreen(const FightMode& mode = FightMode::QUEST) : mode(&mode) {}

  plat::Random& random() override { return rng; }
  std::unique_ptr<FightEventManager> createEventManager(Facilitator&) override {
    auto m = std::make_unique<EndRecorder>();
    // The plain pointer is taken before ownership passes to the caller, and is valid as long as
    // the facilitator keeps the manager.
    events = m.get();
    return m;
  }
  void teamStatePrepareAction(const FightMode&, Facilitator& f, std::string_view,
                              const FightFriend*) override {
    auto w = std::make_unique<TestWorld>(f.fight.get());
    world = w.get();
    world->players = {&player};
    world->zakos = {&enemy};
    world->bosses = {&boss};
    // Players run before enemies, enemies before bosses, and the effect states come last. The item
    // field is left out, so a test that needs it running adds it.
    world->children = {&player, &enemy, &boss, world->effectStatesRunner()};
    // The team states are members of the screen and older than the fight, so they were built with
    // a null fight and get the real one here.
    for (TeamState* ts : {&player, &enemy, &boss}) ts->fight = f.fight.get();
    // Done last: the move empties the local pointer, and the world is complete when the fight
    // receives it.
    f.fight->ssetWorldState(std::move(w));
  }
  std::unique_ptr<TransactionUser> fightTxUser() override { return std::make_unique<TransactionUser>(); }
  const FightCourse* courseOf(std::string_view) override { return nullptr; }
  bool playerHoldsBadge(const DropItem&) override { return playerHasBadge; }
  EventControllerSuppliers* eventControllerSuppliers() override { return suppliers; }
  const sys::Graphic* graphicOf(std::string_view name) override {
    // A name that has not been entered gives null, which callers get for every graphic unless the
    // test adds some.
    const auto found = graphics.find(name);
    return found == graphics.end() ? nullptr : found->second;
  }
  const input::ControllerServices* controllerServices() const override { return services; }

  sys::ZorqSystem* ZORQ() override { return nullptr; }
  FightContext& fightContext() override { return *this; }
  std::string selectedCourseKey() override { return "W_01_01"; }
  const FightFriend* selectedFriend() override { return nullptr; }
  const FightMode& fightMode() override { return *mode; }
  void forgetFirstFormerBoss() override { ++bossForgotten; }
  void commandGaugeUpdate(Owner& owner, const CommandGaugeChanges& changes) override {
    gaugeUpdates.push_back({&owner, changes});
  }
  std::vector<std::pair<Owner*, CommandGaugeChanges>> gaugeUpdates;
  FighterServices* fighterServices() override { return fighterTables; }
  void playSe(std::string_view key) override { sounds.emplace_back(key); }
  void countBossDefeat(std::string_view enemyKey) override { bossDefeats.emplace_back(enemyKey); }
  void playBgm(const render::BgmLibraryKey& key, double volumeRate, double fadeSpeedRate) override {
    bgms.push_back({&key, volumeRate, fadeSpeedRate});
  }
  void zakoChanged() override { ++zakoChanges; }

  const FightMode* mode;
  // A fixed seed gives the same draws in each run, so results that depend on chance can be
  // repeated.
  plat::Random rng{7};
  EndRecorder* events = nullptr;
  TestWorld* world = nullptr;
  // The enemy and boss teams share the number 2, against 1 for the player.
  Team playerTeam{1}, enemyTeam{2}, bossTeam{2};
  TeamState player{&playerTeam, nullptr}, enemy{&enemyTeam, nullptr}, boss{&bossTeam, nullptr};
  bool playerHasBadge = false;
  int bossForgotten = 0;
  EventControllerSuppliers* suppliers = nullptr;
  // The interface graphics the fight may ask for, by name.
  std::map<std::string, const sys::Graphic*, std::less<>> graphics;
  const input::ControllerServices* services = nullptr;
  // What fighters of this fight take from the tables above the fight (none by default).
  FighterServices* fighterTables = nullptr;
  std::vector<std::string> sounds, bossDefeats;
  // The key is kept by address and not copied, so it must still exist when the test reads the
  // entry.
  struct Bgm {
    const render::BgmLibraryKey* key;
    double volumeRate, fadeSpeedRate;
  };
  std::vector<Bgm> bgms;
  int zakoChanges = 0;
};

// A facilitator over a TestScreen, with owners that live as long as it.
struct FightRig {
  explicit FightRig(const FightMode& mode = FightMode::QUEST) : screen(mode) {
    // Registration makes the facilitator and, through the screen, the event manager and the world.
    // The screen's pointers to them are null before this line.
    id = manager.registAndGetId(&screen);
    fac = manager[id];
    fight = fac->fight.get();
  }
  TestOwner& add(TeamState& ts, OwnerSpec spec = {}, bool staged = true) {
    // An owner without a plane map would find no action, so it gets one that always holds.
    if (spec.plane == nullptr) spec.plane = &standOnly;
    // Owners are held by pointer, so the references handed out stay valid as more are added. The
    // name depends on whether the team state is the player's.
    owners.push_back(std::make_unique<TestOwner>(fight, spec, &ts == &screen.player ? "player" : "enemy"));
    TestOwner& o = *owners.back();
    o.team = ts.team;
    // An owner that is not staged exists and belongs to the team, but the team state does not list
    // it.
    if (staged) ts.stagings.push_back(&o);
    return o;
  }
  void step(int n = 1) {
    // One pass is one frame for the facilitator and everything below it.
    for (int i = 0; i < n; ++i) Tree::TreeRunnerEx::runAndRunChildrenCommon(*fac);
  }

  // A boot of its own: the owner key counter starts from 0.
  plat::headless::HeadlessEngine engine;
  TestScreen screen;
  Candidate stand{"stand", 0, [](Owner&) { return true; }};
  // Covers the alias an owner begins with and the standing one, so an idle owner finds an action
  // for either. The lists point to the member above and do not own it.
  Map standOnly = [this] {
    Map m;
    m.lists["INITIAL"] = {&stand};
    m.lists["STAND"] = {&stand};
    return m;
  }();
  // Owners outlive the manager's facilitator: declared before it.
  std::vector<std::unique_ptr<TestOwner>> owners;
  // Declared after the screen and the owners, and so destroyed before them: the fight it holds
  // refers to both.
  FacilitatorManager manager{nullptr};
  std::int32_t id = -1;
  Facilitator* fac = nullptr;
  Fight* fight = nullptr;
};

}  // namespace fighttest
