// The reward notices: the new-character texts by star rank, the learned-skill texts, one notice for
// a skill raised twice in one fight and none for the skills a joining character starts with, the
// order of the dialogs in the result chain, and the prize dialog handing back to it.
#include "ui/rewards/reward_dialogs.h"

#include <gtest/gtest.h>

#include "../fight/fight_rig.h"
#include "actions/skills/skill.h"
#include "actions/skills/skill_library_key.h"
#include "core/exceptions.h"
#include "fight/loop/fight_mode.h"
#include "fight/loop/win_or_lose.h"
#include "player/catalog/person_library_key.h"
#include "player/kinds/challenge_prize_item.h"
#include "player/record/ally_person.h"
#include "ui/fight/fight_result_page.h"

namespace Pages::fighttest {
namespace {

using K = player::PersonLibraryKey;
using SK = actions::SkillLibraryKey;

class Rewards : public FightRig {
 protected:
  Rewards() {
    plat::SceneObject& resultRoot = *vm.object(PageObject::fightResult);
    result = &resultRoot.addComponent<FightResultPage>(
        data, routes, nullptr, FightResultPageIF::OutcomeWidgets{}, FightResultPage::Widgets{});
    plat::SceneObject& personRoot = *vm.object(PageObject::personGet_dialog);
    person = &personRoot.addComponent<PersonGetDialog>(routes, text("personName", &personRoot),
                                                       text("personGetText", &personRoot), nullptr);
    plat::SceneObject& skillRoot = *vm.object(PageObject::skillLearn_dialog);
    SkillLearnDialog::Widgets sw{cell<UpsPrefab>("ups", &skillRoot), text("title", &skillRoot),
                                 text("rarity", &skillRoot), text("level", &skillRoot),
                                 text("power", &skillRoot)};
    skill = &skillRoot.addComponent<SkillLearnDialog>(routes, sw, result);
    plat::SceneObject& prizeRoot = child("prizeGetDialog");
    prize = &prizeRoot.addComponent<PrizeGetDialog>(routes, &items,
                                                    cell<ChallengePrizePrefab>("prize", &prizeRoot), result);
    // The routes open and close the dialogs as the page manager would, each refreshing at once.
    routes.hooks["openPersonGetDialog"] = [this] {
      personOpen = true;
      person->pageUpdate();
    };
    routes.hooks["closePersonGetDialog"] = [this] { personOpen = false; };
    routes.hooks["openSkillLearnDialog"] = [this] {
      skillOpen = true;
      skill->pageUpdate();
    };
    routes.hooks["closeSkillLearnDialog"] = [this] { skillOpen = false; };
    vm.pageChangeAction(&RPT::FIGHT_RESULT);
  }
  player::SkillLearnDialogData notice(const K& who, const SK& what, int from, int to) {
    return {this->person_(who), skills.get(what), from, to};
  }
  const player::Person* person_(const K& key) { return persons.get(key); }

