// Skill plates: their names in each language, who may mix them, their costs
// and prices, and the plate of the placeholder key.
#include <gtest/gtest.h>

#include <vector>

#include "actions/skills/skill_plate.h"
#include "equipment_fixture.h"

namespace {

using actions::SkillPlate;
using K = actions::SkillLibraryKey;
using equipment_test::Person;

// Builds plates from skill keys and checks what they say, what they cost and what using them does
// to a person. A plate finds its skill through the fixture's skill table, and its effect lands in
// the person's skill box. Whether it may be used depends on the person's usable skills, the level
// reached so far and the other plates chosen with it. The fixture is built anew for each test, so
// levels learned in one do not reach another.
class Plates : public equipment_test::Equipment {
 protected:
  SkillPlate plate(const K& key) const { return SkillPlate(skills, nullptr, key, SkillPlate::PRICE); }
};

TEST_F(Plates, NamesAndTextsTakeEachLanguagesSkillName) {
  const SkillPlate punch = plate(K::PUNCH_RUSH);
  EXPECT_EQ(punch.name().ja, "「パンチラッシュ」プレート");
  EXPECT_EQ(punch.name().en, "'Punch Rush' Plate");
  EXPECT_EQ(punch.text().en,
            "You can use <color=#FA0>'Punch Rush'</color> by mixing it with your character. Increases skill "
            "level by "
            "1 if already available");
  EXPECT_EQ(punch.text().ja,
            "キャラクターに合成することで、<color=#FA0>「パンチラッシュ」</color>が使えるようになります。"
            "既に使用できる場合は、スキルレベルが 1 上昇します");
  EXPECT_EQ(punch.price(), 1000);
  EXPECT_EQ(punch.fightPublishZoomRate(), 0.5);
  EXPECT_FALSE(punch.receiveUse());
}

TEST_F(Plates, TheExpectedLevelCountsPlatesOfTheSameSkillOnly) {
  Person person;
  // Level 9 leaves room for one more plate. learnSkill has no limit of its own, so the ceiling of
  // 10 is kept by usableBy.
  for (int i = 0; i < 9; ++i) person.skills.learnSkill(&K::GALE);
  const SkillPlate gale = plate(K::GALE);
  const SkillPlate otherGale = plate(K::GALE);
  const SkillPlate punch = plate(K::PUNCH_RUSH);
  EXPECT_TRUE(gale.usableBy(person, {}));
  const std::vector<const SkillPlate*> others{&punch, &punch};
  // Two plates of another skill do not count towards the expected level of GALE.
  EXPECT_TRUE(gale.usableBy(person, others));
  const std::vector<const SkillPlate*> sameSkill{&otherGale};
  // The other GALE plate would already bring the level from 9 to 10, so this one no longer fits.
  EXPECT_FALSE(gale.usableBy(person, sameSkill));
  // 2000 for a skill not yet learned, plus 1800 for nine levels, which is 200 a level.
  EXPECT_EQ(gale.coinCost(person), 3800);
  EXPECT_EQ(punch.coinCost(person), 2000);
  person.usable = {&K::PUNCH_RUSH};
  // Now refused because of the person and not the level: GALE is missing from the usable list.
  EXPECT_FALSE(gale.usableBy(person, {}));
  EXPECT_TRUE(punch.usableByPerson(&person));
  EXPECT_FALSE(gale.usableByPerson(&person));
  EXPECT_FALSE(gale.usableByPerson(nullptr));
}

TEST_F(Plates, SellingPricesFollowTheRarity) {
  struct Case {
    const K* key;
    int coins;
  };
  // From SR+ at 10000 down to R at 1000. The placeholder's DUMMY rarity sells for nothing.
  for (const Case& c : {Case{&K::BURNING_ARROW, 10000}, Case{&K::TURNING_KICK, 5000},
                        Case{&K::MACH_SLAPPING, 2000}, Case{&K::PUNCH_RUSH, 1000}, Case{&K::UNDEFINED, 0}})
    EXPECT_EQ(plate(*c.key).sellingPrice(), c.coins) << c.key->name();
}

TEST_F(Plates, UsingAPlateTeachesOnlyAnOwnedCharacter) {
  Person ally;
  Person enemy(true);
  const SkillPlate gale = plate(K::GALE);
  gale.useBy(ally);
  gale.useBy(ally);
  // Using a plate on an enemy does nothing and raises no error; the box below gets no entry at
  // all.
  gale.useBy(enemy);
  EXPECT_EQ(ally.skills.currentSkillLevelOf(&K::GALE), 2);
  EXPECT_EQ(enemy.skills.learnedSkills.Count(), 0);
}

TEST_F(Plates, ThePlateOfAKeyWithoutASkillIsInert) {
  const SkillPlate empty = plate(K::UNDEFINED);
  EXPECT_EQ(empty.skill(), nullptr);
  EXPECT_EQ(empty.name().ja, "「空スキル」プレート");
  EXPECT_EQ(empty.name().en, "'empty skill' Plate");
  EXPECT_NE(empty.text().en.find("'empty skill'"), std::string::npos);
  Person ally;
  EXPECT_FALSE(empty.usableByPerson(&ally));
  EXPECT_FALSE(empty.usableBy(ally, {}));
  // The cost is still the base 2000, so a cost alone does not tell that a plate can be used;
  // usableBy does.
  EXPECT_EQ(empty.coinCost(ally), 2000);
  empty.useBy(ally);
  EXPECT_EQ(ally.skills.learnedSkills.Count(), 0);
}

}  // namespace
