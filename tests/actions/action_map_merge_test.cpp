// A person's skills reaching a fighter's action map: the set skills of the
// action kind, then the skills its badges set, over the action table of the
// person's body.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actions/state/action_map.h"
#include "actions/rows/fighter_action.h"
#include "actions/aliases/fighter_action_alias.h"
#include "actions/rows/fighter_action_library.h"
#include "actions/rows/fighter_action_rows.h"
#include "body/body_size.h"
#include "body/body_type.h"
#include "body/body_type_library.h"
#include "equipment_fixture.h"
#include "fight/base/action_type.h"
#include "fight/seams/user_person.h"

namespace {

using actions::ActionMap;
using FA = actions::FighterActionAlias;
using K = actions::FighterActionLibraryKey;
using Skill = actions::SkillLibraryKey;
using fight::ActionType;

// The character behind a fighter; it answers its equipment (a skill box and
// a badge effect) only while `equipped`.
class Character final : public fight::UserPerson {
 public:
  Character(const body::BodyType* type, const body::BodySize* size) : type_(type), size_(size) {}

  core::ClassAnswer asClassOf(const std::type_info& c) override {
    if (equipped && c == typeid(actions::UserPersonIF))
      return core::ClassAnswer::of<actions::UserPersonIF>(&equipment);
    return UserPerson::asClassOf(c);
  }
  std::string_view personKey() const override { return "ARIA"; }
  const body::BodyType* bodyType() const override { return type_; }
  const body::BodySize* bodySize() const override { return size_; }
  const render::FightMaterialType* matType() const override { return nullptr; }
  bool isBoyAction() const override { return false; }
  bool hasBadge(const fight::BadgeLibraryKey&) const override { return false; }
  void applyBadges() override {}
  const fight::DropItemPack* ggetDownDropItemPack() const override { return nullptr; }
  const fight::DropItemPack* ggetDeadDropItemPack() const override { return nullptr; }
  std::int32_t levelOf(std::string_view) const override { return 1; }
  const fight::StatusPack& ggetBaseStatus() const override { return base_; }
  std::int32_t growthLevel() const override { return 1; }
  std::optional<std::int32_t> userPersonStarRank() const override { return 1; }
  fight::StatusPack additionalStatusPack() const override { return {}; }
  fight::StatusPack additionalStatusPackOfPlusMapOf(const fight::PlusMap&) const override { return {}; }
  std::int32_t expGetAndLevelUp(double, fight::Owner*) override { return 0; }
  bool allyPersonWearsBadge(const fight::BadgeLibraryKey&) const override { return false; }

  bool equipped = true;
  equipment_test::Person equipment;

 private:
  const body::BodyType* type_;
  const body::BodySize* size_;
  fight::StatusPack base_;
};

class PersonMerge : public equipment_test::Equipment {
 protected:
  PersonMerge() : type(&body::BodyTypeLibrary::Key::COMMON, &loaders) {
    const actions::FighterActionRows& rows = actions::FighterActionRows::current();
    for (const K* key :
         {&K::PUNCH, &K::KICK, &K::MACH_PUNCH, &K::MACH_KICK, &K::MACH_SLAPPING, &K::OVER_HEAD, &K::HADOHKEN})
      table.set(key, std::make_unique<actions::FighterAction>(key, rows.of(key), nullptr));
    type.fighterActionLibrary.set(size, &table);
  }
  const actions::ActionR* act(const K& key) { return table[&key]; }
  void setSkill(const ActionType& kind, const FA& alias, const Skill& skill) {
    person.equipment.skills.setSkillMap.regist(skills, &kind, &alias, &skill);
  }
  void badgeSkill(const ActionType& kind, const FA& alias, const Skill& skill) {
    person.equipment.effect.skillSet(skills, &kind, &alias, &skill);
  }
  // The alias's candidates as (action key, skill key or "", range).
  std::vector<std::string> candidates(const ActionMap& m, const FA& alias) {
    std::vector<std::string> out;
    if (const ActionMap::List* l = m.get(&alias))
      for (const auto& c : *l)
        out.push_back(std::string(c->action->key->keyName()) + " " +
                      std::string(c->skillKey ? c->skillKey->name() : "") + " " + std::to_string(c->range));
    return out;
  }

