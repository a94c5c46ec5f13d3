// The 39 aliases: every attribute by row, the groups, the names, and the boot
// step that files them by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../fight/fight_fixture.h"
#include "actions/aliases/action_aliases.h"
#include "actions/aliases/alias_map.h"
#include "actions/aliases/fighter_action_alias.h"
#include "platform/component.h"
#include "platform/headless/headless_engine.h"
#include "platform/scene.h"

namespace {

using actions::ActionAliases;
using actions::AliasCommons;
using actions::AliasMap;
using actions::AttackButton;
using FA = actions::FighterActionAlias;

// How a predicate behaves around frame 12: guard12 holds at 12 and no longer at 13, while the
// other two give one answer at both frames.
enum class P { always, never, guard12 };

// One expected alias, with its fields in the column order of kRows. The position of a row is
// itself checked, as the alias's ordinal, so a new alias needs its row at the matching place.
struct Row {
  const FA* alias;
  int condition;
  double damageRate;
  const AttackButton* button;
  const char* shortName;
  bool finish;
  P awayable;
  P guardable;
  AliasCommons commons;
};

constexpr auto own = AliasCommons::own;
constexpr auto STAND = AliasCommons::STAND_SKILL_COMMON;
constexpr auto DASH = AliasCommons::DASH_SKILL_COMMON;
constexpr auto JUMP = AliasCommons::JUMP_SKILL_COMMON;
constexpr auto DJ = AliasCommons::DASH_JUMP_SKILL_COMMON;
// The underscore is needed because NAN is a macro in <cmath>. The button's own name is still
// "NAN".
const AttackButton* const NAN_ = &AttackButton::NAN_;
const AttackButton* const A = &AttackButton::A;
const AttackButton* const B = &AttackButton::B;

// clang-format off
const std::vector<Row> kRows{
  {&FA::INITIAL, 0, 1.0, NAN_, "", false, P::always, P::always, own},
  {&FA::STAND, 0, 1.0, NAN_, "", false, P::always, P::always, own},
  {&FA::WALK, 0, 1.0, NAN_, "", false, P::always, P::always, own},
  {&FA::RUN, 1, 1.0, NAN_, "", false, P::always, P::always, own},
  {&FA::STOP, 0, 1.0, NAN_, "", false, P::always, P::always, own},
  {&FA::AIR_DASH, 1, 1.0, NAN_, "", false, P::always, P::always, own},
  {&FA::AIR_DASH_STOP, 0, 1.0, NAN_, "", false, P::always, P::always, own},
  {&FA::AIR, 2, 1.0, NAN_, "", false, P::always, P::always, own},
  {&FA::RUN_AIR, 3, 1.0, NAN_, "", false, P::always, P::always, own},
  {&FA::LAND, 4, 1.0, NAN_, "", false, P::always, P::always, own},
  {&FA::DOWN, 5, 1.0, NAN_, "", false, P::never, P::never, own},
  {&FA::DEAD_DOWN, 5, 1.0, NAN_, "", false, P::never, P::never, own},
  {&FA::KAGAMI, 10, 1.0, NAN_, "", false, P::never, P::never, own},
  {&FA::REVERSE, 6, 1.0, NAN_, "", false, P::never, P::never, own},
  {&FA::REVERSE_SPIN, 7, 1.0, NAN_, "", false, P::never, P::never, own},
  {&FA::GUARD, 11, 1.0, NAN_, "", false, P::always, P::always, own},
  {&FA::BEND_BACK, 8, 1.0, NAN_, "", false, P::always, P::always, own},
  {&FA::BLOW_OFF, 9, 1.0, NAN_, "", false, P::always, P::always, own},
  {&FA::FINISH_AWAY, 9, 1.0, NAN_, "", false, P::always, P::always, own},
  {&FA::DEAD_AWAY, 9, 1.0, NAN_, "", false, P::always, P::always, own},
  {&FA::UPPER_SPIN, 9, 1.0, NAN_, "", false, P::never, P::never, own},
  {&FA::A, 0, 1.0, A, "A", false, P::always, P::guard12, STAND},
  {&FA::B, 0, 1.0, B, "B", false, P::always, P::guard12, STAND},
  {&FA::DASH_A, 1, 1.2, A, "DA", false, P::always, P::guard12, DASH},
  {&FA::DASH_B, 1, 1.2, B, "DB", false, P::always, P::guard12, DASH},
  {&FA::JUMP_A, 2, 1.1, A, "JA", false, P::always, P::guard12, JUMP},
  {&FA::JUMP_B, 2, 1.1, B, "JB", false, P::always, P::guard12, JUMP},
  {&FA::DJ_A, 3, 1.25, A, "DJA", false, P::always, P::guard12, DJ},
  {&FA::DJ_B, 3, 1.25, B, "DJB", false, P::always, P::guard12, DJ},
  {&FA::LAND_A, 4, 1.1, A, "LA", false, P::always, P::guard12, DASH},
  {&FA::LAND_B, 4, 1.1, B, "LB", false, P::always, P::guard12, DASH},
  {&FA::CARTWHEEL_STAND, 0, 1.0, NAN_, "CWS", false, P::always, P::guard12, own},
  {&FA::CARTWHEEL_DASH, 1, 1.2, NAN_, "CWD", false, P::always, P::guard12, own},
  {&FA::CARTWHEEL_JUMP, 2, 1.1, NAN_, "CWJ", false, P::always, P::guard12, JUMP},
  {&FA::CARTWHEEL_DJ, 3, 1.25, NAN_, "CWDJ", false, P::always, P::guard12, DJ},
  {&FA::FINISH_A, 0, 1.3, A, "FA", true, P::always, P::guard12, STAND},
  {&FA::FINISH_B, 0, 1.3, B, "FB", true, P::always, P::guard12, STAND},
  {&FA::DASH_FINISH_A, 1, 1.3, A, "", true, P::always, P::guard12, DASH},
  {&FA::DASH_FINISH_B, 1, 1.3, B, "", true, P::always, P::guard12, DASH},
};
// clang-format on

// An owner whose action frame a test sets, to tell the three predicates apart.
struct PredProbe {
  fighttest::FightRig rig;
  fighttest::TestOwner& o = rig.add(rig.screen.player);
  // Two samples tell the kinds apart: true and true is always, false and false is never, true then
  // false is guard12. The fourth pairing, false then true, fails the expectation. The owner is
  // left at frame 13, so a caller that depends on the frame must set it again.
  P kindOf(const fight::OwnerPred& pred) {
    o.state().frame = 12;
    const bool at12 = pred(o);
    o.state().frame = 13;
    const bool at13 = pred(o);
    if (at12 && at13) return P::always;
    if (!at12 && !at13) return P::never;
    EXPECT_TRUE(at12 && !at13);
    return P::guard12;
  }
};

TEST(FighterActionAliasTest, EveryAttributeOfEveryMember) {
  // This has to stop the test on a mismatch, since the loop indexes both lists with the same i.
  ASSERT_EQ(FA::values().size(), kRows.size());
  PredProbe probe;
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    const Row& r = kRows[i];
    const FA& a = *r.alias;
    SCOPED_TRACE(std::string(a.name()));
    // The row, the place in values() and the ordinal must agree, so an alias inserted in the
    // middle shifts every later one.
    EXPECT_EQ(FA::values()[i], &a);
    EXPECT_EQ(a.ordinal(), static_cast<int>(i));
    EXPECT_EQ(a.condition(), r.condition);
    // The comparison is exact, so a rate that is merely close to 1.2 or 1.25 fails.
    EXPECT_EQ(a.damageRate(), r.damageRate);
    // Buttons are compared by address, as each is a single shared object.
    EXPECT_EQ(&a.attackButton(), r.button);
    EXPECT_EQ(a.hasAttackButton(), r.button != &actions::AttackButton::NAN_);
    EXPECT_EQ(a.shortName(), r.shortName);
    EXPECT_EQ(a.isFinishAlias(), r.finish);
    EXPECT_EQ(probe.kindOf(a.awayablePred()), r.awayable);
    EXPECT_EQ(probe.kindOf(a.guardable()), r.guardable);
    // kindOf left the frame at 13. Back at 0, a predicate of either kind but never holds, which is
    // why one comparison is enough here.
    probe.o.state().frame = 0;
    EXPECT_EQ(a.awayable(probe.o), r.awayable != P::never);
    EXPECT_EQ(a.commonsKind, r.commons);
    EXPECT_TRUE(a.afterHitToMap().empty());
    // The three reactions are the same for every alias, even for the reaction aliases themselves:
    // BEND_BACK answers with BEND_BACK.
    EXPECT_EQ(a.bendBackAlias(), &FA::BEND_BACK);
    EXPECT_EQ(a.blowOffAlias(), &FA::BLOW_OFF);
    EXPECT_EQ(a.finishAwayAlias(), &FA::FINISH_AWAY);
    // Through the fight's view of an alias, the same.
    const fight::ActionAlias& seen = a;
    EXPECT_EQ(seen.nname(), a.name());
    EXPECT_EQ(FA::of(&seen), &a);
  }
}

