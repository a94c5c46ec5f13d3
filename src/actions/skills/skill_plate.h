#pragma once
// SkillPlate: the item that teaches a skill, one per skill key (UNDEFINED
// included), priced 1000. Mixed into a character it teaches the skill or
// raises its level by one; it can be sold for coins. The item layer above
// wraps it as a priced item used on a person and as a mixable item.
//
// The plate's name and text are made when asked, each language from the
// skill's name in that language, so a plate shows the right name after the
// player switches language. The plate of UNDEFINED, which has no skill, is
// named after "空スキル" / "empty skill", teaches nothing and cannot be mixed.
#include <cstdint>
#include <span>
#include <string_view>

#include "system/lstring.h"

namespace render {
class Scr;
class SkillImageAssets;
}  // namespace render

namespace actions {

class PersonIF;
class Skill;
class SkillLibrary;
class SkillLibraryKey;
class UserPersonIF;

class SkillPlate {
 public:
  static constexpr std::int32_t PRICE = 1000;

  SkillPlate(const SkillLibrary& skills, const render::SkillImageAssets* images,
             const SkillLibraryKey& skillKey, std::int32_t price);

  const SkillLibraryKey& key() const { return *key_; }
  // Null for the plate of a key without a skill.
  const Skill* skill() const { return skill_; }
  std::int32_t price() const { return price_; }
  sys::Lstring name() const;
  sys::Lstring text() const;
  // The plate's icon by name from the skill image catalogue; null without one.
  const render::Scr* iconPngNameToScr(std::string_view iconName) const;
  // A dropped plate is drawn at half an ordinary field item's size.
  double fightPublishZoomRate() const { return 0.5; }
  // A plate from a lottery or the inbox goes to the item box, unused.
  bool receiveUse() const { return false; }

  // The person of the person table (null: the table has none) may use the skill.
  bool usableByPerson(const PersonIF* person) const;
  // The person may use the skill and stays below level 10 counting the plates
  // of this skill among those already chosen for the same mix.
  bool usableBy(UserPersonIF& ups, std::span<const SkillPlate* const> expectedPlates) const;
  // 2000 + 200 x the learned level (chosen plates not counted).
  std::int32_t coinCost(UserPersonIF& ups) const;
  // The skill's rarity's selling coins; 0 for a plate without a skill.
  std::int32_t sellingPrice() const;
  // Teaches an owned character the skill (the plate form of learning); any
  // other person, and the plate without a skill, change nothing.
  void useBy(UserPersonIF& ups) const;

 private:
  const SkillLibraryKey* key_;
  const Skill* skill_;
  const render::SkillImageAssets* images_;
  std::int32_t price_;
};

}  // namespace actions