  const body::BodySize* size = &body::BodySize::ARIA_SIZE;
  body::BodyTypeLoaders loaders;
  body::BodyType type;
  actions::FighterActionLibrary table;
  Character person{&type, size};
};

TEST_F(PersonMerge, SetSkillsThenBadgeSkillsABadgeReplacingASetSkillOfTheSameReach) {
  ActionMap plane;
  // The fighter's general actions first, as its info registers them.
  plane.registAction(&FA::A, act(K::PUNCH), nullptr, 0);
  plane.registAction(&FA::DASH_B, act(K::KICK), nullptr, 0);
  setSkill(ActionType::PLANE, FA::A, Skill::PUNCH_RUSH);         // MACH_PUNCH, no limit
  setSkill(ActionType::PLANE, FA::DASH_B, Skill::HOLYOVERHEAD);  // OVER_HEAD within 1000
  setSkill(ActionType::SPECIAL, FA::B, Skill::KICK_RUSH);        // another kind: not this map's
  badgeSkill(ActionType::PLANE, FA::A, Skill::MACH_SLAPPING);    // the same reach as PUNCH_RUSH
  badgeSkill(ActionType::PLANE, FA::DASH_B, Skill::KICK_RUSH);   // no limit, beside the 1000 one

  fight::FighterActionMap& fightView = plane;
  fightView.merge(person, ActionType::PLANE);

  // The set skill took the general punch's reach, and the badge's skill took the set skill's.
  EXPECT_EQ(candidates(plane, FA::A), (std::vector<std::string>{"MACH_SLAPPING MACH_SLAPPING 999999"}));
  EXPECT_EQ(candidates(plane, FA::DASH_B),
            (std::vector<std::string>{"OVER_HEAD HOLYOVERHEAD 1000", "MACH_KICK KICK_RUSH 999999"}));
  EXPECT_EQ(plane.get(&FA::B), nullptr);
  EXPECT_EQ(plane.candidatesOf(&FA::DASH_B).size(), 2u);

  ActionMap special;
  special.merge(person, ActionType::SPECIAL);
  EXPECT_EQ(candidates(special, FA::B), (std::vector<std::string>{"MACH_KICK KICK_RUSH 999999"}));
  EXPECT_EQ(special.get(&FA::A), nullptr);
}

TEST_F(PersonMerge, ABadgeSkillAloneAndSetSkillsInTheirSlotOrder) {
  setSkill(ActionType::PLANE, FA::DASH_A, Skill::HADOHKEN);
  setSkill(ActionType::PLANE, FA::A, Skill::PUNCH_RUSH);
  badgeSkill(ActionType::PLANE, FA::B, Skill::KICK_RUSH);
  ActionMap m;
  m.merge(person, ActionType::PLANE);
  std::vector<const fight::ActionAlias*> order;
  for (const auto& [alias, entry] : m.map) order.push_back(alias);
  EXPECT_EQ(order, (std::vector<const fight::ActionAlias*>{&FA::DASH_A, &FA::A, &FA::B}));
  EXPECT_EQ(candidates(m, FA::B), (std::vector<std::string>{"MACH_KICK KICK_RUSH 999999"}));
}

TEST_F(PersonMerge, NothingWithoutASkillBoxOrWithoutAnActionTable) {
  setSkill(ActionType::PLANE, FA::A, Skill::PUNCH_RUSH);
  badgeSkill(ActionType::PLANE, FA::B, Skill::KICK_RUSH);
  {  // A person that answers no equipment (an enemy's stand-in, a sample person).
    person.equipped = false;
    ActionMap m;
    m.registAction(&FA::A, act(K::PUNCH), nullptr, 0);
    m.merge(person, ActionType::PLANE);
    EXPECT_EQ(candidates(m, FA::A), (std::vector<std::string>{"PUNCH  999999"}));
    EXPECT_EQ(m.get(&FA::B), nullptr);
    person.equipped = true;
  }
  {  // A body size whose table has not been made.
    Character other(&type, &body::BodySize::FLARE_SIZE);
    other.equipment.skills.setSkillMap.regist(skills, &ActionType::PLANE, &FA::A, &Skill::PUNCH_RUSH);
    ActionMap m;
    m.merge(other, ActionType::PLANE);
    EXPECT_TRUE(m.map.empty());
  }
  {  // No body at all.
    Character bodiless(nullptr, size);
    bodiless.equipment.skills.setSkillMap.regist(skills, &ActionType::PLANE, &FA::A, &Skill::PUNCH_RUSH);
    ActionMap m;
    m.merge(bodiless, ActionType::PLANE);
    EXPECT_TRUE(m.map.empty());
  }
  {  // A skill whose action the table lacks is left out; the others come in.
    setSkill(ActionType::PLANE, FA::FINISH_B, Skill::GALE);
    ActionMap m;
    m.merge(person, ActionType::PLANE);
    EXPECT_EQ(candidates(m, FA::A), (std::vector<std::string>{"MACH_PUNCH PUNCH_RUSH 999999"}));
    EXPECT_EQ(m.get(&FA::FINISH_B), nullptr);
    EXPECT_EQ(m.get(&FA::DASH_FINISH_B), nullptr);
    EXPECT_EQ(candidates(m, FA::B), (std::vector<std::string>{"MACH_KICK KICK_RUSH 999999"}));
  }
}

}  // namespace
