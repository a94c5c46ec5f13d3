// Small pieces the screens share: an inbox row's texts, the web view's margins, the pin-up
// slots of a conversation and the sprite library's element lookups.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "fight/catalog/element.h"
#include "platform/headless/headless_engine.h"
#include "platform/scene_object.h"
#include "player/catalog/local_clock.h"
#include "player/items/inbox.h"
#include "system/lstring.h"
#include "ui/framework/inbox_item_texts.h"
#include "render/pinup_position.h"
#include "ui/framework/sprite_lib.h"
#include "ui/framework/web_view_utils.h"

namespace {

// Stands in for the local clock, so the days left are counted from a moment the test sets and not
// from the day it runs.
struct FixedClock final : player::LocalClock {
  core::DateTime now;
  core::DateTime nowLocal() const override { return now; }
};

TEST(InboxRowTexts, DaysLeftAreWholeDaysCutTowardZero) {
  FixedClock clock;
  clock.now = core::DateTime(2026, 6, 10, 12, 0, 0);
  struct Case {
    const char* deadline;
    const char* ja;
    const char* en;
  };
  // From noon on 10 June, 30 h ahead is 1.25 days and gives 1, 12 h past is -0.5 and gives 0, and
  // 36 h past is -1.5 and gives -1. Rounding down would give -1 and -2 for the two past deadlines.
  // The last row is exactly 183 days: 20 left in June, 31, 31, 30, 31 and 30 for the months
  // between, and 10 in December.
  const Case cases[] = {
      {"20260611180000", "受取期間 あと<color=red>1</color>日",
       "<color=red>1</color> days left"},  // 30 h ahead
      {"20260610000000", "受取期間 あと<color=red>0</color>日",
       "<color=red>0</color> days left"},  // 12 h past
      {"20260609000000", "受取期間 あと<color=red>-1</color>日",
       "<color=red>-1</color> days left"},  // 36 h past
      {"20261210120000", "受取期間 あと<color=red>183</color>日", "<color=red>183</color> days left"},
  };
  for (const Case& c : cases) {
    player::InboxItem entry;
    entry.deadlineYmd = c.deadline;
    const sys::Lstring text = ui::InboxItemTexts::deadlineRestDay(entry, clock);
    EXPECT_EQ(text, sys::Lstring(c.ja, c.en)) << c.deadline;
  }
}

TEST(InboxRowTexts, NameCountAndPresentDate) {
  const sys::Lstring name("炎の石", "Fire stone");
  // A single item shows its bare name; the count is added for 3.
  EXPECT_EQ(ui::InboxItemTexts::nameAndNum(name, 1), name);
  EXPECT_EQ(ui::InboxItemTexts::nameAndNum(name, 3), sys::Lstring("炎の石 × 3", "Fire stone × 3"));
  // The date is cut at the minute: the last two digits, 05, are the seconds and do not appear.
  EXPECT_EQ(ui::InboxItemTexts::aquiredYmd("20260102030405"),
            sys::Lstring("プレゼント日時 2026/01/02 03:04", "Present date 2026/01/02 03:04"));
  // A date that is too short is treated like an empty one, and the row shows a fixed text in place
  // of a half-read date.
  for (const char* none : {"", "2026"})
    EXPECT_EQ(ui::InboxItemTexts::aquiredYmd(none), sys::Lstring("日付データなし", "No date data")) << none;
}

TEST(WebViewUtils, MarginsCoverTheWidgetFromTheScreensFourEdges) {
  // A 1280 x 720 screen, y up: the widget from (100.7, 650.2) at its top left to (1180.9, 80.5).
  const auto m = ui::WebViewUtils::ToMargins({100.7, 650.2}, {1180.9, 80.5}, 1280, 720);
  // The second margin is the top and the fourth the bottom. The corners lose their fractions
  // before the subtraction: 720 - 650 = 70 and 1280 - 1180 = 100. Subtracting first and cutting
  // afterwards would give 69 and 99.
  EXPECT_EQ(m, (ui::WebViewUtils::Margins{100, 70, 100, 80}));
  // The whole screen: no margin.
  EXPECT_EQ(ui::WebViewUtils::ToMargins({0, 720}, {1280, 0}, 1280, 720), (ui::WebViewUtils::Margins{}));
}

// Holds three plain pointers to objects the scene owns, so a page must not be used after its
// engine is gone.
struct Page final : render::PinupSlots {
  Page(plat::SceneObject* c, plat::SceneObject* l, plat::SceneObject* r) : center(c), left(l), right(r) {}
  plat::SceneObject* center;
  plat::SceneObject* left;
  plat::SceneObject* right;
  plat::SceneObject* centerOwnerPinup() const override { return center; }
  plat::SceneObject* leftOwnerPinup() const override { return left; }
  plat::SceneObject* rightOwnerPinup() const override { return right; }
};

TEST(PinupPosition, SlotsByTheNumberOfPersonsShown) {
  plat::headless::HeadlessEngine engine;
  Page page{&engine.scene().create("center"), &engine.scene().create("left"),
            &engine.scene().create("right")};
  using P = render::PinupPosition;
  EXPECT_TRUE(P::NONE.getImage(page).empty());
  EXPECT_EQ(P::CENTER.getImage(page), (std::vector<plat::SceneObject*>{page.center}));
  // The left slot comes before the right one, and the centre slot is not part of the pair.
  EXPECT_EQ(P::BOTH.getImage(page), (std::vector<plat::SceneObject*>{page.left, page.right}));
  EXPECT_EQ(&P::ofPersonCount(0), &P::NONE);
  EXPECT_EQ(&P::ofPersonCount(1), &P::CENTER);
  // Three persons still get the two side slots, since there is no position with more.
  EXPECT_EQ(&P::ofPersonCount(3), &P::BOTH);
}

TEST(SpriteLib, ElementsHaveTheirIconAndFrameAndNormalHasNone) {
  ui::SpriteLib lib;
  auto texture = std::make_shared<plat::Texture>();
  lib.fireElem.texture = texture;
  lib.fireElem.width = 1;
  lib.darkFrame.texture = texture;
  lib.darkFrame.width = 2;
  // The lookup returns the address of the library's own member, not a copy, so the pointer is good
  // only while the library lives.
  EXPECT_EQ(lib.elemSpriteOf(&fight::Element::FIRE), &lib.fireElem);
  EXPECT_EQ(lib.elemFrameSpriteOf(&fight::Element::DARK), &lib.darkFrame);
  EXPECT_EQ(lib.elemSpriteOf(&fight::Element::NORMAL), nullptr);
  EXPECT_EQ(lib.elemFrameSpriteOf(&fight::Element::NORMAL), nullptr);
  EXPECT_EQ(lib.elemSpriteOf(nullptr), nullptr);
  // The water icon was left without a texture, and such a sprite is reported as null, just like an
  // element that has no icon. Callers need one null check for both.
  EXPECT_EQ(lib.elemSpriteOf(&fight::Element::WATER), nullptr) << "not set in the scene";
}

}  // namespace
