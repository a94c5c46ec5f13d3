// End to end on the booted game, headless: a quest chosen on the world page through the course
// and party dialogs, fought by script, then the result page (stepping the finished fight until it
// has ended), its chain and the way back to the main menu; a free battle set up on its page and a
// challenge chosen on its page, each fought by its own units, through their result pages and back.
//
// The settlement is not the screens': where a fight ends, the test writes the outcome and the
// earnings into the hand-over state as the settlement does.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../../boot/booted_game.h"
#include "../../boot/six_a_side.h"
#include "course/course.h"
#include "course/event_manager.h"
#include "fight/loop/facilitator.h"
#include "fight/loop/fight.h"
#include "fight/loop/fight_mode.h"
#include "fight/loop/team_state.h"
#include "fight/loop/win_or_lose.h"
#include "fight/loop/world_state.h"
#include "fight/owner/fighter.h"
#include "fight/seams/user_person.h"
#include "input/fight_controller_type.h"
#include "platform/fade_overlay.h"
#include "platform/rect_transform.h"
#include "player/catalog/person_library.h"
#include "player/catalog/person_library_key.h"
#include "player/record/ally_person.h"
#include "player/record/player_services.h"
#include "player/record/user.h"
#include "ui/battles/challenge_prepare.h"
#include "ui/battles/free_battle_prepare.h"
#include "ui/fight/fight_result_page.h"
#include "ui/fight/selection_seams.h"
#include "ui/framework/fade_manager.h"
#include "ui/framework/persistent_view.h"
#include "ui/framework/rpt.h"
#include "ui/framework/view_manager.h"
#include "ui/framework/view_param.h"
#include "ui/quest/course_sel_dialog.h"
#include "ui/quest/party_sel_dialog.h"
#include "ui/quest/world_sel_page.h"

