// The automatic setter: its slot table, candidate chains, the first choice,
// and how it gives choices up to fit small budgets.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "actions/skills/skill_badge_auto_setter.h"
#include "equipment_fixture.h"

namespace {

using actions::AutoSetList;
using actions::SkillBadgeAutoSetter;
using G = actions::SkillBadgeAutoSetGroup;
using K = actions::SkillLibraryKey;
using B = fight::BadgeLibraryKey;
using equipment_test::Person;

class AutoSet : public equipment_test::Equipment {
 protected:
  // The context receives the owned badges through a function, not as a fixed list, so badges
  // registered in a test body, after the setter was built, are still found.
  AutoSet()
      : setter(actions::AutoSetContext{&skills, &badges,
                                       [this]() -> const actions::BadgeBox* { return &owned; }}) {}

  // The choice as "slot: candidate" texts, in order, and as a set.
  static std::vector<std::string> texts(const AutoSetList& list) {
    std::vector<std::string> out;
    for (const auto* e : list) out.push_back(e->ToString());
    return out;
  }
  // Use this form where only the choice matters; texts() keeps the order and suits tests that
  // check it.
  static std::set<std::string> slots(const AutoSetList& list) {
    const auto t = texts(list);
    return {t.begin(), t.end()};
  }
  // The person is an ally who knows exactly the given skills. Any badges come separately from the
  // fixture's owned box.
  Person learning(std::initializer_list<const K*> keys, int budget) {
    Person p;
    for (const K* k : keys) p.skills.learnSkill(k);
    p.budget = budget;
    return p;
  }

  // Declared before the setter, so it is destroyed after it and the function in the context never
  // points to a dead box.
  actions::BadgeBox owned;
  SkillBadgeAutoSetter setter;
};

TEST_F(AutoSet, SlotTableAndChains) {
  EXPECT_EQ(G::values().size(), 42u);
  EXPECT_EQ(G::SKILL_SPECIAL_FB.ordinal(), 23);
  EXPECT_EQ(G::BADGE_RARE_DROPUP.badgeKey, &B::RARE_DROPUP);
  EXPECT_EQ(G::SKILL_PLANE_DJA.unnecessityPoint, 7);

  // The PLANE A chain: every skill with an A branch, by descending priority.
  const auto& chain = setter.unitsWithGroup(G::SKILL_PLANE_A);
  ASSERT_FALSE(chain.empty());
  // Writing i + 1 < size() avoids size() - 1, which would wrap around to a huge unsigned number
  // for an empty chain.
  for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
    EXPECT_GE(chain[i]->priority(), chain[i + 1]->priority());
    // The link must lead to the neighbour in the same chain, since giving up a choice moves along
    // these links. The null after the last unit means that the slot becomes empty.
    EXPECT_EQ(chain[i]->nextUnitWithGroup, chain[i + 1].get());
  }
  EXPECT_EQ(chain.back()->nextUnitWithGroup, nullptr);
  // Asking again returns the same object, so pointers to its units stay usable between calls.
  EXPECT_EQ(&setter.unitsWithGroup(G::SKILL_PLANE_A), &chain);
  // A badge slot has a single candidate, so giving it up leaves nothing to fall back on.
  EXPECT_EQ(setter.unitsWithGroup(G::BADGE_HP_UP).size(), 1u);
}

// A higher result means a choice is given up sooner. The list passed in matters because the repeat
// factor counts how often the same skill occurs in it.
TEST_F(AutoSet, UnnecessityPoints) {
  const actions::SkillBadgeAutoSettableWithGroup punchSpecialJa(
      &setter.context(), actions::SkillBadgeAutoSettable::of(&K::PUNCH_RUSH), &G::SKILL_SPECIAL_JA);
  const actions::SkillBadgeAutoSettableWithGroup punchSpecialA(
      &setter.context(), actions::SkillBadgeAutoSettable::of(&K::PUNCH_RUSH), &G::SKILL_SPECIAL_A);
  const actions::SkillBadgeAutoSettableWithGroup mpUp(
      &setter.context(), actions::SkillBadgeAutoSettable::of(&B::MP_UP), &G::BADGE_MP_UP);
  const AutoSetList both{&punchSpecialJa, &punchSpecialA};
  // Not primary on JUMP_A (x1.5), not special-only in a SPECIAL slot (x3),
  // chosen twice (1 + 0.5 x 2), point 30, cost 4.
  EXPECT_DOUBLE_EQ(punchSpecialJa.unnecessityPoint(both), 1.5 * 3 * 2 * 30 * 4);
  // A is primary for this skill, so the first factor falls to 1.0. With point 20 the result is 480
  // against 1080 for JUMP_A, and the jump slot is given up first.
  EXPECT_DOUBLE_EQ(punchSpecialA.unnecessityPoint(both), 1.0 * 3 * 2 * 20 * 4);
  // For a badge the special-slot and repeat factors have no part: 1.5 x 50 x 40 = 3000.
  EXPECT_DOUBLE_EQ(mpUp.unnecessityPoint({&mpUp}), 1.5 * 50 * 40);
}

