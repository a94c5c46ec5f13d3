/*
 * Builds the three placeholder card kinds by looking up one picture each, in the item library or
 * the person library, and handing it to PlainCard with the shared name. A missing library or entry
 * ends as a null picture, not an error.
 */
#include "tools/card_game/card.h"

#include "actions/skills/skill_library_key.h"
#include "player/catalog/item_key.h"
#include "player/catalog/person.h"
#include "player/catalog/person_library.h"
#include "player/catalog/person_library_key.h"
#include "player/items/item.h"
#include "player/items/item_library.h"

namespace Pages {

namespace {

const render::Scr* plateOf(const CardSources& zorq, const actions::SkillLibraryKey& skill) {
  const player::Item* item = zorq.itemLibrary ? zorq.itemLibrary->get(player::ItemKey(skill)) : nullptr;
  return item ? item->scr() : nullptr;
}

}  // namespace

// The lambda is called on the spot, inside the base initializer, so the person can be null-checked
// before its icon is asked for.
CharacterCard::CharacterCard(const CardSources& ZORQ)
    : PlainCard("test", [&]() -> const render::Scr* {
        const player::Person* aria =
            ZORQ.personLibrary ? ZORQ.personLibrary->get(player::PersonLibraryKey::ARIA) : nullptr;
        return aria ? aria->imageSprite(ZORQ.personImageAssets, player::Person::ImageType::ICON) : nullptr;
      }()) {}

CommandCard::CommandCard(const CardSources& ZORQ)
    : PlainCard("test", plateOf(ZORQ, actions::SkillLibraryKey::BURNING_ARROW)) {}

WeaponCard::WeaponCard(const CardSources& ZORQ)
    : PlainCard("test", plateOf(ZORQ, actions::SkillLibraryKey::AQUA_RING_STRIKE)) {}

}  // namespace Pages
