// A scripted new player, headless: from the title through the agreement, the name, the
// introduction's demo fight, the first character (with a starter's demo), the main menu and every
// tutorial phase to the last; then the game started again on that user lands on the main menu
// with the tutorial over.
//
// The fight screen, the loading page before a fight and the settlement after it are other
// screens' work; here a stand-in plays them over the fight loop's own objects (a facilitator
// registered under the handed-over id, its tutorial demo referee, the player's team state):
// it opens the fight page, ends a demo through the referee and hands its outcome over, and the
// script acts for the player in the tutorial course's fight (the fighter's current action).
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "../../fight/fight_fixture.h"
#include "actions/aliases/fighter_action_alias.h"
#include "actions/skills/badge_library.h"
#include "actions/skills/skill.h"
#include "actions/skills/skill_library.h"
#include "course/course.h"
#include "fight/base/action_type.h"
#include "fight/catalog/element.h"
#include "fight/loop/tutorial_demo_manager.h"
#include "fight/loop/win_or_lose.h"
#include "fight/owner/other_state.h"
#include "home_rig.h"
#include "player/catalog/person_library.h"
#include "player/catalog/person_library_key.h"
#include "player/record/ally_person.h"
#include "player/record/player_services.h"
#include "player/record/user_document.h"
#include "player/story_flag.h"
#include "ui/home/first_run_pages.h"
#include "ui/home/home_routes.h"
#include "ui/home/main_menu_page.h"
#include "ui/home/tutorial_phases.h"

namespace {

using Pages::RPT;
using Pages::testing::HomeRig;
using P = player::TutorialPhase;
using K = player::PersonLibraryKey;
using Alias = actions::FighterActionAlias;

// One fight over the fight loop's objects, as the fight page would hold it.
struct LiveFight {
  explicit LiveFight(const fight::FightMode& mode) : screen(mode) {
    id = manager.registAndGetId(&screen);
    fac = manager[id];
    owners.push_back(
        std::make_unique<fighttest::TestOwner>(fac->fight.get(), fighttest::OwnerSpec{&standOnly}));
    player = owners.back().get();
    player->team = screen.player.team;
    screen.player.stagings.push_back(player);
  }
  fighttest::TestScreen screen;
  fighttest::Candidate stand{"stand", 0, [](fight::Owner&) { return true; }};
  fighttest::Map standOnly = [this] {
    fighttest::Map m;
    m.lists["INITIAL"] = {&stand};
    m.lists["STAND"] = {&stand};
    return m;
  }();
  std::vector<std::unique_ptr<fighttest::TestOwner>> owners;
  fight::FacilitatorManager manager{nullptr};
  std::int32_t id = -1;
  fight::Facilitator* fac = nullptr;
  fighttest::TestOwner* player = nullptr;
};

// The stand-in for the loading page before a fight, the fight page and the demo's settlement.
class FightStandIn final : public Pages::TutorialFights {
 public:
  explicit FightStandIn(HomeRig& r) : r_(r) {}
  fight::Facilitator* facilitatorOf(std::int32_t fid) override {
    return live && live->id == fid ? live->fac : nullptr;
  }
  // One frame of the screens around a fight.
  void frame() {
    if (r_.vm.currentPage == &RPT::LOADING_TO_FIGHT && !live) {
      live = std::make_unique<LiveFight>(*r_.vp.fightMode);
      r_.vp.selectedFid = live->id;
      r_.vm.pageChangeStartCoroutine(&RPT::FIGHT_WINDOW, 0.25f);
    } else if (r_.vm.currentPage == &RPT::FIGHT_WINDOW && live && live->fac->fightMode->isTutorialDemo()) {
      // The demo character falls: the player state's part, then the referee ends the fight.
      fight::TutorialDemoManager& referee = *live->fac->tutorialDemoManager;
      referee.winorLoseType = demos++ == 0 ? fight::NavyWinOrLoseType::LOSE : fight::NavyWinOrLoseType::WIN;
      referee.endFlag = true;
      referee.run();
      if (!referee.ended) return;
      ends.push_back(live->screen.events->ends.empty() ? nullptr : live->screen.events->ends.back());
      r_.vp.demoNavyWinOrLoseType = referee.winorLoseType;
      live.reset();
      r_.vm.pageChangeStartCoroutine(&RPT::INITIAL_PERSON_SEL, 0.25f);
    }
  }
  std::unique_ptr<LiveFight> live;
  int demos = 0;
  std::vector<const fight::WinOrLose*> ends;

