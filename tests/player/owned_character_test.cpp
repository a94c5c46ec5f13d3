// Owned characters: the growth curve and its inverse, the cost budget, reborn, the skill draws of
// a level-up outside fights, learning, items used on a character and the character's back
// pointer to its user across a merge.
#include <gtest/gtest.h>

#include <cmath>

#include "actions/aliases/fighter_action_alias.h"
#include "actions/skills/badge.h"
#include "actions/skills/skill.h"
#include "core/exceptions.h"
#include "fight/base/action_type.h"
#include "fight/catalog/badge_library_key.h"
#include "fight/owner/owner.h"
#include "fight/stats/status.h"
#include "player/items/plus_up_jewel.h"
#include "player/items/skill_plate_item.h"
#include "core/save_form.h"
#include "player/record/ups_growth.h"
#include "player_fixture.h"

namespace {

using player::AllyPerson;
using player::Item;
using player::UpsGrowth;
using player::User;
using player_test::PlayerData;
using K = player::PersonLibraryKey;
using SK = actions::SkillLibraryKey;
using BK = fight::BadgeLibraryKey;
using A = actions::FighterActionAlias;

TEST(UpsGrowth, TheCurveAndItsInverseAtTheirBoundaries) {
  const UpsGrowth g;
  const struct {
    std::int32_t level;
    double exp;
  } curve[] = {{1, 0.0},       {2, 357.12},    {10, 992.0},   {67, 14703.92},
               {68, 15088.32}, {99, 29464.88}, {100, 30000.0}};
  for (const auto& c : curve) EXPECT_NEAR(g.expOfLevel(c.level), c.exp, 1e-9) << "level " << c.level;
  const struct {
    double exp;
    std::int32_t level;
  } inverse[] = {{-1.0, 0},  {0.0, 1},      {300.0, 1},     {357.0, 1},     {358.0, 2},     {1000.0, 10},
                 {991.9, 9}, {29999.9, 99}, {30000.0, 100}, {45000.0, 100}, {14703.92, 67}, {15000.0, 67}};
  // Outside the curve the inverse does not fail: negative experience gives level 0, below the
  // first real level, and anything from 30000 up stays at 100.
  for (const auto& c : inverse) EXPECT_EQ(g.levelOfExp(c.exp), c.level) << "exp " << c.exp;
}

TEST(UpsGrowth, NextLevelAndReborn) {
  UpsGrowth fresh(300.0, 1);
  // What is missing to the next threshold: 357.12 - 300 = 57.12. At level 100 there is no next
  // threshold and the answer is 0.
  EXPECT_NEAR(fresh.nextLvExp(), 57.12, 1e-9);
  EXPECT_FALSE(fresh.levelUpOk());
  UpsGrowth top(45000.0, 100);
  EXPECT_EQ(top.nextLvExp(), 0.0);
  EXPECT_FALSE(top.levelUpOk());
  // Reborn takes 30000 off, not below 0, and sets the level to 1 without working it out from what
  // is left. 45000 leaves 15000, while 20000 leaves 0.
  top.reborn();
  EXPECT_EQ(top.exp, 15000.0);
  EXPECT_EQ(top.level, 1);
  UpsGrowth little(20000.0, 100);
  little.reborn();
  EXPECT_EQ(little.exp, 0.0);
}

TEST_F(PlayerData, TheCostBudget) {
  User user;
  AllyPerson& flade = own(user, K::FLADE);
  EXPECT_EQ(flade.calcMaxCost(), 134);
  flade.growth().level = 100;
  // At star rank 1 the star factor is 1, so the level's share of 300 plus the fixed 100 gives 400.
  EXPECT_EQ(flade.calcMaxCost(), 400);
  flade.starRank = 5;  // 300 x 1.125 = 337.5: 337, plus 100
  EXPECT_EQ(flade.calcMaxCost(), 437);
  // Back to level 1 and star rank 1, hence to the budget of 134 on which the sums below are based.
  flade.growth().level = 1;
  flade.starRank = 1;

  const fight::ActionType* plane = &fight::ActionType::PLANE;
  flade.skillBox().setSkillMap.regist(skills, plane, &A::A, &SK::PUNCH_RUSH);
  flade.badgeBox().setBadges.regist(badges, BK::ALL_UP);
  // The skill in slot A costs 8 and the badge 100, which leaves 134 - 108 = 26. CARTWHEEL fits
  // into that and PP_UP does not.
  EXPECT_EQ(flade.calcUsedCost(), 8 + 100);
  EXPECT_EQ(flade.calcRestCost(), 26);
  EXPECT_TRUE(flade.costOk(*badges.get(BK::CARTWHEEL)));
  EXPECT_FALSE(flade.costOk(*badges.get(BK::PP_UP)));
  // Swapping the slot's skill counts the old one's cost back.
  EXPECT_TRUE(flade.costOk(plane, &A::A, *skills.get(SK::HADOHKEN)));
  EXPECT_FALSE(flade.costOk(plane, &A::DASH_A, *skills.get(SK::BURNING_ARROW)));

  // Past the budget: a badge of cost below 1 still fits; taking off a negative one must leave
  // the budget covered.
  flade.badgeBox().setBadges.regist(badges, BK::STAY_WING);
  // Registering a badge does not check the budget, so the rest can become negative. Callers are
  // expected to ask costOk first.
  EXPECT_LT(flade.calcRestCost(), 0);
  EXPECT_TRUE(flade.costOk(*badges.get(BK::HP_DOWN)));
  EXPECT_FALSE(flade.costOk(*badges.get(BK::EXP_BONUS)));
  EXPECT_TRUE(flade.costOkOnRelease(*badges.get(BK::STAY_WING)));
  EXPECT_FALSE(flade.costOkOnRelease(*badges.get(BK::HP_DOWN)));
}

TEST_F(PlayerData, ALevelUpDrawsOncePerSkillInListOrderAndLearnsOnlyAboveTheDraw) {
  User& me = playerAfterTutorial();
  AllyPerson& flade = own(me, K::FLADE);
  // FLADE's list starts PUNCH_RUSH, KICK_RUSH, FLYING_SPIN (R: 1/3 x 150 x 0.01 = 0.5).
  draws.percents = {0.5f, 0.49f, 0.0f};
  // An owned character starts with 300 experience, so 57.12 more lands exactly on the threshold of
  // level 2. The return value is the number of levels gained.
  EXPECT_EQ(flade.expGetAndLevelUp(services(), 57.12, nullptr), 1);
  EXPECT_EQ(flade.growth().level, 2);
  // One draw for each of FLADE's 16 skills. Only the first three are scripted, and the queue of
  // two notices below shows that the other 13 taught nothing.
  EXPECT_EQ(draws.percentCount, 16);
  EXPECT_EQ(flade.currentSkillLevelOf(&SK::PUNCH_RUSH), 0);  // 0.5 is not above 0.5
  EXPECT_EQ(flade.currentSkillLevelOf(&SK::KICK_RUSH), 1);
  EXPECT_EQ(flade.currentSkillLevelOf(&SK::FLYING_SPIN), 1);
  // This counter holds the experience received, without the 300 the character started with.
  EXPECT_EQ(flade.r_getExp, 57.12);
  ASSERT_EQ(handOver.queue.size(), 2u);
  EXPECT_EQ(handOver.queue[0].skill->key, &SK::KICK_RUSH);
  EXPECT_EQ(handOver.queue[0].fromSkillLv, 0);
  EXPECT_EQ(handOver.queue[0].toSkillLv, 1);
  // R skills ask for no advert.
  EXPECT_EQ(handOver.reserved, nullptr);
}

TEST_F(PlayerData, ManyLevelsInOneCallDrawForEachLevel) {
  User& me = playerAfterTutorial();
  AllyPerson& flade = own(me, K::FLADE);
  // 300 + 30000 = 30300 is past the last threshold, so the level goes from 1 to 100, a gain of 99,
  // each with its own round of 16 draws: 1584 in all.
  EXPECT_EQ(flade.expGetAndLevelUp(services(), 30000.0, nullptr), 99);
  EXPECT_EQ(flade.growth().level, 100);
  EXPECT_EQ(draws.percentCount, 99 * 16);
  // At level 100 more experience raises nothing and draws nothing.
  EXPECT_EQ(flade.expGetAndLevelUp(services(), 5000.0, nullptr), 0);
  EXPECT_EQ(draws.percentCount, 99 * 16);
  // Experience is not capped at 30000 but goes on growing at level 100: 30300 + 5000. Reborn
  // depends on this surplus, since it keeps what exceeds 30000.
  EXPECT_EQ(flade.growth().exp, 35300.0);
}

TEST_F(PlayerData, NoDrawsBeforeTheTutorialHasEndedOrWithoutAPlayer) {
  User& me = playerAfterTutorial();
  me.history.currentTutorialPhase = &player::TutorialPhase::PHASE_57;
  AllyPerson& flade = own(me, K::FLADE);
  // 300 + 700 = 1000 gives level 10, so nine levels are gained. The tutorial phase holds back the
  // skill draws only, not the growth.
  EXPECT_EQ(flade.expGetAndLevelUp(services(), 700.0, nullptr), 9);
  EXPECT_EQ(draws.percentCount, 0);
  currentUser = nullptr;
  // Without a current user the level still rises, from 10 to 18 at 2000 experience, again without
  // a draw.
  EXPECT_EQ(flade.expGetAndLevelUp(services(), 1000.0, nullptr), 8);
  EXPECT_EQ(draws.percentCount, 0);
}

TEST_F(PlayerData, RebornThenTheRemainingExperienceRaisesTheLevelAgain) {
  User& me = playerAfterTutorial();
  AllyPerson& flade = own(me, K::FLADE);
  flade.growth() = UpsGrowth(45000.0, 100);
  flade.usePowerUpStar();
  EXPECT_EQ(flade.starRank, 2);
  EXPECT_EQ(flade.growth().exp, 15000.0);
  EXPECT_EQ(flade.growth().level, 1);
  // Reborn left level 1 with 15000 experience. A call that adds nothing lets the level catch up:
  // 15000 lies between the thresholds of 67 (14703.92) and 68 (15088.32), so 66 levels are gained,
  // each with its draws.
  EXPECT_EQ(flade.expGetAndLevelUp(services(), 0.0, nullptr), 66);
  EXPECT_EQ(flade.growth().level, 67);
  EXPECT_EQ(draws.percentCount, 66 * 16);
  // The preview: any number of reborn stars takes 30000 off once.
  flade.growth() = UpsGrowth(45000.0, 100);
  const double foods[] = {200.0, 600.0};
  const auto preview = flade.calcExpectedExpLv(foods, 2);
  // 45000 - 30000 + 200 + 600 = 15800. The second star takes nothing more off.
  EXPECT_EQ(preview.exp, 15800.0);
  EXPECT_EQ(preview.level, 69);
}

TEST_F(PlayerData, LearningStopsAtLevelTenAndAnSrSkillAsksForAnAdvert) {
  User& me = playerAfterTutorial();
  AllyPerson& flade = own(me, K::FLADE);
  const actions::Skill* fireBall = skills.get(SK::FIRE_BALL);
  // The third argument is true for a lesson from a plate and false for a drawn one. Twelve lessons
  // are two more than a skill can take, and the surplus ones are dropped without an error.
  for (int i = 0; i < 12; ++i) flade.learnSkill(services(), fireBall, true, nullptr);
  EXPECT_EQ(flade.currentSkillLevelOf(&SK::FIRE_BALL), 10);
  // Repeated lessons in one skill extend the notice already waiting instead of adding another, so
  // ten gained levels make a single entry from 0 to 10.
  ASSERT_EQ(handOver.queue.size(), 1u);
  EXPECT_EQ(handOver.queue[0].fromSkillLv, 0);
  EXPECT_EQ(handOver.queue[0].toSkillLv, 10);
  // Plates ask for no advert; a drawn SR skill with a primary branch does.
  EXPECT_EQ(handOver.reserved, nullptr);
  flade.learnSkill(services(), skills.get(SK::TURNING_KICK), false, nullptr);
  EXPECT_EQ(handOver.reserved, &player::AdsenseType::MOVIE_INTERSTITIALAD_POSITIVE);
  // A skill the person cannot use is ignored.
  flade.learnSkill(services(), skills.get(SK::WATER_BALL), false, nullptr);
  EXPECT_EQ(flade.currentSkillLevelOf(&SK::WATER_BALL), 0);
  // One notice for FIRE_BALL and one for TURNING_KICK. The ignored skill must not leave a third.
  EXPECT_EQ(handOver.queue.size(), 2u);
}

TEST_F(PlayerData, TheRandomSkillIsDrawnAmongTheRplusAndSrSkills) {
  User& me = playerAfterTutorial();
  AllyPerson& aria = own(me, K::ARIA);
  draws.indices = {0};
  aria.skillLearnRandomRPorSR(services());
  ASSERT_EQ(draws.indexBounds.size(), 1u);
  std::int32_t rpOrSr = 0;
  for (const actions::Skill* s : person(K::ARIA)->skills) rpOrSr += s->key->rarity->isRPandSR() ? 1 : 0;
  // The recorded bound is the number of candidates offered to the draw. Comparing it with a count
  // over the person's own list shows that the draw covers exactly the R+ and SR skills.
  EXPECT_EQ(draws.indexBounds[0], rpOrSr);
  EXPECT_GE(rpOrSr, 9);
  EXPECT_LE(rpOrSr, 11);
  // ARIA's first R+ or SR skill is MACH_SLAPPING (R+).
  EXPECT_EQ(aria.currentSkillLevelOf(&SK::MACH_SLAPPING), 1);
  aria.skillInit(services());
  // skillInit adds to what is already learned instead of resetting it, so the skill drawn above
  // goes from 1 to 2.
  EXPECT_EQ(aria.currentSkillLevelOf(&SK::MACH_SLAPPING), 2);
  EXPECT_EQ(aria.currentSkillLevelOf(&SK::SPLASH_SPIN), 1);
}

TEST_F(PlayerData, AnItemUsedOnACharacterLeavesTheBoxAndOneFromElsewhereIsAMisuse) {
  const player::ItemContext ctx{&items, nullptr, nullptr, nullptr, &skills, &persons};
  Item* jewel = items.store(Item::make<player::PlusUpJewel>(ctx, fight::Status::DP, 1000));
  Item* plate = items.store(Item::make<player::SkillPlateItem>(ctx, ctx, skills, SK::FIRE_BALL, 1000));
  User& me = playerAfterTutorial();
  AllyPerson& flade = own(me, K::FLADE);
  auto dp = me.itemBox.itemGet(jewel);
  auto fire = me.itemBox.itemGet(plate);
  // Using the entry applies its item to the character and then takes it out of the user's box, so
  // both entries are gone afterwards.
  flade.useItemThenRemove(*dp);
  flade.useItemThenRemove(*fire);
  EXPECT_EQ(flade.currentPlusNumOf(&fight::Status::DP), 1);
  EXPECT_EQ(flade.currentSkillLevelOf(&SK::FIRE_BALL), 1);
  EXPECT_TRUE(me.itemBox.list.empty());
  User other;
  auto stray = other.itemBox.itemGet(jewel);
  // A try block instead of EXPECT_THROW, because the message is checked too: it has to name the
  // stray item by its key, DP.
  try {
    flade.useItemThenRemove(*stray);
    ADD_FAILURE() << "no exception";
  } catch (const core::IllegalStateException& e) {
    EXPECT_EQ(std::string(e.what()), "ItemBox に含まれていない item が使われました item = DP");
  }
  // Still 1: the box is checked before the item acts, so a misuse changes nothing on the
  // character.
  EXPECT_EQ(flade.currentPlusNumOf(&fight::Status::DP), 1);
  // A character without a user does nothing.
  AllyPerson loose(person(K::AIR));
  loose.useItemThenRemove(*stray);
  EXPECT_EQ(other.itemBox.list.size(), 1u);
}

TEST_F(PlayerData, ACharacterMovedFromATransactionUserFollowsItsNewUser) {
  const player::ItemContext ctx{&items, nullptr, nullptr, nullptr, &skills, &persons};
  Item* jewel = items.store(Item::make<player::PlusUpJewel>(ctx, fight::Status::HP, 1000));
  User& me = playerAfterTutorial();
  AllyPerson& flade = own(me, K::FLADE);
  AllyPerson* joined = nullptr;
  {
    // The inner block destroys the transaction user after the merge. Whatever moved must by then
    // have let go of it, or the checks below would follow dangling pointers.
    auto tx = User::fightTxUser();
    // The player already owns FLADE, so the star ranks are added, 1 + 2 = 3. LILY is new to the
    // player, so her object itself moves over and its address stays valid.
    own(*tx, K::FLADE).starRank = 2;
    joined = &own(*tx, K::LILY);
    auto picked = tx->itemBox.itemGet(jewel);
    tx->growth.expAdd(300.0);
    me.merge(*tx);
    EXPECT_EQ(picked->parentBox, &me.itemBox);
  }
  // The transaction user is gone; what moved points at the player.
  EXPECT_EQ(flade.starRank, 3);
  ASSERT_EQ(me.characterBox.get(K::LILY), joined);
  EXPECT_EQ(joined->getUser(), &me);
  EXPECT_TRUE(joined->isPlayerUser(services()));
  EXPECT_EQ(me.growth.exp, 300.0);
  ASSERT_EQ(me.itemBox.list.size(), 1u);
  // This works only if both back pointers were moved: the character looks for the entry in its
  // user's box, and the entry has to be in that same box.
  joined->useItemThenRemove(*me.itemBox.list.front());
  EXPECT_EQ(joined->currentPlusNumOf(&fight::Status::HP), 1);
  EXPECT_TRUE(me.itemBox.list.empty());
  // A copy is not the player's character.
  AllyPerson copy(person(K::LILY));
  // The answer depends on the user the object belongs to, not on the person: a second LILY without
  // a user is not the player's although the player owns a LILY.
  EXPECT_FALSE(copy.isPlayerUser(services()));
}

TEST_F(PlayerData, TheCharacterAnswersItsUserAndItselfAndNotAFighter) {
  User user;
  AllyPerson& flade = own(user, K::FLADE);
  // An item finds its target by asking for a type. The character answers for its user and for
  // itself, throws for a fighter, and returns an empty result for a type it knows nothing of.
  EXPECT_EQ(flade.asClassOf(typeid(User)).as<User>(), &user);
  EXPECT_EQ(flade.asClassOf(typeid(player::UserPerson)).as<player::UserPerson>(), &flade);
  EXPECT_EQ(flade.asClassOf(typeid(actions::UserPersonIF)).as<actions::UserPersonIF>(), &flade);
  EXPECT_THROW(flade.asClassOf(typeid(fight::Owner)), core::IllegalStateException);
  EXPECT_TRUE(flade.asClassOf(typeid(int)).empty());
  EXPECT_EQ(flade.cpuBrainLevel(), 50);
  EXPECT_EQ(flade.personElements(), person(K::FLADE));
  EXPECT_TRUE(flade.isBoyAction());
  EXPECT_EQ(flade.personKey(), "FLADE");
}

}  // namespace