TEST(FighterActionAliasTest, NamesButtonsAndSharedLists) {
  EXPECT_EQ(FA::DJ_A.nname(), "DJ_A");
  EXPECT_EQ(FA::DJ_A.shortName(), "DJA");
  EXPECT_EQ(AttackButton::NAN_.name(), "NAN");
  EXPECT_EQ(AttackButton::valueOf("NAN"), &AttackButton::NAN_);
  EXPECT_EQ(AttackButton::A.key, &input::Controller::Key::A);
  EXPECT_EQ(AttackButton::NAN_.key, nullptr);
  // Aliases of one stance share one list of common functions.
  EXPECT_EQ(&FA::LAND_A.commons(), &FA::DASH_A.commons());
  // Sharing goes by the kind of commons and not by the button: the cartwheel has no button, yet it
  // uses the list of the jump attacks.
  EXPECT_EQ(&FA::CARTWHEEL_JUMP.commons(), &FA::JUMP_B.commons());
  EXPECT_EQ(&FA::FINISH_A.commons(), &FA::A.commons());
  // Both are of the kind own, which means a list for each alias and not one list shared by the
  // kind.
  EXPECT_NE(&FA::STAND.commons(), &FA::WALK.commons());
  EXPECT_EQ(FA::of(nullptr), nullptr);
  // An alias of another kind goes by its name.
  struct Named final : fight::ActionAlias {
    // Only a view of the name is kept, so the text must outlive the object; the string literals
    // below do.
    explicit Named(std::string_view n) : n(n) {}
    std::string_view nname() const override { return n; }
    std::string_view n;
  };
  const Named walk("WALK"), unknown("NOT_AN_ALIAS");
  // The object is not a FighterActionAlias, so the lookup falls back on its name and returns the
  // real member. A name that matches none gives null.
  EXPECT_EQ(FA::of(&walk), &FA::WALK);
  EXPECT_EQ(FA::of(&unknown), nullptr);
}