// The budget of 1000 covers everything, so nothing is given up. The vector comparison also fixes
// the order, with skills before badges, and shows that no badge outside the owned two is chosen.
TEST_F(AutoSet, AWideBudgetKeepsTheFirstChoiceSkillsThenBadges) {
  owned.regist(badges, B::HP_UP);
  owned.regist(badges, B::CARTWHEEL);
  Person person = learning({&K::PUNCH_RUSH}, 1000);
  EXPECT_EQ(texts(setter.autoSetCheck(person)),
            (std::vector<std::string>{"SKILL_PLANE_A: PUNCH_RUSH", "SKILL_PLANE_DA: PUNCH_RUSH",
                                      "SKILL_PLANE_JA: PUNCH_RUSH", "SKILL_SPECIAL_A: PUNCH_RUSH",
                                      "SKILL_SPECIAL_DA: PUNCH_RUSH", "SKILL_SPECIAL_JA: PUNCH_RUSH",
                                      "BADGE_HP_UP: HP_UP", "BADGE_CARTWHEEL: CARTWHEEL"}));
}

TEST_F(AutoSet, SmallBudgetsGiveUpTheLeastNeededChoices) {
  struct Case {
    int budget;
    std::set<std::string> chosen;
  };
  // Costs: PUNCH_RUSH 8 in PLANE, 4 in SPECIAL (36 in all six slots).
  const std::vector<Case> cases{
      {36,
       {"SKILL_PLANE_A: PUNCH_RUSH", "SKILL_PLANE_DA: PUNCH_RUSH", "SKILL_PLANE_JA: PUNCH_RUSH",
        "SKILL_SPECIAL_A: PUNCH_RUSH", "SKILL_SPECIAL_DA: PUNCH_RUSH", "SKILL_SPECIAL_JA: PUNCH_RUSH"}},
      // SPECIAL JA goes first (2160), then SPECIAL DA (945): 28 fits, and
      // a sum equal to the budget fits.
      {30,
       {"SKILL_PLANE_A: PUNCH_RUSH", "SKILL_PLANE_DA: PUNCH_RUSH", "SKILL_PLANE_JA: PUNCH_RUSH",
        "SKILL_SPECIAL_A: PUNCH_RUSH"}},
      {28,
       {"SKILL_PLANE_A: PUNCH_RUSH", "SKILL_PLANE_DA: PUNCH_RUSH", "SKILL_PLANE_JA: PUNCH_RUSH",
        "SKILL_SPECIAL_A: PUNCH_RUSH"}},
      {-1, {}},
  };
  // Budget 30 goes 36, 32, 28 and stops there. Budget -1 is below even an empty choice, which
  // costs 0, so the giving up must also end when nothing is left.
  for (const Case& c : cases) {
    Person person = learning({&K::PUNCH_RUSH}, c.budget);
    EXPECT_EQ(slots(setter.autoSetCheck(person)), c.chosen) << "budget " << c.budget;
  }
}

TEST_F(AutoSet, AGivenUpSlotTriesItsNextCandidate) {
  // MACH_SLAPPING (10 / 5) comes before PUNCH_RUSH (8 / 4) in every A slot:
  // 45 in all. Over 41, SPECIAL JA and then SPECIAL DA fall back to
  // PUNCH_RUSH (44, 43); then PUNCH_RUSH in SPECIAL JA, now chosen twice, is
  // the least needed and has nothing after it: 39 fits.
  Person person = learning({&K::PUNCH_RUSH, &K::MACH_SLAPPING}, 41);
  // What remains costs 3 x 10 + 5 + 4 = 39. The loop stops at the first sum within 41 and does not
  // try to fill the last two points.
  EXPECT_EQ(slots(setter.autoSetCheck(person)),
            (std::set<std::string>{"SKILL_PLANE_A: MACH_SLAPPING", "SKILL_PLANE_DA: MACH_SLAPPING",
                                   "SKILL_PLANE_JA: MACH_SLAPPING", "SKILL_SPECIAL_A: MACH_SLAPPING",
                                   "SKILL_SPECIAL_DA: PUNCH_RUSH"}));
}