namespace Pages::fighttest {
namespace {

using K = player::PersonLibraryKey;

// A fight made from the hand-over state, as the fight page makes it: the selected course, the
// mode, and the preparation's units; everything else of the fight's surroundings is the direct
// fight's.
class HandOverFight final : public fight::FacilitatorPage,
                            public fight::FightContext,
                            public fight::FightModeServices {
 public:
  // The unit pointers are collected before the facilitator is built, because the facilitator gets
  // this object as its page and the teams already exist when the constructor returns: the free
  // battle test reads them straight afterwards. Filled later, the list would still be empty when
  // the mode asks for its units.
  HandOverFight(sys::DirectFight& base, ViewParam& vp) : base_(base), vp_(vp) {
    for (const auto& u : vp.freeBattleUpsUnits) units_.push_back(u.get());
    facilitator = std::make_unique<fight::Facilitator>(this);
    // Hits land through the direct fight's hit rules, as its own fight's do.
    facilitator->fight->hitServices = base.fight().hitServices;
    facilitator->fight->particleHitMarking = base.fight().particleHitMarking;
  }
  // Drops the facilitator while this object is still whole. Left to member destruction it would go
  // last, after the unit list, since members are destroyed in reverse order of declaration, and it
  // holds this object as its page.
  ~HandOverFight() override { facilitator.reset(); }

  // FacilitatorPage
  sys::ZorqSystem* ZORQ() override { return base_.ZORQ(); }
  fight::FightContext& fightContext() override { return *this; }
  // Free battle and challenge run on a fixed course of their own, whatever the state has selected.
  // Any other mode takes the key's name from the selected course, or an empty string when none is
  // selected.
  std::string selectedCourseKey() override {
    if (vp_.fightMode == &fight::FightMode::FREE_BATTLE)
      return std::string(fight::FightMode::FREE_BATTLE_COURSE);
    if (vp_.fightMode == &fight::FightMode::CHALLENGE_MODE)
      return std::string(fight::FightMode::CHALLENGE_MODE_COURSE);
    return vp_.selectedCourse() ? std::string(vp_.selectedCourse()->key->name()) : std::string();
  }
  const fight::FightFriend* selectedFriend() override { return nullptr; }
  const fight::FightMode& fightMode() override { return *vp_.fightMode; }
  // No player is there to answer the window, so the offer to continue is turned down at once by
  // raising the lose flag, and a lost fight can move on to its outcome.
  void showContinueWindow() override { facilitator->loseFlag = true; }

  // FightContext
  plat::Random& random() override { return base_.random(); }
  std::unique_ptr<fight::FightEventManager> createEventManager(fight::Facilitator& f) override {
    return base_.createEventManager(f);
  }
  // Not forwarded to the direct fight: the mode gets this object as its services, so it asks the
  // methods below for its units and finds those of the preparation page. Passed on to the base,
  // the fight would be made from the base's units.
  void teamStatePrepareAction(const fight::FightMode& mode, fight::Facilitator& f, std::string_view courseKey,
                              const fight::FightFriend* chosen) override {
    mode.teamStatePrepareAction(f, *this, courseKey, chosen);
  }
  std::unique_ptr<fight::TransactionUser> fightTxUser() override { return base_.fightTxUser(); }
  const fight::FightCourse* courseOf(std::string_view key) override { return base_.courseOf(key); }
  bool playerHoldsBadge(const fight::DropItem& badge) override { return base_.playerHoldsBadge(badge); }
  fight::EventControllerSuppliers* eventControllerSuppliers() override {
    return base_.eventControllerSuppliers();
  }
  const sys::Graphic* graphicOf(std::string_view name) override { return base_.graphicOf(name); }
  const input::ControllerServices* controllerServices() const override { return base_.controllerServices(); }
  fight::FighterServices* fighterServices() override { return base_.fighterServices(); }

  // FightModeServices
  fight::FighterTeamProvider& user() override { return base_.user(); }
  // The span points into the member list, so it holds as long as this object lives and the list is
  // left alone, which it is after the constructor.
  std::span<fight::FreeBattleUpsUnit* const> freeBattleUpsUnits() override { return units_; }
  // Dereferenced without a check: the state must hold a challenger by the time the mode asks, so a
  // challenge fight is made only after a character has been picked on the page.
  fight::TeamProvider& challengeModeUpsUnit() override { return *vp_.challengeModeUpsUnit; }
  std::string demoPersonKey() override { return base_.demoPersonKey(); }
  std::unique_ptr<fight::TeamProvider> tutorialDemoUpsUnit(std::string_view key) override {
    return base_.tutorialDemoUpsUnit(key);
  }
  std::unique_ptr<fight::PlayerState> createPlayerState(
      fight::Fight* f, std::vector<std::unique_ptr<fight::TeamState>> states) override {
    return base_.createPlayerState(f, std::move(states));
  }
  void setAutoController(fight::Owner& owner) override { base_.setAutoController(owner); }

  // Runs the facilitator's tree node and its children once, which is one frame of the fight. The
  // engine's ticks do not do this; the test calls it for itself until the fight is settled.
  void step() { Tree::TreeRunnerEx::runAndRunChildrenCommon(*facilitator); }

  std::unique_ptr<fight::Facilitator> facilitator;

 private:
  // Both references are borrowed. The fixture keeps the direct fight and the view state alive for
  // longer than this object.
  sys::DirectFight& base_;
  ViewParam& vp_;
  // Plain pointers to units owned by the hand-over state, in the same order as there. Replacing
  // the state's units while the fight runs would leave them dangling.
  std::vector<fight::FreeBattleUpsUnit*> units_;
};

// The screens' data over the booted libraries, with the fight of the test registered.
class BootedData final : public FightScreenData {
 public:
  explicit BootedData(sys::ZorqSystem& z)
      : libraries_(z.chapterLibrary, z.courseLibrary, z.eventBattleGroupLibrary, z.itemLibrary, nullptr) {}
  std::array<const course::Chapter*, 7> worlds() override { return libraries_.worlds(); }
  const course::Course* courseOf(std::int32_t w, std::int32_t s) override {
    return libraries_.courseOf(w, s);
  }
  const course::EventBattleGroup* eventBattleGroupOf(const course::EventBattleGroupLibraryKey& k) override {
    return libraries_.eventBattleGroupOf(k);
  }
  const player::ItemLibrary* items() override { return libraries_.items(); }
  // Answers for the one id that settleInto writes into the state, 7, and gives null for any other.
  // The two places must keep the same number, or the result page finds no fight to finish.
  fight::Facilitator* facilitatorOf(std::int32_t fid) override { return fid == 7 ? registered : nullptr; }
  // Null until settleInto sets it, and not owned: it points at the facilitator inside the
  // fixture's hand-over fight.
  fight::Facilitator* registered = nullptr;

