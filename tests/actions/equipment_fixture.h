#pragma once
// A fresh boot with the skill and badge tables loaded and the save hooks'
// tables bound, and a person as the equipment sees one, for the skill, badge,
// plate and automatic-setter tests.
#include <gtest/gtest.h>

#include <optional>

#include <set>
#include <span>
#include <string>
#include <vector>

#include "actions/skills/badge_box.h"
#include "actions/skills/badge_library.h"
#include "actions/skills/saved_libraries.h"
#include "actions/skills/skill.h"
#include "actions/skills/skill_library.h"
#include "actions/skills/ups_badge_effect.h"
#include "actions/skills/ups_skill_box.h"
#include "actions/skills/user_person_if.h"
#include "core/per_boot.h"
#include "core/save_context.h"
#include "fight/catalog/element.h"
#include "fight/seams/person_elements.h"

namespace equipment_test {

// An owned character (or, with enemy set, an enemy's person). It may use the
// skills of `usable`, or every skill while `usable` is empty.
class Person final : public actions::UserPersonIF, public actions::PersonIF {
 public:
  explicit Person(bool enemy = false) : enemy(enemy) {}

  core::ClassAnswer asClassOf(const std::type_info& c) override {
    if (!enemy && c == typeid(actions::UserPersonIF))
      return core::ClassAnswer::of<actions::UserPersonIF>(this);
    return {};
  }
  actions::UpsBadgeBox& badgeBox() override { return box; }
  actions::UpsBadgeEffect& badgeEffect() override { return effect; }
  actions::UpsSkillBox& skillBox() override { return skills; }
  bool canUse(const actions::Skill* skill) const override {
    return skill && (usable.empty() || usable.count(skill->key) > 0);
  }
  std::int32_t calcMaxCost() const override { return budget; }
  std::int32_t growthLevel() const override { return level; }
  bool isEnemyPerson() const override { return enemy; }
  // The owned character's rule: a usable skill below level 10 gains a level.
  void learnSkill(const actions::Skill& skill, std::int32_t) override {
    if (enemy || !canUse(&skill) || skills.currentSkillLevelOf(skill.key) > 9) return;
    skills.learnSkill(skill.key);
  }

  bool enemy;
  std::set<const actions::SkillLibraryKey*> usable;
  std::int32_t budget = 1000;
  std::int32_t level = 1;
  actions::UpsBadgeBox box = actions::UpsBadgeBox::badgeBox();
  actions::UpsBadgeEffect effect;
  actions::UpsSkillBox skills = actions::UpsSkillBox::skillBox();
};

// A person's elements, main first.
class Elements final : public fight::PersonElements {
 public:
  Elements(std::initializer_list<const fight::Element*> list) : list_(list) {}
  std::span<const fight::Element* const> elements() const override { return list_; }

 private:
  std::vector<const fight::Element*> list_;
};

class Equipment : public ::testing::Test {
 protected:
  Equipment() : previous_(core::PerBoot::makeCurrent(&boot_)) {
    badges.loadNow();
    skills.loadNow();
    actions::SavedLibraries::current().badgeLibrary = &badges;
    actions::SavedLibraries::current().skillLibrary = &skills;
  }
  ~Equipment() override {
    saving_.reset();
    core::PerBoot::makeCurrent(previous_);
  }
  // As a document's writer and reader open the save context for as long as they run; here for
  // the rest of the test.
  void bindSaves() { saving_.emplace(boot_.get<core::SaveContext>()); }

  core::PerBoot boot_;
  core::PerBoot* previous_;
  std::optional<core::SaveContext::Scope> saving_;

 public:
  actions::BadgeLibrary badges{nullptr, nullptr};
  actions::SkillLibrary skills{nullptr, nullptr};
};

}  // namespace equipment_test
