#pragma once
// Person: the master record of one of the twelve playable persons: its names, theme music, base
// statuses (the level-100 values), its two elements, the sixteen skills it can use, the skills it
// starts with, and its body. It is read-only master data; the player's own growing copy of a
// person is an owned character (ally_person.h), which points to it.
//
// It is also what the fight and the equipment read of a person's master record: its base
// statuses, its elements (which favour its skills' power) and whether it may use a skill.
#include <string>
#include <string_view>
#include <vector>

#include "actions/skills/user_person_if.h"
#include "body/person_body.h"
#include "core/kelvane_enum.h"
#include "fight/seams/person_elements.h"
#include "fight/stats/status_pack.h"
#include "system/lstring.h"

namespace actions {
class Skill;
class SkillLibrary;
class SkillLibraryKey;
}  // namespace actions
namespace fight {
class Element;
}
namespace render {
class BgmLibraryKey;
class PersonImageAssets;
class Scr;
}  // namespace render

namespace player {

class Person;
class PersonLibraryKey;

// The kinds of a person's pictures: the large standing picture of conversations, the small face
// of cells, and the character-select picture.
#define VOP_PERSON_IMAGE_TYPE_MEMBERS(X) \
  X(PINUP, "pinup")                      \
  X(ICON, "icon")                        \
  X(CHARSEL, "charsel")

class PersonImageType final : public core::KelvaneEnum<PersonImageType> {
  KELVANE_ENUM(PersonImageType, VOP_PERSON_IMAGE_TYPE_MEMBERS)
 public:
  std::string_view prefix;
  // prefix "_" the person's name in lower case ("charsel_lightpel"); "" for no person.
  std::string imageKey(const Person* person) const;

 private:
  constexpr PersonImageType(core::EnumSeed seed, std::string_view prefix)
      : KelvaneEnum(seed), prefix(prefix) {}
};
#define VOP_PERSON_IMAGE_TYPE_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(PersonImageType, NAME, __VA_ARGS__)
VOP_PERSON_IMAGE_TYPE_MEMBERS(VOP_PERSON_IMAGE_TYPE_DEFINE)
#undef VOP_PERSON_IMAGE_TYPE_DEFINE

class Person final : public fight::PersonElements, public actions::PersonIF {
 public:
  using ImageType = PersonImageType;

  Person(const PersonLibraryKey& key, std::string name, sys::Lstring nameLocalized,
         const body::BodyTypeLibrary::Key* bodyTypeKey, const body::BodySize* bodySize,
         const render::BgmLibraryKey* themeBgmSoundKey, fight::StatusPack status,
         std::vector<const fight::Element*> elements, std::vector<const actions::Skill*> skills);
  Person(const Person&) = delete;
  Person& operator=(const Person&) = delete;

  // The two elements, main first.
  static std::vector<const fight::Element*> elem(const fight::Element& first, const fight::Element& second);
  // The skill table's skills of the keys, in key order; a key the table has no skill for is left
  // out.
  static std::vector<const actions::Skill*> skill(const actions::SkillLibrary& skills,
                                                  const std::vector<const actions::SkillLibraryKey*>& keys);

  const fight::StatusPack& ggetBaseStatus() const { return status; }
  // Whether the skill is one of the person's sixteen (false for null).
  bool canUse(const actions::Skill* skill) const override;
  std::span<const fight::Element* const> elements() const override { return elements_; }
  // The person's picture of a kind from the person image catalogue; null without one.
  const render::Scr* imageSprite(const render::PersonImageAssets* images, const ImageType& imageType) const;
  // The standing picture the character screens show and its head-and-shoulders cut for the small
  // cells, as asset addresses (scripts/generate_pinups.py draws them from the person's look).
  std::string pinupSprite() const { return "person/" + name + "/pinup.png"; }
  std::string faceSprite() const { return "person/" + name + "/face.png"; }

  const PersonLibraryKey* key;
  std::string name;
  sys::Lstring nameLocalized;
  const render::BgmLibraryKey* themeBgmSoundKey;
  fight::StatusPack status;
  // Usable skills, in the person's list order.
  std::vector<const actions::Skill*> skills;
  // Learnt at level 1, in this order, when the person first joins the player.
  std::vector<const actions::SkillLibraryKey*> startingSkills;
  body::PersonBody body;

 private:
  std::vector<const fight::Element*> elements_;
};

}  // namespace player
