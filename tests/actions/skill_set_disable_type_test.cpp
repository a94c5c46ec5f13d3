// Whether a skill may go into a slot: the first failing test names the reason, the enemy's
// learning by level and rarity, and the administrator build knowing every skill.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/aliases/fighter_action_alias.h"
#include "actions/skills/skill_set_disable_type.h"
#include "equipment_fixture.h"
#include "system/const.h"

namespace {

using actions::SkillSetDisableType;
using A = actions::FighterActionAlias;
using K = actions::SkillLibraryKey;
using T = fight::ActionType;
using equipment_test::Person;

class Judge : public equipment_test::Equipment {
 protected:
  std::string judge(Person& p, const K& key, const T& type, const A& alias) {
    return std::string(SkillSetDisableType::judgeType(p, *skills.get(key), &type, &alias).name());
  }
};

// BURNING_ARROW is SR+, special-only, with an A branch, cost 30 (15 in a SPECIAL slot); PUNCH_RUSH
// is R, with A, JUMP_A and DASH_A branches, cost 8.
TEST_F(Judge, TheFirstFailingTestNamesTheReason) {
  struct Case {
    const char* what;
    bool usable, learned;
    int budget;
    const K* key;
    const T* type;
    const A* alias;
    const char* expected;
  };
  const std::vector<Case> cases{
      {"not usable, not learned, special-only on PLANE, over budget", false, false, 0, &K::BURNING_ARROW,
       &T::PLANE, &A::A, "F_PERSON_NG"},
      {"not learned, special-only on PLANE, over budget", true, false, 0, &K::BURNING_ARROW, &T::PLANE, &A::A,
       "TF_LEARN_NG"},
      {"no branch for B, over budget", true, true, 0, &K::PUNCH_RUSH, &T::PLANE, &A::B, "TTF_COMMAND_NG"},
      {"special-only on PLANE, over budget", true, true, 0, &K::BURNING_ARROW, &T::PLANE, &A::A,
       "TTTF_ONLYSP_NG"},
      {"one short of the SPECIAL cost", true, true, 14, &K::BURNING_ARROW, &T::SPECIAL, &A::A, "TTTF_COST_NG"},
      {"exactly the SPECIAL cost", true, true, 15, &K::BURNING_ARROW, &T::SPECIAL, &A::A, "TTTT_ALL_OK"},
      {"a branch that is not primary", true, true, 8, &K::PUNCH_RUSH, &T::PLANE, &A::JUMP_A, "TTTT_ALL_OK"},
  };
  for (const Case& c : cases) {
    Person p;
    p.usable = {c.usable ? c.key : &K::KICK_RUSH};
    if (c.learned) p.skills.learnSkill(c.key);
    p.budget = c.budget;
    EXPECT_EQ(judge(p, *c.key, *c.type, *c.alias), c.expected) << c.what;
  }
}

TEST_F(Judge, TheSkillInTheSlotGivesItsCostBackAndJudgingChangesNothing) {
  Person p;
  p.skills.learnSkill(&K::PUNCH_RUSH);
  p.skills.learnSkill(&K::KICK_RUSH);
  p.budget = 12;
  p.skills.setSkillMap.regist(skills, &T::PLANE, &A::A, &K::PUNCH_RUSH);
  // 8 of 12 spent: the slot's own skill makes room for itself again, another slot has 4 left.
  EXPECT_EQ(judge(p, K::PUNCH_RUSH, T::PLANE, A::A), "TTTT_ALL_OK");
  EXPECT_EQ(judge(p, K::PUNCH_RUSH, T::PLANE, A::JUMP_A), "TTTF_COST_NG");
  // Half the cost in a SPECIAL slot: 4 fits exactly. No empty slot map was entered by asking.
  EXPECT_EQ(judge(p, K::KICK_RUSH, T::SPECIAL, A::B), "TTTT_ALL_OK");
  const auto* special = p.skills.setSkillMap.map.find(&T::SPECIAL);
  EXPECT_TRUE(special == nullptr || special->Count() == 0);
  EXPECT_EQ(SkillSetDisableType::usedCostOf(p.skills, p.box), 8);
}

TEST_F(Judge, AnEnemyKnowsSrPlusSkillsFromLevelSeventy) {
  struct Case {
    int level;
    const K* key;
    const char* expected;
  };
  const std::vector<Case> cases{
      {69, &K::BURNING_ARROW, "TF_LEARN_NG"},
      {70, &K::BURNING_ARROW, "TTTT_ALL_OK"},
      {1, &K::HADOHKEN, "TTTT_ALL_OK"},  // R+: known at any level
  };
  for (const Case& c : cases) {
    Person enemy(true);
    enemy.level = c.level;
    enemy.budget = 1000;
    EXPECT_EQ(judge(enemy, *c.key, T::SPECIAL, A::FINISH_A), c.expected) << "level " << c.level;
  }
}

TEST_F(Judge, TheAdministratorBuildCountsEverySkillLearned) {
  Person p;
  p.budget = 1000;
  EXPECT_EQ(judge(p, K::BURNING_ARROW, T::SPECIAL, A::A), "TF_LEARN_NG");
  Const::Const::setIsAdmin(true);
  EXPECT_EQ(judge(p, K::BURNING_ARROW, T::SPECIAL, A::A), "TTTT_ALL_OK");
  // Still only what the person may use.
  p.usable = {&K::PUNCH_RUSH};
  EXPECT_EQ(judge(p, K::BURNING_ARROW, T::SPECIAL, A::A), "F_PERSON_NG");
  Const::Const::setIsAdmin(false);
}

TEST(SkillSetDisableTypeAuto, OnlyTheCostAndAllOkAreAutoSettable) {
  std::vector<std::string> settable;
  for (const SkillSetDisableType* t : SkillSetDisableType::values())
    if (t->autoSettable()) settable.push_back(std::string(t->name()));
  EXPECT_EQ(settable, (std::vector<std::string>{"TTTF_COST_NG", "TTTT_ALL_OK"}));
}

}  // namespace