TEST(FighterActionAliasTest, Groups) {
  // isContainedA logs as it holds; keep that in this engine's log.
  plat::headless::HeadlessEngine engine;
  engine.log().subscribe([](std::string_view) {});
  struct Case {
    bool (*test)(const fight::ActionAlias*);
    std::vector<const FA*> members;
  };
  const std::vector<Case> cases{
      {&ActionAliases::isContainedA,
       {&FA::A, &FA::DASH_A, &FA::JUMP_A, &FA::DJ_A, &FA::LAND_A, &FA::FINISH_A}},
      {&ActionAliases::isContainedB,
       {&FA::B, &FA::DASH_B, &FA::JUMP_B, &FA::DJ_B, &FA::LAND_B, &FA::FINISH_B}},
      {&ActionAliases::isContainedDashAttack, {&FA::DASH_A, &FA::DASH_B}},
      {&ActionAliases::isContainedAir, {&FA::AIR, &FA::RUN_AIR}},
      {&ActionAliases::isContainedAirAll,
       {&FA::JUMP_A, &FA::DJ_A, &FA::JUMP_B, &FA::DJ_B, &FA::AIR, &FA::RUN_AIR}},
      {&ActionAliases::isContainedLandAttack, {&FA::LAND_A, &FA::LAND_B}},
  };
  // Each of the 6 groups is asked about all 39 aliases, so a member too many fails just as one too
  // few does. DASH_FINISH_A, for example, has the A button but must stay out of the first group.
  for (std::size_t i = 0; i < cases.size(); ++i) {
    for (const FA* a : FA::values()) {
      const bool in =
          std::find(cases[i].members.begin(), cases[i].members.end(), a) != cases[i].members.end();
      EXPECT_EQ(cases[i].test(a), in) << "group " << i << " " << a->name();
    }
    EXPECT_FALSE(cases[i].test(nullptr));
  }
  // The loop above does not look at order, so this pins one place in the list: four attacks come
  // first, at 0 to 3, and AIR follows at 4.
  EXPECT_EQ(ActionAliases::aliasOfAirAll()[4], &FA::AIR);
  // The fight asks the two groups it reads (the no-land flag, the after-land skill counter)
  // through the alias interface: every member answers there as its group says.
  for (const FA* a : FA::values()) {
    const fight::ActionAlias& asTheFightSeesIt = *a;
    EXPECT_EQ(asTheFightSeesIt.isAirAlias(), ActionAliases::isContainedAirAll(a)) << a->name();
    EXPECT_EQ(asTheFightSeesIt.isContainedLandAttack(), ActionAliases::isContainedLandAttack(a)) << a->name();
  }
  // The no-land flag keeps an owner up only in these.
  EXPECT_TRUE(FA::DJ_B.isAirAlias());
  // These two sound airborne but are not among the six members of the group, so the name of an
  // alias is no guide to the flag.
  EXPECT_FALSE(FA::AIR_DASH.isAirAlias());
  EXPECT_FALSE(FA::CARTWHEEL_JUMP.isAirAlias());
}

