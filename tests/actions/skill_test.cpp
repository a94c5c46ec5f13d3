// Skills and their branches, the skill table, the set-skill map and the skill
// box with their saved forms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/pieces/action_r.h"
#include "actions/aliases/fighter_action_alias.h"
#include "actions/skills/skill.h"
#include "actions/skills/skill_badge_auto_setter.h"
#include "actions/skills/skill_library.h"
#include "core/exceptions.h"
#include "core/save_form.h"
#include "equipment_fixture.h"

namespace {

using actions::Skill;
using actions::SkillLibrary;
using A = actions::FighterActionAlias;
using K = actions::SkillLibraryKey;
using G = actions::SkillBadgeAutoSetGroup;
using equipment_test::Elements;
using equipment_test::Person;
using fight::Element;
// Follows skills from the loaded table to a person's slots and into the saved text. The table
// binds each skill to its branches, one per alias, and a slot, which is an action type with an
// alias, takes a skill only if a branch for that alias exists. The tests check that rule when a
// slot is set, when the auto setter weighs candidates and when a save is read. Skills and keys are
// compared by address because the table owns one object per key. Tests that save or load call
// bindSaves before the first conversion.
const fight::ActionType* const PLANE = &fight::ActionType::PLANE;
const fight::ActionType* const SPECIAL = &fight::ActionType::SPECIAL;

class Skills : public equipment_test::Equipment {
 protected:
  const Skill* skill(const K& key) const { return skills.get(key); }
};

// A body's action table that has an action of every name asked for.
class AnyActionTable final : public actions::FighterActionTable {
 public:
  // Owns its text, because keyName returns a view into it that must outlive the call.
  struct Key final : actions::ActionLibraryKey {
    explicit Key(std::string name) : name(std::move(name)) {}
    std::string_view keyName() const override { return name; }
    std::string name;
  };
  // Creates what it does not find, so it never returns null. When toAws returns null below, the
  // cause is therefore a missing branch and not a missing action.
  const actions::ActionR* fighterActionOf(std::string_view name) const override {
    for (const auto& a : actions_)
      if (a->key->keyName() == name) return a.get();
    // The key is made first because the action is built from its address.
    keys_.push_back(std::make_unique<Key>(std::string(name)));
    actions_.push_back(std::make_unique<actions::ActionR>(keys_.back().get()));
    return actions_.back().get();
  }