 private:
  HomeRig& r_;
};

struct FlowRig : HomeRig {
  actions::BadgeLibrary badges{nullptr, nullptr};
  actions::SkillLibrary skills{nullptr, nullptr};
  player::PersonLibrary persons{nullptr, nullptr};
  course::Course tutorialCourse{player::CourseLibraryKey::W_01_01,
                                sys::Lstring("1-1", "1-1"),
                                render::BgmLibraryKey::MENU,
                                course::BossFlag::NONE,
                                0,
                                {},
                                {},
                                {}};
  FightStandIn fightScreens{*this};
  plat::TextWidget& agreementText = create<plat::TextWidget>("agreementText");
  Pages::TextWebViewHost webViews{&agreementText};
  Pages::AgreementDialog* agreement = nullptr;
  plat::TextWidget& typedName = create<plat::TextWidget>("userNameInputText");
  Pages::UserInitDialog* nameDialog = nullptr;
  std::array<Pages::InitialPersonSelPrefab, 6> cells{};
  Pages::InitialPersonSelPrefab confirmCell;
  Pages::InitialPersonSelPage* firstCharacter = nullptr;
  Pages::IntroductionPage* introduction = nullptr;
  Pages::MainMenuPage* mainMenu = nullptr;

  FlowRig() {
    badges.loadNow();
    skills.loadNow();
    persons.setSkillLibrary(&skills);
    persons.loadNow();
    player::PlayerServices& s = player::PlayerServices::current();
    s.skills = &skills;
    s.badges = &badges;
    s.persons = &persons;
    s.handOver = &vp;
    system.courses["W_01_01"] = &tutorialCourse;
    user().identity.systemId = 3;
    agreement =
        &object(Pages::PageObject::agreement_dialog).addComponent<Pages::AgreementDialog>(&webViews, nullptr);
    Pages::UserInitDialog::Widgets nw;
    nw.inputModeGo = &engine.scene().create("inputModeGo");
    nw.confirmModeGo = &engine.scene().create("confirmModeGo");
    nw.userNameInputText = &typedName;
    nw.confirmName = &create<plat::TextWidget>("confirmName");
    nameDialog = &object(Pages::PageObject::userinit_dialog).addComponent<Pages::UserInitDialog>(nw);
    introduction = &object(Pages::PageObject::introduction).addComponent<Pages::IntroductionPage>();
    firstCharacter = &object(Pages::PageObject::initialPersonSel)
                          .addComponent<Pages::InitialPersonSelPage>(
                              std::array<Pages::InitialPersonSelPrefab*, 6>{&cells[0], &cells[1], &cells[2],
                                                                            &cells[3], &cells[4], &cells[5]},
                              &engine.scene().create("confirmDialog"), &confirmCell);
    mainMenu = &object(Pages::PageObject::mainmenu)
                    .addComponent<Pages::MainMenuPage>(
                        Pages::MainMenuPage::Widgets{},
                        Pages::MainMenuPage::Services{&saveManager, nullptr, nullptr});
    for (PageObject id :
         {PageObject::agreement_dialog, PageObject::userinit_dialog, PageObject::personGet_dialog})
      object(id).setActive(false);
    makeNavigator().fights = &fightScreens;
  }
  using PageObject = Pages::PageObject;

  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      fightScreens.frame();
      engine.runFrames(1);
    }
  }
  // The player reads every page of the phase, tapping each through.
  void readThePages() {
    const P* phase = this->phase();
    for (int guard = 0; guard < 2000 && this->phase() == phase && navy->navyMessagePageIndexIsValid();
         ++guard) {
      navy->onClickSpeechBubble();
      for (plat::ButtonWidget* pop : pops)
        if (pop->object().active()) pop->click();
      frames(1);
    }
  }
  void act(const fight::ActionAlias& alias) {
    fightScreens.live->player->state().alias = &alias;
    frames(1);
  }
};

