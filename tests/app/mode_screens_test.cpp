// The free-battle, challenge and event-battle screens in the window's scene, headless, tapped
// through the pointer as a player taps them: the free battle from its slots through the fight
// page and its result back to the slots, the challenge from its character grid through the fight
// page and the result back to its page, and the event battles paged two at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../boot/booted_game.h"
#include "app/launch_pages.h"
#include "course/course.h"
#include "course/event_battle_group.h"
#include "course/event_battle_group_library.h"
#include "fight/base/team_type.h"
#include "fight/loop/facilitator.h"
#include "fight/loop/fight.h"
#include "fight/loop/fight_mode.h"
#include "fight/loop/team.h"
#include "fight/loop/team_state.h"
#include "fight/loop/win_or_lose.h"
#include "fight/loop/world_state.h"
#include "fight/owner/fighter.h"
#include "fight/seams/fight_event_manager.h"
#include "fight/seams/user_person.h"
#include "harness/direct_fight.h"
#include "input/fight_controller_type.h"
#include "platform/headless/recording_renderers.h"
#include "platform/pointer_router.h"
#include "platform/rect_transform.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"
#include "player/catalog/person_library_key.h"
#include "player/kinds/challenge_prize_item.h"
#include "player/record/user.h"
#include "render/renders.h"
#include "system/lstring.h"
#include "ui/battles/challenge_prepare.h"
#include "ui/battles/event_battle.h"
#include "ui/battles/free_battle_prepare.h"
#include "ui/fight/fight_page.h"
#include "ui/fight/fight_result_page.h"
#include "ui/fight/selection_cells.h"
#include "ui/framework/page_object.h"
#include "ui/framework/rpt.h"
#include "ui/framework/view_manager.h"
#include "ui/framework/view_param.h"

namespace {

using K = player::PersonLibraryKey;
using Pages::PageObject;
using Pages::RPT;

// The window's scene of one launch mode, the fight page's fighters on the CPU brain.
struct ModeWindow {
  // A launch mode of these screens, or (launch "") the fight page straight away in the mode.
  explicit ModeWindow(const char* launch, const fight::FightMode* mode = nullptr) {
    choice.fightPage = true;
    choice.modeScreen = launch;
    choice.fightPageMode = mode;
    choice.control = &control;
    screen = std::make_unique<app::PageScene>(game.engine, *game.zorq, renders, choice, nullptr);
    screen->connectOutside(nullptr, nullptr, &pointer);
  }
  ~ModeWindow() {
    // The fight's fighters hand their controllers back to the system object: it goes first.
    screen->endFight();
    if (game.zorq->facilitatorManager) game.zorq->facilitatorManager->map.clear();
  }

  Pages::ViewManager& vm() { return screen->viewManager(); }
  Pages::ViewParam& vp() { return *game.zorq->viewParam; }
  plat::SceneObject& object(PageObject id) { return *vm().object(id); }
  template <class Page>
  Page& page(PageObject id) {
    return *object(id).getComponent<Page>();
  }
  bool tickUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      game.engine.tick();
    }
    return done();
  }
  // Until the page is current, then the frames its fade takes.
  bool reach(const RPT& page, int limit = 200) {
    if (!tickUntil([&] { return vm().currentPage == &page; }, limit)) return false;
    game.engine.runFrames(12);
    return vm().currentPage == &page;
  }
  // A tap at the screen's point (900 x 506), then the frames a dialog or a refresh takes.
  void tap(float x, float y) {
    pointer.down(x, y, plat::PointerKind::TOUCH);
    pointer.up(x, y, plat::PointerKind::TOUCH);
    game.engine.runFrames(3);
  }
  // The twelve persons' grid of a character dialog at (60, 50): six cells a row.
  void tapPerson(const K& key) {
    const auto& keys = K::values();
    const auto i = static_cast<int>(std::find(keys.begin(), keys.end(), &key) - keys.begin());
    tap(137.0f + 125.0f * static_cast<float>(i % 6), 174.0f + 140.0f * static_cast<float>(i / 6));
  }
  Pages::FightPage& fightPage() { return *screen->fightPage(); }
  // Waits on the fight page until its fight has run the frames.
  fight::Facilitator& fightFor(int frames) {
    EXPECT_TRUE(reach(RPT::FIGHT_WINDOW, 400));
    EXPECT_TRUE(tickUntil([&] { return fightPage().fight() && fightPage().fight()->frame >= frames; }, 4000));
    return *fightPage().facilitator();
  }

  boottest::BootedGame game;
  plat::headless::RecordingRenderers sprites;
  render::Renders renders{sprites};
  sys::FightControl control = sys::FightControl::CPU;
  app::LaunchChoice choice;
  plat::PointerRouter pointer{game.engine.scene()};
  std::unique_ptr<app::PageScene> screen;
};