 private:
  // Mutable because the lookup is const but adds entries. Each element sits behind a unique_ptr,
  // so pointers handed out earlier stay valid when the vectors grow.
  mutable std::vector<std::unique_ptr<Key>> keys_;
  mutable std::vector<std::unique_ptr<actions::ActionR>> actions_;
};

TEST_F(Skills, TheTableHoldsEveryRowWithBoundBranchesAndBothLanguages) {
  // One less than the 64 keys: UNDEFINED has no skill, and the loop skips it for that reason.
  EXPECT_EQ(skills.count(), 63);
  EXPECT_EQ(skills.skillMatrix.Count(), 63);
  EXPECT_EQ(skill(K::UNDEFINED), nullptr);
  int branches = 0, onlySpecial = 0, primaries = 0, withoutPrimary = 0;
  std::vector<std::string> reachLimited;
  for (const K* key : K::values()) {
    const Skill* s = skill(*key);
    if (!s) continue;
    EXPECT_EQ(s->key, key);
    onlySpecial += s->onlySpecial;
    int own = 0;
    bool limited = false;
    for (const auto& p : s->aliasAndSkillBranches) {
      ++branches;
      EXPECT_EQ(p.skillBranch.parentSkillKey, key) << key->name();
      // Compared by address: the map must lead to the very branch in the list and not to a copy.
      // Two branches for one alias would fail here as well.
      EXPECT_EQ(&s->branchMap.get(p.alias), &p.skillBranch);
      own += p.skillBranch.primary;
      limited |= p.skillBranch.range == 1000;
    }
    // Counted per skill first, because a skill may have several primary branches or none: 55
    // primaries fall on only 63 - 10 = 53 skills.
    primaries += own;
    withoutPrimary += own == 0;
    for (const std::string* t : {&s->name.ja, &s->name.en, &s->text.ja, &s->text.en}) {
      EXPECT_FALSE(t->empty()) << key->name();
      // A brace left in a text would mean that a placeholder was not filled in.
      EXPECT_EQ(t->find('{'), std::string::npos) << key->name();
    }
    if (limited) reachLimited.emplace_back(key->name());
    // rfind with position 0 is a test for a prefix. The label and the 1000 range must come
    // together, so either one alone fails.
    EXPECT_EQ(limited, s->text.ja.rfind("【近接限定】", 0) == 0) << key->name();
  }
  EXPECT_EQ(branches, 194);
  EXPECT_EQ(onlySpecial, 23);
  EXPECT_EQ(primaries, 55);
  EXPECT_EQ(withoutPrimary, 10);
  EXPECT_EQ(reachLimited, (std::vector<std::string>{"SPARKING_SPIKE", "HOLYOVERHEAD", "MOONSAULT_KICK"}));
  EXPECT_EQ(skill(K::PUNCH_RUSH)->name.ja, "パンチラッシュ");
  EXPECT_EQ(skill(K::DOPING)->text.en,
            "Dangerous drinks greatly improve attack power, defense power, and speed! But lose a little HP");
  EXPECT_EQ(skill(K::MILKYROAD_FLASH)->name.en, "Milky Meteor Stream");
  EXPECT_EQ(skill(K::FIRE_BALL)->iconNameOfSkillGroup(), "fire");
  // The icon name is the group and the two-digit part, so FIRE_BALL is part S7.
  EXPECT_EQ(skill(K::FIRE_BALL)->iconNameOfSkill(), "fire_07");
}

TEST_F(Skills, BoardCellsAndThePersonsBoard) {
  using SG = actions::SkillGroup;
  using SP = actions::SkillPart;
  EXPECT_EQ(skills.skillMatrixOf(&SG::FIRE, &SP::S3), skill(K::BURNING_ARROW));
  // A cell without a skill gives KICK_RUSH and not null, unlike the table's get with UNDEFINED.
  EXPECT_EQ(skills.skillMatrixOf(&SG::FIRE, &SP::S10), skill(K::KICK_RUSH));
  EXPECT_EQ(skills.skillMatrixOf(&SG::NONE, &SP::NONE), skill(K::KICK_RUSH));

  Person person;
  // Listed in another order than the board shows: PUNCH_RUSH comes first there. The board packs
  // the person's skills from the top left and leaves the other cells null.
  person.usable = {&K::FIRE_KICK_RUSH, &K::PUNCH_RUSH, &K::DOPING};
  const SkillLibrary::Board& board = skills.matrix_4_4(person);
  EXPECT_EQ(board[0][0], skill(K::PUNCH_RUSH));
  EXPECT_EQ(board[0][1], skill(K::FIRE_KICK_RUSH));
  EXPECT_EQ(board[0][2], skill(K::DOPING));
  EXPECT_EQ(board[0][3], nullptr);
  for (int r = 1; r < 4; ++r)
    for (const Skill* cell : board[r]) EXPECT_EQ(cell, nullptr);
  EXPECT_EQ(&skills.matrix_4_4(person), &board);
}

TEST_F(Skills, CostsHalveInSpecialSlotsRoundingDown) {
  struct Case {
    const K* key;
    const fight::ActionType* type;
    int cost;
  };
  // Integer halving drops the remainder: 31 becomes 15 and 21 becomes 10. PLANE slots pay the full
  // cost.
  for (const Case& c : {Case{&K::PUNCH_RUSH, SPECIAL, 4}, Case{&K::KICK_RUSH, SPECIAL, 4},
                        Case{&K::MILKYROAD_FLASH, SPECIAL, 15}, Case{&K::MILKYROAD_FLASH, PLANE, 31},
                        Case{&K::HADOHKEN, SPECIAL, 10}, Case{&K::HADOHKEN, PLANE, 21}})
    EXPECT_EQ(skill(*c.key)->cost(c.type, &A::FINISH_B), c.cost) << c.key->name();
}

TEST_F(Skills, ShownPowerCountsSlotLevelAndElement) {
  const Elements normal{&Element::NORMAL, &Element::FIRE};
  const Elements fireThenNormal{&Element::FIRE, &Element::NORMAL};
  const Elements waterOnly{&Element::WATER};
  const Elements waterThenFire{&Element::WATER, &Element::FIRE};
  const Elements none{};
  struct Case {
    const K* key;
    const A* alias;
    int level;
    const Elements* person;
    const char* shown;
  };
  // In the first two rows only the order of the person's elements differs: the skill's element
  // gives 78 as the first and 71 as the second. A person without it reaches 71 only at level 2.
  // Level 0 with no elements shows the plain power, 54, and a skill with no power stays at 0 at
  // any level tried.
  for (const Case& c :
       {Case{&K::PUNCH_RUSH, &A::DASH_A, 1, &normal, "78"},
        Case{&K::PUNCH_RUSH, &A::DASH_A, 1, &fireThenNormal, "71"},
        Case{&K::PUNCH_RUSH, &A::DASH_A, 2, &waterOnly, "71"},
        Case{&K::BURNING_ARROW, &A::FINISH_A, 10, &waterThenFire, "189"},
        Case{&K::PUNCH_RUSH, &A::A, 0, &none, "54"}, Case{&K::DOPING, &A::A, 5, &normal, "0"}})
    EXPECT_EQ(skill(*c.key)->powerText(c.alias, c.level, *c.person), c.shown) << c.key->name();
}

TEST_F(Skills, BranchesAnswerForTheirSlotsAndBecomeCandidates) {
  const Skill* punch = skill(K::PUNCH_RUSH);
  EXPECT_FALSE(punch->canSetBy(&A::B));
  // The search returns the base type, so the expected pointer is cast to it for the comparison.
  EXPECT_EQ(punch->searchAasFrom(&A::JUMP_A), static_cast<const fight::ActionAlias*>(&A::JUMP_A));
  EXPECT_EQ(punch->searchAasFrom(&A::B), nullptr);

  AnyActionTable table;
  const auto aws = skill(K::SPARKING_SPIKE)->branchMap.toAws(table, &A::JUMP_B);
  // Must stop the test on null, since the lines below read through the pointer.
  ASSERT_NE(aws, nullptr);
  EXPECT_EQ(aws->action->key->keyName(), "SPIKE");
  EXPECT_EQ(aws->skillKey, &K::SPARKING_SPIKE);
  EXPECT_EQ(aws->range, 1000);
  // The range belongs to the branch and not the skill: JUMP_B is limited to 1000 while FINISH_B of
  // the same skill has no limit.
  EXPECT_EQ(skill(K::SPARKING_SPIKE)->branchMap.toAws(table, &A::FINISH_B)->range,
            actions::ActionWithAas::INFINITE_RANGE);
  EXPECT_EQ(punch->branchMap.toAws(table, &A::B), nullptr);
}

TEST_F(Skills, AutoSetPrioritiesAreFloatProducts) {
  // The context borrows the fixture's skill and badge tables through pointers; its last member
  // stays empty.
  actions::AutoSetContext ctx{&skills, &badges, {}};
  struct Case {
    const K* key;
    const G* group;
    int priority;
  };
  // The base priority is multiplied by the slot rate: PUNCH_RUSH has 198, and its 297 means a rate
  // of 1.5. For DOPING, 473 x 3.0 is 1419, and the special slot brings a further factor of 3,
  // which makes 4257. UNDEFINED yields 0 and needs no check before the call.
  for (const Case& c :
       {Case{&K::PUNCH_RUSH, &G::SKILL_PLANE_DA, 297}, Case{&K::HADOHKEN, &G::SKILL_SPECIAL_FA, 2952},
        Case{&K::MASCLE_CHARGE, &G::SKILL_SPECIAL_A, 2592},
        Case{&K::WATER_PUNCH_RUSH, &G::SKILL_PLANE_DA, 620}, Case{&K::WATER_SLIDER, &G::SKILL_PLANE_JA, 581},
        Case{&K::DOPING, &G::SKILL_SPECIAL_FB, 4257}, Case{&K::UNDEFINED, &G::SKILL_PLANE_A, 0}})
    EXPECT_EQ(actions::SkillBadgeAutoSettable::of(c.key).prioritySupplier(ctx, *c.group), c.priority)
        << c.key->name();
  // WATER_PUNCH_RUSH: 365 x 1.7f is 620.5 in float, truncated to 620.
  EXPECT_EQ(actions::SkillBadgeAutoSettable::of(&K::HADOHKEN).costSupplier(ctx, G::SKILL_SPECIAL_FA), 10);
  // HADOHKEN costs 21 in full and 10 in the special slot, the same halving as in Skill::cost.
  EXPECT_EQ(actions::SkillBadgeAutoSettable::of(&K::HADOHKEN).costSupplier(ctx, G::SKILL_PLANE_FA), 21);
  EXPECT_EQ(actions::SkillBadgeAutoSettable::of(&K::UNDEFINED).costSupplier(ctx, G::SKILL_PLANE_FA), 0);
  // Costs and priorities may be negative and are not clamped to 0: ALL_DOWN gives -80 for both.
  EXPECT_EQ(actions::SkillBadgeAutoSettable::of(&fight::BadgeLibraryKey::ALL_DOWN)
                .costSupplier(ctx, G::BADGE_HP_UP),
            -80);
  EXPECT_EQ(actions::SkillBadgeAutoSettable::of(&fight::BadgeLibraryKey::ALL_DOWN)
                .prioritySupplier(ctx, G::BADGE_HP_UP),
            -80);

  Person person;
  // A budget of 0 does not stop the skill from being settable below, so the cost is not part of
  // this test.
  person.budget = 0;
  person.skills.learnSkill(&K::HADOHKEN);
  const auto hadohken = actions::SkillBadgeAutoSettable::of(&K::HADOHKEN);
  // Same skill, person and alias as the next check; only the kind of slot differs, because
  // HADOHKEN goes into special slots only.
  EXPECT_FALSE(hadohken.personalSettableByUps(ctx, G::SKILL_PLANE_FA, person));
  EXPECT_TRUE(hadohken.personalSettableByUps(ctx, G::SKILL_SPECIAL_FA, person));
  EXPECT_FALSE(hadohken.personalSettableByUps(ctx, G::SKILL_SPECIAL_JA, person));  // no branch
  person.usable = {&K::PUNCH_RUSH};
  EXPECT_FALSE(hadohken.personalSettableByUps(ctx, G::SKILL_SPECIAL_FA, person));  // may not use it

  // An enemy's person knows every skill it may use but SR+ ones below level 70.
  Person enemy(true);
  const auto arrow = actions::SkillBadgeAutoSettable::of(&K::BURNING_ARROW);  // SR+
  // Nothing was learned here. For an enemy, being allowed to use the skill is enough.
  EXPECT_TRUE(hadohken.personalSettableByUps(ctx, G::SKILL_SPECIAL_FA, enemy));
  // 69 is the last level that fails and 70 the first that passes.
  enemy.level = 69;
  EXPECT_FALSE(arrow.personalSettableByUps(ctx, G::SKILL_SPECIAL_FA, enemy));
  enemy.level = 70;
  EXPECT_TRUE(arrow.personalSettableByUps(ctx, G::SKILL_SPECIAL_FA, enemy));
}

TEST_F(Skills, SlotsChangeOnlyThroughRegist) {
  actions::SetSkillMap map;
  // regist returns the skill it has put into the slot.
  EXPECT_EQ(map.regist(skills, PLANE, &A::A, &K::PUNCH_RUSH), skill(K::PUNCH_RUSH));
  map.regist(skills, PLANE, &A::DASH_A, &K::PUNCH_RUSH);
  map.regist(skills, PLANE, &A::A, &K::MACH_SLAPPING);  // replaces, keeps its place
  std::vector<std::string> order;
  // Read through find, which does not add a missing kind as currentSkill would.
  for (const auto& [alias, s] : *map.map.find(PLANE))
    order.push_back(std::string(alias->nname()) + "=" + std::string(s->key->name()));
  EXPECT_EQ(order, (std::vector<std::string>{"A=MACH_SLAPPING", "DASH_A=PUNCH_RUSH"}));

  try {
    map.regist(skills, PLANE, &A::DASH_A, &K::KICK_RUSH);
    // Reached only if regist did not throw, which must count as a failure.
    FAIL() << "a skill without a branch for the alias was set";
  } catch (const core::InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), "Kick Rush を DASH_A に Set することはできません");
  }
  // The refused call has left the slot as it was, so the check has to come before the write.
  EXPECT_EQ(map.currentSkill(PLANE, &A::DASH_A), skill(K::PUNCH_RUSH));
  // Null and UNDEFINED both throw, so regist offers no way to empty a slot.
  EXPECT_THROW(map.regist(skills, PLANE, &A::A, nullptr), core::InvalidOperationException);
  EXPECT_THROW(map.regist(skills, PLANE, &A::A, &K::UNDEFINED), core::InvalidOperationException);
  try {
    map.put(&A::A, skill(K::PUNCH_RUSH));
  } catch (const core::InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), "直接の put は禁止です。");
  }
  EXPECT_EQ(map.currentSkill(PLANE, &A::A), skill(K::MACH_SLAPPING));
  EXPECT_TRUE(map.contained(skill(K::PUNCH_RUSH)));
  EXPECT_FALSE(map.contained(skill(K::KICK_RUSH)));
  // The size is asserted first because the next line reads the second element.
  ASSERT_EQ(map.skillBranches(PLANE).size(), 2u);
  // Branches come in slot order: index 1 is DASH_A, whose PUNCH_RUSH branch plays MACH_PUNCH.
  EXPECT_EQ(map.skillBranches(PLANE)[1]->actionKey, "MACH_PUNCH");

  // After clearing, a lookup enters an empty kind again but a candidate list does not.
  AnyActionTable table;
  EXPECT_EQ(map.toAwsList(table, PLANE).size(), 2u);
  map.map.Clear();
  EXPECT_TRUE(map.toAwsList(table, SPECIAL).empty());
  EXPECT_EQ(map.map.Count(), 0);
  EXPECT_EQ(map.currentSkill(SPECIAL, &A::A), nullptr);
  EXPECT_EQ(map.map.Count(), 1);
}