  FightResultPage* result = nullptr;
  PersonGetDialog* person = nullptr;
  SkillLearnDialog* skill = nullptr;
  PrizeGetDialog* prize = nullptr;
  bool personOpen = false;
  bool skillOpen = false;
};

TEST_F(Rewards, TheNewCharacterReadsAvailableOrItsStarRank) {
  player::AllyPerson& aria = own(player_, K::ARIA);
  vp.personGetDialogIsNotCalledFightResult = true;
  vp.personGetDialogPerson = &K::ARIA;
  struct Case {
    int star;
    const sys::Locale* locale;
    std::string text;
  } cases[] = {
      {1, &sys::Locale::EN, "is now available!"},
      {1, &sys::Locale::JA, "が使えるように <br>なりました！"},
      {3, &sys::Locale::EN, "star rank <br>is now ★★★"},
      {7, &sys::Locale::EN, "star rank <br>is now ★7"},
      {7, &sys::Locale::JA, "スターランク ★7 <br>になりました！"},
  };
  for (const Case& c : cases) {
    aria.starRank = c.star;
    sys::CurrentLocale::set(c.locale);
    person->pageUpdate();
    EXPECT_EQ(person->personGetText->text(), c.text) << c.star;
  }
  EXPECT_EQ(*vp.tweetMessage, person->personName->text() + " のスターランクが ★7 になりました！");
  // Opened outside the result chain with no skill notices, closing leaves the chain's list alone.
  vp.personGetList = {&K::ARIA};
  person->onClose();
  EXPECT_EQ(vp.personGetList.size(), 1u);
  EXPECT_EQ(routes.calls.back(), "closePersonGetDialog");
  // A key the user does not own is a caller's error.
  vp.personGetDialogPerson = &K::LILY;
  EXPECT_THROW(person->pageUpdate(), core::IllegalStateException);
}

TEST_F(Rewards, TheSkillNoticeTextsFollowLearnedOrRaised) {
  own(player_, K::FLADE);
  sys::CurrentLocale::set(&sys::Locale::EN);
  const player::SkillLearnDialogData learned = notice(K::FLADE, SK::FIRE_BALL, 0, 1);
  const player::SkillLearnDialogData raised = notice(K::FLADE, SK::FIRE_BALL, 2, 4);
  const std::string who = person_(K::FLADE)->nameLocalized.en;
  const std::string what = skills.get(SK::FIRE_BALL)->name.en;
  EXPECT_EQ(SkillLearnTexts::title(learned), who + " learned <br><color=#FA0>'" + what + "'</color>!");
  EXPECT_EQ(SkillLearnTexts::titleForTweet(raised), who + " has increased the skill level of'" + what + "'!");
  EXPECT_EQ(SkillLearnTexts::skillLevel(learned), "Skill Level: <color=#FAA>1</color>");
  EXPECT_EQ(SkillLearnTexts::skillLevel(raised), "Skill Level: 2 → <color=#FAA>4</color>");
  EXPECT_EQ(SkillLearnTexts::skillPower(raised).rfind("Power: ", 0), 0u);
  EXPECT_NE(SkillLearnTexts::skillPower(raised).find(" → <color=#FAA>"), std::string::npos);
  // A skill with a text per level shows that text, without the label.
  for (const SK* k : SK::values()) {
    if (!k->assistSkillTextBySkillLevel || !skills.get(*k)) continue;
    const player::SkillLearnDialogData assist{person_(K::FLADE), skills.get(*k), 1, 2};
    EXPECT_EQ(SkillLearnTexts::skillPower(assist), k->assistSkillTextBySkillLevel(1) + " → <color=#FAA>" +
                                                       k->assistSkillTextBySkillLevel(2) + "</color>");
    break;
  }
  sys::CurrentLocale::set(&sys::Locale::JA);
  EXPECT_EQ(SkillLearnTexts::skillLevel(raised), "スキルレベル: 2 → <color=#FAA>4</color>");
}

TEST_F(Rewards, ASkillRaisedTwiceInOneFightGivesOneNoticeAndAJoiningCharacterNone) {
  player::AllyPerson& flade = own(player_, K::FLADE);
  const actions::Skill* fireBall = skills.get(SK::FIRE_BALL);
  flade.learnSkill(services(), fireBall, true, nullptr);
  flade.learnSkill(services(), fireBall, true, nullptr);
  flade.learnSkill(services(), fireBall, true, nullptr);
  ASSERT_EQ(vp.skillLearnDialogDataQueueList.size(), 1u);
  EXPECT_EQ(vp.skillLearnDialogDataQueueList[0].fromSkillLv, 0);
  EXPECT_EQ(vp.skillLearnDialogDataQueueList[0].toSkillLv, 3);
  // Two more levels, from 3 to 5, after the notice was shown: one notice 3 → 5.
  vp.skillLearnDialogDataQueueList.clear();
  flade.learnSkill(services(), fireBall, true, nullptr);
  flade.learnSkill(services(), fireBall, true, nullptr);
  ASSERT_EQ(vp.skillLearnDialogDataQueueList.size(), 1u);
  EXPECT_EQ(SkillLearnTexts::skillLevel(vp.skillLearnDialogDataQueueList[0]),
            "スキルレベル: 3 → <color=#FAA>5</color>");
  player::SkillLearnDialogDatas::removePersonOf(vp.skillLearnDialogDataQueueList, *person_(K::FLADE));
  EXPECT_TRUE(vp.skillLearnDialogDataQueueList.empty());
}

TEST_F(Rewards, TwoCharactersAndThreeSkillsComeInTheChainsOrder) {
  own(player_, K::ARIA);
  own(player_, K::FLADE);
  vp.fightMode = &fight::FightMode::QUEST;
  vp.winOrLose = &fight::WinOrLose::WIN;
  vp.personGetList = {&K::ARIA, &K::FLADE};
  vp.skillLearnDialogDataQueueList = {notice(K::ARIA, SK::FIRE_BALL, 0, 1),
                                      notice(K::FLADE, SK::FIRE_BALL, 1, 2),
                                      notice(K::FLADE, SK::WATER_BALL, 0, 1)};
  std::vector<std::string> seen;
  auto look = [&] {
    if (skillOpen)
      seen.push_back("skill " + skill->w.skillLevel->text());
    else if (personOpen)
      seen.push_back("person " + person->personName->text());
    else
      seen.push_back("result");
  };
  result->onNext();  // the new-character dialog, first character
  look();
  person->onClose();  // skill notices wait: the skill dialog over it
  look();
  skill->onClose();
  look();
  skill->onClose();
  look();
  skill->onClose();  // the last: it closes and the chain's next step keeps the person dialog
  look();
  person->onClose();  // now the first character goes and the second shows
  look();
  person->onClose();  // the last character: the dialog closes
  look();
  const std::string aria = person_(K::ARIA)->nameLocalized.ja;
  const std::string flade = person_(K::FLADE)->nameLocalized.ja;
  EXPECT_EQ(seen, (std::vector<std::string>{"person " + aria, "skill スキルレベル: <color=#FAA>1</color>",
                                            "skill スキルレベル: 1 → <color=#FAA>2</color>",
                                            "skill スキルレベル: <color=#FAA>1</color>", "person " + aria,
                                            "person " + flade, "result"}));
  // The player continues with the next tap: the chain ends on the main menu.
  result->onNext();
  EXPECT_EQ(routes.calls.back(), "goMainMenuFromResult");
}

TEST_F(Rewards, ThePrizeDialogShowsEachPrizeAndThenTheChainGoesOn) {
  vp.fightMode = &fight::FightMode::CHALLENGE_MODE;
  vp.winOrLose = &fight::WinOrLose::CHALLENGE_END;
  const auto& all = player::ChallengePrizeItem::values();
  vp.newGetChallengePrizeList = {all[0], all[1]};
  routes.hooks["openPrizeGetDialog"] = [this] { prize->pageUpdate(); };
  result->onNext();
  EXPECT_EQ(prize->prizePrefab->textOf("condition"), all[0]->acquirePredText().ja);
  prize->onClose();
  EXPECT_EQ(prize->prizePrefab->textOf("condition"), all[1]->acquirePredText().ja);
  prize->onClose();
  EXPECT_TRUE(vp.newGetChallengePrizeList.empty());
  EXPECT_EQ(routes.calls,
            (std::vector<std::string>{"openPrizeGetDialog", "closePrizeGetDialog", "goChallengePrepare"}));
}

}  // namespace
}  // namespace Pages::fighttest
