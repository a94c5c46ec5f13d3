// The main menu footer's ticker: which lines, in what order, and when the line changes.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "home_rig.h"
#include "platform/tween.h"
#include "ui/home/footer_message_type.h"
#include "ui/home/footer_with_news.h"

namespace {

using Pages::FooterMessageType;
using Pages::FooterWithNews;
using Pages::RPT;
using Pages::testing::HomeRig;
using EBG = course::EventBattleGroupLibraryKey;

// Gives the footer chosen lottery and event states and checks which line it shows as engine frames
// scroll the text. A test sets up Sources, fill() turns them into the newses list, and the scroll
// then moves the line's x and steps footerNewsIndex. That index lives in the view parameters, not
// in the footer, so a test can set it before a fill. Times are counted at 30 frames a second.
class Sources final : public Pages::FooterSources {
 public:
  std::string_view todaysRareLottery() const override { return rare; }
  bool eventBattleOnAir(const EBG& key) const override { return onAir.count(&key) > 0; }
  std::string rare;
  // Held by address, so the set's own order says nothing about the order of the lines.
  std::set<const EBG*> onAir;
};

struct TickerRig : HomeRig {
  plat::TextWidget& line = create<plat::TextWidget>("footerNews");
  FooterWithNews& footer = object(Pages::PageObject::footer_withNews).addComponent<FooterWithNews>(&line);
  TickerRig() {
    // Set before the page opens, because the footer takes the line's x at its start as baseCoord,
    // the place each pass begins from.
    line.object().getComponent<plat::RectTransform>()->rect.x = 100;
    goTo(RPT::MAIN_MENU);
    engine.runFrames(1);  // the footer's first refresh starts the scroll
  }
  float x() { return line.object().getComponent<plat::RectTransform>()->rect.x; }
};

TEST(FooterTicker, TheFillKeepsTheTablesOrder) {
  TickerRig r;
  Sources s;
  s.rare = "RARE_WATER";
  s.onAir = {&EBG::STRONG_LAIN, &EBG::STRONG_ARIA};
  r.footer.fill(s);
  ASSERT_EQ(r.footer.newses.size(), 3u);
  EXPECT_EQ(r.footer.newses[0], FooterMessageType::LOTTERY_EV_WATER.message().loc());
  EXPECT_EQ(r.footer.newses[1], FooterMessageType::EV_ARIA.message().loc());
  EXPECT_EQ(r.footer.newses[2], FooterMessageType::EV_LAIN.message().loc());
  // rfind with position 0 tries only the start of the text, so this checks a prefix.
  EXPECT_EQ(r.line.text().rfind("レアくじにて、水属性", 0), 0u);
}

TEST(FooterTicker, TheLineChangesOncePassAt39Point2Seconds) {
  TickerRig r;
  Sources s;
  s.onAir = {&EBG::STRONG_FLADE, &EBG::STRONG_FLARE, &EBG::STRONG_AIR};
  // Set before the fill, which then shows the third of the three lines, newses[2].
  r.vp.footerNewsIndex = 2;
  r.footer.fill(s);
  EXPECT_EQ(r.line.text(), FooterMessageType::EV_AIR.message().loc());
  EXPECT_EQ(r.footer.baseCoord.x, 100.0f);
  r.engine.runFrames(30 * 39);  // 39 s in
  EXPECT_GT(r.x(), 72.0f);
  EXPECT_EQ(r.vp.footerNewsIndex, 2);
  // 1170 + 12 frames pass the change at 39.2 s: index 2 goes to 3 mod 3 = 0.
  r.engine.runFrames(12);              // 39.4 s
  EXPECT_EQ(r.vp.footerNewsIndex, 0);  // after the third, the first
  EXPECT_EQ(r.line.text(), FooterMessageType::EV_FLADE.message().loc());
  r.engine.runFrames(90);  // 42.4 s, into the next pass: back at the start, no second change
  EXPECT_GT(r.x(), 90.0f);
  EXPECT_EQ(r.vp.footerNewsIndex, 0);
  r.engine.runFrames(30 * 39);  // 81.4 s: the next pass's change
  EXPECT_EQ(r.vp.footerNewsIndex, 1);
  // A refresh while the scroll runs leaves it running: one scroll, never two.
  r.vm.pageUpdateCount += 1;
  // The raised count asks for a refresh, which the next frame carries out.
  r.engine.runFrames(1);
  EXPECT_EQ(plat::Tweens::of(r.engine).runningOn(r.line.object()), 1);
}

TEST(FooterTicker, NoLineOrOneLineAndARefillWithFewerLines) {
  TickerRig r;
  Sources none;
  r.footer.fill(none);
  EXPECT_EQ(r.line.text(), "");
  // 2550 frames, long enough for two line changes; with an empty list the index must stay put and
  // there must be no remainder by a size of 0.
  r.engine.runFrames(30 * 85);
  EXPECT_EQ(r.vp.footerNewsIndex, 0);
  EXPECT_EQ(r.line.text(), "");

  Sources one;
  one.onAir = {&EBG::STRONG_NAVY};
  r.footer.fill(one);
  // With one line a change leads back to the same one: (0 + 1) mod 1 = 0.
  r.engine.runFrames(30 * 42);
  EXPECT_EQ(r.vp.footerNewsIndex, 0);
  EXPECT_EQ(r.line.text(), FooterMessageType::EV_NAVY.message().loc());

  // An index left from a longer list. The fill shows newses[1] but leaves the stored 5 as it is.
  r.vp.footerNewsIndex = 5;
  Sources two;
  two.onAir = {&EBG::STRONG_LILY, &EBG::STRONG_LAINA};
  r.footer.fill(two);
  EXPECT_EQ(r.line.text(), FooterMessageType::EV_LAINA.message().loc());  // 5 mod 2
  EXPECT_EQ(r.vp.footerNewsIndex, 5);
}

}  // namespace
