/*
 * Presents a skill plate as an item by handing each question to plate_, after turning item-level
 * arguments into what the plate takes: a person key into a person, a mixed selection into a list
 * of plates.
 */
#include "player/items/skill_plate_item.h"

#include "actions/skills/skill.h"
#include "actions/skills/skill_library.h"
#include "player/catalog/person_library.h"
#include "player/record/user_person.h"

namespace player {

// The effect captures this and reads plate_ only when used, so it may be set up before plate_
// exists, but the item must stay at its address.
SkillPlateItem::SkillPlateItem(const ItemContext& ctx, const actions::SkillLibrary& skills,
                               const actions::SkillLibraryKey& key, std::int32_t price)
    : FeeItem<UserPerson>(ItemKey(key), sys::Lstring(), price,
                          [this](UserPerson& ups) { plate_.useBy(ups); }),
      plate_(skills, ctx.skillImageAssets, key, price),
      persons_(ctx.personLibrary) {}

std::vector<const fight::Element*> SkillPlateItem::elements() const {
  if (const actions::Skill* skill = plate_.skill()) return {skill->key->skillKey.skillGroup->element};
  return {};
}

// Read from the key, so it does not depend on the skill being found.
const fight::Rarity* SkillPlateItem::rarity() const {
  return plate_.key().rarity;
}

// Without a person table or key the plate is asked about a null person.
bool SkillPlateItem::usableByPerson(const PersonLibraryKey* personKey, std::span<const Item* const>) const {
  const Person* person = persons_ && personKey ? persons_->get(personKey) : nullptr;
  return plate_.usableByPerson(person);
}

bool SkillPlateItem::usableBy(UserPerson& ups, std::span<const Item* const> selection) const {
  std::vector<const actions::SkillPlate*> plates;
  for (const Item* item : selection) {
    if (const auto* plate = dynamic_cast<const SkillPlateItem*>(item)) plates.push_back(&plate->plate_);
  }
  return plate_.usableBy(ups, plates);
}

std::int32_t SkillPlateItem::coinCost(UserPerson& ups) const {
  return plate_.coinCost(ups);
}

}  // namespace player
