#pragma once
// UserPersonIF: what badges, the badge and skill boxes, skill plates and the
// automatic setter need of a person (an owned character or an enemy's
// person). The persons live above the actions, with the player data and the
// enemies, and implement this; equipment reaches a person only through it.
//
// Badges act on a person through asClassOf: an owned character answers itself
// for typeid(UserPersonIF), an enemy's person answers nothing, so no badge
// changes an enemy through useBy.
#include <cstdint>
#include <string>
#include <typeinfo>

#include "core/class_answer.h"

namespace actions {

class UpsBadgeBox;
class UpsBadgeEffect;
class UpsSkillBox;
class Skill;
class SkillLibraryKey;

class UserPersonIF {
 public:
  virtual ~UserPersonIF() = default;

  // The person seen as the class asked for; no answer for a class it is not.
  virtual core::ClassAnswer asClassOf(const std::type_info& targetClass) = 0;
  // The worn badges and what they add.
  virtual UpsBadgeBox& badgeBox() = 0;
  virtual UpsBadgeEffect& badgeEffect() = 0;

  // The learned skills and the set slots.
  virtual UpsSkillBox& skillBox() = 0;
  // Whether the person's master record may use the skill (false for null).
  virtual bool canUse(const Skill* skill) const = 0;
  // The cost budget for set skills and worn badges.
  virtual std::int32_t calcMaxCost() const = 0;
  // The current growth level (an enemy's learned skills are judged by it).
  virtual std::int32_t growthLevel() const { return 1; }
  // An enemy's person (the enemy tables fill it; the player owns nothing of it).
  virtual bool isEnemyPerson() const { return false; }
  // The owned character's learning of a skill (plateLearn 1 from a skill
  // plate); any other person learns nothing.
  virtual void learnSkill(const Skill& /*skill*/, std::int32_t /*plateLearn*/) {}
  // The name shown for the person (the setter's diagnostic listing).
  virtual std::string personName() const { return {}; }
};

// PersonIF: what the skill boards and plates need of a person's master
// record (the person table lives with the player data).
class PersonIF {
 public:
  virtual ~PersonIF() = default;
  // Whether the person may use the skill (false for null).
  virtual bool canUse(const Skill* skill) const = 0;
};

}  // namespace actions
