// The first run's screens: the agreement's web view, the name rule, the demos and the choice.
#include <gtest/gtest.h>

#include <string>

#include "actions/skills/badge_library.h"
#include "actions/skills/skill_library.h"
#include "fight/loop/fight_mode.h"
#include "home_rig.h"
#include "player/catalog/person_library.h"
#include "player/catalog/person_library_key.h"
#include "player/record/player_services.h"
#include "ui/home/first_run_pages.h"
#include "ui/home/home_routes.h"

namespace {

using Pages::InitialPersonSelPage;
using Pages::RPT;
using Pages::UserInitDialog;
using Pages::testing::HomeRig;
using K = player::PersonLibraryKey;

// Calls the handlers that a tap would call on the first run's pages and dialogs, then reads back
// scene objects, the user record and the view parameters. Tests that need a page or dialog build
// their own rig, add the component under test to the rig's page object, and open it with goTo or
// setActive before running a frame. The rig's goTo changes the page at once, but a change asked
// for by a page or dialog takes some frames, so those tests run 20 frames before they read
// currentPage.
TEST(FirstRun, TheNameRuleCountsUtf16UnitsAndRefusesMarkup) {
  const struct {
    std::string name;
    // The rows put the limit at 12 units. Twelve kana are 36 bytes of UTF-8 and still pass, so
    // neither bytes nor visible characters are what counts: six emoji already fill the 12 units,
    // and one more letter makes 13.
    bool accepted;
  } cases[] = {
      {"", false},
      {"a", true},
      {"abcdefghijkl", true},    // 12
      {"abcdefghijklm", false},  // 13
      {"ナヴィナヴィナヴィナヴィ", true},
      {"ナヴィナヴィナヴィナヴィナ", false},
      {"😀😀😀😀😀😀", true},  // six characters of two units each
      {"😀😀😀😀😀😀a", false},
      {"      ", true},  // spaces only
      {"a<br>b", false},
      {"<color=#F00>x</color>", false},
      {"a\nb", false},
      {"a<b", true},  // no tag the rich text reads: shown as written
      {"<3", true},
  };
  for (const auto& c : cases) EXPECT_EQ(UserInitDialog::nameAccepted(c.name), c.accepted) << c.name;
}

// Member order matters here: the base rig brings the engine, the widgets are created from it, and
// the dialog comes last because it takes the addresses of the five above it.
struct NameRig : HomeRig {
  plat::SceneObject& input = engine.scene().create("inputModeGo");
  plat::SceneObject& confirm = engine.scene().create("confirmModeGo");
  plat::TextWidget& alert = create<plat::TextWidget>("lengthAllert");
  plat::TextWidget& typed = create<plat::TextWidget>("userNameInputText");
  plat::TextWidget& shown = create<plat::TextWidget>("confirmName");
  UserInitDialog& dialog =
      object(Pages::PageObject::userinit_dialog)
          .addComponent<UserInitDialog>(UserInitDialog::Widgets{&input, &confirm, &alert, &typed, &shown});
};

TEST(FirstRun, TheNameDialogConfirmsGoesBackAndCompletesToTheIntroduction) {
  NameRig r;
  r.goTo(RPT::TITLE);
  r.object(Pages::PageObject::userinit_dialog).setActive(true);
  r.engine.runFrames(1);
  EXPECT_TRUE(r.input.active());
  EXPECT_FALSE(r.confirm.active());
  // Thirteen units, one over the limit: the input stays open and the alert text turns red instead
  // of the confirm view opening.
  r.typed.setText("abcdefghijklm");
  r.dialog.onClickConfirmButton();
  EXPECT_TRUE(r.input.active());
  EXPECT_EQ(r.alert.color(), (plat::Color{1, 0, 0, 1}));
  r.typed.setText("ナヴィ");
  r.dialog.onClickConfirmButton();
  EXPECT_TRUE(r.confirm.active());
  EXPECT_EQ(r.shown.text(), "ナヴィ");
  // Going back and confirming a second name shows that the confirm view takes the typed text anew
  // each time and does not keep the first name.
  r.dialog.onClickBackButton();
  r.typed.setText("アリア");
  r.dialog.onClickConfirmButton();
  EXPECT_EQ(r.shown.text(), "アリア");
  // Only completing is checked to write the name into the user record. The dialog closes in the
  // same call, while the page change needs the frames below.
  r.dialog.onClickCompleteButton();
  EXPECT_EQ(r.user().identity.name, "アリア");
  EXPECT_FALSE(r.object(Pages::PageObject::userinit_dialog).active());
  r.engine.runFrames(20);
  EXPECT_EQ(r.vm.currentPage, &RPT::INTRODUCTION);
}

TEST(FirstRun, TheAgreementMakesAFreshWebViewAtEveryOpening) {
  HomeRig r;
  plat::TextWidget& page = r.create<plat::TextWidget>("agreementText");
  // This host puts the loaded page into a plain text widget and counts the views it makes, so the
  // test can read both.
  Pages::TextWebViewHost host(&page);
  plat::SceneObject& dialogObject = r.object(Pages::PageObject::agreement_dialog);
  auto& dialog = dialogObject.addComponent<Pages::AgreementDialog>(&host, nullptr);
  r.goTo(RPT::TITLE);
  dialogObject.setActive(true);
  r.engine.runFrames(2);
  EXPECT_EQ(host.made, 1);
  EXPECT_EQ(page.text(), Pages::AgreementDialog::kAgreementJa);
  // The rig collects the engine's log lines, and the dialog's load callback leaves one holding the
  // whole agreement text. Other lines may surround it, so the search covers the full log.
  EXPECT_NE(std::find(r.logged.begin(), r.logged.end(),
                      std::string("CallOnLoaded[") + Pages::AgreementDialog::kAgreementJa + "]"),
            r.logged.end());
  // Hiding the object is enough to end the view: the text is emptied and opened goes back to
  // false, with no call on the dialog itself.
  dialogObject.setActive(false);
  EXPECT_FALSE(dialog.opened);
  EXPECT_EQ(page.text(), "");
  dialogObject.setActive(true);
  r.engine.runFrames(1);
  EXPECT_EQ(host.made, 2);
  // Accepting hands over to the name dialog directly, with no page change between them.
  dialog.onAccept();
  EXPECT_FALSE(dialogObject.active());
  EXPECT_TRUE(r.object(Pages::PageObject::userinit_dialog).active());
}

TEST(FirstRun, EachStarterDemosOnItsCourse) {
  const struct {
    const K* starter;
    const char* course;
  } cases[] = {{&K::FLADE, "W_07_02"}, {&K::FLARE, "W_07_02"},   {&K::AIR, "W_07_03"}, {&K::ARIA, "W_07_03"},
               {&K::RIONA, "W_07_01"}, {&K::WYNTHIA, "W_07_01"}, {&K::NAVY, "W_07_01"}};
  // The libraries are loaded once and shared by all rows. The person library is given the skills
  // before it loads.
  actions::SkillLibrary skills{nullptr, nullptr};
  player::PersonLibrary persons{nullptr, nullptr};
  skills.loadNow();
  persons.setSkillLibrary(&skills);
  persons.loadNow();
  for (const auto& c : cases) {
    // A new rig for each starter, since the check before the tap needs demoPersonKey to be null
    // again.
    HomeRig r;
    Pages::InitialPersonSelPrefab cell;
    // Only the first of the six cells is given; the other five array elements are null, as are the
    // confirm dialog and its cell, and the page has to run with that.
    auto& page = r.object(Pages::PageObject::initialPersonSel)
                     .addComponent<InitialPersonSelPage>(std::array<Pages::InitialPersonSelPrefab*, 6>{&cell},
                                                         nullptr, nullptr);
    r.goTo(RPT::INITIAL_PERSON_SEL);
    r.engine.runFrames(1);
    page.goDemo();  // no starter chosen yet: nothing
    EXPECT_EQ(r.vp.demoPersonKey, nullptr);
    // Binding by hand after the page's first frame lets any of the seven starters sit in cell 0,
    // though the page has only six cells.
    cell.bindPerson(*c.starter, &persons);
    page.onTapCell(0);
    page.goDemo();
    // Keys are compared by address: the page must pass on the very key object the cell was bound
    // to.
    EXPECT_EQ(r.vp.demoPersonKey, c.starter);
    EXPECT_EQ(r.system.saved.selectedCourseKey, player::CourseLibraryKey::valueOf(c.course))
        << c.starter->name();
    EXPECT_EQ(r.vp.fightMode, &fight::FightMode::TUTORIAL_DEMO);
    r.engine.runFrames(20);
    EXPECT_EQ(r.vm.currentPage, &RPT::LOADING_TO_FIGHT);
  }
}

TEST(FirstRun, TheIntroductionDemosNavyOnTheFirstEventCourse) {
  HomeRig r;
  auto& page = r.object(Pages::PageObject::introduction).addComponent<Pages::IntroductionPage>();
  r.goTo(RPT::INTRODUCTION);
  r.engine.runFrames(1);
  // No cell is tapped first: this page picks the person itself, and the course is the one NAVY has
  // in the table above.
  page.goFightDemo();
  EXPECT_EQ(r.vp.demoPersonKey, &K::NAVY);
  EXPECT_EQ(r.system.saved.selectedCourseKey, &player::CourseLibraryKey::W_07_01);
  r.engine.runFrames(20);
  EXPECT_EQ(r.vm.currentPage, &RPT::LOADING_TO_FIGHT);
}

TEST(FirstRun, ConfirmingAStarterGivesThreePartiesOfItAndLeadsToTheMainMenu) {
  HomeRig r;
  actions::BadgeLibrary badges{nullptr, nullptr};
  actions::SkillLibrary skills{nullptr, nullptr};
  player::PersonLibrary persons{nullptr, nullptr};
  badges.loadNow();
  skills.loadNow();
  persons.setSkillLibrary(&skills);
  persons.loadNow();
  // The page's constructor takes no library, so all three are put on the current services before
  // it is made.
  player::PlayerServices& s = player::PlayerServices::current();
  s.skills = &skills;
  s.badges = &badges;
  s.persons = &persons;
  plat::SceneObject& confirmDialog = r.engine.scene().create("confirmDialog");
  std::array<Pages::InitialPersonSelPrefab, 6> cells{};
  Pages::InitialPersonSelPrefab confirmCell;
  auto& page = r.object(Pages::PageObject::initialPersonSel)
                   .addComponent<InitialPersonSelPage>(
                       std::array<Pages::InitialPersonSelPrefab*, 6>{&cells[0], &cells[1], &cells[2],
                                                                     &cells[3], &cells[4], &cells[5]},
                       &confirmDialog, &confirmCell);
  r.goTo(RPT::INITIAL_PERSON_SEL);
  r.engine.runFrames(1);
  EXPECT_FALSE(confirmDialog.active());
  // Nothing was bound by the test: the page filled its cells itself, with AIR in the third.
  EXPECT_EQ(cells[2].person(), &K::AIR);
  page.onComplete();  // nothing chosen: nothing
  EXPECT_EQ(r.user().characterBox.count(), 0);
  page.onTapCell(2);
  EXPECT_TRUE(confirmDialog.active());
  EXPECT_EQ(confirmCell.person(), &K::AIR);
  page.onComplete();
  EXPECT_FALSE(confirmDialog.active());
  // The size checks are ASSERTs because members[0] is read below and would be out of range in an
  // empty party.
  ASSERT_EQ(r.user().partyBox.parties.size(), 3u);
  for (const auto& party : r.user().partyBox.parties) {
    ASSERT_EQ(party.members.size(), 1u);
    // A comparison of addresses: all three parties hold the one character in the box, not copies,
    // so a change to it shows in each.
    EXPECT_EQ(party.members[0].get(), r.user().characterBox.get(K::AIR));
  }
  EXPECT_EQ(r.user().history.firstSelectedPersonKey, &K::AIR);
  EXPECT_TRUE(r.object(Pages::PageObject::personGet_dialog).active());
  EXPECT_EQ(r.vp.personGetDialogPerson, &K::AIR);
  // The dialog for the new person stands between the choice and the main menu; closing it through
  // this route is what starts the page change.
  Pages::HomeRoutes::closePersonGetDialog(r.vm);
  r.engine.runFrames(20);
  EXPECT_EQ(r.vm.currentPage, &RPT::MAIN_MENU);
}

}  // namespace
