// Actions from mixed pieces, candidates by reach, the action map's
// registration, merges, the jump-skill mirror and weapon copies, and the
// owner's choice among an alias's candidates.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../fight/fight_fixture.h"
#include "actions/state/action_map.h"
#include "actions/pieces/action_r.h"
#include "actions/aliases/fighter_action_alias.h"
#include "actions/skills/skill_library_key.h"
#include "core/exceptions.h"

namespace {

using actions::ActionMap;
using actions::ActionMaps;
using actions::ActionR;
using actions::ActionWithAas;
using actions::Dropper;
using actions::Markinger;
using fight::Move;
using fight::Owner;
using fight::Trans;
using FA = actions::FighterActionAlias;
using Skill = actions::SkillLibraryKey;

// keyName returns a view into n, so a key has to outlive the names read from it. The keys below
// are constants of the whole file and do.
struct Key final : actions::ActionLibraryKey {
  explicit Key(std::string n) : n(std::move(n)) {}
  std::string_view keyName() const override { return n; }
  std::string n;
};

const Key kJumpPunch{"JUMP_PUNCH"}, kDashJumpPunch{"DASH_JUMP_PUNCH"}, kSkill{"SKILL"}, kOther{"OTHER"};
// These keep the addresses of the keys above, so the keys must be defined first. The tests tell
// actions apart by address.
const ActionR jumpPunch(&kJumpPunch), dashJumpPunch(&kDashJumpPunch), skillAct(&kSkill), otherAct(&kOther);

// Gives the reaches in the list's own order. An alias without candidates yields an empty vector,
// so a test that cares whether the alias is present at all asks get() for null.
std::vector<std::int32_t> rangesOf(const ActionMap& m, const FA& alias) {
  std::vector<std::int32_t> out;
  if (const ActionMap::List* l = m.get(&alias))
    for (const auto& c : *l) out.push_back(c->range);
  return out;
}

// The constructor takes its pieces in any order and sorts them by type. A null is passed over, a
// second piece of a kind replaces the first, and a kind not given falls back to its shared EMPTY.
TEST(ActionRTest, PiecesSortByKind) {
  auto first = Move::move();
  auto second = Move::move();
  // Remembered before the piece is moved into the action, when the local pointer becomes null.
  const Move* secondSeen = second.get();
  auto trans = Trans::trn();
  const Trans* transSeen = trans.get();
  const ActionR a(&kSkill, std::move(first), nullptr, std::move(trans), std::move(second));
  EXPECT_EQ(&a.move(), secondSeen);
  EXPECT_EQ(&a.trans(), transSeen);
  EXPECT_EQ(&a.dropper(), &Dropper::EMPTY());
  EXPECT_EQ(&a.markinger(), &Markinger::EMPTY());
  EXPECT_EQ(&a.effectOfAction(), &Aura::EffectCreatorPack::EMPTY());
  EXPECT_EQ(&a.effectorPack(), &render::EffectorPack::EMPTY);
  EXPECT_EQ(a.key, &kSkill);
  // A derived kind counts as its base.
  struct Marker final : Markinger {};
  auto marker = std::make_unique<Marker>();
  const Marker* markerSeen = marker.get();
  auto effectors = std::make_shared<render::EffectorPack>();
  // The effector pack is passed as a shared pointer by copy, so the local one can still be
  // compared afterwards; the marker is moved in and needs the raw pointer saved above.
  const ActionR b(&kSkill, std::move(marker), effectors);
  EXPECT_EQ(&b.markinger(), markerSeen);
  EXPECT_EQ(&b.effectorPack(), effectors.get());
}

// A reach of 0 means no limit and is stored as 999999. The priority is the negated reach, so a
// shorter reach ranks higher: -1000 is above -999999.
TEST(ActionWithAasTest, ReachPriorityAndPredicate) {
  const ActionWithAas unlimited(&skillAct, &FA::A, nullptr, 0);
  EXPECT_EQ(unlimited.range, 999999);
  EXPECT_EQ(unlimited.priority(), -999999);
  const ActionWithAas near(&skillAct, &FA::A, &Skill::HADOHKEN, 1000);
  EXPECT_EQ(near.range, 1000);
  EXPECT_EQ(near.priority(), -1000);
  EXPECT_EQ(near.skillKey, &Skill::HADOHKEN);
  EXPECT_EQ(ActionWithAas::infiniteIfZero(0), 999999);
  // Zero is the one special value; a negative reach passes through unchanged.
  EXPECT_EQ(ActionWithAas::infiniteIfZero(-5), -5);
  // The match looks past action, alias and skill, which all differ here, and goes by the reach of
  // 1000 on both sides. The map uses the same idea to decide which candidate a new one replaces.
  EXPECT_TRUE(near.matchRangeAndCharge(ActionWithAas(&otherAct, &FA::B, nullptr, 1000)));
  EXPECT_FALSE(near.matchRangeAndCharge(unlimited));

  // The limited one holds only with an enemy within reach.
  fighttest::FightRig rig;
  fighttest::TestOwner& me = rig.add(rig.screen.player);
  fighttest::TestOwner& enemy = rig.add(rig.screen.enemy);
  rig.step();
  // Placed after the step so that the distance is exactly the one written here: 1900 - 1000 = 900
  // lies within the reach of 1000, and 2100 - 1000 = 1100 below lies outside it.
  me.at(1000, 1000);
  enemy.at(1900, 1000);
  EXPECT_TRUE(unlimited.predHolds(me));
  EXPECT_TRUE(near.predHolds(me));
  enemy.at(2100, 1000);
  EXPECT_FALSE(near.predHolds(me));
  EXPECT_TRUE(unlimited.predHolds(me));

  // Makes a new candidate under the other alias with the same action, skill and reach, leaving the
  // original as it was.
  const auto moved = near.aliasChangeNew(&FA::DJ_A);
  EXPECT_EQ(moved->alias, &FA::DJ_A);
  EXPECT_EQ(moved->range, 1000);
  EXPECT_EQ(moved->skillKey, &Skill::HADOHKEN);
  EXPECT_EQ(moved->action, &skillAct);
}

// An alias holds at most one candidate for a reach. A new one first removes the old one of equal
// reach and is then appended, so a replacement also moves to the end.
TEST(ActionMapTest, OneCandidatePerReachTheNewOneLast) {
  ActionMap m;
  EXPECT_EQ(m.get(&FA::A), nullptr);
  EXPECT_TRUE(m.candidatesOf(&FA::A).empty());
  m.registAction(&FA::A, &jumpPunch, nullptr, 0);
  m.registAction(&FA::A, &skillAct, &Skill::HADOHKEN, 1000);
  m.registAction(&FA::A, &otherAct, &Skill::GALE, 500);
  m.registAction(&FA::A, &otherAct, &Skill::DOPING, 999999);  // the same reach as 0
  // The first registration, stored as 999999, was replaced by the last one, so 1000 and 500 move
  // up and 999999 stands at the back.
  EXPECT_EQ(rangesOf(m, FA::A), (std::vector<std::int32_t>{1000, 500, 999999}));
  EXPECT_EQ(m.get(&FA::A)->back()->skillKey, &Skill::DOPING);
  // The fight's view holds the same candidates in the same order.
  const auto view = m.candidatesOf(&FA::A);
  // Stops the test on a wrong size, because the loop below indexes the map's list by the view's
  // size.
  ASSERT_EQ(view.size(), 3u);
  for (std::size_t i = 0; i < view.size(); ++i) EXPECT_EQ(view[i], m.get(&FA::A)->at(i).get());
}

// Registering under FINISH_A or FINISH_B also registers a copy under the matching dash finish
// alias. The copy carries its own alias, so a candidate always names the slot it is in.
TEST(ActionMapTest, AFinishAttackAnswersTheDashFinishSlotToo) {
  ActionMap m;
  m.registAction(&FA::FINISH_A, &skillAct, &Skill::HADOHKEN, 800);
  ASSERT_EQ(rangesOf(m, FA::DASH_FINISH_A), std::vector<std::int32_t>{800});
  const ActionWithAas& dash = *m.get(&FA::DASH_FINISH_A)->at(0);
  EXPECT_EQ(dash.alias, &FA::DASH_FINISH_A);
  EXPECT_EQ(dash.action, &skillAct);
  EXPECT_EQ(dash.skillKey, &Skill::HADOHKEN);
  // A later one of the same reach replaces both.
  m.registAction(&FA::FINISH_A, &otherAct, nullptr, 800);
  EXPECT_EQ(m.get(&FA::FINISH_A)->size(), 1u);
  EXPECT_EQ(m.get(&FA::DASH_FINISH_A)->size(), 1u);
  EXPECT_EQ(m.get(&FA::FINISH_A)->at(0)->action, &otherAct);
  EXPECT_EQ(m.get(&FA::DASH_FINISH_A)->at(0)->action, &otherAct);
  m.registAction(&FA::FINISH_B, &skillAct, nullptr, 0);
  EXPECT_EQ(rangesOf(m, FA::DASH_FINISH_B), std::vector<std::int32_t>{999999});
  // The dash finish slot itself registers only there.
  m.registAction(&FA::DASH_FINISH_A, &skillAct, nullptr, 300);
  EXPECT_EQ(rangesOf(m, FA::FINISH_A), std::vector<std::int32_t>{800});
}

// A merge passes each incoming candidate through the usual registration, so an equal reach
// replaces and a different one is added.
TEST(ActionMapTest, MergesRegisterInOrder) {
  ActionMap plain;
  plain.registAction(&FA::A, &jumpPunch, nullptr, 0);
  plain.registAction(&FA::B, &jumpPunch, nullptr, 0);
  ActionMap skills;
  // B is registered before A here, the reverse of plain, so that the order check at the end can
  // show whose order is kept.
  skills.registAction(&FA::B, &skillAct, &Skill::GALE, 600);
  skills.registAction(&FA::A, &skillAct, &Skill::HADOHKEN, 0);
  // A's skill has reach 0, stored as 999999, and takes the plain punch's place. B's skill has
  // reach 600 and joins the plain one.
  plain.merge(skills);
  EXPECT_EQ(plain.get(&FA::A)->at(0)->skillKey, &Skill::HADOHKEN);
  EXPECT_EQ(rangesOf(plain, FA::B), (std::vector<std::int32_t>{999999, 600}));
  // A badge skill of the same reach replaces a set skill.
  const std::vector<ActionWithAas::Ptr> badge{ActionWithAas::assign(&otherAct, &FA::B, &Skill::DOPING, 600)};
  plain.merge(badge);
  EXPECT_EQ(plain.get(&FA::B)->back()->skillKey, &Skill::DOPING);
  EXPECT_EQ(plain.get(&FA::B)->size(), 2u);
  // Aliases keep the order they were first registered in.
  std::vector<const fight::ActionAlias*> order;
  for (const auto& [alias, entry] : plain.map) order.push_back(alias);
  EXPECT_EQ(order, (std::vector<const fight::ActionAlias*>{&FA::A, &FA::B}));
}

TEST(ActionMapTest, TheFightRegistersTableActionsWithSkillsByName) {
  ActionMap m;
  // Through this base view the skill arrives as a name and is looked up, where the map's own
  // registration takes the key itself. An empty name means no skill.
  fight::FighterActionMap& fightView = m;
  fightView.registAction(&FA::A, &jumpPunch, "", 0);
  fightView.registAction(&FA::A, &skillAct, "HADOHKEN", 1000);
  // A name no skill has: a candidate without a skill, as for a general action.
  fightView.registAction(&FA::B, &otherAct, "NO_SUCH_SKILL", 500);
  const ActionMap::List& a = *m.get(&FA::A);
  ASSERT_EQ(a.size(), 2u);
  EXPECT_EQ(a[0]->action, &jumpPunch);
  EXPECT_EQ(a[0]->skillKey, nullptr);
  EXPECT_EQ(a[0]->range, 999999);
  EXPECT_EQ(a[1]->action, &skillAct);
  EXPECT_EQ(a[1]->skillKey, &Skill::HADOHKEN);
  EXPECT_EQ(a[1]->range, 1000);
  EXPECT_EQ(m.get(&FA::B)->at(0)->skillKey, nullptr);
  // The same rules as a registration of the table's own candidates: one per reach, finishers twice.
  fightView.registAction(&FA::A, &otherAct, "GALE", 1000);
  // The new skill of reach 1000 replaced HADOHKEN, while the general action without a limit stayed
  // first.
  EXPECT_EQ(rangesOf(m, FA::A), (std::vector<std::int32_t>{999999, 1000}));
  EXPECT_EQ(m.get(&FA::A)->back()->skillKey, &Skill::GALE);
  fightView.registAction(&FA::FINISH_B, &skillAct, "GALE", 0);
  ASSERT_NE(m.get(&FA::DASH_FINISH_B), nullptr);
  EXPECT_EQ(m.get(&FA::DASH_FINISH_B)->at(0)->skillKey, &Skill::GALE);
  EXPECT_EQ(fightView.candidatesOf(&FA::DASH_FINISH_B).size(), 1u);

  // An action that is none of the tables' is a mistake of the caller: refused, nothing registered.
  struct Foreign final : fight::FightAction {
    std::string_view keyName() const override { return "FOREIGN"; }
    const Trans& trans() const override { return Trans::EMPTY(); }
    const Move& move() const override { return Move::EMPTY(); }
    const fight::Switcher& switcher() const override { return fight::Switcher::EMPTY(); }
    const fight::Killer& killer() const override { return fight::Killer::EMPTY(); }
    const fight::OptionPack& optionPack() const override { return fight::OptionPack::EMPTY(); }
    const motion::Motion* motion() const override { return nullptr; }
  } foreign;
  // Foreign implements the whole FightAction interface, so it is refused for its type alone. The
  // check after it shows that the refusal comes before the map is touched, with not even an empty
  // entry left for GUARD.
  EXPECT_THROW(fightView.registAction(&FA::GUARD, &foreign, "", 0), core::IllegalArgumentException);
  EXPECT_EQ(m.get(&FA::GUARD), nullptr);
}

TEST(ActionMapTest, MirrorCopiesSkillsOrReplacesThePlainMove) {
  {  // A limited skill is copied under the other alias.
    ActionMap m;
    m.registAction(&FA::JUMP_A, &jumpPunch, nullptr, 0);
    m.registAction(&FA::JUMP_A, &skillAct, &Skill::HADOHKEN, 1000);
    m.registAction(&FA::DJ_A, &dashJumpPunch, nullptr, 0);
    // The plain jump punch also sits on JUMP_A at 999999. Were it copied too, it would replace the
    // dash jump punch, which has the same reach.
    m.mirrorSkill(&FA::JUMP_A, &FA::DJ_A);
    ASSERT_EQ(rangesOf(m, FA::DJ_A), (std::vector<std::int32_t>{999999, 1000}));
    const ActionWithAas& copy = *m.get(&FA::DJ_A)->at(1);
    EXPECT_EQ(copy.alias, &FA::DJ_A);
    EXPECT_EQ(copy.action, &skillAct);
    EXPECT_EQ(copy.skillKey, &Skill::HADOHKEN);
    EXPECT_EQ(m.get(&FA::DJ_A)->at(0)->action, &dashJumpPunch);
    EXPECT_EQ(m.candidatesOf(&FA::DJ_A).size(), 2u);
  }
  {  // An unlimited skill takes the plain move's place, keeping its null skill.
    ActionMap m;
    m.registAction(&FA::JUMP_A, &skillAct, &Skill::HADOHKEN, 0);
    m.registAction(&FA::DJ_A, &dashJumpPunch, nullptr, 0);
    // Both sides are at 999999, so the skill's action replaces the dash jump punch instead of
    // standing beside it.
    m.mirrorSkill(&FA::JUMP_A, &FA::DJ_A);
    ASSERT_EQ(m.get(&FA::DJ_A)->size(), 1u);
    EXPECT_EQ(m.get(&FA::DJ_A)->at(0)->action, &skillAct);
    EXPECT_EQ(m.get(&FA::DJ_A)->at(0)->skillKey, nullptr);
    EXPECT_EQ(m.get(&FA::DJ_A)->at(0)->alias, &FA::DJ_A);
  }
  {  // A skill already on the other alias at the same reach stays; the plain move is no source.
    ActionMap m;
    m.registAction(&FA::JUMP_A, &jumpPunch, nullptr, 0);
    m.registAction(&FA::JUMP_A, &skillAct, &Skill::HADOHKEN, 1000);
    m.registAction(&FA::DJ_A, &otherAct, &Skill::GALE, 1000);
    // The target's own skill wins at an equal reach, unlike in a registration or merge, where the
    // newcomer replaces the old one.
    m.mirrorSkill(&FA::JUMP_A, &FA::DJ_A);
    ASSERT_EQ(m.get(&FA::DJ_A)->size(), 1u);
    EXPECT_EQ(m.get(&FA::DJ_A)->at(0)->skillKey, &Skill::GALE);
  }
  {  // Both ways: the second pass sees the first one's copy and leaves it.
    ActionMap m;
    m.registAction(&FA::JUMP_A, &jumpPunch, nullptr, 0);
    m.registAction(&FA::JUMP_A, &skillAct, &Skill::HADOHKEN, 1000);
    m.registAction(&FA::DJ_A, &dashJumpPunch, nullptr, 0);
    m.registAction(&FA::DJ_A, &otherAct, &Skill::GALE, 500);
    // The first pass adds the 1000 of JUMP_A to DJ_A. The way back then finds 1000 already present
    // and copies just the 500, so each side gains one candidate at its end.
    m.mirrorSkillBoth(&FA::JUMP_A, &FA::DJ_A);
    EXPECT_EQ(rangesOf(m, FA::DJ_A), (std::vector<std::int32_t>{999999, 500, 1000}));
    EXPECT_EQ(rangesOf(m, FA::JUMP_A), (std::vector<std::int32_t>{999999, 1000, 500}));
    EXPECT_EQ(m.get(&FA::JUMP_A)->at(0)->action, &jumpPunch);
    EXPECT_EQ(m.get(&FA::JUMP_A)->at(2)->skillKey, &Skill::GALE);
  }
  {  // Nothing to mirror from an alias without candidates.
    ActionMap m;
    m.mirrorSkill(&FA::JUMP_B, &FA::DJ_B);
    EXPECT_EQ(m.get(&FA::DJ_B), nullptr);
  }
  // Gives the key name of the alias's plain move, and an empty name for an alias that has none.
  EXPECT_EQ(ActionMaps::notSkillActions(&FA::DJ_B), "DASH_JUMP_KICK");
  EXPECT_EQ(ActionMaps::notSkillActions(&FA::A), "");
}

// The copy is tried for each action type. It has candidates of its own, so changing them can't
// reach the source map, but they point at the same actions.
TEST(ActionMapTest, AWeaponCopyKeepsAliasesAndReachesButNoSkills) {
  ActionMap m;
  m.registAction(&FA::A, &jumpPunch, nullptr, 0);
  m.registAction(&FA::A, &skillAct, &Skill::HADOHKEN, 700);
  m.registAction(&FA::GUARD, &otherAct, &Skill::GALE, 0);
  for (const fight::ActionType* type : fight::ActionType::values()) {
    const auto copy = m.createWeaponTypeChangedActionMap(*type);
    EXPECT_EQ(rangesOf(*copy, FA::A), (std::vector<std::int32_t>{999999, 700}));
    EXPECT_EQ(rangesOf(*copy, FA::GUARD), std::vector<std::int32_t>{999999});
    for (const FA* alias : {&FA::A, &FA::GUARD})
      for (const auto& c : *copy->get(alias)) {
        EXPECT_EQ(c->skillKey, nullptr);
        EXPECT_EQ(c->alias, alias);
      }
    EXPECT_EQ(copy->get(&FA::A)->at(1)->action, &skillAct);
    EXPECT_NE(copy->get(&FA::A)->at(1).get(), m.get(&FA::A)->at(1).get());
  }
}

// An owner whose action maps are real ones; it remembers the candidate of its action.
class MapOwner final : public fight::testing::InertOwner {
 public:
  // plane_ is set before the body runs, because createOwnerInfo hands it on. The map must already
  // hold a candidate for INITIAL, the action the owner is built with.
  MapOwner(fight::Fight* fight, const ActionMap* plane)
      : InertOwner(fight, "mapped", nullptr), plane_(plane) {
    buildOwner(&FA::INITIAL);
    keyState = std::make_unique<fighttest::ScriptedKeys>();
  }
  std::unique_ptr<fight::SpaceState> initialSpaceState() override {
    return std::make_unique<fight::SpaceState>(this);
  }
  std::unique_ptr<fight::OwnerInfo> createOwnerInfo(fight::OwnerProvider*) override {
    return std::make_unique<fighttest::TestInfo>(this, plane_, nullptr);
  }
  // The state probe is made on the first action and afterwards just given the new alias. The cast
  // of the candidate relies on its coming from an ActionMap, whose entries are ActionWithAas. The
  // address is kept, not a copy, so the map must still hold the candidate when current is read.
  void actReset(Owner& owner, const fight::ActionAlias* alias, const fight::ActionWithAas& c) override {
    if (!actionState) actionState = std::make_unique<fighttest::ActionStateProbe>(&owner);
    static_cast<fighttest::ActionStateProbe&>(*actionState).alias = alias;
    current = &static_cast<const ActionWithAas&>(c);
  }
  using Owner::actReset;
  double changedValueOf(fight::OwnerStatus) const override { return 1000; }
  double defaultValueOf(fight::OwnerStatus) const override { return 1000; }
  // No charge for any command, which leaves the reach to decide among the candidates.
  std::optional<double> commandChargeOf(const fight::ActionAlias*) const override { return std::nullopt; }
  void at(double x) { spaceState->p = arithmetic::Dim3(x, 1000, 0); }