TEST_F(AutoSet, BadgesFollowOwnershipAndEnemiesGetAllButTheFiveExcluded) {
  Person ally = learning({}, 100000);
  EXPECT_TRUE(setter.autoSetCheck(ally).empty());  // owns no badge, knows no skill

  Person enemy(true);
  // An enemy's skills come from this list and not from learned ones.
  enemy.usable = {&K::PUNCH_RUSH};
  enemy.budget = 100000;
  std::set<std::string> badgeSlots;
  // Skills are chosen as well, so only texts that begin with BADGE_ are kept; rfind with position
  // 0 is a prefix test.
  for (const std::string& t : texts(setter.autoSetCheck(enemy)))
    if (t.rfind("BADGE_", 0) == 0) badgeSlots.insert(t);
  // The owned box is empty in this test, so these 13 badges are given to an enemy without any
  // ownership.
  EXPECT_EQ(badgeSlots.size(), 13u);
  EXPECT_EQ(badgeSlots.count("BADGE_EXP_BONUS: EXP_BONUS"), 0u);
  EXPECT_EQ(badgeSlots.count("BADGE_RARE_DROPUP: RARE_DROPUP"), 0u);
  EXPECT_EQ(badgeSlots.count("BADGE_STAY_WING: STAY_WING"), 1u);
}

// A skill on PLANE B and a worn STAY_WING are set by hand first. The automatic choice contains
// neither, so both must be gone afterwards; merely adding the new choice to the old settings would
// leave them.
TEST_F(AutoSet, ApplyingReplacesWhatWasSetAndRebuildsTheBadgeEffect) {
  owned.regist(badges, B::HP_UP);
  Person person = learning({&K::HADOHKEN, &K::PUNCH_RUSH}, 1000);
  person.skills.setSkillMap.regist(skills, &fight::ActionType::PLANE, &actions::FighterActionAlias::B,
                                   &K::KICK_RUSH);
  person.box.setBadges.regist(badges, B::STAY_WING);
  setter.execAutoSet(person);
  const auto& planeSlots = *person.skills.setSkillMap.map.find(&fight::ActionType::PLANE);
  EXPECT_EQ(planeSlots.get(&actions::FighterActionAlias::B), nullptr);
  // Skills that are special-only must stay out of the PLANE slots even with a budget as wide as
  // this one.
  for (const auto& [alias, skill] : planeSlots) EXPECT_FALSE(skill->onlySpecial) << alias->nname();
  EXPECT_EQ(person.skills.setSkillMap.currentSkill(&fight::ActionType::SPECIAL,
                                                   &actions::FighterActionAlias::FINISH_A),
            skills.get(K::HADOHKEN));
  ASSERT_EQ(person.box.setBadges.list.size(), 1u);
  EXPECT_EQ(person.box.setBadges.list[0], badges.get(B::HP_UP));
  // The test never calls applyBadges(), so the 200 from HP_UP shows that execAutoSet() rebuilds
  // the effect itself.
  EXPECT_EQ(person.effect.statusUpMap.get(&fight::Status::HP), 200);

  // Flattens the nested map into "type:alias=skill" texts, so that two results can be compared as
  // a whole.
  const auto setSlots = [&] {
    std::vector<std::string> out;
    for (const auto& [type, slotMap] : person.skills.setSkillMap.map)
      for (const auto& [alias, skill] : slotMap)
        out.push_back(std::string(type->name()) + ":" + std::string(alias->nname()) + "=" +
                      std::string(skill->key->name()));
    return out;
  };
  const std::vector<std::string> first = setSlots();
  // Two empty lists would also be equal, so the comparison after the second run needs this check.
  EXPECT_FALSE(first.empty());
  // A second run on the same person must give the same slots and must not wear the badge twice.
  setter.execAutoSet(person);
  EXPECT_EQ(setSlots(), first);
  EXPECT_EQ(person.box.setBadges.list.size(), 1u);
}

}  // namespace
