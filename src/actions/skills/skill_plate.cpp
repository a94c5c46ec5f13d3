/*
 * Turns a skill key into a plate that can be named, priced, sold and applied to a person. The
 * constructor resolves the key to its skill once; naming, selling and use then depend on that
 * pointer, where null means a key without a skill. Levels are read from the person's skill box on
 * each call, so coin cost and usability follow later learning.
 */
#include "actions/skills/skill_plate.h"

#include <string>

#include "actions/skills/skill.h"
#include "actions/skills/skill_library.h"
#include "actions/skills/ups_skill_box.h"
#include "actions/skills/user_person_if.h"
#include "core/composite_format.h"
#include "render/image_assets.h"

namespace actions {

namespace {
const sys::Lstring kEmptySkill("空スキル", "empty skill");
const sys::Lstring kName("「{0}」プレート", "'{0}' Plate");
const sys::Lstring kText(
    "キャラクターに合成することで、<color=#FA0>「{0}」</color>が使えるようになります。"
    "既に使用できる場合は、スキルレベルが 1 上昇します",
    "You can use <color=#FA0>'{0}'</color> by mixing it with your character. Increases skill "
    "level by 1 if already available");

// Each language's pattern filled with the skill's name in that language.
sys::Lstring perLanguage(const sys::Lstring& pattern, const sys::Lstring& skillName) {
  return sys::Lstring(core::format(pattern.ja, skillName.ja), core::format(pattern.en, skillName.en));
}
}  // namespace

SkillPlate::SkillPlate(const SkillLibrary& skills, const render::SkillImageAssets* images,
                       const SkillLibraryKey& skillKey, std::int32_t price)
    : key_(&skillKey), skill_(skills.get(skillKey)), images_(images), price_(price) {}

sys::Lstring SkillPlate::name() const {
  // One non-empty language is enough to count as named; the placeholder replaces the pair only
  // when both are empty.
  const bool named = skill_ && !(skill_->name.ja.empty() && skill_->name.en.empty());
  return perLanguage(kName, named ? skill_->name : kEmptySkill);
}

sys::Lstring SkillPlate::text() const {
  return perLanguage(kText, skill_ ? skill_->name : kEmptySkill);
}

const render::Scr* SkillPlate::iconPngNameToScr(std::string_view iconName) const {
  return images_ ? images_->get(std::string(iconName)) : nullptr;
}

bool SkillPlate::usableByPerson(const PersonIF* person) const {
  return skill_ && person && person->canUse(skill_);
}

bool SkillPlate::usableBy(UserPersonIF& ups, std::span<const SkillPlate* const> expectedPlates) const {
  if (!skill_ || !ups.canUse(skill_)) return false;
  // Starts from the learned level and adds one per chosen plate of the same key, skipping null
  // entries. With the limit at 10, level 7 and two such plates give 9, which passes; a third gives
  // 10, which does not.
  std::int32_t expected = ups.skillBox().currentSkillLevelOf(key_);
  for (const SkillPlate* plate : expectedPlates)
    if (plate && plate->key_ == key_) ++expected;
  return expected < Skill::MAX_SKILL_LEVEL;
}

std::int32_t SkillPlate::coinCost(UserPersonIF& ups) const {
  return 2000 + 200 * ups.skillBox().currentSkillLevelOf(key_);
}

std::int32_t SkillPlate::sellingPrice() const {
  return skill_ ? skill_->key->rarity->skillSellCoin : 0;
}

void SkillPlate::useBy(UserPersonIF& ups) const {
  // No level limit is tested here; usableBy is the check to make first.
  if (skill_) ups.learnSkill(*skill_, 1);
}

}  // namespace actions
