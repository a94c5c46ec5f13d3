/*
 * Builds a person's master record and answers questions from it. The static helpers elem and skill
 * prepare the lists that the constructor takes over, and canUse later searches the skill list.
 * Pictures are found by a text key made from the picture kind and the person's name.
 */
#include "player/catalog/person.h"

#include <algorithm>

#include "actions/skills/skill.h"
#include "actions/skills/skill_library.h"
#include "core/kelvanes_text.h"
#include "render/image_assets.h"

namespace player {

std::string PersonImageType::imageKey(const Person* person) const {
  if (person == nullptr) return {};
  return std::string(prefix) + "_" + core::toLowerCase(person->name);
}

// Keeps the address of the key, which must therefore outlive the person. The starting skills are
// not set here; whoever builds the person fills them in afterwards.
Person::Person(const PersonLibraryKey& key, std::string name, sys::Lstring nameLocalized,
               const body::BodyTypeLibrary::Key* bodyTypeKey, const body::BodySize* bodySize,
               const render::BgmLibraryKey* themeBgmSoundKey, fight::StatusPack status,
               std::vector<const fight::Element*> elements, std::vector<const actions::Skill*> skills)
    : key(&key),
      name(std::move(name)),
      nameLocalized(std::move(nameLocalized)),
      themeBgmSoundKey(themeBgmSoundKey),
      status(std::move(status)),
      skills(std::move(skills)),
      body(body::PersonBody::body(bodyTypeKey, bodySize)),
      elements_(std::move(elements)) {}

std::vector<const fight::Element*> Person::elem(const fight::Element& first, const fight::Element& second) {
  return {&first, &second};
}

std::vector<const actions::Skill*> Person::skill(const actions::SkillLibrary& library,
                                                 const std::vector<const actions::SkillLibraryKey*>& keys) {
  std::vector<const actions::Skill*> out;
  for (const actions::SkillLibraryKey* k : keys) {
    // Skipping a missing skill keeps nulls out of the list, which canUse relies on when it
    // dereferences each entry. The list can be shorter than the keys, so positions in the two need
    // not match.
    if (const actions::Skill* s = library.get(k)) out.push_back(s);
  }
  return out;
}

bool Person::canUse(const actions::Skill* skill) const {
  if (skill == nullptr) return false;
  // By key: a skill of another table of the same key is the same skill.
  return std::any_of(skills.begin(), skills.end(),
                     [skill](const actions::Skill* s) { return s->key == skill->key; });
}

const render::Scr* Person::imageSprite(const render::PersonImageAssets* images,
                                       const ImageType& imageType) const {
  return images ? images->get(imageType.imageKey(this)) : nullptr;
}

}  // namespace player