TEST_F(Skills, LearningCountsUpWithoutALimit) {
  actions::UpsSkillBox box;
  // The result holds the level before and after: 0 and 1.
  EXPECT_EQ(box.learnSkill(&K::GALE), (actions::UpsSkillBox::LearnResult{0, 1}));
  for (int i = 0; i < 9; ++i) box.learnSkill(&K::GALE);
  // The first call and the nine in the loop make 10, so this one goes from 10 to 11. No maximum is
  // applied here.
  EXPECT_EQ(box.learnSkill(&K::GALE), (actions::UpsSkillBox::LearnResult{10, 11}));
  EXPECT_EQ(box.currentSkillLevelOf(&K::GALE), 11);
  EXPECT_EQ(box.levelOf("GALE"), 11);
  // A name that matches no skill gives level 0 and does not throw.
  EXPECT_EQ(box.levelOf("NO_SUCH_SKILL"), 0);
}

TEST_F(Skills, ANewBoxSavesEmptyListsAndReadsBackBothKinds) {
  bindSaves();
  actions::UpsSkillBox box;
  const std::string saved = core::toJsonText(box);
  EXPECT_EQ(
      saved,
      R"({"setSkillMap":{"mapForSave":{"keys":[],"vals":[]}},"learnedSkillsForSave":{"keys":[],"vals":[]}})");
  actions::UpsSkillBox back;
  // Empties the kinds a new box starts with, so the ones found below can only come from reading
  // the save.
  back.setSkillMap.map.Clear();
  ASSERT_TRUE(core::fromJsonText(saved, back));
  std::vector<const fight::ActionType*> kinds;
  for (const auto& [type, slots] : back.setSkillMap.map) {
    kinds.push_back(type);
    // Both kinds come back though the save names neither, each with no slots.
    EXPECT_EQ(slots.Count(), 0);
  }
  EXPECT_EQ(kinds, (std::vector<const fight::ActionType*>{PLANE, SPECIAL}));
}

