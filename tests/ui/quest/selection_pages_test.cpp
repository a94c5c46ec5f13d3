// The road into a quest: the worlds open by their flags and fade in one after another, the event
// battles' entry, the course icons, the course dialog's records, colours, bosses and items, and
// the party dialog's number, members and wrap.
#include <gtest/gtest.h>

#include "../fight/fight_rig.h"
#include "core/exceptions.h"
#include "enemies/enemy_person.h"
#include "platform/sprite_renderer.h"
#include "platform/waits.h"
#include "player/catalog/person_library_key.h"
#include "player/record/ally_person.h"
#include "player/record/party.h"
#include "render/fight_material_type.h"
#include "ui/battles/event_battle.h"
#include "ui/quest/course_sel_dialog.h"
#include "ui/quest/party_sel_dialog.h"
#include "ui/quest/world_sel_page.h"

namespace Pages::fighttest {
namespace {

using CK = player::CourseLibraryKey;
using K = player::PersonLibraryKey;

// Adds to the rig seven worlds chained by their last courses and a world page to show them. The
// course and party dialog fixtures build on it as well.
class Selection : public FightRig {
 protected:
  // Seven worlds: world n needs the last course of world n - 1.
  void makeWorlds() {
    // Six entries for seven worlds: world n looks up entry n - 1 counted from zero, so world two
    // needs W_01_08 and world seven W_06_08. World one needs nothing and is open from the start.
    const CK* lasts[] = {&CK::W_01_08, &CK::W_02_08, &CK::W_03_08, &CK::W_04_08, &CK::W_05_08, &CK::W_06_08};
    for (int i = 0; i < 7; ++i) {
      Story::StoryFlagSet needs;
      if (i > 0) needs.add(*lasts[i - 1]);
      const course::ChapterLibraryKey& key =
          *course::ChapterLibraryKey::values()[static_cast<std::size_t>(i)];
      static const char* pages[] = {"WORLD_01", "WORLD_02", "WORLD_03", "WORLD_04",
                                    "WORLD_05", "WORLD_06", "WORLD_07"};
      // Owned through unique_ptr, so the chapters stay where they are when the vector grows and
      // the plain pointers handed out below remain valid.
      chapters_.push_back(std::make_unique<course::Chapter>(key, sys::Lstring("世界", "World"), pages[i],
                                                            needs, std::vector<const course::Course*>{}));
      // The chapter is entered twice, by position for the page and by key name for the system;
      // both must point at the same object.
      data.worldList[static_cast<std::size_t>(i)] = chapters_.back().get();
      system.chapters[std::string(key.name())] = chapters_.back().get();
    }
  }
  // Can be called again in one test: it adds another page component to the same root, with fresh
  // widgets and possibly another event manager.
  WorldSelPage& worldPage(EventBattleManager* events = nullptr) {
    plat::SceneObject& root = *vm.object(PageObject::worldSel);
    WorldSelPage::Widgets w;
    for (int i = 0; i < 7; ++i) {
      plat::SceneObject& picture = child("world" + std::to_string(i), &root);
      // The red part is 0.2, the value of kOwn. A picture that still has it is in its own colour,
      // and one that was greyed has kGray there.
      picture.addComponent<plat::ImageWidget>().setColor({0.2f, 0.6f, 0.9f, 1});
      w.worldGos[static_cast<std::size_t>(i)] = &picture;
      w.worldIconImages[static_cast<std::size_t>(i)] =
          &child("icon" + std::to_string(i), &root).addComponent<plat::ImageWidget>();
      w.worldText[static_cast<std::size_t>(i)] = text("label" + std::to_string(i), &root);
    }
    w.noEventBattleDialog = &child("noEventBattleDialog", &root);
    w.eventBattleText = text("eventBattleText", &root);
    return root.addComponent<WorldSelPage>(data, routes, events, w);
  }
  float alpha(WorldSelPage& p, int i) { return p.worldImages[static_cast<std::size_t>(i)]->color().a; }
  // Reads the red channel alone, which is enough to tell the two states apart because the
  // pictures' own red differs from the grey.
  float grey(WorldSelPage& p, int i) { return p.worldImages[static_cast<std::size_t>(i)]->color().r; }
  static constexpr float kOwn = 0.2f;

