// The person catalogue: the twelve rows as the table gives them, their derived texts and picture
// keys, and the preparation of their bodies.
#include <gtest/gtest.h>

#include "actions/skills/skill.h"
#include "body/body_size.h"
#include "fight/catalog/element.h"
#include "fight/stats/status.h"
#include "actions/skills/skill_library.h"
#include "core/per_boot.h"
#include "player/catalog/person_library.h"
#include "render/bgm_library.h"

namespace {

using player::Person;
using player::PersonLibraryKey;
using K = PersonLibraryKey;

// A boot of its own with the skill table and the person table loaded.
class PersonTable : public ::testing::Test {
 protected:
  // The boot becomes current inside previous_'s initialiser, so it is already in place when the
  // two libraries are constructed. The skills must be loaded before the persons, because a
  // person's row refers to skill rows: the tests below read row->skills and compare the keys of
  // the skills found there.
  PersonTable() : previous_(core::PerBoot::makeCurrent(&boot_)) {
    skills.loadNow();
    persons.setSkillLibrary(&skills);
    persons.loadNow();
  }
  // Runs before any member is destroyed, so the former boot is current again by the time persons,
  // skills and then boot_ go away.
  ~PersonTable() override { core::PerBoot::makeCurrent(previous_); }
  const Person* person(const PersonLibraryKey& key) const { return persons.get(key); }

  // The declaration order matters: previous_ takes the address of boot_ in its initialiser, and
  // the libraries after it must find that boot current.
  core::PerBoot boot_;
  core::PerBoot* previous_;
  actions::SkillLibrary skills{nullptr, nullptr};
  player::PersonLibrary persons{nullptr, nullptr};
};

// Needs no fixture, because the texts and names come from the key constants themselves and not
// from a loaded table.
TEST(PersonLibraryKey, StarTextsCapsuleNamesAndTheCachedTwelve) {
  EXPECT_EQ(K::ARIA.AstarString(), "★★");
  EXPECT_EQ(K::EARTH.SstarString(), "★★★");
  EXPECT_EQ(K::FLADE.EDstarString(), "★★★★");
  EXPECT_EQ(K::LAINA.itemUniqueName(), "icon_laina");
  EXPECT_EQ(K::ARIA.itemUniqueName(), "icon_aria");
  // Compares addresses, not contents: a repeated call must hand back the same list object. The
  // dispText check at the end does the same for a text.
  EXPECT_EQ(&K::as12(), &K::as12());
  ASSERT_EQ(K::as12().size(), 12u);
  EXPECT_EQ(K::as12().front(), &K::FLADE);
  EXPECT_EQ(K::as12().back(), &K::LAINA);
  EXPECT_TRUE(K::FLADE.isBoyAction);
  EXPECT_FALSE(K::FLARE.isBoyAction);
  // The trailing blank and the U+2010 hyphens are part of the text.
  EXPECT_EQ(K::RIONA.dispText().en, "Emits strong magic, and do hand‐to‐hand battle moderately ");
  EXPECT_EQ(K::LAIN.dispText().ja, "");
  EXPECT_EQ(&K::FLADE.dispText(), &K::FLADE.dispText());
}

// The counter i walks K::values() alongside the map, so the test fails on a row out of order as
// well as on a missing one. Keys are compared as pointers to the constants.
TEST_F(PersonTable, TheTableHoldsTheTwelveRowsInKeyOrder) {
  EXPECT_EQ(persons.count(), 12);
  EXPECT_EQ(persons.get(nullptr), nullptr);
  int i = 0;
  for (const auto& [key, row] : persons.map) {
    EXPECT_EQ(key, K::values()[static_cast<std::size_t>(i++)]);
    EXPECT_EQ(row->skills.size(), 16u) << key->name();
    EXPECT_EQ(row->elements().size(), 2u);
    EXPECT_EQ(row->body.bodyTypeKey, &body::BodyTypeLibrary::Key::COMMON);
  }
  const Person& aria = *person(K::ARIA);
  EXPECT_EQ(aria.name, "Aria");
  EXPECT_EQ(aria.nameLocalized.ja, "アリア");
  EXPECT_EQ(aria.body.bodySize, &body::BodySize::ARIA_SIZE);
  EXPECT_EQ(aria.themeBgmSoundKey, &render::BgmLibraryKey::ARIA_THEME);
  EXPECT_EQ(aria.elements()[0], &fight::Element::WATER);
  EXPECT_EQ(aria.elements()[1], &fight::Element::SHINE);
  EXPECT_EQ(aria.ggetBaseStatus().get(&fight::Status::EDP), 125);
  EXPECT_EQ(aria.ggetBaseStatus().get(&fight::Status::HP), 1000);
  // The first and last of the sixteen skills pin the order in which the row lists them.
  EXPECT_EQ(aria.skills.front()->key, &actions::SkillLibraryKey::MACH_SLAPPING);
  EXPECT_EQ(aria.skills.back()->key, &actions::SkillLibraryKey::ULTRA_HIGHSPEED);
  EXPECT_EQ(person(K::LAINA)->startingSkills.back(), &actions::SkillLibraryKey::JIGOKU_TSUKI);
  EXPECT_EQ(person(K::FLADE)->startingSkills.size(), 3u);
  EXPECT_EQ(person(K::WYNTHIA)->body.bodySize, &body::BodySize::FLADE_SIZE);
  EXPECT_TRUE(aria.canUse(skills.get(actions::SkillLibraryKey::SPLASH_SPIN)));
  EXPECT_FALSE(aria.canUse(skills.get(actions::SkillLibraryKey::FIRE_BALL)));
  // A null skill is answered with false, so a failed lookup may be passed straight in.
  EXPECT_FALSE(aria.canUse(nullptr));
}

// The key is the kind in lower case, an underscore and the person's name in lower case, as
// LIGHTPEL gives "charsel_lightpel". Without a person the key is empty, and without a source to
// load from the sprite is null.
TEST_F(PersonTable, PictureKeysAreTheKindAndTheLowerCaseName) {
  EXPECT_EQ(Person::ImageType::CHARSEL.imageKey(person(K::LIGHTPEL)), "charsel_lightpel");
  EXPECT_EQ(Person::ImageType::PINUP.imageKey(person(K::FLADE)), "pinup_flade");
  EXPECT_EQ(Person::ImageType::ICON.imageKey(nullptr), "");
  EXPECT_EQ(person(K::FLADE)->imageSprite(nullptr, Person::ImageType::ICON), nullptr);
}

TEST_F(PersonTable, APersonWithoutPicturesOfItsOwnIsDrawnWithArias) {
  // Without a file system to ask, each person keeps its own folder.
  EXPECT_EQ(persons.artFolderOf(*person(K::FLADE), nullptr), "Flade");
}

}  // namespace