TEST_F(Skills, SetSlotsAndLevelsRoundTripInOrder) {
  bindSaves();
  actions::UpsSkillBox box;
  // Set first but saved last: PLANE comes before SPECIAL whatever the order of the calls. Within
  // one kind the slots keep the order in which they were set, so DASH_A stands before B.
  box.setSkillMap.regist(skills, SPECIAL, &A::FINISH_A, &K::HADOHKEN);
  box.setSkillMap.regist(skills, PLANE, &A::DASH_A, &K::PUNCH_RUSH);
  box.setSkillMap.regist(skills, PLANE, &A::B, &K::KICK_RUSH);
  box.learnSkill(&K::PUNCH_RUSH);
  box.learnSkill(&K::PUNCH_RUSH);
  box.learnSkill(&K::HADOHKEN);
  const std::string saved = core::toJsonText(box);
  // Keys and values are two parallel lists matched by index. A key is the kind and the alias
  // joined by a colon.
  EXPECT_NE(saved.find(R"("keys":["PLANE:DASH_A","PLANE:B","SPECIAL:FINISH_A"],)"
                       R"("vals":["PUNCH_RUSH","KICK_RUSH","HADOHKEN"])"),
            std::string::npos)
      << saved;
  // Levels are saved as strings, in the order the skills were first learned.
  EXPECT_NE(saved.find(R"("learnedSkillsForSave":{"keys":["PUNCH_RUSH","HADOHKEN"],"vals":["2","1"]})"),
            std::string::npos)
      << saved;

  actions::UpsSkillBox back;
  ASSERT_TRUE(core::fromJsonText(saved, back));
  EXPECT_EQ(back.setSkillMap.currentSkill(PLANE, &A::DASH_A), skill(K::PUNCH_RUSH));
  EXPECT_EQ(back.setSkillMap.currentSkill(SPECIAL, &A::FINISH_A), skill(K::HADOHKEN));
  // Saving the loaded box must give the same text, which also shows that the order survives
  // loading.
  EXPECT_EQ(core::toJsonText(back), saved);
  EXPECT_EQ(back.currentSkillLevelOf(&K::PUNCH_RUSH), 2);
}

