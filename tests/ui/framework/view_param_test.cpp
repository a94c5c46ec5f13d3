// The hand-over state: the reserved advert (priorities, the start on an advert page's refresh,
// one advert per reservation), the frame-rate sample, the defaults after the user's load and
// the one-shot fields.
#include "ui/framework/view_param.h"

#include <gtest/gtest.h>

#include "page_rig.h"
#include "player/catalog/remote_property.h"

namespace Pages::testing {
namespace {

// Stands in for a real advert: showing it appends its name and the engine's frame count to a
// vector the test owns, then ends at once. One entry therefore tells both that it was shown and
// when. The vector must outlive the show.
class RecordingAdvert final : public AdsenseType {
 public:
  RecordingAdvert(std::string_view name, std::int32_t priority, std::vector<std::string>* shown)
      : name_(name), priority_(priority), shown_(shown) {}
  std::string_view name() const override { return name_; }
  std::int32_t priority() const override { return priority_; }
  // The coroutine is a static function with its own copy of the name, so its frame depends neither
  // on this object nor on the text behind name_.
  plat::Task<> action(ViewManager& vm) const override { return show(shown_, &vm, std::string(name_)); }

 private:
  static plat::Task<> show(std::vector<std::string>* shown, ViewManager* vm, std::string name) {
    shown->push_back(name + " at frame " + std::to_string(vm->engine().clock().frameCount()));
    co_return;
  }
  std::string_view name_;
  std::int32_t priority_;
  std::vector<std::string>* shown_;
};

// Replacing a reservation takes a strictly higher priority: 60 displaces 50, then neither 50 nor
// another 60 displaces the one held. Reservations are compared by address, so a second advert of
// equal priority can be told from the first.
TEST(Advert, AReservationGivesWayOnlyToAHigherPriority) {
  PageRig rig;
  std::vector<std::string> shown;
  const RecordingAdvert routine("ROUTINE", 50, &shown), positive("POSITIVE", 60, &shown),
      positive2("POSITIVE2", 60, &shown);
  rig.vp.adsenceRegist(routine);
  EXPECT_EQ(rig.vp.reservedAdsense(), &routine);
  rig.vp.adsenceRegist(positive);
  EXPECT_EQ(rig.vp.reservedAdsense(), &positive);
  rig.vp.adsenceRegist(routine);
  rig.vp.adsenceRegist(positive2);
  EXPECT_EQ(rig.vp.reservedAdsense(), &positive);
  rig.vp.adsenceClear();
  EXPECT_EQ(rig.vp.reservedAdsense(), nullptr);
}

// The three kinds are reserved in turn, and the one left holding the reservation must have
// priority 100.
TEST(Advert, ThePlayersKindsKeepTheirPriorities) {
  PageRig rig;
  rig.vp.adsenceRegist(player::AdsenseType::MOVIE_INTERSTITIALAD_ROUTINE);
  rig.vp.adsenceRegist(player::AdsenseType::MOVIE_REWORD_ITEM);
  rig.vp.adsenceRegist(player::AdsenseType::MOVIE_REWORD_CONTINUE);
  ASSERT_TRUE(rig.vp.reservedAdsense());
  EXPECT_EQ(rig.vp.reservedAdsense()->priority(), 100);
}

// At 30 frames a second the 1.5 s wait is 45 frames, so a task started on frame 61 shows its
// advert on frame 61 + 45 = 106.
TEST(Advert, WaitsForAnAdvertPageThenShowsOnce1Point5SecondsAfterItsRefresh) {
  PageRig rig;
  std::vector<std::string> shown;
  const RecordingAdvert advert("ROUTINE", 50, &shown);
  rig.page(RPT::FIGHT_WINDOW, "fight");
  rig.page(RPT::MAIN_MENU, "menu");
  rig.vm.pageChangeAction(&RPT::FIGHT_WINDOW);
  rig.vp.adsenceRegist(advert);
  rig.engine.runFrames(60);
  EXPECT_TRUE(shown.empty());
  rig.vm.pageChangeAction(&RPT::MAIN_MENU);
  rig.engine.tick();  // frame 61: the refresh starts the task
  EXPECT_TRUE(rig.loadingWindow.active());
  // This must neither start a second task nor restart the wait. Either would change the single
  // expected entry, as the next 60 frames run on to frame 121.
  rig.vm.pageChangeAction(&RPT::MAIN_MENU);  // a second refresh within the wait
  rig.engine.runFrames(60);
  EXPECT_EQ(shown, (std::vector<std::string>{"ROUTINE at frame 106"}));
  EXPECT_EQ(rig.vp.reservedAdsense(), nullptr);
  EXPECT_FALSE(rig.vp.advertTaskRunning());
  EXPECT_FALSE(rig.loadingWindow.active());
}

// The average and the target both read 0 up to frame 104. The next frame sets them and empties the
// running sum, so the next sample starts afresh.
TEST(FrameRate, TheFirstSampleIsTakenAtFrame105) {
  PageRig rig;
  plat::TextWidget& avg = rig.engine.scene().create("avg").addComponent<plat::TextWidget>();
  rig.vp.avgFpsText = &avg;
  rig.engine.runFrames(104);
  EXPECT_EQ(rig.vp.frame, 104);
  EXPECT_EQ(rig.vp.avgFps, 0);
  EXPECT_EQ(rig.vp.frameRateTarget, 0);
  rig.engine.tick();
  EXPECT_NEAR(rig.vp.avgFps, 30, 1e-3);
  EXPECT_EQ(avg.text(), "30.0");
  EXPECT_EQ(rig.vp.frameRateTarget, 30);
  EXPECT_EQ(rig.vp.fps15Sum, 0);
}

TEST(FrameRate, TheRemoteForcedRateCountsFrom100) {
  // The first pair gives the list its element type, which the bare braces after it could not. Each
  // pass needs a fresh rig because the target is set on frame 105. A forced 99 is ignored and 30
  // stands, while 120 is taken as it is.
  for (auto [forced, expected] : {std::pair{0, 30}, {99, 30}, {120, 120}}) {
    PageRig rig;
    player::RemoteProperty::current().forceFps = forced;
    rig.engine.runFrames(105);
    EXPECT_EQ(rig.vp.frameRateTarget, expected) << forced;
  }
}

// One divided by a frame time of 0 would be infinite and would spoil any sum it was added to, so
// the rate has to stay at 0.
TEST(FrameRate, AFrameOfNoTimeAddsNoInfiniteRate) {
  PageRig rig;
  rig.engine.clock().setTimeScale(0);  // the scaled frame time reads 0
  rig.engine.runFrames(105);
  EXPECT_EQ(rig.vp.fps, 0);
  EXPECT_EQ(rig.vp.avgFps, 0);
  // Crawling below 3 frames a second with 100 frames since the last: assets are released once.
  EXPECT_EQ(rig.system.releases, 1);
  EXPECT_EQ(rig.vp.gcframe, 0);
}

// Frames run in this state leave the counter at 0, so they bring the first sample no nearer.
TEST(FrameRate, NothingIsCountedBeforeTheFrameRateIsSetUp) {
  PageRig rig;
  rig.system.frameRateReady = false;
  rig.engine.runFrames(10);
  EXPECT_EQ(rig.vp.frame, 0);
}

// The world is filled in with ICEBERG, the course already chosen is kept, and the person selection
// stays null.
TEST(ViewParam, LoadAfterUserLoadedFillsTheMissingSelections) {
  PageRig rig;
  rig.system.saved.selectedCourseKey = &player::CourseLibraryKey::W_02_01;
  rig.vp.loadAfterUserLoaded();
  EXPECT_EQ(rig.system.saved.selectedWorldKey, "ICEBERG");
  EXPECT_EQ(rig.system.saved.selectedCourseKey, &player::CourseLibraryKey::W_02_01);
  EXPECT_EQ(rig.system.saved.selectedUpsPersonKey, nullptr);
}

// Taking a value also empties its field, so a second read gets null and a value meant for one use
// is not seen twice.
TEST(ViewParam, OneShotFieldsAreClearedByTheirReader) {
  PageRig rig;
  rig.vp.itemDetailCloseButtonPage = &RPT::MAIN_MENU;
  EXPECT_EQ(rig.vp.takeItemDetailCloseButtonPage(), &RPT::MAIN_MENU);
  EXPECT_EQ(rig.vp.takeItemDetailCloseButtonPage(), nullptr);
  rig.vp.maintenanceMessage = sys::Lstring("メンテ", "Maintenance");
  EXPECT_EQ(rig.vp.takeMaintenanceMessage()->en, "Maintenance");
  EXPECT_FALSE(rig.vp.maintenanceMessage);
}

// The elements text adds the asset's second and third amounts, 3 + 2 = 5. The fourth, 40, appears
// in neither text.
TEST(ViewParam, TheHeaderShowsTheWallet) {
  PageRig rig;
  rig.system.user.asset = player::Asset(1200, 3, 2, 40);
  plat::TextWidget& coins = rig.engine.scene().create("coins").addComponent<plat::TextWidget>();
  plat::TextWidget& elements = rig.engine.scene().create("elements").addComponent<plat::TextWidget>();
  rig.vp.userCoinText = &coins;
  rig.vp.userElementsText = &elements;
  rig.vm.pageChangeAction(&RPT::MAIN_MENU);
  rig.vp.commonUpdates();
  EXPECT_EQ(coins.text(), "1200G");
  EXPECT_EQ(elements.text(), "5");
}

}  // namespace
}  // namespace Pages::testing
