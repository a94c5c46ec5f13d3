/*
 * Lays out the inbox and the news dialog from small tables and puts the page component on each
 * one's root object. The tables name the objects, and the builders find them again by those names
 * to hand them to the pages, so a name changed in a table has to change in its builder and in the
 * English labels too. The inbox's rows are not in the table: the page gets a function that makes
 * one row at a time, and calls it as its list is rebuilt. The pages keep references to the clock
 * and the news manager.
 */
#include "ui/news/news_scene.h"

#include <string>

#include "platform/rect_transform.h"
#include "platform/scene.h"
#include "platform/widgets.h"
#include "ui/framework/touch_buttons.h"
#include "ui/framework/window_scene.h"
#include "ui/news/inbox_page.h"
#include "ui/news/news_dialog.h"

namespace Pages {

namespace {

// Keyed by object name; a button's label goes by the button's name with "Text" after it. Both
// builders pass this whole table, so each build also meets the names of the other screen. The page
// index has no entry, as NewsDialog writes it in the right language itself.
constexpr EnglishLabel kEnglish[] = {
    {"newsNoNewsText", "No notices now"},
    {"newsOkButtonText", "OK"},
    {"inboxEmptyText", "Your inbox is empty"},
    {"inboxReceiveButtonText", "Receive"},
    {"inboxConfirmText", "Receive the ticked items?"},
    {"inboxConfirmOkText", "OK"},
    {"inboxConfirmCancelText", "Cancel"},
};

// The rows are laid out in the list's own units, ITEM_INTERVAL (180) a row, at half size.
constexpr float kListScale = 0.5f;

// The handler names follow the page's steps: the receive button calls onConfirm, which asks, and
// the OK of the question calls onComplete, which takes the entries. The list has height 0 here
// because its height depends on the number of entries.
TableBuilder inboxTable() {
  TableBuilder t;
  t.page("inbox").panel("inboxBackdrop", "inbox", kScreenRect, {0.1f, 0.14f, 0.22f, 1});
  t.group("inboxList", "inbox", {40, 84, 820, 0});
  t.text("inboxEmptyText", "inbox", {0, 220, 900, 40}, "受信ボックスは空です", 24, colors::kPale);
  t.button("inboxReceiveButton", "inbox", {700, 404, 180, 46}, "onConfirm", "受け取る", 22);
  t.panel("inboxConfirm", "inbox", {250, 150, 400, 180}, {0.15f, 0.2f, 0.32f, 0.98f}).inactive();
  t.text("inboxConfirmText", "inboxConfirm", {0, 24, 400, 40}, "チェックしたアイテムを受け取りますか？", 18);
  t.button("inboxConfirmOk", "inboxConfirm", {30, 110, 160, 48}, "onComplete", "OK", 20);
  t.button("inboxConfirmCancel", "inboxConfirm", {210, 110, 160, 48}, "onCancel", "キャンセル", 20);
  return t;
}

TableBuilder newsTable() {
  TableBuilder t;
  t.page("news_dialog").panel("newsShade", "news_dialog", kScreenRect, {0, 0, 0, 0.55f});
  t.panel("newsPanel", "news_dialog", {100, 30, 700, 446});
  t.text("newsPageIndexText", "news_dialog", {100, 40, 700, 36}, "", 24, colors::kGold);
  // The web view covers this rectangle (the desktop's stands in for one: it shows nothing).
  t.panel("newsWebView", "news_dialog", {130, 84, 640, 300}, {0.95f, 0.95f, 0.97f, 1});
  // Lies inside the web view's rectangle and after its light panel, hence the dark colour.
  // NewsDialog shows it only while the list of notices is empty.
  t.text("newsNoNewsText", "news_dialog", {100, 210, 700, 40}, "お知らせはありません", 24,
         {0.1f, 0.1f, 0.2f, 1});
  t.button("newsOkButton", "news_dialog", {360, 400, 180, 52}, "onClickOkButton", "OK", 22);
  return t;
}

// One inbox row under the list, its widgets in the list's units.
InboxItemDetailPrefab& makeRow(plat::Scene& scene, plat::SceneObject& parent, float x, float y) {
  // The row and its widgets are placed through their parents' rectangles, so the parent given here
  // must have a RectTransform for the row to hang from.
  auto* parentRect = parent.getComponent<plat::RectTransform>();
  plat::SceneObject& row = scene.create("inboxRow");
  // The page's x starts at ITEM_LT.x, which is taken off again to give 0, and its y falls with
  // each row, so it is negated to count downward: the third row comes in at (220, -370) and lands
  // at (0, 370). A height of 170 in a step of 180 leaves a gap of 10.
  row.addComponent<plat::RectTransform>(plat::Rect{x - InboxPage::ITEM_LT.x, -y, 1600, 170}, parentRect);
  row.addComponent<plat::ImageWidget>().setColor({0.16f, 0.22f, 0.34f, 0.95f});
  auto* rowRect = row.getComponent<plat::RectTransform>();
  const auto child = [&](const char* name, plat::Rect rect) -> plat::SceneObject& {
    plat::SceneObject& o = scene.create(name);
    o.addComponent<plat::RectTransform>(rect, rowRect);
    return o;
  };
  const auto text = [&](const char* name, plat::Rect rect, float size) -> plat::TextWidget& {
    auto& t = child(name, rect).addComponent<plat::TextWidget>();
    t.setFontSize(size);
    t.setColor(colors::kWhite);
    return t;
  };
  auto& prefab = row.addComponent<InboxItemDetailPrefab>();
  plat::SceneObject& icon = child("inboxRowIcon", {10, 10, 150, 150});
  prefab.baseImage = &icon.addComponent<plat::ImageWidget>();
  prefab.iconButton = &icon.addComponent<Kelvane::UI::LongTappableButton>();
  prefab.rarityText = &text("inboxRowRarity", {180, 10, 300, 50}, 36);
  prefab.itemNameAndNum = &text("inboxRowName", {480, 10, 800, 60}, 44);
  prefab.aquiredReason = &text("inboxRowReason", {180, 70, 700, 44}, 34);
  prefab.aquiredYmd = &text("inboxRowDate", {180, 116, 700, 44}, 30);
  auto& days = child("inboxRowDays", {900, 80, 450, 60}).addComponent<plat::RichTextWidget>();
  days.setFontSize(34);
  days.setColor(colors::kWhite);
  prefab.deadlineRestDay = &days;
  plat::SceneObject& tick = child("inboxRowTick", {1440, 30, 110, 110});
  auto& tickImage = tick.addComponent<plat::ImageWidget>();
  auto& box = tick.addComponent<CheckboxPrefab>(&tickImage);
  // The button and the tick box are on the same object, so the pointer held by the listener goes
  // away together with the button that would use it.
  tick.addComponent<plat::ButtonWidget>().addClickListener([b = &box] { b->toggle(); });
  prefab.checkboxPrefab = &box;
  return prefab;
}

}  // namespace

void buildInbox(WindowScene& window, const player::LocalClock& clock) {
  const plat::BuiltScene& built = window.build(inboxTable(), kEnglish);
  plat::Scene& scene = window.scene();
  plat::SceneObject& inbox = *built.find("inbox");
  plat::SceneObject& list = *built.find("inboxList");
  plat::SceneObject& scaler = scene.create("inboxListScaler");
  auto& scalerRect =
      scaler.addComponent<plat::RectTransform>(plat::Rect{}, list.getComponent<plat::RectTransform>());
  // Only the scaler is scaled, not the list, so the page gets both: the list to size and the
  // scaler to hold the rows. Under it a row 1600 wide takes 800 of the screen and the step of 180
  // takes 90.
  scalerRect.localScale = plat::Scale3{kListScale, kListScale, 1};
  auto& page = inbox.addComponent<InboxPage>(
      clock, [&scene](plat::SceneObject& parent, float x, float y) -> InboxItemDetailPrefab& {
        return makeRow(scene, parent, x, y);
      });
  // These are plain fields of the page, not constructor arguments, so they have to be set before
  // its first refresh uses them.
  page.confirmDialogGo = built.find("inboxConfirm");
  page.emptyMessageGo = built.find("inboxEmptyText");
  page.itemListGo = list.getComponent<plat::RectTransform>();
  page.itemListScalerGo = &scaler;
}

void buildNewsDialog(WindowScene& window, const ui::NewsManager& news) {
  const plat::BuiltScene& built = window.build(newsTable(), kEnglish);
  built.find("news_dialog")
      ->addComponent<NewsDialog>(news, widget<plat::TextWidget>(built, "newsPageIndexText"),
                                 built.find("newsNoNewsText"),
                                 built.find("newsWebView")->getComponent<plat::RectTransform>());
}

}  // namespace Pages