TEST_F(Skills, SavedNamesThatMatchNothingAreDroppedOneByOne) {
  bindSaves();
  actions::UpsSkillBox box;
  // Loading succeeds although most entries are bad. In order: kept, a key with three parts, an
  // unknown alias, an unknown kind, an unknown skill, kept, and a skill without that branch. Each
  // bad entry is dropped without shifting the pairs after it.
  ASSERT_TRUE(core::fromJsonText(
      R"({"setSkillMap":{"mapForSave":{)"
      R"("keys":["PLANE:A","PLANE:A:B","PLANE:NOT_AN_ALIAS","HYPER:B","PLANE:DASH_B","SPECIAL:B","PLANE:JUMP_A"],)"
      R"("vals":["PUNCH_RUSH","PUNCH_RUSH","PUNCH_RUSH","KICK_RUSH","NOT_A_SKILL","KICK_RUSH","KICK_RUSH"]}},)"
      R"("learnedSkillsForSave":{"keys":["GALE","NOT_A_SKILL","DOPING","UNDEFINED"],"vals":["3","9","x","2"]}})",
      box));
  // Kept: PLANE:A and SPECIAL:B. PLANE:JUMP_A names a skill without a JUMP_A
  // branch, which no fight could play: dropped too.
  int slots = 0;
  // Summed over all kinds, so a slot stored under a wrong kind would be counted too.
  for (const auto& [type, m] : box.setSkillMap.map) slots += m.Count();
  EXPECT_EQ(slots, 2);
  EXPECT_EQ(box.setSkillMap.currentSkill(PLANE, &A::A), skill(K::PUNCH_RUSH));
  EXPECT_EQ(box.setSkillMap.currentSkill(SPECIAL, &A::B), skill(K::KICK_RUSH));
  EXPECT_EQ(box.setSkillMap.currentSkill(PLANE, &A::JUMP_A), nullptr);
  AnyActionTable table;
  // Only PLANE:A is left to offer in this kind, so the candidate list has one entry.
  EXPECT_EQ(box.setSkillMap.toAwsList(table, PLANE).size(), 1u);

  // Only NOT_A_SKILL is dropped. UNDEFINED is a key of the table, so its entry stays along with
  // GALE and DOPING.
  EXPECT_EQ(box.learnedSkills.Count(), 3);
  EXPECT_EQ(box.currentSkillLevelOf(&K::GALE), 3);
  EXPECT_TRUE(box.learnedSkills.ContainsKey(&K::DOPING));
  // The level "x" is not a number and reads as 0, but the entry itself is kept. Being in
  // learnedSkills therefore does not imply a level above 0.
  EXPECT_EQ(box.currentSkillLevelOf(&K::DOPING), 0);
}

}  // namespace
