// Event battles: one line of the schedule, the groups on air by the device's time (a bad date is
// skipped and logged, an unknown name dropped, a group twice is on twice, the administrator's four
// after them), the load kept for the run, and the selection page two groups at a time.
#include "ui/battles/event_battle.h"

#include <gtest/gtest.h>

#include "../fight/fight_rig.h"
#include "course/event_battle_group.h"
#include "platform/headless/log_capture.h"

namespace Pages::fighttest {
namespace {

using G = course::EventBattleGroupLibraryKey;

// A schedule source that answers at once with whatever the test has put into reply and counts how
// often it was asked.
class Schedule final : public EventBattleCsvSource {
 public:
  plat::Task<> getEventBattleCsv(std::optional<std::vector<std::string>>* lines) override {
    ++asks;
    *lines = reply;
    co_return;
  }
  // Without a value it stands for a load that brought no list, which is not the same as a list
  // without lines.
  std::optional<std::vector<std::string>> reply;
  int asks = 0;
};

class EventBattles : public FightRig {
 protected:
  // Builds a new manager for each call, so the rule of one load per run does not carry over from
  // one call to the next. The clock is set first, because the list depends on the time at which it
  // is made.
  std::vector<const G*> load(std::vector<std::string> lines, core::DateTime now, bool admin = false) {
    schedule.reply = std::move(lines);
    clock.now = now;
    EventBattleManager m(schedule, clock, admin);
    // The task has to finish inside startTask, since the manager is a local and its list is read
    // by the very next statement. It can, because the schedule above answers without suspending.
    engine.scene().create("host").addComponent<plat::RectTransform>().startTask(
        m.loadEventBattleCsvAndCreateEBGKeyListIfNotLoaded());
    return m.nowOnAirEventBattleEBGKeys;
  }
  Schedule schedule;
  player_test::StillClock clock;
};

TEST_F(EventBattles, ALineIsOnAirFromItsFirstDaysStartToItsLastDaysEndBothIncluded) {
  // Spaces around the fields are dropped, and an empty second field means the first day again, so
  // this term runs from 00:00:00 to 23:59:59 of one day.
  const ui::TermAndUrl one = EventBattleManagers::toTermAndEBGKey(" 20240101 , , STRONG_FLADE ");
  EXPECT_EQ(one.start, core::DateTime(2024, 1, 1, 0, 0, 0));
  EXPECT_EQ(one.end, core::DateTime(2024, 1, 1, 23, 59, 59));
  EXPECT_EQ(*one.value, "STRONG_FLADE");
  // A line with two dates and no third field yields no group.
  EXPECT_FALSE(EventBattleManagers::toTermAndEBGKey("20240101,20240102").value);
  struct Case {
    core::DateTime now;
    std::vector<const G*> onAir;
  } cases[] = {
      {core::DateTime(2023, 12, 31, 23, 59, 59), {}},
      {core::DateTime(2024, 1, 1, 0, 0, 0), {&G::STRONG_FLADE, &G::BOSS_RUSH}},
      {core::DateTime(2024, 1, 1, 23, 59, 59), {&G::STRONG_FLADE, &G::BOSS_RUSH}},
      {core::DateTime(2024, 1, 2, 0, 0, 0), {&G::BOSS_RUSH}},
      {core::DateTime(2024, 1, 3, 23, 59, 59), {&G::BOSS_RUSH}},
      {core::DateTime(2024, 1, 4, 0, 0, 0), {}},
  };
  // The instants lie one second apart on both sides of each bound. At 2 January 00:00:00 the
  // one-day group has gone while BOSS_RUSH, listed up to the 3rd, remains.
  for (const Case& c : cases)
    EXPECT_EQ(load({"20240101,,STRONG_FLADE", "20240101, 20240103 ,BOSS_RUSH"}, c.now), c.onAir)
        << c.now.format("yyyy/MM/dd HH:mm:ss");
}

TEST_F(EventBattles, BadLinesAreSkippedTwiceListedGroupsShowTwiceAndTheAdministratorSeesFourMore) {
  plat::headless::LogCapture log(engine.log());
  const core::DateTime now(2024, 1, 2, 12, 0, 0);
  // At noon on 2 January the first and the last line are on air, and both name STRONG_AIR. The
  // second has dashes in its date, the third has no group and the fourth names an unknown one, so
  // two entries remain out of five lines.
  const std::vector<std::string> lines{"20240101,20240105,STRONG_AIR", "2024-01-01,20240105,STRONG_ARIA",
                                       "20240101,20240105", "20240101,20240105,NOT_A_GROUP",
                                       "20240102,,STRONG_AIR"};
  EXPECT_EQ(load(lines, now), (std::vector<const G*>{&G::STRONG_AIR, &G::STRONG_AIR}));
  bool logged = false;
  for (const std::string& line : log.lines())
    logged = logged || line.find("line 2 skipped") != std::string::npos;
  EXPECT_TRUE(logged);
  EXPECT_EQ(load({}, now), std::vector<const G*>{});
  // The administrator's groups do not depend on the schedule; they appear even when it lists
  // nothing.
  EXPECT_EQ(load({}, now, true),
            (std::vector<const G*>{&G::HARDEST_01, &G::HARDEST_02, &G::HARDEST_03, &G::BOSS_RUSH}));
  // BOSS_RUSH comes first from the schedule and again as the last of the administrator's four, as
  // the two lists are joined without removing repeats.
  EXPECT_EQ(
      load({"20240101,20240105,BOSS_RUSH"}, now, true),
      (std::vector<const G*>{&G::BOSS_RUSH, &G::HARDEST_01, &G::HARDEST_02, &G::HARDEST_03, &G::BOSS_RUSH}));
}

TEST_F(EventBattles, TheScheduleIsLoadedOncePerRunUnlessNoListCame) {
  clock.now = core::DateTime(2024, 1, 2, 12, 0, 0);
  EventBattleManager m(schedule, clock, false);
  plat::RectTransform& host = engine.scene().create("host").addComponent<plat::RectTransform>();
  host.startTask(m.loadEventBattleCsvAndCreateEBGKeyListIfNotLoaded());
  // The reply still has no value, so the manager does not count as loaded and the next call asks
  // again.
  EXPECT_FALSE(m.loaded);
  schedule.reply = std::vector<std::string>{"20240101,20240105,STRONG_LILY"};
  host.startTask(m.loadEventBattleCsvAndCreateEBGKeyListIfNotLoaded());
  host.startTask(m.loadEventBattleCsvAndCreateEBGKeyListIfNotLoaded());
  EXPECT_TRUE(m.loaded);
  // Three calls but two asks: the first brought nothing, the second brought the list, and the
  // third found it loaded.
  EXPECT_EQ(schedule.asks, 2);
  // One entry, so the third call did not add the same group a second time.
  EXPECT_EQ(m.nowOnAirEventBattleEBGKeys, std::vector<const G*>{&G::STRONG_LILY});
}

class SelPage : public EventBattles {
 protected:
  SelPage() {
    plat::SceneObject& root = *vm.object(PageObject::eventBattleSel);
    for (int c = 0; c < 2; ++c) {
      cells[static_cast<std::size_t>(c)] = cell<EventBattleGroupPrefab>("group" + std::to_string(c), &root);
      for (int i = 0; i < 4; ++i)
        cells[static_cast<std::size_t>(c)]->coursePrefabs.push_back(
            cell<EventBattleCourseIconPrefab>("icon" + std::to_string(c) + std::to_string(i), &root));
    }
    left = &child("left", &root);
    right = &child("right", &root);
    // Added after the cells and both arrows exist, since the page is handed pointers to them.
    page = &root.addComponent<EventBattleSelPage>(data, routes, cells, left, right);
    for (const G* key : G::values()) {
      // The name is the key's own name in both languages, so shown() can be compared with a key
      // name under either locale. The groups hold no courses, and the difficulty labels are still
      // expected.
      groups_.push_back(std::make_unique<course::EventBattleGroup>(
          *key, sys::Lstring(std::string(key->name()), std::string(key->name())), Story::StoryFlagSet{},
          std::vector<const course::Course*>{}));
      data.groups[key] = groups_.back().get();
    }
  }
  // Sets the list and the index first and then updates the page directly, so the result can be
  // read without a tick.
  void onAir(std::vector<const G*> keys, std::int32_t index) {
    vp.nowOnAirEventBattleEBGKeys = std::move(keys);
    vp.eventBattleSelIndex = index;
    page->pageUpdate();
  }
  // A hidden cell answers "-", so a name left over in it from an earlier update is not taken for a
  // shown one.
  std::string shown(int c) {
    return cells[static_cast<std::size_t>(c)]->object().active()
               ? cells[static_cast<std::size_t>(c)]->textOf("ebgName")
               : "-";
  }
  std::array<EventBattleGroupPrefab*, 2> cells{};
  plat::SceneObject* left = nullptr;
  plat::SceneObject* right = nullptr;
  EventBattleSelPage* page = nullptr;
  // Owns the groups; data.groups holds plain pointers to them.
  std::vector<std::unique_ptr<course::EventBattleGroup>> groups_;
};

TEST_F(SelPage, FiveGroupsPageTwoAtATimeWithTheArrowsAtTheEnds) {
  vm.pageChangeAction(&RPT::EVENT_BATTLE_SEL);
  onAir({&G::STRONG_FLADE, &G::STRONG_FLARE, &G::STRONG_AIR, &G::STRONG_ARIA, &G::STRONG_RIONA}, 0);
  EXPECT_EQ(shown(0), "STRONG_FLADE");
  EXPECT_EQ(shown(1), "STRONG_FLARE");
  EXPECT_FALSE(left->active());
  EXPECT_TRUE(right->active());
  const std::int64_t before = vm.pageUpdateCount;
  page->onClickRightArrow();
  // A click raises the update count by one and does not need the test to call pageUpdate(); the
  // cells are read after the tick that follows.
  EXPECT_EQ(vm.pageUpdateCount, before + 1);
  ticks(1);
  EXPECT_EQ(shown(0), "STRONG_AIR");
  EXPECT_TRUE(left->active());
  page->onClickRightArrow();
  ticks(1);
  // The index moves by two, from 0 to 2 to 4. The fifth group then stands alone in the first cell.
  EXPECT_EQ(vp.eventBattleSelIndex, 4);
  EXPECT_EQ(shown(0), "STRONG_RIONA");
  EXPECT_EQ(shown(1), "-");
  EXPECT_FALSE(right->active());
  page->onClickRightArrow();  // clamped at the last group
  ticks(1);
  EXPECT_EQ(vp.eventBattleSelIndex, 4);
  // Three clicks from 4 would lead to 2, 0 and -2; the index stops at 0.
  page->onClickLeftArrow();
  page->onClickLeftArrow();
  page->onClickLeftArrow();
  ticks(1);
  EXPECT_EQ(vp.eventBattleSelIndex, 0);
  // Three on air with the index at 2: the second cell and the right arrow hidden.
  onAir({&G::STRONG_FLADE, &G::STRONG_FLARE, &G::STRONG_FLADE}, 2);
  EXPECT_EQ(shown(0), "STRONG_FLADE");
  EXPECT_EQ(shown(1), "-");
  EXPECT_FALSE(right->active());
  // None: the index becomes 0 and both cells hide.
  onAir({}, 3);
  // The index given was 3, which an empty list cannot hold.
  EXPECT_EQ(vp.eventBattleSelIndex, 0);
  EXPECT_EQ(shown(0), "-");
  EXPECT_FALSE(left->active());
  // A group the library does not hold is hidden.
  data.groups.erase(&G::BOSS_RUSH);
  onAir({&G::BOSS_RUSH, &G::STRONG_LILY}, 0);
  // The missing group leaves its cell empty; the next one does not move up into it.
  EXPECT_EQ(shown(0), "-");
  EXPECT_EQ(shown(1), "STRONG_LILY");
}

TEST_F(SelPage, TheDifficultyLabelsGoByPlaceAndTheHardestGroupsAreAllHardest) {
  // Each group's four course icons, as the page binds them, in both languages.
  const std::vector<std::string> byPlaceEn{"Normal", "Hard", "Very Hard", "VeryVery Hard"};
  const std::vector<std::string> byPlaceJa{"中級", "上級", "超級", "地獄級"};
  const std::vector<std::string> hardestEn(4, "Hardest");
  const std::vector<std::string> hardestJa(4, "超地獄級");
  const struct {
    const G* group;
    // The expected kind is written out for each group, so the test does not repeat the rule it
    // checks.
    bool hardest;
  } cases[] = {{&G::STRONG_AIR, false}, {&G::BOSS_RUSH, false}, {&G::HARDEST_01, true},
               {&G::HARDEST_02, true},  {&G::HARDEST_03, true}, {&G::STRONG_LAINA, false}};
  vm.pageChangeAction(&RPT::EVENT_BATTLE_SEL);
  for (const sys::Locale* locale : {&sys::Locale::EN, &sys::Locale::JA}) {
    // The locale has to be set before the page is updated, because the labels are bound during the
    // update.
    sys::CurrentLocale::set(locale);
    const bool en = locale == &sys::Locale::EN;
    for (const auto& c : cases) {
      // One group at a time, so it stands in the first cell. The same icons are bound again for
      // each case, and STRONG_LAINA after HARDEST_03 shows that the old labels are replaced.
      onAir({c.group}, 0);
      std::vector<std::string> labels;
      for (EventBattleCourseIconPrefab* icon : cells[0]->coursePrefabs)
        labels.push_back(icon->textOf("label"));
      EXPECT_EQ(labels, c.hardest ? (en ? hardestEn : hardestJa) : (en ? byPlaceEn : byPlaceJa))
          << c.group->name();
    }
  }
  // Past the four icons: the fifth place is the hardest, any later one normal again.
  sys::CurrentLocale::set(&sys::Locale::EN);
  const course::EventBattleGroup& strong = *data.groups[&G::STRONG_AIR];
  // Places count from zero, so 4 is the fifth.
  EXPECT_EQ(EventBattleGroupPrefab::difficultyLabel(strong, 4), "Hardest");
  EXPECT_EQ(EventBattleGroupPrefab::difficultyLabel(strong, 5), "Normal");
  // For a hardest group the place does not matter, not even past the fifth.
  EXPECT_EQ(EventBattleGroupPrefab::difficultyLabel(*data.groups[&G::HARDEST_03], 5), "Hardest");
  // The locale is set through a static call and would otherwise remain English after this test.
  sys::CurrentLocale::set(&sys::Locale::JA);
}

}  // namespace
}  // namespace Pages::fighttest