namespace {

TEST_F(PlayerData, ASavedCharacterReadsBackWithItsPersonSkillsBadgesAndCounts) {
  bindSaves();
  User user;
  AllyPerson& flade = own(user, K::FLADE);
  flade.learnSkill(services(), skills.get(SK::PUNCH_RUSH), true, nullptr);
  flade.skillBox().setSkillMap.regist(skills, &fight::ActionType::PLANE, &A::A, &SK::PUNCH_RUSH);
  flade.badgeBox().setBadges.regist(badges, BK::PP_UP);
  flade.plusManager.add(fight::Plus(&fight::Status::HP, 4));
  flade.growth() = UpsGrowth(1000.0, 10);
  flade.starRank = 3;
  flade.r_addDamage(12.5);
  const std::string text = core::toJsonText(flade);
  // The person key has to come first in the saved text. The 27 characters run up to the closing
  // quote of "FLADE".
  EXPECT_EQ(text.substr(0, 27), R"({"personKeyForSave":"FLADE")");

  // Reading starts from a character without a person, so whatever is found afterwards came from
  // the text.
  AllyPerson back(nullptr);
  ASSERT_TRUE(core::fromJsonText(text, back));
  EXPECT_EQ(back.master(), person(K::FLADE));
  EXPECT_EQ(back.currentSkillLevelOf(&SK::PUNCH_RUSH), 1);
  EXPECT_EQ(back.currentSkill(&fight::ActionType::PLANE, &A::A), skills.get(SK::PUNCH_RUSH));
  EXPECT_TRUE(back.hasBadge(BK::PP_UP));
  // The badge effect is built again from the worn badges.
  EXPECT_EQ(back.badgeEffect().statusUpMap.get(&fight::Status::PP), 20);
  EXPECT_EQ(back.currentPlusNumOf(&fight::Status::HP), 4);
  EXPECT_EQ(back.growth().level, 10);
  EXPECT_EQ(back.starRank, 3);
  EXPECT_EQ(back.rAddDamage, 12.5);
  // Writing the copy again must give the same text, which also covers saved fields that have no
  // check of their own above.
  EXPECT_EQ(core::toJsonText(back), text);

  AllyPerson unknown(nullptr);
  // An unknown person key does not make reading fail. The character comes back without a person,
  // and its budget is that of a fresh one, so callers have to test master() for null.
  ASSERT_TRUE(core::fromJsonText(R"({"personKeyForSave":"NOBODY"})", unknown));
  EXPECT_EQ(unknown.master(), nullptr);
  EXPECT_EQ(unknown.calcMaxCost(), 134);
}

}  // namespace