std::vector<std::string> fighterPersons(fight::TeamState& team) {
  std::vector<std::string> out;
  for (fight::Owner* o : team.allOwnersStream())
    if (auto* f = dynamic_cast<fight::Fighter*>(o); f && f->userPerson())
      out.emplace_back(f->userPerson()->personKey());
  return out;
}

TEST(ModeScreens, AFreeBattleFromItsSlotsThroughTheFightPageAndItsResultBackToTheSlots) {
  ModeWindow w("FREE_BATTLE_PREP");
  ASSERT_TRUE(w.game.ready);
  ASSERT_TRUE(w.reach(RPT::FREE_BATTLE_PREPARE, 900));
  auto& prepare = w.page<Pages::FreeBattlePreparePage>(PageObject::freeBattlePrepare);
  ASSERT_EQ(prepare.uofbpps.size(), 4u);
  Pages::UpsOfFreeBattlePreparePrefab& one = *prepare.uofbpps[0];
  Pages::UpsOfFreeBattlePreparePrefab& three = *prepare.uofbpps[2];
  // Slot 1 holds the starter party's first member, the others are empty CPU slots.
  ASSERT_NE(one.ups(), nullptr);
  EXPECT_EQ(one.ups()->personKey(), "ARIA");
  EXPECT_EQ(one.textOf("playerNo"), "1P");
  EXPECT_EQ(one.textOf("playerOrCpu"), "PLAYER");
  EXPECT_EQ(three.ups(), nullptr);
  EXPECT_EQ(three.textOf("playerOrCpu"), "CPU");
  EXPECT_EQ(three.textOf("emptyEffect"), "(empty)");

  // One filled slot: the start does nothing.
  w.tap(760, 448);
  w.game.engine.runFrames(12);
  EXPECT_EQ(w.vm().currentPage, &RPT::FREE_BATTLE_PREPARE);

  // Slot 3's source dialog, a copy of the slot over the page, then the own-character grid.
  plat::SceneObject& source = w.object(PageObject::freeBattleUpsSelectDialog);
  plat::SceneObject& grid = w.object(PageObject::freeBattleMyCharSel12_dialog);
  w.tap(135 + 210 * 2, 245);
  ASSERT_TRUE(source.active());
  auto& dialog = w.page<Pages::FreeBattleUpsSelectDialog>(PageObject::freeBattleUpsSelectDialog);
  EXPECT_EQ(dialog.uofbpp->textOf("playerNo"), "3P");
  // A friend's character: nobody to list, so the notice, and the slot stays empty.
  w.tap(560, 231);
  EXPECT_TRUE(w.object(PageObject::freeBattleNoFriendDialog).active());
  EXPECT_FALSE(source.active());
  EXPECT_EQ(three.ups(), nullptr);
  w.tap(450, 295);  // its OK
  EXPECT_FALSE(w.object(PageObject::freeBattleNoFriendDialog).active());
  w.tap(135 + 210 * 2, 245);
  w.tap(560, 165);
  ASSERT_TRUE(grid.active());
  // A person the player does not own is refused; an owned one fills the slot and closes both.
  w.tapPerson(K::LILY);
  EXPECT_TRUE(grid.active());
  w.tapPerson(K::FLADE);
  EXPECT_FALSE(grid.active());
  EXPECT_FALSE(source.active());
  ASSERT_NE(three.ups(), nullptr);
  EXPECT_EQ(three.ups()->personKey(), "FLADE");
  EXPECT_EQ(three.textOf("emptyEffect"), "");
  const player::UserPerson* chosen = three.ups().get();

  // Two slots: the loading page, then the fight page with a team for each, player 3 on the CPU.
  w.tap(760, 448);
  ASSERT_TRUE(w.reach(RPT::LOADING_TO_FIGHT));
  EXPECT_EQ(w.vp().fightMode, &fight::FightMode::FREE_BATTLE);
  ASSERT_EQ(w.vp().freeBattleUpsUnits.size(), 2u);
  fight::Facilitator& f = w.fightFor(40);
  std::vector<std::int32_t> players;
  std::vector<std::string> persons;
  for (fight::TeamState* ts : f.fight->worldState->playerTeamStates()) {
    players.push_back(ts->teamIndexForFreeBattle);
    for (const std::string& p : fighterPersons(*ts)) persons.push_back(p);
    if (ts->teamIndexForFreeBattle == 3) {
      for (fight::Owner* o : ts->allOwnersStream())
        EXPECT_EQ(&dynamic_cast<fight::Fighter&>(*o).fightControllerType(),
                  &input::FightControllerType::AUTO);
    }
  }
  EXPECT_EQ(players, (std::vector<std::int32_t>{1, 3}));
  EXPECT_EQ(persons, (std::vector<std::string>{"ARIA", "FLADE"}));
  // No clock and no step in a free battle, so no empty panel for them either.
  ASSERT_NE(w.fightPage().widgets().centerPanel, nullptr);
  EXPECT_FALSE(w.fightPage().widgets().centerPanel->active());

  // Its end: the free result page lists both slots by placing; 次へ leads back to the slots.
  f.eventManager->registFightEnd(f, fight::WinOrLose::FREE_BATTLE_END);
  ASSERT_TRUE(w.reach(RPT::FIGHT_RESULT_FOR_FREE, 300));
  auto& result = w.page<Pages::FightResultPageForFree>(PageObject::fightResultForFree);
  std::vector<std::string> rows;
  for (Pages::UpsOfFreeBattleResultPrefab* row : result.upsOfFreeBattleResultPrefabs)
    if (row->object().active()) rows.push_back(row->textOf("playerNo"));
  std::sort(rows.begin(), rows.end());
  EXPECT_EQ(rows, (std::vector<std::string>{"1P", "3P"}));
  EXPECT_TRUE(result.outcome.win->object().active());
  w.tap(790, 455);
  ASSERT_TRUE(w.reach(RPT::FREE_BATTLE_PREPARE, 300));
  EXPECT_EQ(three.ups().get(), chosen);
  EXPECT_EQ(one.ups()->personKey(), "ARIA");
  // The footer's 戻る leads back to the main menu.
  w.tap(80, 481);
  EXPECT_TRUE(w.reach(RPT::MAIN_MENU));
}