TEST(FirstRunFlow, ANewPlayerGoesFromTheTitleThroughEveryTutorialPhase) {
  std::string savedDocument;
  {
    FlowRig r;
    std::vector<const P*> seen{r.phase()};
    auto note = [&] {
      if (seen.back() != r.phase()) seen.push_back(r.phase());
    };
    r.goTo(RPT::TITLE);
    r.frames(3);
    // The title's tap: a player whose tutorial has not ended goes to the agreement.
    Pages::HomeRoutes::afterTitle(r.vm);
    r.frames(2);
    EXPECT_EQ(r.agreementText.text(), Pages::AgreementDialog::kAgreementJa);
    r.agreement->onAccept();
    r.frames(1);
    r.typedName.setText("ナヴィの友");
    r.nameDialog->onClickConfirmButton();
    r.nameDialog->onClickCompleteButton();
    r.frames(20);
    ASSERT_EQ(r.vm.currentPage, &RPT::INTRODUCTION);
    EXPECT_EQ(r.user().identity.name, "ナヴィの友");
    r.frames(1);
    note();
    ASSERT_EQ(r.phase(), &P::PHASE_01);

    r.readThePages();
    r.introduction->goFightDemo();
    r.frames(60);  // the demo, its end through the referee, back to the first character choice
    ASSERT_EQ(r.vm.currentPage, &RPT::INITIAL_PERSON_SEL);
    ASSERT_EQ(r.fightScreens.ends.size(), 1u);
    EXPECT_EQ(r.fightScreens.ends[0], &fight::WinOrLose::TUTORIAL_DEMO_END);
    note();
    ASSERT_EQ(r.phase(), &P::PHASE_01_01);
    r.frames(30);
    r.navy->onClickSpeechBubble();
    r.frames(3);
    EXPECT_EQ(r.navyMessage.text().rfind("...やられてしまいました。。いてて。<br>このような", 0), 0u)
        << r.navyMessage.text();

    // A starter's demo, then the choice.
    r.firstCharacter->onTapCell(0);
    r.firstCharacter->goDemo();
    r.frames(60);
    ASSERT_EQ(r.vm.currentPage, &RPT::INITIAL_PERSON_SEL);
    EXPECT_EQ(r.fightScreens.demos, 2);
    r.readThePages();
    r.firstCharacter->onTapCell(2);  // AIR
    r.firstCharacter->onComplete();
    Pages::HomeRoutes::closePersonGetDialog(r.vm);
    r.frames(20);
    ASSERT_EQ(r.vm.currentPage, &RPT::MAIN_MENU);
    r.frames(1);
    note();
    ASSERT_EQ(r.phase(), &P::PHASE_02);
    EXPECT_EQ(r.vm.remoteAndLocalSaveCount, 1);  // the main menu's first refresh

    r.readThePages();
    r.frames(2);
    EXPECT_TRUE(r.taskBarShown());
    EXPECT_EQ(r.taskBarText.text(), "クエストに進んでみよう");
    Pages::HomeRoutes::goWorldSel(r.vm);
    r.frames(20);
    note();
    ASSERT_EQ(r.phase(), &P::PHASE_03_02);
    r.readThePages();
    r.vp.setSelectedCourse("W_01_01");
    Pages::HomeRoutes::goLoadingFight(r.vm, fight::FightMode::QUEST);
    r.frames(20);
    ASSERT_EQ(r.vm.currentPage, &RPT::FIGHT_WINDOW);
    note();
    ASSERT_EQ(r.phase(), &P::PHASE_04);

    // The tutorial course's fight: each lesson's move once its pages are over.
    const struct {
      const P* phase;
      const fight::ActionAlias* move;
    } lessons[] = {{&P::PHASE_04, &Alias::A},      {&P::PHASE_05, &Alias::JUMP_B},
                   {&P::PHASE_06, &Alias::AIR},    {&P::PHASE_07, &Alias::DASH_B},
                   {&P::PHASE_08, &Alias::LAND_A}, {&P::PHASE_10, &Alias::FINISH_B}};
    for (const auto& lesson : lessons) {
      ASSERT_EQ(r.phase(), lesson.phase);
      r.act(*lesson.move);  // during the pages it does not count
      EXPECT_EQ(r.phase(), lesson.phase);
      r.act(Alias::STAND);
      r.readThePages();
      r.frames(1);
      EXPECT_EQ(r.phase(), lesson.phase);
      r.act(*lesson.move);
      note();
    }
    ASSERT_EQ(r.phase(), &P::PHASE_11);
    r.readThePages();
    r.act(Alias::FINISH_A);
    EXPECT_EQ(r.phase(), &P::PHASE_11);  // not in the special-skill mode
    r.fightScreens.live->player->otherState->specialSkillMode = true;
    r.act(Alias::FINISH_A);
    note();
    ASSERT_EQ(r.phase(), &P::PHASE_50_TUTORIALSTAGECLEARD);
    EXPECT_TRUE(
        r.user().storyFlagBox.contains(Story::StoryFlag(Story::StoryFlagEnum::TUTORIALSTAGE_NOTCLEARED)));
    r.readThePages();
    // The course cleared: the settlement's part.
    r.user().storyFlagBox.done({Story::StoryFlag(player::CourseLibraryKey::W_01_01)}, nullptr);
    r.fightScreens.live.reset();
    r.vm.pageChangeStartCoroutine(&RPT::FIGHT_RESULT, 0.25f);
    r.frames(20);
    note();
    ASSERT_EQ(r.phase(), &P::PHASE_51_GO_POWERUP);
    EXPECT_FALSE(
        r.user().storyFlagBox.contains(Story::StoryFlag(Story::StoryFlagEnum::TUTORIALSTAGE_NOTCLEARED)));

    r.readThePages();
    r.vm.pageChangeStartCoroutine(&RPT::CHAR_POWER_UP, 0.25f);
    r.frames(20);
    note();
    ASSERT_EQ(r.phase(), &P::PHASE_52_POWERUP);
    r.readThePages();
    player::AllyPerson* air = r.user().firstSelectedUps();
    ASSERT_NE(air, nullptr);
    const actions::Skill* flameSword = r.skills.get(actions::SkillLibraryKey::FLAME_SWORD);
    air->learnSkill(player::PlayerServices::current(), flameSword, true, nullptr);  // the power-up mix
    r.frames(1);
    note();
    ASSERT_EQ(r.phase(), &P::PHASE_53_GO_SKILLEDIT);
    r.readThePages();
    r.vm.pageChangeStartCoroutine(&RPT::SKILL_EDIT, 0.25f);
    r.frames(20);
    note();
    ASSERT_EQ(r.phase(), &P::PHASE_54_SKILLEDIT);
    r.readThePages();
    r.frames(1);
    EXPECT_EQ(r.taskBarText.text(), "FAに" + flameSword->name.loc() + "を設定しましょう");
    air->skillBox().setSkillMap.regist(r.skills, &fight::ActionType::SPECIAL, &Alias::FINISH_A,
                                       &actions::SkillLibraryKey::FLAME_SWORD);
    r.frames(1);
    note();
    ASSERT_EQ(r.phase(), &P::PHASE_55_GO_LOTTERY);
    r.readThePages();
    r.vm.pageChangeStartCoroutine(&RPT::LOTTERY_SELECT, 0.25f);
    r.frames(20);
    note();
    ASSERT_EQ(r.phase(), &P::PHASE_56_LOTTERY);
    r.readThePages();
    r.user().history.rareLotteryCount = 1;  // the rare lottery drawn
    r.frames(5);
    EXPECT_EQ(r.phase(), &P::PHASE_56_LOTTERY);
    Pages::HomeRoutes::goMainMenu(r.vm);
    r.frames(20);
    note();
    ASSERT_EQ(r.phase(), &P::PHASE_57);
    const std::int64_t savesBefore = r.saveManager.remoteAndLocalSaveCount;
    r.readThePages();  // and nothing else: the last phase follows by itself
    r.frames(2);
    note();
    EXPECT_EQ(r.phase(), &P::PHASE_99_ALLDONE);
    EXPECT_EQ(r.saveManager.remoteAndLocalSaveCount, savesBefore + 1);
    EXPECT_FALSE(r.navyObject.active());
    EXPECT_EQ(seen.size(), 21u);
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i]->ordinal(), static_cast<int>(i));
    savedDocument = player::writeUserDocument(r.user());
  }

  // Started again in the same process, on that user.
  FlowRig again;
  std::unique_ptr<player::User> loaded = player::readUserDocument(savedDocument);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->history.currentTutorialPhase, &P::PHASE_99_ALLDONE);
  again.system.user.history = loaded->history;
  again.system.user.identity = loaded->identity;
  again.goTo(RPT::TITLE);
  again.frames(3);
  Pages::HomeRoutes::afterTitle(again.vm);
  again.frames(20);
  EXPECT_EQ(again.vm.currentPage, &RPT::MAIN_MENU);
  EXPECT_FALSE(again.object(Pages::PageObject::agreement_dialog).active());
  EXPECT_FALSE(again.navyObject.active());
  EXPECT_FALSE(again.navyWindow.active());
  EXPECT_EQ(again.saveManager.remoteAndLocalSaveCount, 1);
  EXPECT_EQ(again.user().identity.name, "ナヴィの友");
}

}  // namespace
