// The character capsule: a person's first capsule makes the owned character, each further one
// raises its star rank and teaches one R+ or SR skill.
#include <gtest/gtest.h>

#include <vector>

#include "actions/skills/skill.h"
#include "actions/skills/skill_library_key.h"
#include "catalogue_fixture.h"
#include "fight/catalog/rarity.h"
#include "player/catalog/person.h"
#include "player/kinds/person_join.h"

namespace {

using player::ItemKey;
using player::PersonLibraryKey;
using player::User;
using SK = actions::SkillLibraryKey;
using player_test::Catalogue;

// A person's key converts to an item key, and the catalogue holds that person's capsule under it.
struct Capsules : Catalogue {
  player::Item& capsule(const PersonLibraryKey& key) { return item(ItemKey(key)); }
};

TEST_F(Capsules, AFirstCapsuleMakesALevelTenCharacterWithItsStartingSkillsAndOneRareSkill) {
  User& me = playerAfterTutorial();
  // A notice the capsule must not leave behind, and one of another person it must keep.
  handOver.queue.push_back({person(PersonLibraryKey::FLADE), skills.get(SK::FIRE_BALL), 0, 1});
  handOver.queue.push_back({person(PersonLibraryKey::ARIA), skills.get(SK::FIRE_BALL), 0, 1});
  // The draw is scripted to index 1, the second candidate, so a capsule that ignored the draw and
  // took the first would be noticed.
  draws.indices = {1};
  capsule(PersonLibraryKey::FLADE).onReceiveFromLotteryOrInbox(me);
  player::AllyPerson* ups = me.characterBox.get(PersonLibraryKey::FLADE);
  ASSERT_NE(ups, nullptr);
  EXPECT_EQ(ups->getUser(), &me);
  EXPECT_EQ(ups->starRank, 1);
  EXPECT_DOUBLE_EQ(ups->growth().exp, 1000.0);
  // 1000 experience lies just above the threshold of level 10, which is 992.
  EXPECT_EQ(ups->growth().level, 10);
  EXPECT_EQ(ups->currentSkillLevelOf(&SK::PUNCH_RUSH), 1);
  EXPECT_EQ(ups->currentSkillLevelOf(&SK::KICK_RUSH), 1);
  EXPECT_EQ(ups->currentSkillLevelOf(&SK::FLYING_SPIN), 1);
  // The second of the person's R+ and SR skills, as the index draw said.
  std::vector<const actions::Skill*> rare;
  for (const actions::Skill* s : person(PersonLibraryKey::FLADE)->skills)
    if (s->key->rarity->isRPandSR()) rare.push_back(s);
  ASSERT_GE(rare.size(), 2u);
  EXPECT_EQ(draws.indexBounds, (std::vector<std::int32_t>{static_cast<std::int32_t>(rare.size())}));
  EXPECT_EQ(ups->currentSkillLevelOf(rare[1]->key), 1);
  // Three starting skills and the drawn one. The sum holds because the drawn skill is none of the
  // three; otherwise it would stand at level 2 and the count at 3.
  EXPECT_EQ(ups->skillBox().learnedSkills.Count(), 4);
  // Skills set by the automatic setter.
  bool anySet = false;
  for (const auto& [key, level] : ups->skillBox().learnedSkills)
    anySet = anySet || ups->skillBox().setSkillMap.contained(skills.get(key));
  EXPECT_TRUE(anySet);
  // Learning through a capsule must leave no notices for its own person. Both the one queued
  // beforehand and those of the four skills just learned are gone, while ARIA's stays.
  ASSERT_EQ(handOver.queue.size(), 1u);
  EXPECT_EQ(handOver.queue[0].person, person(PersonLibraryKey::ARIA));
}

TEST_F(Capsules, ALaterCapsuleRaisesTheStarRankAndOneRareSkillOnly) {
  User& me = playerAfterTutorial();
  capsule(PersonLibraryKey::FLADE).onReceiveFromLotteryOrInbox(me);
  player::AllyPerson* ups = me.characterBox.get(PersonLibraryKey::FLADE);
  ASSERT_NE(ups, nullptr);
  // Values a first capsule would not leave behind, so that a later one which reset the character
  // instead of raising it would show.
  ups->starRank = 3;
  ups->growth().exp = 5000.0;
  ups->growth().level = 35;
  const int learnt = ups->skillBox().learnedSkills.Count();
  std::vector<const actions::Skill*> rare;
  for (const actions::Skill* s : person(PersonLibraryKey::FLADE)->skills)
    if (s->key->rarity->isRPandSR()) rare.push_back(s);
  // The first capsule's draw was not scripted, so this skill may or may not be known already. The
  // checks below therefore compare with the state before instead of fixed numbers.
  const std::int32_t before = ups->currentSkillLevelOf(rare[0]->key);
  draws.indices = {0};
  capsule(PersonLibraryKey::FLADE).onReceiveFromLotteryOrInbox(me);
  EXPECT_EQ(me.characterBox.count(), 1) << "one character per person";
  EXPECT_EQ(me.characterBox.get(PersonLibraryKey::FLADE), ups) << "the same character object";
  EXPECT_EQ(ups->starRank, 4);
  EXPECT_DOUBLE_EQ(ups->growth().exp, 5000.0);
  EXPECT_EQ(ups->growth().level, 35);
  EXPECT_EQ(ups->currentSkillLevelOf(rare[0]->key), before + 1);
  // The count grows only if the skill was new: a level raised from 0 adds an entry, one raised
  // from 1 changes an existing entry.
  EXPECT_EQ(ups->skillBox().learnedSkills.Count(), learnt + (before == 0 ? 1 : 0));
}

TEST_F(Capsules, ACapsuleIsNamedAndPicturedLikeItsPersonAndNeverLiesVisibly) {
  // Has to come before the capsule is asked for its name, because the name follows the current
  // language. The Japanese field also holds the English name here.
  sys::CurrentLocale::set(&sys::Locale::EN);
  const player::Item& aria = capsule(PersonLibraryKey::ARIA);
  EXPECT_EQ(aria.name().en, person(PersonLibraryKey::ARIA)->nameLocalized.en);
  EXPECT_EQ(aria.name().ja, person(PersonLibraryKey::ARIA)->nameLocalized.en)
      << "the current language's name";
  EXPECT_EQ(aria.text().en, "You will be able to use " + person(PersonLibraryKey::ARIA)->nameLocalized.en +
                                ". If you can already use him/her, your star rank will increase by 1.");
  // The icon's name equals the unique name of the person's item key, so the two have to be changed
  // together.
  EXPECT_EQ(aria.iconPngName(), "icon_aria");
  EXPECT_EQ(aria.rarity(), &fight::Rarity::SRP);
  EXPECT_EQ(aria.elements().size(), 2u);
  // Being droppable and being visible on the field are separate answers: a capsule can be dropped,
  // but is not shown lying there.
  EXPECT_FALSE(aria.isFieldVisible());
  EXPECT_TRUE(aria.receiveUse());
  EXPECT_TRUE(aria.isDroppable());
}

}  // namespace