  std::vector<std::unique_ptr<course::Chapter>> chapters_;
};

TEST_F(Selection, ANewPlayerSeesWorldOneInColourAndTheRestGreyedUntilTheyOpen) {
  makeWorlds();
  WorldSelPage& page = worldPage();
  // The rig changes the page at once, without a fade; the tick after it lets the page run its
  // refresh.
  vm.pageChangeAction(&RPT::WORLD_SEL);
  ticks(1);
  EXPECT_TRUE(page.worldAvailable(0));
  EXPECT_EQ(grey(page, 0), kOwn);
  EXPECT_TRUE(page.w.worldText[0]->object().active());
  for (int i = 1; i < 7; ++i) {
    EXPECT_FALSE(page.worldAvailable(i)) << i;
    EXPECT_EQ(grey(page, i), WorldSelPage::kGray) << i;
    EXPECT_FALSE(page.w.worldText[static_cast<std::size_t>(i)]->object().active()) << i;
  }
  page.onClickWorld(1);  // greyed: nothing
  EXPECT_TRUE(routes.calls.empty());
  page.onClickWorld(0);
  EXPECT_EQ(routes.calls, std::vector<std::string>{"pageChange WORLD_01"});
  // The click also saves the chosen world under its chapter key's name.
  EXPECT_EQ(system.saved.selectedWorldKey, "ICEBERG");
  player_.storyFlagBox.done({CK::W_01_08}, nullptr);
  vm.pageUpdateCount += 1;
  ticks(1);
  EXPECT_TRUE(page.worldAvailable(1));
  EXPECT_EQ(grey(page, 1), kOwn);
  // One cleared world opens just the next: world three still waits for W_02_08.
  EXPECT_FALSE(page.worldAvailable(2));
}

TEST_F(Selection, TheWorldPicturesFadeInAQuarterSecondApart) {
  makeWorlds();
  WorldSelPage& page = worldPage();
  vm.pageChangeAction(&RPT::WORLD_SEL);
  ticks(1);  // the refresh: every picture at 0, the first starts
  for (int i = 0; i < 7; ++i) EXPECT_LT(alpha(page, i), 0.1f) << i;
  ticks(15);  // 0.5 s: the first two on their way, the first ahead, the third just starting
  EXPECT_GT(alpha(page, 0), alpha(page, 1));
  EXPECT_GT(alpha(page, 1), alpha(page, 2));
  EXPECT_GT(alpha(page, 1), 0.0f);
  EXPECT_LT(alpha(page, 0), 1.0f);
  // The fourth picture is due at 0.75 s, so at 0.5 s it has not begun.
  EXPECT_LT(alpha(page, 3), 0.01f);
  ticks(29);  // 1.45 s: the first in, the last not begun
  EXPECT_FLOAT_EQ(alpha(page, 0), 1.0f);
  // The seventh is due six quarters after the first, at 1.5 s, a moment after this check.
  EXPECT_LT(alpha(page, 6), 0.01f);
  ticks(36);  // 2.5 s and the frames of its start: the last is fully in
  for (int i = 0; i < 7; ++i) EXPECT_FLOAT_EQ(alpha(page, i), 1.0f) << i;
  EXPECT_EQ(page.imageFadeIns.size(), 7u);
  // Shown again, they fade in again with the same seven fades.
  vm.pageUpdateCount += 1;
  ticks(1);
  EXPECT_LT(alpha(page, 6), 0.01f);
  // The count stays at seven because the fades are started anew and not added to the list;
  // otherwise a second showing would make it fourteen.
  EXPECT_EQ(page.imageFadeIns.size(), 7u);
}

// A schedule source that answers from memory. The reply is copied out when it is asked for, so a
// test can change it between two loads; left empty, it means a schedule without any group.
class NoSchedule final : public EventBattleCsvSource {
 public:
  plat::Task<> getEventBattleCsv(std::optional<std::vector<std::string>>* lines) override {
    *lines = reply;
    // Makes the function a coroutine that finishes without waiting for anything, so one tick after
    // the click is enough in the tests.
    co_return;
  }
  std::vector<std::string> reply;
};

TEST_F(Selection, TheEventBattleEntryWaitsForW0507AndShowsTheNoticeWhenNothingIsOnAir) {
  makeWorlds();
  NoSchedule source;
  player_test::StillClock clock;
  // Noon of the middle day of the schedule line used further down, so that its group counts as on
  // air.
  clock.now = core::DateTime(2024, 1, 2, 12, 0, 0);
  EventBattleManager events(source, clock, false);
  WorldSelPage& page = worldPage(&events);
  vm.pageChangeAction(&RPT::WORLD_SEL);
  ticks(1);
  EXPECT_FALSE(page.eventBattleEnabled());
  EXPECT_FLOAT_EQ(page.w.eventBattleText->color().a, 0.5f);
  page.goEventBattleSel();
  // The click on the dimmed entry must stop before the loading starts, not just before the page
  // change.
  EXPECT_EQ(routes.loadingTasks, 0);
  player_.storyFlagBox.done({CK::W_05_07}, nullptr);
  vm.pageUpdateCount += 1;
  ticks(1);
  EXPECT_TRUE(page.eventBattleEnabled());
  EXPECT_FLOAT_EQ(page.w.eventBattleText->color().a, 1.0f);
  page.goEventBattleSel();
  ticks(1);
  // The load worked but brought no group, so the notice opens and no route is called.
  EXPECT_TRUE(page.w.noEventBattleDialog->active());
  EXPECT_TRUE(routes.calls.empty());
  // Once loaded, the schedule is kept for the run: a group on air needs a new start.
  source.reply = {"20240101,20240103,BOSS_RUSH"};
  page.goEventBattleSel();
  ticks(1);
  // The source now has a group on air, yet this manager still answers from the empty schedule it
  // loaded first.
  EXPECT_TRUE(routes.calls.empty());
  // A new manager has loaded nothing yet and so reads the changed reply. It stands for a new start
  // of the game.
  EventBattleManager fresh(source, clock, false);
  WorldSelPage& again = worldPage(&fresh);
  vm.pageUpdateCount += 1;
  ticks(1);
  again.goEventBattleSel();
  ticks(1);
  EXPECT_EQ(routes.calls, std::vector<std::string>{"pageChange EVENT_BATTLE_SEL"});
  // The keys of the groups on air are left in the view state for the page that follows.
  EXPECT_EQ(vp.nowOnAirEventBattleEBGKeys.size(), 1u);
}

TEST_F(Selection, TheWorldPageBindsItsIconsAndHidesACourseWhoseFlagsAreNotDone) {
  const course::Course& first = makeCourse(CK::W_01_01, "一", "One");
  // The second course needs the first and is a half boss, so one flag is enough to test both its
  // hiding and its mark.
  makeCourse(CK::W_01_02, "二", "Two", {CK::W_01_01}, course::BossFlag::HALF_BOSS);
  plat::SceneObject& root = *vm.object(PageObject::world01);
  // Three icons for two courses: the third covers a step that has no course behind it.
  std::vector<CourseIconPrefab*> icons{cell<CourseIconPrefab>("c1", &root),
                                       cell<CourseIconPrefab>("c2", &root),
                                       cell<CourseIconPrefab>("c3", &root)};
  root.addComponent<World01Page>(data, routes, 1, icons);
  // Opened beforehand so that the check below shows the page closing a dialog left open, not one
  // that was shut anyway.
  vm.object(PageObject::courseSel_dialog)->setActive(true);
  vm.pageChangeAction(&RPT::WORLD_01);
  ticks(1);
  EXPECT_FALSE(vm.object(PageObject::courseSel_dialog)->active());
  EXPECT_EQ(icons[0]->textOf("label"), "1-1");
  EXPECT_TRUE(icons[0]->shown());
  // The hidden icon is still bound to its course and carries the hidden mark, unlike the third,
  // which has none.
  EXPECT_FALSE(icons[1]->shown());
  EXPECT_TRUE(icons[1]->marked("hiddenCourseEffect"));
  EXPECT_FALSE(icons[2]->shown());  // no course at that step
  // Being hidden must also stop the click; otherwise a course could be chosen before its flags are
  // done.
  icons[1]->onClick();
  EXPECT_TRUE(routes.calls.empty());
  icons[0]->onClick();
  EXPECT_EQ(routes.calls, std::vector<std::string>{"openCourseSelDialog"});
  EXPECT_EQ(vp.selectedCourse(), &first);
  // One flag changes two icons: the first becomes cleared and the second opens.
  player_.storyFlagBox.done({CK::W_01_01}, nullptr);
  vm.pageUpdateCount += 1;
  ticks(1);
  EXPECT_TRUE(icons[0]->marked("clearedEffect"));
  EXPECT_TRUE(icons[1]->shown());
  EXPECT_TRUE(icons[1]->marked("halfBossEffect"));
}

// Gives the course dialog its full set of widgets, with five boss cells and five item cells. The
// tests call pageUpdate themselves and need no page change.
class CourseDialog : public Selection {
 protected:
  CourseDialog() {
    plat::SceneObject& root = *vm.object(PageObject::courseSel_dialog);
    CourseSelDialog::Widgets w;
    w.worldCouseIntText = text("worldCouseIntText", &root);
    w.courseNameText = text("courseNameText", &root);
    w.clearedText = text("clearedText", &root);
    w.checkboxPrefab = cell<CourseCheckboxPrefab>("check", &root);
    for (int i = 0; i < 5; ++i)
      w.bossOfCourseSelPrefabs.push_back(cell<BossOfCourseSelPrefab>("boss" + std::to_string(i), &root));
    for (int i = 0; i < 5; ++i)
      w.itemOfCourseSelPrefabs.push_back(cell<ItemOfCourseSelPrefab>("item" + std::to_string(i), &root));
    w.expText = text("exp", &root);
    w.coinText = text("coin", &root);
    w.bestTime = text("bestTime", &root);
    w.clearCount = text("clearCount", &root);
    w.clearContinueCount = text("clearContinueCount", &root);
    w.goButtonText = text("goButtonText", &root);
    dialog = &root.addComponent<CourseSelDialog>(data, routes, w);
  }
  // Owned by its scene object, like the cells; the fixture just keeps the address.
  CourseSelDialog* dialog = nullptr;
};

TEST_F(CourseDialog, ACourseNeverPlayedShowsUnclearedInRedAndDashesThenItsRecords) {
  const course::Course& c = makeCourse(CK::W_02_03, "砂の道", "Sand Road");
  // The dialog reads the course from the view state, so the selection has to come before the
  // update.
  select(c);
  dialog->pageUpdate();
  EXPECT_EQ(dialog->w.worldCouseIntText->text(), "2-3");
  EXPECT_EQ(dialog->w.courseNameText->text(), "砂の道");
  EXPECT_EQ(dialog->w.clearedText->text(), "未クリア");
  EXPECT_EQ(dialog->w.clearedText->color(), CourseSelDialog::kUnclearedColor);
  EXPECT_FALSE(dialog->w.checkboxPrefab->isChecked);
  // A missing record shows a dash. This is not the same as a record of 0, which the second half of
  // the test covers.
  for (plat::TextWidget* t : {dialog->w.expText, dialog->w.coinText, dialog->w.bestTime, dialog->w.clearCount,
                              dialog->w.clearContinueCount})
    EXPECT_EQ(t->text(), "-");
  for (ItemOfCourseSelPrefab* item : dialog->w.itemOfCourseSelPrefabs) EXPECT_FALSE(item->marked("shown"));
  EXPECT_EQ(*vp.tweetMessage, "World2-3 のコース記録です");

  player_.storyFlagBox.done({CK::W_02_03}, nullptr);
  // The records are filed under the address of the static course key, so the same key object must
  // be used to write and to read.
  player_.history.earnedBestExp.Add(&CK::W_02_03, 120);
  player_.history.earnedBestCoin.Add(&CK::W_02_03, 340);
  player_.history.clearedBestTimes.Add(&CK::W_02_03, 1234);
  player_.history.clearedCounts.Add(&CK::W_02_03, 3);
  // A course cleared without continuing has a record of 0, and it must appear as "0" and not as a
  // dash.
  player_.history.clearedContinueCounts.Add(&CK::W_02_03, 0);
  // The update below has to take its texts in the new language, which shows that they are looked
  // up each time and not kept from the first call.
  sys::CurrentLocale::set(&sys::Locale::EN);
  dialog->pageUpdate();
  EXPECT_EQ(dialog->w.clearedText->text(), "Cleared");
  EXPECT_EQ(dialog->w.clearedText->color(), CourseSelDialog::kClearedColor);
  EXPECT_TRUE(dialog->w.checkboxPrefab->isChecked);
  EXPECT_TRUE(dialog->w.checkboxPrefab->marked("check"));
  EXPECT_EQ(dialog->w.expText->text(), "120");
  EXPECT_EQ(dialog->w.coinText->text(), "340");
  // The time is kept in frames at 30 to the second: 1234 is 41 full seconds (1230 frames) and 4
  // frames over, and 4 / 30 of a second gives the 13 hundredths.
  EXPECT_EQ(dialog->w.bestTime->text(), "0min 41sec 13");
  EXPECT_EQ(dialog->w.clearCount->text(), "3");
  EXPECT_EQ(dialog->w.clearContinueCount->text(), "0");
  EXPECT_TRUE(dialog->goButtonEnabled);
  dialog->onClickOk();
  // The order counts: the course dialog is closed before the party dialog opens.
  EXPECT_EQ(routes.calls, (std::vector<std::string>{"closeCourseSelDialog", "openPartySelDialog"}));
}

TEST_F(CourseDialog, ItemsFoundShowByRarityFirstOnesOnlyAndNeverACountOfNought) {
  const course::Course& c = makeCourse(CK::W_01_03, "三", "Three");
  select(c);
  // Seven items found (one of them counted 0): the five first in rarity order show.
  std::vector<const player::Item*> found;
  for (const K* k : K::values()) {
    // Not every person key has an item, so the ones without are passed over until seven are found.
    if (const player::Item* item = items.get(player::ItemKey(*k))) found.push_back(item);
    if (found.size() == 7) break;
  }
  ASSERT_EQ(found.size(), 7u);
  for (std::size_t i = 0; i < found.size(); ++i)
    player_.history.acquiredItemCountsOf(CK::W_01_03).set(found[i]->key().itemUniqueName(), i == 0 ? 0 : 2);
  dialog->pageUpdate();
  std::vector<player::ItemKey> expected;
  // The first item was counted 0 and is left out, so six remain for five cells and the last in
  // rarity order drops off.
  for (std::size_t i = 1; i < found.size(); ++i) expected.push_back(found[i]->key());
  // The expected order comes from the same sort the dialog should use, so the test holds when the
  // catalogue changes.
  expected = player::ItemSortType::RARE.sortAndGetNewList(items, expected);
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_TRUE(dialog->w.itemOfCourseSelPrefabs[i]->marked("shown")) << i;
    EXPECT_EQ(dialog->w.itemOfCourseSelPrefabs[i]->textOf("name"), items.get(expected[i])->name().loc()) << i;
    EXPECT_EQ(dialog->w.itemOfCourseSelPrefabs[i]->textOf("count"), "×2");
    EXPECT_FALSE(dialog->w.itemOfCourseSelPrefabs[i]->marked("secretEffect"));
  }
  // The item counted 0 must not turn up in any cell, however rare it is.
  for (auto* cell : dialog->w.itemOfCourseSelPrefabs) EXPECT_NE(cell->textOf("name"), found[0]->name().loc());
  // The five boss slots of a course without bosses show nothing.
  for (auto* boss : dialog->w.bossOfCourseSelPrefabs) EXPECT_FALSE(boss->marked("shown"));
}

// A boss cell shows the boss's face: a dark outline until the player has defeated it on this
// course, then in the boss's own colours, with its level and the defeats beneath.
TEST_F(CourseDialog, ABossCellShowsItsFaceDarkUntilDefeatedThenInItsColours) {
  // The boss is made from this person, so its face sprite is the one the cell should show.
  const player::Person* flade = persons.get(K::FLADE);
  ASSERT_NE(flade, nullptr);
  auto boss =
      enemies::EnemyPerson::enemyPerson(enemies::EnemyLibraryKey::FLADE_45,
                                        &render::FightMaterialType::INV_RED, flade, 45, 3, nullptr, nullptr);
  // The second boss entry is null: a course may leave a slot empty, and the cell for it must stay
  // blank.
  const course::Course& c =
      makeCourse(CK::W_01_03, "三", "Three", {}, course::BossFlag::NONE, {boss.get(), nullptr});
  select(c);
  dialog->pageUpdate();
  BossOfCourseSelPrefab& cell = *dialog->w.bossOfCourseSelPrefabs[0];
  // The face is an object of its own, found in the scene by the cell's name with ".face" added.
  plat::SceneObject* face = engine.scene().findByName(cell.object().name() + ".face");
  ASSERT_NE(face, nullptr);
  const plat::ImageWidget& picture = *face->getComponent<plat::ImageWidget>();
  EXPECT_TRUE(face->active());
  // Before the defeat the picture is already the real one. Only its tint is dark, which is why the
  // red channel is checked next.
  EXPECT_EQ(picture.sprite(), flade->faceSprite());
  EXPECT_LT(picture.color().r, 0.2f);
  EXPECT_EQ(cell.textOf("level"), "Lv.45");
  EXPECT_EQ(cell.textOf("count"), "×0");
  EXPECT_TRUE(cell.marked("secretEffect"));

  // Defeats are counted per course and enemy key, so a win over the same boss on another course
  // would not light this cell.
  player_.history.overcomeEnemyCountUp(CK::W_01_03, std::string(boss->enemyKey()));
  dialog->pageUpdate();
  EXPECT_EQ(cell.textOf("count"), "×1");
  EXPECT_TRUE(cell.marked("icon"));
  const plat::SpriteMaterial& red = plat::SpriteMaterials::INV_RED;
  // The boss was made with the INV_RED material, so the picture takes that tint. It is stored from
  // 0 to 255 and the widget's colour runs from 0 to 1.
  EXPECT_FLOAT_EQ(picture.color().r, red.tintR / 255.0f);
  EXPECT_FLOAT_EQ(picture.color().g, red.tintG / 255.0f);
  // The empty slot beside it shows nothing.
  EXPECT_FALSE(dialog->w.bossOfCourseSelPrefabs[1]->marked("shown"));
}

// Puts the party dialog on its page object with four member cells, one for each place in a party.
class PartyDialog : public Selection {
 protected:
  PartyDialog() {
    plat::SceneObject& root = *vm.object(PageObject::partySel_dialog);
    for (int i = 0; i < 4; ++i) members.push_back(cell<UpsOfPartyEditPrefab>("m" + std::to_string(i), &root));
    dialog = &root.addComponent<PartySelDialog>(routes, text("no", &root), text("name", &root), members);
  }
  std::vector<UpsOfPartyEditPrefab*> members;
  PartySelDialog* dialog = nullptr;
};

TEST_F(PartyDialog, ThreePartiesWrapBothWaysAndATwoMemberPartyLeavesTwoCellsEmpty) {
  auto aria = player_.characterBox.shared(K::ARIA);
  own(player_, K::ARIA);
  own(player_, K::FLADE);
  // The first party has two members and the other two have none, so the wrap can be followed by
  // number alone while the first shows filled and empty cells together.
  player_.partyBox.parties.push_back(player::Party(
      "PARTY 01", 1, {player_.characterBox.shared(K::ARIA), player_.characterBox.shared(K::FLADE)}));
  player_.partyBox.parties.push_back(player::Party("PARTY 02", 1, {}));
  player_.partyBox.parties.push_back(player::Party("PARTY 03", 1, {}));
  vm.object(PageObject::partySel_dialog)->setActive(true);
  ticks(1);
  dialog->pageUpdate();
  EXPECT_EQ(dialog->partyNoText->text(), "No.01");
  EXPECT_EQ(dialog->partyNameText->text(), "PARTY 01");
  EXPECT_EQ(members[0]->personKey(), &K::ARIA);
  EXPECT_NE(members[1]->textOf("level"), "");
  // An empty place gives a null key and blank texts, and the cell itself stays in the row.
  EXPECT_EQ(members[2]->personKey(), nullptr);
  EXPECT_EQ(members[3]->textOf("level"), "");
  EXPECT_FALSE(members[3]->marked("secretEffect"));
  // A member shows its face, an empty slot none.
  ASSERT_TRUE(members[0]->marked("face"));
  EXPECT_EQ(engine.scene()
                .findByName(members[0]->object().name() + ".face")
                ->getComponent<plat::ImageWidget>()
                ->sprite(),
            persons.get(K::ARIA)->faceSprite());
  EXPECT_FALSE(members[3]->marked("face"));
  members[0]->onLongTap();
  EXPECT_EQ(routes.calls.back(), "openUpsPortfolioDialog");
  const std::int64_t before = vm.pageUpdateCount;
  // From the first party back: index 0 wraps to 2, which is shown as No.03.
  dialog->onClickPreviousPartyButton();
  ticks(1);
  EXPECT_EQ(vm.pageUpdateCount, before + 1);
  EXPECT_EQ(dialog->partyNoText->text(), "No.03");
  // Two clicks before one tick: the index moves at once, from 2 round to 0 and on to 1, and the
  // tick only redraws, so No.02 appears without No.01 in between.
  dialog->onClickNextPartyButton();
  dialog->onClickNextPartyButton();
  ticks(1);
  EXPECT_EQ(dialog->partyNoText->text(), "No.02");
  dialog->onClickOk();
  EXPECT_EQ(routes.calls.back(), "openFriendSelDialog");
  // Without a party, or with the index out of range, the dialog is a caller's error.
  player_.partyBox.selectedIndex = 5;
  EXPECT_THROW(dialog->pageUpdate(), core::IllegalStateException);
  player_.partyBox.parties.clear();
  // The index is put back to 0 so that the throw below comes from the empty list and not from the
  // bad index of the step before.
  player_.partyBox.selectedIndex = 0;
  EXPECT_THROW(dialog->onClickNextPartyButton(), core::IllegalStateException);
}

}  // namespace
}  // namespace Pages::fighttest
