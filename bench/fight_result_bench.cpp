// The result page's build with a full item grid, on the headless engine:
//
//   BM_FightResultPageBuild  one whole engine frame in which the result page refreshes: the
//                            outcome, the quest block, the earnings, 70 item cells (ten rows of
//                            seven) of the item catalogue's items destroyed and made again under
//                            the grid, the list's height, the unload and rank bar tasks. Budget:
//                            2 ms, within one frame at 30 frames a second with room for the rest;
//                            the benchmark fails above it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "actions/skills/badge_library.h"
#include "actions/skills/saved_libraries.h"
#include "actions/skills/skill_library.h"
#include "core/per_boot.h"
#include "fight/loop/win_or_lose.h"
#include "page_scene.h"
#include "player/catalog/person_library.h"
#include "player/catalog/person_library_key.h"
#include "player/drops/drop_item_library.h"
#include "player/items/item_box.h"
#include "player/items/item_library.h"
#include "player/kinds/item_library_table.h"
#include "player/record/user.h"
#include "ui/fight/fight_result_page.h"
#include "ui/fight/selection_seams.h"

namespace {

// Used twice: setup hands out this many items, and the check after the timed loop wants the same
// number of cells on the page.
constexpr int kItems = 70;
// In microseconds, and compared with the mean of the timed frames, not with the worst one. The
// failure text at the end spells out 2 ms on its own, so change both together.
constexpr double kBudgetUs = 2000.0;

// Nothing of the page's surroundings costs anything here.
class QuietRoutes final : public Pages::FightRoutes {
 public:
  void pageChange(const Pages::RPT&) override {}
  void openCourseSelDialog() override {}
  void closeCourseSelDialog() override {}
  void openPartySelDialog() override {}
  void closePartySelDialog() override {}
  void openFriendSelDialog() override {}
  void goLoadingFight(const fight::FightMode&) override {}
  void openPrizeGetDialog() override {}
  void closePrizeGetDialog() override {}
  void openPersonGetDialog(bool) override {}
  void closePersonGetDialog() override {}
  void openSkillLearnDialog() override {}
  void closeSkillLearnDialog() override {}
  void goFreeBattlePrepare() override {}
  void goChallengePrepare() override {}
  void goMainMenuFromResult() override {}
  void openFreeBattleUpsSelectDialog(plat::Component&) override {}
  void closeFreeBattleUpsSelectDialog() override {}
  void openFreeBattleMyCharSel12Dialog() override {}
  void closeFreeBattleMyCharSel12Dialog() override {}
  void openFreeBattleFriendUpsSelDialog() override {}
  void closeFreeBattleFriendUpsSelDialog() override {}
  void openFreeBattleNoFriendDialog() override {}
  void openUpsPortfolioDialog(const player::UserPerson&) override {}
  void openItemDetailDialog(const player::Item&) override {}
  void openNetworkNgDialog(std::string_view, std::string_view) override {}
  // The page's task comes back unchanged, so whatever work it holds is still run by the caller and
  // counts in the measured frame.
  plat::Task<> loading(plat::Task<> task) override { return task; }
};

class NoData final : public Pages::FightScreenData {
 public:
  // Empty braces value-initialise the array, so the page gets seven null chapters rather than
  // seven indeterminate pointers.
  std::array<const course::Chapter*, 7> worlds() override { return {}; }
  const course::Course* courseOf(std::int32_t, std::int32_t) override { return nullptr; }
  const course::EventBattleGroup* eventBattleGroupOf(const course::EventBattleGroupLibraryKey&) override {
    return nullptr;
  }
  const player::ItemLibrary* items() override { return nullptr; }
  fight::Facilitator* facilitatorOf(std::int32_t) override { return nullptr; }
};

// The item catalogue, loaded as the boot loads it.
struct Catalogue {
  // Members are initialised in declaration order: boot exists before its address is passed here,
  // and the libraries declared below are constructed with it already current. Moving boot or
  // previous further down would break that.
  Catalogue() : previous(core::PerBoot::makeCurrent(&boot)) {
    badges.loadNow();
    skills.loadNow();
    // The person library gets its skill library before it loads, and the skills are already loaded
    // by then. Keep this order when adding a library.
    persons.setSkillLibrary(&skills);
    persons.loadNow();
    // These are plain addresses of members, good only while this Catalogue lives.
    actions::SavedLibraries::current().badgeLibrary = &badges;
    actions::SavedLibraries::current().skillLibrary = &skills;
    // The items come last because their context points at the other libraries; the table and
    // context are set before loadNow reads them.
    player::ItemContext ctx;
    ctx.skillLibrary = &skills;
    ctx.personLibrary = &persons;
    ctx.badgeLibrary = &badges;
    ctx.dropItems = &drops;
    items.setRows(&table, ctx);
    items.loadNow();
  }
  // The body runs before any member is destroyed, so the earlier boot is current again by the time
  // the libraries and boot go away.
  ~Catalogue() { core::PerBoot::makeCurrent(previous); }
  core::PerBoot boot;
  core::PerBoot* previous;
  actions::BadgeLibrary badges{nullptr, nullptr};
  actions::SkillLibrary skills{nullptr, nullptr};
  player::PersonLibrary persons{nullptr, nullptr};
  player::ItemLibraryTable table;
  player::DropItemLibrary drops;
  player::ItemLibrary items;
};

void BM_FightResultPageBuild(benchmark::State& state) {
  // Declared first and so destroyed last: the user's item box holds pointers to items that belong
  // to this catalogue.
  Catalogue catalogue;
  bench::BenchPageScene scene;
  QuietRoutes routes;
  NoData data;
  plat::SceneObject& root = *scene.vm.object(Pages::PageObject::fightResult);
  auto* rootRect = root.getComponent<plat::RectTransform>();
  auto widget = [&](const char* name) { return &scene.text(name, rootRect, ""); };
  // A null parent hangs the object directly under the page's root; only the list scaler below
  // passes a real one.
  auto object = [&](const char* name, plat::SceneObject* parent) -> plat::SceneObject& {
    plat::SceneObject& o = scene.engine.scene().create(name);
    o.addComponent<plat::RectTransform>(plat::Rect{0, 0, 900, 100},
                                        parent ? parent->getComponent<plat::RectTransform>() : rootRect);
    return o;
  };
  Pages::FightResultPageIF::OutcomeWidgets outcome{widget("win"), widget("lose"), widget("exit"),
                                                   widget("challengeResult")};
  Pages::FightResultPage::Widgets w;
  w.coin = widget("coin");
  w.exp = widget("exp");
  w.expSliderText = widget("expSliderText");
  w.expSlider = &object("expSlider", nullptr).addComponent<plat::SliderWidget>();
  w.onlyQuest = &object("onlyQuest", nullptr);
  w.courseName = widget("courseName");
  w.cleartime = widget("cleartime");
  w.continueNum = widget("continueNum");
  w.onlyChallenge = &object("onlyChallenge", nullptr);
  w.itemListGo = &object("itemListGo", nullptr);
  w.itemListScalerGo = &object("itemListScalerGo", w.itemListGo);
  w.elementGetDialogGo = &object("elementGetDialogGo", nullptr);
  w.rankUpDialogGo = &object("rankUpDialogGo", nullptr);
  w.friendApplyDialogGo = &object("friendApplyDialogGo", nullptr);
  auto& page = root.addComponent<Pages::FightResultPage>(data, routes, nullptr, outcome, w);

  auto earned = std::make_shared<player::User>();
  int made = 0;
  // Person keys without an item in the catalogue are skipped and do not count towards the total.
  for (const player::PersonLibraryKey* k : player::PersonLibraryKey::values()) {
    if (player::Item* item = catalogue.items.get(player::ItemKey(*k))) {
      earned->itemBox.itemGet(item);
      if (++made == kItems) break;
    }
  }
  // Too few distinct items are made up with repeats of the first one: 40 found above means 30 more
  // copies here. At least one must have been found, since front() needs a non-empty list.
  while (made < kItems) {
    earned->itemBox.itemGet(earned->itemBox.list.front()->item);
    ++made;
  }
  earned->asset.money = 1234;
  earned->growth.exp = 5678;
  // The fight's outcome is put in place before the page change below, so the page's first frame
  // already finds it. The gained list is the box's own list, which makes all 70 items count as
  // gained.
  scene.vp.selUserForFightResult = earned;
  scene.vp.gainedItemList = earned->itemBox.list;
  scene.vp.winOrLose = &fight::WinOrLose::WIN;
  scene.vp.courseClearFrame = 1234;
  scene.vm.pageChangeAction(&Pages::RPT::FIGHT_RESULT);
  // This first frame is left untimed, so opening the page stays out of the mean, and each timed
  // refresh starts with a grid of old cells to replace.
  scene.engine.tick();

  double total = 0;
  double worst = 0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    // Raised before every tick to give the page a refresh to do in that frame; without it the loop
    // would time frames with nothing to rebuild.
    scene.vm.pageUpdateCount += 1;
    // The loop keeps its own clock next to the library's, because the worst frame and the budget
    // check need each frame's time.
    const auto start = std::chrono::steady_clock::now();
    scene.engine.tick();
    const double us =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    total += us;
    worst = std::max(worst, us);
    ++frames;
  }
  // Setup counts calls to itemGet, not cells, so the page itself is asked here. A grid with fewer
  // cells would give a mean that is too good.
  if (page.itemPrefabs.size() != static_cast<std::size_t>(kItems))
    state.SkipWithError("the grid is not full");
  // With no timed frame the mean is 0 instead of a division by zero.
  const double mean = frames ? total / static_cast<double>(frames) : 0;
  state.counters["items"] = static_cast<double>(page.itemPrefabs.size());
  state.counters["mean_build_us"] = mean;
  state.counters["worst_us"] = worst;
  // Exactly 2000 passes. One frame of 5000 us among 999 of 1000 us gives a mean of 1004 and passes
  // too, showing only in worst_us.
  if (mean > kBudgetUs) state.SkipWithError("building the result page took more than 2 ms");
}
BENCHMARK(BM_FightResultPageBuild)->Unit(benchmark::kMicrosecond);

}  // namespace
