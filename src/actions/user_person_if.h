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

  // An enemy's person (the enemy tables fill it; the player owns nothing of it).
  virtual bool isEnemyPerson() const { return false; }
  // The name shown for the person (the setter's diagnostic listing).
  virtual std::string personName() const { return {}; }
};

}  // namespace actions