  const ActionWithAas* current = nullptr;

 private:
  const ActionMap* plane_;
};

struct ChoiceRig {
  // The owner is made after the rig and destroyed after it.
  std::optional<MapOwner> me;
  fighttest::FightRig rig;
  ActionMap plane;
  fighttest::TestOwner* enemy = nullptr;

  // The order matters: the map is filled before the owner is built from it, and the owner joins
  // the player's side before the step. The candidates of A share one action and no skill, so the
  // reach alone tells them apart.
  explicit ChoiceRig(const std::vector<std::int32_t>& ranges) {
    plane.registAction(&FA::INITIAL, &jumpPunch, nullptr, 0);
    for (std::int32_t r : ranges) plane.registAction(&FA::A, &skillAct, nullptr, r);
    me.emplace(rig.fight, &plane);
    me->team = rig.screen.player.team;
    // The screen gets the address of the object inside the optional, so me must not be emplaced
    // again, nor the rig moved.
    rig.screen.player.stagings.push_back(&*me);
    enemy = &rig.add(rig.screen.enemy);
    rig.step();
    me->at(1000);
  }
  // The owner stands at x 1000, so the distance is enemyX - 1000. The result is the chosen
  // candidate's reach, or -1 when the alias has none.
  std::int32_t chosenAt(double enemyX) {
    enemy->at(enemyX, 1000);
    const fight::ActionWithAas* c = me->findAct(&FA::A);
    return c ? static_cast<const ActionWithAas*>(c)->range : -1;
  }
};

// Among candidates whose reach covers the enemy the shortest wins, whatever the order of
// registration. If none does, the first registered is taken, so an alias with candidates always
// gives an action.
TEST(ActionChoiceTest, TheShortestReachThatHoldsElseTheFirst) {
  struct Case {
    const char* name;
    std::vector<std::int32_t> ranges;
    double enemyX;
    std::int32_t chosen;
  };
  // With reaches 1000 and 500 and the enemy at 1400 the distance is 400: both hold and 500 wins.
  // At 5000 the distance is 4000, neither holds, and the first registered, 1000, is used.
  for (const Case& c : {
           Case{"enemy within the skill's reach", {0, 1000}, 1500, 1000},
           Case{"enemy beyond it: the plain move", {0, 1000}, 2500, 999999},
           Case{"the nearer of two reaches that hold", {1000, 500}, 1400, 500},
           Case{"only the farther one holds", {500, 1000}, 1800, 1000},
           Case{"limited only, nothing in reach: the first", {1000, 500}, 5000, 1000},
           Case{"equal reaches cannot both stay", {700, 700}, 1500, 700},
       }) {
    ChoiceRig r(c.ranges);
    EXPECT_EQ(r.chosenAt(c.enemyX), c.chosen) << c.name;
  }
  // With no reaches given, A has no candidate and findAct returns null. The owner still has its
  // INITIAL action from construction, which is why current can be read here.
  ChoiceRig none({});
  EXPECT_EQ(none.me->findAct(&FA::A), nullptr);
  EXPECT_FALSE(none.me->hasAction(&FA::B));
  EXPECT_EQ(none.me->current->alias, &FA::INITIAL);
}

}  // namespace