 private:
  LibraryFightScreenData libraries_;
};

// Builds the screens' surroundings by hand around a booted game: a view manager, its page objects,
// the fade and real routes. Each test adds the page components it needs to the ready-made objects,
// walks to the loading page, makes a HandOverFight from the state left there, steps it, settles it
// and follows the result page back.
class RoadToFight : public ::testing::Test {
 protected:
  RoadToFight() {
    plat::Scene& scene = g.engine.scene();
    vp = g.zorq->viewParam;
    vm = &scene.create("ViewManager", ViewManager::kTag).addComponent<ViewManager>();
    // The manager and the view state are tied to each other before the routes are made, as the
    // routes drive page changes through this manager.
    vm->ZORQ = g.zorq;
    vm->viewParam = vp;
    vp->viewManager = vm;
    // Every page id gets an object, also those a test puts no component on, so that a page change
    // finds something to switch whichever id it touches. They start inactive, which is what lets a
    // test tell that a dialog was opened.
    for (int i = 0; i < kPageObjectCount; ++i) {
      const auto id = static_cast<PageObject>(i);
      plat::SceneObject& o = scene.create(std::string(nameOf(id)));
      o.addComponent<plat::RectTransform>();
      o.setActive(false);
      vm->setObject(id, &o);
    }
    plat::SceneObject& fadeObject = scene.create("fade");
    fadeManager = &fadeObject.addComponent<FadeManager>();
    fadeManager->fade = &fadeObject.addComponent<plat::FadeOverlay>();
    vm->fadeManager = fadeManager;
    persistent = &scene.create("persistent").addComponent<PersistentView>();
    persistent->loadingWindow = &scene.create("loadingWindow");
    vm->persistentView = persistent;
    // The routes take the manager and the data by reference; both must stay in place for as long
    // as a page can call a route.
    routesOwned = std::make_unique<PageManagerRoutes>(*vm, data);
    routesPtr = routesOwned.get();

    player::User& u = user();
    // With the tutorial finished the pages are met in their ordinary state, as a player past it
    // sees them.
    u.history.currentTutorialPhase = &player::TutorialPhase::PHASE_99_ALLDONE;
    u.initialPersonAdd(player::PlayerServices::current(), K::ARIA);
    // Flade is put into the character box besides the starting person, since the free battle's
    // third slot and the challenge both pick this character by key.
    u.characterBox.regist(player::AllyPerson::allyPerson(&u, g.zorq->personLibrary->get(K::FLADE)));
    // Begins with an empty queue, whatever the additions above may have put there, because the
    // quest test expects the result chain to go from the rank up straight to the main menu.
    vp->skillLearnDialogDataQueueList.clear();
  }
  // The hand-over fight refers to the direct fight, so it goes first, and both go while the booted
  // game and the screens still stand.
  ~RoadToFight() override {
    handOverFight.reset();
    direct.reset();
  }
  player::User& user() { return *g.zorq->usr(); }
  plat::SceneObject& object(PageObject id) { return *vm->object(id); }
  // The parent is set through the RectTransform, so the parent object must have one already. The
  // page objects get theirs in the constructor, and the children made here get theirs before they
  // are returned.
  plat::SceneObject& child(plat::SceneObject& parent, std::string name) {
    plat::SceneObject& o = g.engine.scene().create(std::move(name));
    o.addComponent<plat::RectTransform>(plat::Rect{}, parent.getComponent<plat::RectTransform>());
    return o;
  }
  plat::TextWidget* text(plat::SceneObject& parent, std::string name) {
    return &child(parent, std::move(name)).addComponent<plat::TextWidget>();
  }
  template <class Cell>
  Cell* cell(plat::SceneObject& parent, std::string name) {
    return &child(parent, std::move(name)).addComponent<Cell>();
  }
  void ticks(int n) {
    for (int i = 0; i < n; ++i) g.engine.tick();
  }
  // Waits out a change's fade.
  void settle() { ticks(12); }
  // Builds the ordinary result page, shared by the quest and the challenge tests. Widgets not set
  // here keep their defaults, and the two dialogs are bare objects whose active state is all the
  // tests look at.
  FightResultPage& resultPage() {
    plat::SceneObject& root = object(PageObject::fightResult);
    FightResultPageIF::OutcomeWidgets o{text(root, "win"), text(root, "lose"), text(root, "exit"),
                                        text(root, "challengeResult")};
    FightResultPage::Widgets w;
    w.courseName = text(root, "courseName");
    w.cleartime = text(root, "cleartime");
    w.challengeOneCount = text(root, "challengeOneCount");
    w.itemListGo = &child(root, "itemListGo");
    w.itemListScalerGo = &child(*w.itemListGo, "itemListScalerGo");
    w.rankUpDialogGo = &child(root, "rankUpDialogGo");
    w.elementGetDialogGo = &child(root, "elementGetDialogGo");
    return root.addComponent<FightResultPage>(data, *routesPtr, nullptr, o, w);
  }
  // Steps the fight until the settlement's moment: the fight end has been taken (the outcome is
  // known) but the facilitator has not ended yet.
  template <class StepFn>
  const fight::WinOrLose* fightUntilSettled(StepFn step, fight::Facilitator& f, int limit) {
    // Read afresh on every call, since the outcome is null until the fight end is taken. It stays
    // null as well when the facilitator's event manager is not a course::EventManager; the loop
    // then runs to its limit and the expectation below fails.
    auto outcome = [&]() -> const fight::WinOrLose* {
      const auto* events = dynamic_cast<const course::EventManager*>(f.eventManager.get());
      return events ? events->outcome : nullptr;
    };
    // The outcome is looked at before each step, so the loop stops directly after the step that
    // brought it. Stepping further could end the facilitator here and leave the result page
    // nothing to finish.
    for (int i = 0; i < limit && !outcome(); ++i) step();
    EXPECT_NE(outcome(), nullptr);
    // Guards the point of the later check that the fight has ended: that check says something
    // about the result page only if the fight was not over before the page opened.
    EXPECT_FALSE(f.end);
    return outcome();
  }
  // Fills the hand-over state for the result page, so it has to run before the page change to it.
  // The facilitator is kept by pointer and stepped on by that page, and the outcome is kept by
  // address; both must outlive the page's work.
  void settleInto(const fight::WinOrLose& outcome, fight::Facilitator& f) {
    vp->winOrLose = &outcome;
    vp->selectedFid = 7;
    data.registered = &f;
    // The clear time is handed over as the fight's frame count at the moment of settling; the
    // frames the result page adds afterwards are not in it.
    vp->courseClearFrame = f.fight->frame;
    vp->selUserForFightResult = std::make_shared<player::User>();
  }