TEST(ModeScreens, AChallengeFromItsCharacterGridThroughTheFightPageAndTheResultBackToItsPage) {
  ModeWindow w("CHALLENGE_PREP");
  ASSERT_TRUE(w.game.ready);
  ASSERT_TRUE(w.reach(RPT::CHALLENGE_MODE_PREPARE, 900));
  auto& prepare = w.page<Pages::ChallengeModePrepare>(PageObject::challengeModePrepare);
  ASSERT_EQ(prepare.itemPrefabs.size(), 29u);
  // A player who never played: a best record of 0 ("0体" in Japanese), held by nobody.
  EXPECT_TRUE(prepare.w.bestRecordText->text().starts_with("0")) << prepare.w.bestRecordText->text();
  EXPECT_FALSE(prepare.w.bestRecordUps->object().active());
  // Four prizes at a time; the arrow shows the next four.
  const auto shown = [&] {
    std::vector<int> out;
    for (std::size_t i = 0; i < prepare.itemPrefabs.size(); ++i)
      if (prepare.itemPrefabs[i]->object().active()) out.push_back(static_cast<int>(i));
    return out;
  };
  EXPECT_EQ(shown(), (std::vector<int>{0, 1, 2, 3}));
  w.tap(675, 455);
  EXPECT_EQ(shown(), (std::vector<int>{4, 5, 6, 7}));
  // Beside each shown prize whether it is won: the sixth is, after a refresh.
  w.game.zorq->usr()->history.acquiredPrizes.emplace_back(player::ChallengePrizeItem::values()[5]->name());
  w.vm().pageUpdateCount += 1;
  w.game.engine.runFrames(3);
  const auto wonText = [&](int row) {
    plat::SceneObject* o = w.game.engine.scene().findByName("prizeWon" + std::to_string(row));
    return o ? o->getComponent<plat::TextWidget>()->text() : std::string();
  };
  EXPECT_EQ(wonText(0), "Not Yet");
  EXPECT_EQ(wonText(1), "Acquired");

  plat::SceneObject& grid = prepare.w.charSelDialog->object();
  EXPECT_FALSE(grid.active());
  w.tap(135, 448);
  ASSERT_TRUE(grid.active());
  w.tapPerson(K::LILY);  // not owned
  EXPECT_TRUE(grid.active());
  EXPECT_EQ(w.vm().currentPage, &RPT::CHALLENGE_MODE_PREPARE);
  w.tapPerson(K::FLADE);
  EXPECT_FALSE(grid.active());
  ASSERT_TRUE(w.reach(RPT::LOADING_TO_FIGHT));
  EXPECT_EQ(w.vp().fightMode, &fight::FightMode::CHALLENGE_MODE);

  fight::Facilitator& f = w.fightFor(40);
  std::vector<std::string> persons;
  for (fight::TeamState* ts : f.fight->worldState->playerTeamStates())
    for (const std::string& p : fighterPersons(*ts)) persons.push_back(p);
  EXPECT_EQ(persons, (std::vector<std::string>{"FLADE"}));

  f.eventManager->registFightEnd(f, fight::WinOrLose::CHALLENGE_END);
  ASSERT_TRUE(w.reach(RPT::FIGHT_RESULT, 300));
  auto& result = w.page<Pages::FightResultPage>(PageObject::fightResult);
  EXPECT_TRUE(result.outcome.challengeResult->object().active());
  // Two prizes won and a character raised: the prizes come first, one at a time, and after the
  // last the chain goes on by itself to the character; one more next leaves for the page.
  const auto* first = player::ChallengePrizeItem::values()[0];
  const auto* second = player::ChallengePrizeItem::values()[1];
  w.vp().newGetChallengePrizeList = {first, second};
  w.vp().personGetList = {&K::FLADE};
  const auto shownObject = [&](std::string_view name) {
    plat::SceneObject* o = w.game.engine.scene().findByName(name);
    for (plat::RectTransform* t = o ? o->getComponent<plat::RectTransform>() : nullptr; t; t = t->parent())
      if (!t->object().active()) return false;
    return o && o->active();
  };
  const auto click = [&](std::string_view name) {
    ASSERT_TRUE(shownObject(name)) << name;
    w.game.engine.scene().findByName(name)->getComponent<plat::ButtonWidget>()->click();
    w.game.engine.runFrames(3);
  };
  auto* prizeCell =
      w.game.engine.scene().findByName("prizeGetCell")->getComponent<Pages::ChallengePrizePrefab>();
  ASSERT_NE(prizeCell, nullptr);
  click("resultNext");
  ASSERT_TRUE(shownObject("prizeGetDialog"));
  EXPECT_EQ(prizeCell->textOf("condition"), first->acquirePredText().loc());
  EXPECT_TRUE(prizeCell->textOf("name").ends_with(" × 1")) << prizeCell->textOf("name");
  click("prizeGetClose");
  ASSERT_TRUE(shownObject("prizeGetDialog"));
  EXPECT_EQ(prizeCell->textOf("condition"), second->acquirePredText().loc());
  EXPECT_FALSE(shownObject("resultPersonGet_dialog"));
  click("prizeGetClose");
  EXPECT_FALSE(shownObject("prizeGetDialog"));
  EXPECT_TRUE(w.vp().newGetChallengePrizeList.empty());
  ASSERT_TRUE(shownObject("resultPersonGet_dialog"));
  const auto personText = [&](std::string_view name) {
    return w.game.engine.scene().findByName(name)->getComponent<plat::TextWidget>()->text();
  };
  // A first star: the character's arrival, not a star rank.
  EXPECT_EQ(personText("resultPersonGetText"),
            sys::Lstring("が使えるように <br>なりました！", "is now available!").loc());
  EXPECT_FALSE(personText("resultPersonName").empty());
  click("resultPersonGetClose");
  EXPECT_FALSE(shownObject("resultPersonGet_dialog"));
  EXPECT_EQ(w.vm().currentPage, &RPT::FIGHT_RESULT);
  click("resultNext");
  ASSERT_TRUE(w.reach(RPT::CHALLENGE_MODE_PREPARE, 300));
  EXPECT_EQ(prepare.itemPrefabs.size(), 29u);
}