TEST(FighterActionAliasTest, ContainedALogsWhenItHolds) {
  plat::headless::HeadlessEngine engine;
  std::vector<std::string> lines;
  // The text is copied into a string because the view need not stay valid after the callback
  // returns.
  engine.log().subscribe([&](std::string_view l) { lines.emplace_back(l); });
  EXPECT_TRUE(ActionAliases::isContainedA(&FA::FINISH_A));
  EXPECT_FALSE(ActionAliases::isContainedA(&FA::DASH_FINISH_A));
  EXPECT_TRUE(ActionAliases::isContainedB(&FA::B));
  // Three questions leave one line: the A group logs only when it holds, so DASH_FINISH_A adds
  // nothing, and the B group logs nothing even when it holds.
  EXPECT_EQ(lines, (std::vector<std::string>{"含まれてる"}));
}

TEST(FighterActionAliasTest, PrepareFilesEveryAliasByNameThenEndsAFrameLater) {
  plat::headless::HeadlessEngine engine;
  std::vector<std::string> lines;
  engine.log().subscribe([&](std::string_view l) { lines.emplace_back(l); });
  // The task keeps a pointer to this map, so the map has to live until the task is done.
  AliasMap map;
  plat::SceneObject& host = engine.scene().create("host");
  auto& component = host.addComponent<plat::Component>();
  // startTask runs the task up to its first wait before it returns, so the map is already full
  // below although the engine has not ticked yet.
  plat::TaskHandle h = component.startTask(ActionAliases::prepare(&map));
  // The first step files them all and logs, then waits one frame.
  EXPECT_EQ(map.count(), 39);
  EXPECT_EQ(lines, (std::vector<std::string>{"FighterActionAlias is Prepared"}));
  EXPECT_FALSE(h.done());
  engine.tick();
  EXPECT_TRUE(h.done());
  EXPECT_FALSE(h.failed());
  // Two aliases under one name could not both be found again, so this also shows that the names
  // are distinct.
  for (const FA* a : FA::values()) EXPECT_EQ(map.aliasOf(a->name()), a);
  // Names are matched with their case: DJ_A is filed, dj_a is not, and a miss gives null.
  EXPECT_EQ(map.aliasOf("dj_a"), nullptr);
  EXPECT_EQ(map.aliasOf(""), nullptr);
  EXPECT_EQ(map.aliasOf("NOT_AN_ALIAS"), nullptr);
}

}  // namespace