  // Declared first because the data below is initialised from its system, and so destroyed last,
  // after everything that points into it.
  boottest::BootedGame g;
  ViewParam* vp = nullptr;
  ViewManager* vm = nullptr;
  FadeManager* fadeManager = nullptr;
  PersistentView* persistent = nullptr;
  // Initialised before the constructor's body runs, so the routes made there can refer to it.
  BootedData data{*g.zorq};
  std::unique_ptr<PageManagerRoutes> routesOwned;
  PageManagerRoutes* routesPtr = nullptr;
  // Declared before the fight that borrows from it; keep this order.
  std::unique_ptr<sys::DirectFight> direct;
  std::unique_ptr<HandOverFight> handOverFight;
};

TEST_F(RoadToFight, AQuestFromTheWorldPageThroughTheResultChainBackToTheMainMenu) {
  ASSERT_TRUE(g.ready);
  ASSERT_TRUE(boottest::trainCpuBrain(g));
  // The pages of the road.
  plat::SceneObject& worldRoot = object(PageObject::worldSel);
  WorldSelPage::Widgets ww;
  for (int i = 0; i < 7; ++i) {
    ww.worldGos[static_cast<std::size_t>(i)] = &child(worldRoot, "world" + std::to_string(i));
    ww.worldGos[static_cast<std::size_t>(i)]->addComponent<plat::ImageWidget>();
  }
  // The null stands for the event battle manager: this road does not enter the event battles.
  WorldSelPage& worlds = worldRoot.addComponent<WorldSelPage>(data, *routesPtr, nullptr, ww);
  plat::SceneObject& w1 = object(PageObject::world01);
  std::vector<CourseIconPrefab*> icons;
  for (int i = 0; i < 8; ++i) icons.push_back(cell<CourseIconPrefab>(w1, "course" + std::to_string(i)));
  w1.addComponent<World01Page>(data, *routesPtr, 1, icons);
  plat::SceneObject& courseRoot = object(PageObject::courseSel_dialog);
  // Only the two texts are given to the course dialog. Its records, boss and item cells have their
  // own tests on the rig.
  CourseSelDialog::Widgets cw;
  cw.courseNameText = text(courseRoot, "courseName");
  cw.clearedText = text(courseRoot, "cleared");
  CourseSelDialog& course = courseRoot.addComponent<CourseSelDialog>(data, *routesPtr, cw);
  plat::SceneObject& partyRoot = object(PageObject::partySel_dialog);
  // No member cells, so the party dialog has just its number and name to show.
  PartySelDialog& party = partyRoot.addComponent<PartySelDialog>(
      *routesPtr, text(partyRoot, "no"), text(partyRoot, "name"), std::vector<UpsOfPartyEditPrefab*>{});
  FightResultPage& result = resultPage();

  // With a fade of 0 a single tick is enough to bring the page up. The later changes fade and need
  // settle().
  vm->pageChangeStartCoroutine(&RPT::WORLD_SEL, 0);
  ticks(1);
  // The first course is open while the tutorial's stage is not cleared; it is cleared, so the
  // second is open too (the first is the tutorial's boss alone).
  user().storyFlagBox.done({Story::StoryFlagEnum::TUTORIALSTAGE_NOTCLEARED}, nullptr);
  user().storyFlagBox.done({player::CourseLibraryKey::W_01_01}, nullptr);
  // A flag set behind the page's back does not redraw it. Raising the update count makes the page
  // refresh on the next tick.
  vm->pageUpdateCount += 1;
  ticks(1);
  ASSERT_TRUE(worlds.worldAvailable(0));
  // World two stays shut, as done flags for the first course and the tutorial are not enough to
  // open it.
  EXPECT_FALSE(worlds.worldAvailable(1));
  worlds.onClickWorld(0);
  settle();
  ASSERT_EQ(vm->currentPage, &RPT::WORLD_01);
  ASSERT_TRUE(icons[0]->shown());
  ASSERT_TRUE(icons[1]->shown());
  EXPECT_FALSE(icons[2]->shown());  // W_01_03 waits for W_01_02
  // The second icon is course W_01_02; the selection is made here and still has to be in the state
  // when the loading page is reached.
  icons[1]->onClick();
  ticks(1);
  EXPECT_TRUE(courseRoot.active());
  EXPECT_EQ(cw.courseNameText->text(), vp->selectedCourse()->name.loc());
  course.onClickOk();
  ticks(1);
  EXPECT_FALSE(courseRoot.active());
  EXPECT_TRUE(partyRoot.active());
  EXPECT_EQ(party.partyNoText->text(), "No.01");
  // Here the real routes carry the party's OK on to the loading page, where the rig of the page
  // tests merely records the call for the friend dialog.
  party.onClickOk();
  settle();
  EXPECT_EQ(vm->currentPage, &RPT::LOADING_TO_FIGHT);
  EXPECT_EQ(vp->fightMode, &fight::FightMode::QUEST);
  ASSERT_NE(vp->selectedCourse(), nullptr);
  // Compared by address: the keys are static objects, so the same key is the same pointer.
  EXPECT_EQ(vp->selectedCourse()->key, &player::CourseLibraryKey::W_01_02);

  // The fight of the selected course, the party on the CPU brain.
  direct = g.fight(*vp->fightMode, 3, sys::FightControl::CPU);
  handOverFight = std::make_unique<HandOverFight>(*direct, *vp);
  fight::Facilitator& f = *handOverFight->facilitator;
  // At most 12000 steps, so a fight that does not come to an end fails the test and does not hang
  // it.
  const fight::WinOrLose* outcome = fightUntilSettled([&] { handOverFight->step(); }, f, 30 * 400);
  settleInto(*outcome, f);
  // The rank up is written by hand, one rank above the player's, so its dialog is due whether the
  // script wins or loses.
  vp->formerRank = user().growth.rank;
  vp->currentRank = vp->formerRank + 1;
  vm->pageChangeStartCoroutine(&RPT::FIGHT_RESULT, 0.25f);
  settle();
  ASSERT_EQ(vm->currentPage, &RPT::FIGHT_RESULT);
  // The result page stepped the finished fight until it ended.
  EXPECT_TRUE(f.end);
  // Either side may win the scripted fight, so the check asks only that one of the two texts is
  // shown.
  EXPECT_TRUE(result.outcome.win->object().active() || result.outcome.lose->object().active());
  // The title is world and step, then the course's name: W_01_02 gives "1-2: " in front of it.
  EXPECT_EQ(result.w.courseName->text(), "1-2: " + vp->selectedCourse()->name.loc());
  result.onNext();
  // A won first clear grants the course's elements first.
  if (outcome == &fight::WinOrLose::WIN) {
    EXPECT_TRUE(result.w.elementGetDialogGo->active());
    result.onElementDialogCloseAndToNext();
  }
  // The rank up.
  EXPECT_TRUE(result.w.rankUpDialogGo->active());
  result.onRankUpDialogCloseAndToNext();  // nothing else: the main menu once the fight has ended
  settle();
  EXPECT_EQ(vm->currentPage, &RPT::MAIN_MENU);
}

TEST_F(RoadToFight, AFreeBattleSetUpOnItsPageFoughtByItsUnitsAndBack) {
  ASSERT_TRUE(g.ready);
  ASSERT_TRUE(boottest::trainCpuBrain(g));
  plat::SceneObject& root = object(PageObject::freeBattlePrepare);
  std::vector<UpsOfFreeBattlePreparePrefab*> slots;
  for (int i = 0; i < 4; ++i)
    slots.push_back(cell<UpsOfFreeBattlePreparePrefab>(root, "slot" + std::to_string(i)));
  FreeBattlePreparePage& page = root.addComponent<FreeBattlePreparePage>(*routesPtr, slots);
  plat::SceneObject& freeRoot = object(PageObject::fightResultForFree);
  std::vector<UpsOfFreeBattleResultPrefab*> rows;
  for (int i = 0; i < 4; ++i)
    rows.push_back(cell<UpsOfFreeBattleResultPrefab>(freeRoot, "row" + std::to_string(i)));
  FightResultPageForFree& result = freeRoot.addComponent<FightResultPageForFree>(
      data, *routesPtr,
      FightResultPageIF::OutcomeWidgets{text(freeRoot, "win"), text(freeRoot, "lose"), text(freeRoot, "exit"),
                                        text(freeRoot, "challengeResult")},
      rows);
  vm->pageChangeStartCoroutine(&RPT::FREE_BATTLE_PREPARE, 0);
  ticks(1);
  ASSERT_NE(slots[0]->ups(), nullptr);  // the party's first member
  // The slot's place gives the player number: slot 0 is player 1 and slot 2 is player 3. Slots 1
  // and 3 stay empty, which makes two units out of four slots.
  slots[2]->bindMyChar(user(), K::FLADE);
  // Kept as a bare address to prove at the end that the slot still holds the very same person and
  // not a new copy.
  const player::UserPerson* chosen = slots[2]->ups().get();
  page.goFight();
  settle();
  ASSERT_EQ(vm->currentPage, &RPT::LOADING_TO_FIGHT);
  ASSERT_EQ(vp->freeBattleUpsUnits.size(), 2u);

  direct = g.fight(fight::FightMode::FREE_BATTLE, 5, sys::FightControl::CPU);
  handOverFight = std::make_unique<HandOverFight>(*direct, *vp);
  fight::Facilitator& f = *handOverFight->facilitator;
  // The units' fighters: team index = player number, player 3 on the CPU brain.
  std::vector<std::int32_t> indices;
  for (fight::TeamState* ts : f.fight->worldState->playerTeamStates())
    indices.push_back(ts->teamIndexForFreeBattle);
  // The numbers keep the gap of the empty slot: 1 and 3, not 1 and 2.
  EXPECT_EQ(indices, (std::vector<std::int32_t>{1, 3}));
  const fight::WinOrLose* outcome = fightUntilSettled([&] { handOverFight->step(); }, f, 30 * 400);
  settleInto(*outcome, f);
  // The units lie in slot order, so index 0 is player 1 and index 1 is player 3.
  auto* one = dynamic_cast<FreeBattleUpsUnit*>(vp->freeBattleUpsUnits[0].get());
  auto* three = dynamic_cast<FreeBattleUpsUnit*>(vp->freeBattleUpsUnits[1].get());
  // Written by hand as person, player number and place, with player 3 first. The texts checked
  // below therefore do not depend on who really won the fight.
  vp->freeBattleResultRanking = {{three->ups.get(), 3, 1}, {one->ups.get(), 1, 2}};
  // Replaces the outcome that settleInto has just stored, so it must come after that call.
  vp->winOrLose = &fight::WinOrLose::FREE_BATTLE_END;
  vm->pageChangeStartCoroutine(&RPT::FIGHT_RESULT_FOR_FREE, 0.25f);
  settle();
  EXPECT_TRUE(f.end);
  EXPECT_EQ(result.outcome.win->text(), "3P WIN!!");
  EXPECT_EQ(rows[0]->textOf("playerNo"), "3P");
  result.onNext();
  settle();
  // A free battle leads back to its preparation page, where the quest led to the main menu.
  EXPECT_EQ(vm->currentPage, &RPT::FREE_BATTLE_PREPARE);
  // The slots kept their choices.
  EXPECT_EQ(slots[2]->ups().get(), chosen);
}

TEST_F(RoadToFight, AChallengeChosenOnItsPageFoughtByItsChallengerAndBackToThePreparation) {
  ASSERT_TRUE(g.ready);
  ASSERT_TRUE(boottest::trainCpuBrain(g));
  plat::SceneObject& root = object(PageObject::challengeModePrepare);
  ChallengeModePrepare::Widgets w;
  w.bestRecordText = text(root, "best");
  w.itemListGo = &child(root, "list");
  w.itemListScalerGo = &child(*w.itemListGo, "scaler");
  w.charSelDialog = &child(root, "charSel").addComponent<ChallengeCharSelDialog12>(*routesPtr);
  ChallengeModePrepare& page = root.addComponent<ChallengeModePrepare>(g.zorq->itemLibrary, w);
  FightResultPage& result = resultPage();
  vm->pageChangeStartCoroutine(&RPT::CHALLENGE_MODE_PREPARE, 0);
  ticks(1);
  EXPECT_EQ(page.itemPrefabs.size(), 29u);
  page.openCharSel();
  // Picking a character is the last choice: it goes on to the loading page with no further
  // confirmation.
  w.charSelDialog->onClickPerson(K::FLADE);
  settle();
  ASSERT_EQ(vm->currentPage, &RPT::LOADING_TO_FIGHT);
  EXPECT_EQ(vp->fightMode, &fight::FightMode::CHALLENGE_MODE);

  direct = g.fight(fight::FightMode::CHALLENGE_MODE, 9, sys::FightControl::CPU);
  handOverFight = std::make_unique<HandOverFight>(*direct, *vp);
  fight::Facilitator& f = *handOverFight->facilitator;
  // The challenger is the chosen character.
  bool flade = false;
  // Owners that are not fighters are skipped by the cast, and fighters without a user person by
  // the null check. The flag stays true once a match has been found, so the order of the teams
  // does not matter.
  for (fight::TeamState* ts : f.fight->worldState->playerTeamStates())
    for (fight::Owner* o : ts->allOwnersStream())
      if (auto* fighter = dynamic_cast<fight::Fighter*>(o))
        flade = flade || (fighter->userPerson() && fighter->userPerson()->personKey() == "FLADE");
  EXPECT_TRUE(flade);
  const fight::WinOrLose* outcome = fightUntilSettled([&] { handOverFight->step(); }, f, 30 * 200);
  // A challenge has an outcome of its own and ends in neither a win nor a loss.
  EXPECT_EQ(outcome, &fight::WinOrLose::CHALLENGE_END);
  settleInto(*outcome, f);
  // The count is taken from the fight's challenge manager, or 0 without one, and the page must
  // show this same number.
  vp->challengeModeOvercomeCount = f.challengeModeManager ? f.challengeModeManager->overcomeCount : 0;
  vm->pageChangeStartCoroutine(&RPT::FIGHT_RESULT, 0.25f);
  settle();
  EXPECT_TRUE(f.end);
  EXPECT_TRUE(result.outcome.challengeResult->object().active());
  EXPECT_EQ(result.w.challengeOneCount->text(), std::to_string(vp->challengeModeOvercomeCount));
  result.onNext();
  settle();
  EXPECT_EQ(vm->currentPage, &RPT::CHALLENGE_MODE_PREPARE);
}

}  // namespace
}  // namespace Pages::fighttest