TEST(ModeScreens, TheEventBattlesOnAirArePagedTwoAtATime) {
  ModeWindow w("EVENT_BATTLE_SEL");
  ASSERT_TRUE(w.game.ready);
  ASSERT_TRUE(w.reach(RPT::EVENT_BATTLE_SEL, 900));
  auto& page = w.page<Pages::EventBattleSelPage>(PageObject::eventBattleSel);
  // With no server nothing is on air, and the page says so.
  const auto& keys = w.vp().nowOnAirEventBattleEBGKeys;
  EXPECT_TRUE(keys.empty());
  const auto pageText = [&] {
    return w.game.engine.scene().findByName("eventBattlePageText")->getComponent<plat::TextWidget>()->text();
  };
  EXPECT_EQ(pageText(),
            sys::Lstring("開催中のイベントバトルはありません", "No event battle is on now").loc());
  EXPECT_FALSE(page.eventBattleGroupPrefab[0]->object().active());
  // The schedule of five groups a server would have put on air.
  using K = course::EventBattleGroupLibraryKey;
  w.vp().nowOnAirEventBattleEBGKeys = {&K::STRONG_FLADE, &K::STRONG_ARIA, &K::HARDEST_01, &K::HARDEST_02,
                                       &K::BOSS_RUSH};
  w.vm().pageUpdateCount += 1;
  w.game.engine.runFrames(3);
  EXPECT_EQ(pageText(), "1-2 / 5");
  const auto cells = [&] {
    std::vector<std::string> out;
    for (Pages::EventBattleGroupPrefab* cell : page.eventBattleGroupPrefab)
      out.push_back(cell->object().active() ? cell->textOf("ebgName") : "-");
    return out;
  };
  const auto nameOf = [&](std::size_t i) {
    return w.game.zorq->eventBattleGroupLibrary->get(*keys[i])->name.loc();
  };
  struct Step {
    float x;  // the arrow tapped (0: none)
    std::vector<std::string> cells;
    bool left, right;
  };
  const std::vector<Step> steps = {
      {0, {nameOf(0), nameOf(1)}, false, true}, {870, {nameOf(2), nameOf(3)}, true, true},
      {870, {nameOf(4), "-"}, true, false},     {870, {nameOf(4), "-"}, true, false},
      {30, {nameOf(2), nameOf(3)}, true, true}, {30, {nameOf(0), nameOf(1)}, false, true},
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (steps[i].x > 0) w.tap(steps[i].x, 260);
    EXPECT_EQ(cells(), steps[i].cells) << "step " << i;
    EXPECT_EQ(page.leftArrow->active(), steps[i].left) << "step " << i;
    EXPECT_EQ(page.rightArrow->active(), steps[i].right) << "step " << i;
  }
  // Each group cell shows its four courses.
  const course::EventBattleGroup* first = w.game.zorq->eventBattleGroupLibrary->get(*keys[0]);
  ASSERT_EQ(page.eventBattleGroupPrefab[0]->coursePrefabs.size(), 4u);
  for (std::size_t c = 0; c < 4 && c < first->courses.size(); ++c)
    EXPECT_EQ(page.eventBattleGroupPrefab[0]->coursePrefabs[c]->textOf("name"),
              first->courses[c]->name.loc());

  // Its first course opens the course dialog over the page, and the quest fought next is that
  // course's.
  ASSERT_TRUE(page.eventBattleGroupPrefab[0]->coursePrefabs[0]->available());
  w.tap(250, 158);
  EXPECT_TRUE(w.object(PageObject::courseSel_dialog).active());
  ASSERT_EQ(w.vp().selectedCourse(), first->courses[0]);
  w.vm().goLoadingFight(fight::FightMode::QUEST);  // as the party dialog does
  w.fightFor(20);
  EXPECT_EQ(w.fightPage().selectedCourseKey(), first->courses[0]->key->name());
}

