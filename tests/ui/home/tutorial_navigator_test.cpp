// The tutorial navigator over the pages: typing, pauses, pop-ups, taps, phase changes and the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/kelvanes_text.h"
#include "home_rig.h"
#include "player/story_flag.h"
#include "ui/home/tutorial_phases.h"

namespace {

using Pages::RPT;
using Pages::TutorialPhases;
using Pages::testing::HomeRig;
using P = player::TutorialPhase;

const Story::StoryFlag kTutorialFlag(Story::StoryFlagEnum::TUTORIALSTAGE_NOTCLEARED);

int shownLength(HomeRig& r) {
  return core::utf16Length(r.navyMessage.text());
}

TEST(TutorialNavigator, AFreshUserSeesNothingUntilTheIntroductionThenTheFirstPagesType) {
  HomeRig r;
  r.at(P::PHASE_00);
  Pages::TutorialManager& navy = r.makeNavigator();
  r.engine.runFrames(5);
  EXPECT_EQ(r.phase(), &P::PHASE_00);
  EXPECT_FALSE(r.navyWindow.active());
  EXPECT_FALSE(r.taskBarShown());

  r.goTo(RPT::INTRODUCTION);
  r.engine.runFrames(1);
  ASSERT_EQ(r.phase(), &P::PHASE_01);
  EXPECT_TRUE(r.user().storyFlagBox.contains(kTutorialFlag));

  // The opening pause of 7 hashes: nothing shows, and the page turns by itself on its 28th frame.
  r.engine.runFrames(27);
  EXPECT_EQ(navy.navyMessagePageIndex, 0);
  EXPECT_TRUE(r.navyWindow.active());
  EXPECT_FALSE(r.navyAndBubble.active());
  EXPECT_EQ(r.navyMessage.text(), "");
  r.engine.runFrames(1);
  EXPECT_EQ(navy.navyMessagePageIndex, 1);

  // "ようこそ！ナビゲーション役のナヴィです。" is 20 characters: the last shows on the page's 61st frame.
  r.engine.runFrames(1);
  EXPECT_TRUE(r.navyAndBubble.active());
  EXPECT_EQ(r.navyMessage.text(), "");
  r.engine.runFrames(3);
  EXPECT_EQ(shownLength(r), 1);  // the first character on the page's fourth frame
  r.engine.runFrames(56);
  EXPECT_EQ(shownLength(r), 19);
  r.engine.runFrames(1);
  EXPECT_EQ(r.navyMessage.text(), "ようこそ！ナビゲーション役のナヴィです。");
  // Nothing turns a text page but a tap.
  r.engine.runFrames(100);
  EXPECT_EQ(navy.navyMessagePageIndex, 1);
  EXPECT_EQ(r.phase(), &P::PHASE_01);
}

TEST(TutorialNavigator, TheFirstTapCompletesThePageOnTheThirdStepAndTheSecondTurnsIt) {
  HomeRig r;
  r.at(P::PHASE_01);
  Pages::TutorialManager& navy = r.makeNavigator();
  navy.navyMessagePageIndex = 3;  // a long page of line breaks
  r.engine.runFrames(5);
  navy.onClickSpeechBubble();
  r.engine.runFrames(2);
  EXPECT_LT(shownLength(r), core::utf16Length(navy.displayText()));
  r.engine.runFrames(1);
  EXPECT_EQ(r.navyMessage.text(), navy.displayText());
  EXPECT_EQ(r.navyMessage.text(),
            "このゲームは、キャラクターを育てて、<br>好きな技やアイテムをセットして<br>敵を倒していく、<br>"
            "2Dアクションゲームです。");
  navy.onClickSpeechBubble();
  EXPECT_EQ(navy.navyMessagePageIndex, 4);
  EXPECT_EQ(navy.navyMessageFrame, 0);
}

TEST(TutorialNavigator, APartialTextNeverShowsABrokenLineBreak) {
  HomeRig r;
  r.at(P::PHASE_01);
  Pages::TutorialManager& navy = r.makeNavigator();
  navy.navyMessagePageIndex =
      2;  // "この度は「ヴォプファイト」をダウンロード頂き、<br>ありがとうございます。"
  r.engine.runFrames(1);
  for (int i = 0; i < 120; ++i) {
    r.engine.runFrames(1);
    const std::string& shown = r.navyMessage.text();
    const std::string cleaned = core::replaceAll(shown, "<br>", "");
    EXPECT_EQ(cleaned.find('<'), std::string::npos) << shown;
  }
}

TEST(TutorialNavigator, APopupHoldsItsPageAndClosesOnlyFromItsFifteenthFrame) {
  HomeRig r;
  r.at(P::PHASE_11);
  Pages::TutorialManager& navy = r.makeNavigator();
  navy.navyMessagePageIndex = 3;  // "POP01"
  r.engine.runFrames(1);
  plat::ButtonWidget& pop01 = *r.pops[0];
  EXPECT_TRUE(pop01.object().active());
  for (std::size_t i = 1; i < r.pops.size(); ++i) EXPECT_FALSE(r.pops[i]->object().active());
  EXPECT_TRUE(r.popupNavy.active());
  EXPECT_TRUE(r.navyWindow.active());
  EXPECT_FALSE(r.navyAndBubble.active());

  r.engine.runFrames(12);  // 13 frames on the page
  pop01.click();
  EXPECT_TRUE(pop01.object().active());
  r.engine.runFrames(100);
  EXPECT_EQ(navy.navyMessagePageIndex, 3);  // an open pop-up never lets the page go
  pop01.click();
  EXPECT_FALSE(pop01.object().active());
  r.engine.runFrames(8);
  EXPECT_EQ(navy.navyMessagePageIndex, 3);
  EXPECT_FALSE(r.popupNavy.active());
  r.engine.runFrames(1);
  EXPECT_EQ(navy.navyMessagePageIndex, 4);  // turned with no tap
}

TEST(TutorialNavigator, TheConditionWaitsForThePagesAndTheTaskBarShowsAfterThem) {
  HomeRig r;
  r.at(P::PHASE_02);
  Pages::TutorialManager& navy = r.makeNavigator();
  r.goTo(RPT::WORLD_SEL);  // already done, but the pages come first
  r.engine.runFrames(40);
  EXPECT_EQ(r.phase(), &P::PHASE_02);
  EXPECT_FALSE(r.taskBarShown());
  r.goTo(RPT::MAIN_MENU);
  for (int page = 1; page < 4; ++page) {
    navy.onClickSpeechBubble();
    navy.onClickSpeechBubble();
    r.engine.runFrames(1);
  }
  EXPECT_EQ(navy.navyMessagePageIndex, 4);
  r.engine.runFrames(1);
  EXPECT_FALSE(r.navyWindow.active());
  EXPECT_TRUE(r.taskBarShown());
  EXPECT_EQ(r.taskBarText.text(), "クエストに進んでみよう");
  EXPECT_EQ(r.phase(), &P::PHASE_02);
  r.goTo(RPT::WORLD_SEL);
  r.engine.runFrames(1);
  EXPECT_EQ(r.phase(), &P::PHASE_03_02);
  EXPECT_TRUE(navy.phaseChanged);
  EXPECT_EQ(navy.navyMessagePageIndex, 0);
}

// A lesson left unread stays on the page it began on: the next page shows the phase's task bar,
// with no pop-up picture of the old lesson left over it. The title only passes a returning player
// on, so a lesson shown there goes along to the main menu.
TEST(TutorialNavigator, ALessonLeavesWithThePageItBeganOn) {
  HomeRig r;
  r.at(P::PHASE_11);
  Pages::TutorialManager& navy = r.makeNavigator();
  r.goTo(RPT::TITLE);
  navy.navyMessagePageIndex = 3;  // "POP01"
  r.engine.runFrames(5);
  ASSERT_TRUE(r.pops[0]->object().active());
  r.goTo(RPT::MAIN_MENU);
  r.engine.runFrames(5);
  EXPECT_EQ(navy.navyMessagePageIndex, 3);
  EXPECT_TRUE(r.navyWindow.active());
  EXPECT_TRUE(r.pops[0]->object().active());

  r.goTo(RPT::CHAR_SEL_12);
  r.engine.runFrames(1);
  EXPECT_FALSE(navy.navyMessagePageIndexIsValid());
  EXPECT_FALSE(r.navyWindow.active());
  EXPECT_FALSE(r.popupNavy.active());
  for (plat::ButtonWidget* pop : r.pops) EXPECT_FALSE(pop->object().active());
  EXPECT_EQ(r.taskBarShown(), !Pages::TutorialPhases::row(P::PHASE_11).taskText.loc().empty());
  // Back on the lesson's page, the lesson stays gone: the phase goes on from its task.
  r.goTo(RPT::MAIN_MENU);
  r.engine.runFrames(5);
  EXPECT_FALSE(r.navyWindow.active());
}

TEST(TutorialNavigator, TheStoryFlagIsDoneBeforeThePowerUpPhaseAndUndoneFromIt) {
  HomeRig r;
  r.at(P::PHASE_50_TUTORIALSTAGECLEARD);
  r.user().storyFlagBox.done({kTutorialFlag, Story::StoryFlag(player::CourseLibraryKey::W_01_01)}, nullptr);
  Pages::TutorialManager& navy = r.makeNavigator();
  navy.navyMessagePageIndex = 5;  // its pages are over
  r.goTo(RPT::FIGHT_RESULT);
  r.engine.runFrames(1);
  EXPECT_EQ(r.phase(), &P::PHASE_51_GO_POWERUP);
  EXPECT_FALSE(r.user().storyFlagBox.contains(kTutorialFlag));
  // The result page's long opening pause: 168 frames of nothing, then the page turns.
  r.engine.runFrames(167);
  EXPECT_EQ(navy.navyMessagePageIndex, 0);
  r.engine.runFrames(1);
  EXPECT_EQ(navy.navyMessagePageIndex, 1);
}

TEST(TutorialNavigator, TheLastPhaseComesWithNoPlayerActionAndEndsWithOneSave) {
  HomeRig r;
  r.at(P::PHASE_57);
  Pages::TutorialManager& navy = r.makeNavigator();
  r.goTo(RPT::MAIN_MENU);
  r.engine.runFrames(29);
  for (int page = 1; page < 5; ++page) {
    navy.onClickSpeechBubble();
    navy.onClickSpeechBubble();
    r.engine.runFrames(1);
  }
  EXPECT_EQ(r.phase(), &P::PHASE_99_ALLDONE);
  EXPECT_EQ(r.saveManager.remoteAndLocalSaveCount, 0);
  r.engine.runFrames(1);
  EXPECT_EQ(r.saveManager.remoteAndLocalSaveCount, 1);
  EXPECT_FALSE(r.navyObject.active());
  EXPECT_FALSE(r.navyWindow.active());
  EXPECT_FALSE(r.taskBarShown());
  r.engine.runFrames(30);
  EXPECT_EQ(r.saveManager.remoteAndLocalSaveCount, 1);
}

TEST(TutorialNavigator, AUserLoadedAfterTheTutorialNeverSeesItAndSavesOncePerRun) {
  HomeRig r;
  r.at(P::PHASE_99_ALLDONE);
  r.system.loaded = false;
  r.makeNavigator();
  r.engine.runFrames(10);
  EXPECT_EQ(r.saveManager.remoteAndLocalSaveCount, 0);  // nothing before the menu data is loaded
  EXPECT_TRUE(r.navyObject.active());
  r.system.loaded = true;
  r.engine.runFrames(10);
  EXPECT_EQ(r.saveManager.remoteAndLocalSaveCount, 1);
  EXPECT_FALSE(r.navyObject.active());
  EXPECT_FALSE(r.navyWindow.active());
}

TEST(TutorialNavigator, AnActionThatThrowsIsLoggedAndTheFrameGoesOn) {
  HomeRig r;
  r.at(P::PHASE_10);
  r.fights.throws = true;
  Pages::TutorialManager& navy = r.makeNavigator();
  r.engine.runFrames(45);
  EXPECT_GE(std::count(r.logged.begin(), r.logged.end(), "チュートリアルタスクの実行に失敗"), 45);
  EXPECT_TRUE(r.navyWindow.active());
  EXPECT_EQ(navy.navyMessagePageIndex, 1);  // the pause still turned
}

TEST(TutorialNavigator, FightConditionsAreFalseWithoutAFight) {
  HomeRig r;
  for (const P* phase :
       {&P::PHASE_03_02, &P::PHASE_04, &P::PHASE_05, &P::PHASE_06, &P::PHASE_07, &P::PHASE_08, &P::PHASE_10,
        &P::PHASE_11, &P::PHASE_52_POWERUP, &P::PHASE_54_SKILLEDIT}) {
    r.at(*phase);
    r.goTo(RPT::FIGHT_WINDOW);
    Pages::TutorialManager navy;
    navy.viewManager = &r.vm;
    navy.fights = &r.fights;
    EXPECT_FALSE(TutorialPhases::row(*phase).taskDonePred(navy)) << phase->name();
  }
}

TEST(TutorialNavigator, ConditionsOnTheUsersData) {
  HomeRig r;
  Pages::TutorialManager navy;
  navy.viewManager = &r.vm;
  auto done = [&](const P& phase) { return TutorialPhases::row(phase).taskDonePred(navy); };
  r.goTo(RPT::MAIN_MENU);
  EXPECT_FALSE(done(P::PHASE_01_01));  // the main menu with no character
  r.system.hasUser = false;
  EXPECT_FALSE(done(P::PHASE_01_01));
  r.system.hasUser = true;
  // A rare lottery drawn counts once the player is back on the main menu.
  r.user().history.rareLotteryCount = 1;
  r.goTo(RPT::LOTTERY);
  EXPECT_FALSE(done(P::PHASE_56_LOTTERY));
  r.goTo(RPT::MAIN_MENU);
  EXPECT_TRUE(done(P::PHASE_56_LOTTERY));
  EXPECT_TRUE(done(P::PHASE_57));
  EXPECT_FALSE(done(P::PHASE_99_ALLDONE));
}

TEST(TutorialChain, BeforeItIsMadeEveryPhaseIsLastAndNumberedZero) {
  HomeRig r;  // a boot of its own
  for (const P* phase : P::values()) {
    EXPECT_EQ(TutorialPhases::phaseNum(*phase), 0);
    EXPECT_TRUE(TutorialPhases::isLastPhase(*phase));
  }
  TutorialPhases::createChain();
  TutorialPhases::createChain();
  for (const P* phase : P::values()) {
    EXPECT_EQ(TutorialPhases::phaseNum(*phase), phase->ordinal());
    EXPECT_EQ(TutorialPhases::isLastPhase(*phase), phase == &P::PHASE_99_ALLDONE);
  }
  EXPECT_EQ(TutorialPhases::nextPhase(P::PHASE_10), &P::PHASE_11);
  EXPECT_TRUE(TutorialPhases::isLessThanTo(P::PHASE_50_TUTORIALSTAGECLEARD, P::PHASE_51_GO_POWERUP));
  EXPECT_FALSE(TutorialPhases::isLessThanTo(P::PHASE_51_GO_POWERUP, P::PHASE_51_GO_POWERUP));
  EXPECT_TRUE(TutorialPhases::isLessThanOrEqualTo(P::PHASE_51_GO_POWERUP, P::PHASE_51_GO_POWERUP));
  // The page counts and opening pauses.
  const int pages[] = {0, 6, 7, 4, 3, 4, 2, 2, 3, 5, 4, 8, 5, 5, 2, 2, 4, 6, 5, 5, 0};
  for (const P* phase : P::values()) {
    const auto& texts = TutorialPhases::row(*phase).navyTexts;
    EXPECT_EQ(static_cast<int>(texts.size()), pages[phase->ordinal()]) << phase->name();
    if (texts.empty()) continue;
    const std::string& pause = texts.front().loc();
    const int hashes = phase == &P::PHASE_51_GO_POWERUP ? 42
                       : (phase->ordinal() >= P::PHASE_04.ordinal() &&
                          phase->ordinal() <= P::PHASE_50_TUTORIALSTAGECLEARD.ordinal())
                           ? 10
                           : 7;
    EXPECT_EQ(pause, std::string(static_cast<std::size_t>(hashes), '#')) << phase->name();
  }
}

}  // namespace