// Straight on the fight page (--launch FIGHT --fight-mode MODE), the units the preparation pages
// would hand over are the starter party's: each mode fields its own kind of team.
TEST(ModeScreens, TheFightPageLaunchedInAModeFieldsThatModesTeamsOfTheParty) {
  struct Case {
    const fight::FightMode* mode;
    const fight::TeamType* teamType;
    std::vector<std::int32_t> players;  // the free-battle team indices
    std::vector<std::string> persons;
  };
  const std::vector<Case> cases = {
      {&fight::FightMode::FREE_BATTLE, &fight::TeamType::FREE_BATTLE_FIGHTER, {1, 2}, {"ARIA", "FLADE"}},
      {&fight::FightMode::CHALLENGE_MODE, &fight::TeamType::CHALLENGE_MODE_FIGHTER, {0}, {"ARIA"}},
      {&fight::FightMode::TUTORIAL_DEMO, &fight::TeamType::TUTORIAL_DEMO_PLAYER, {0}, {"ARIA"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode->name());
    ModeWindow w("", c.mode);
    ASSERT_TRUE(w.game.ready);
    fight::Facilitator& f = w.fightFor(20);
    std::vector<std::int32_t> players;
    std::vector<std::string> persons;
    for (fight::TeamState* ts : f.fight->worldState->playerTeamStates()) {
      EXPECT_EQ(ts->team->teamType, c.teamType);
      players.push_back(ts->teamIndexForFreeBattle);
      for (const std::string& p : fighterPersons(*ts)) persons.push_back(p);
    }
    EXPECT_EQ(players, c.players);
    EXPECT_EQ(persons, c.persons);
  }
}

}  // namespace
