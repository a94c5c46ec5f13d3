// The news dialog over its web view, and the inbox page with its rows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../framework/page_rig.h"
#include "platform/headless/log_capture.h"
#include "platform/rect_transform.h"
#include "platform/web_view.h"
#include "platform/widgets.h"
#include "player/catalog/item_library_enum_key.h"
#include "player/catalog/local_clock.h"
#include "player/catalog/tutorial_phase.h"
#include "player/items/inbox.h"
#include "player/items/item.h"
#include "player/items/item_hub.h"
#include "player/record/user.h"
#include "system/lstring.h"
#include "ui/framework/news_manager.h"
#include "ui/framework/touch_buttons.h"
#include "ui/news/inbox_page.h"
#include "ui/news/news_dialog.h"

namespace Pages {
namespace {

// Time stands still at noon on 10 January 2026, so the notice periods and the present deadlines
// below give the same result on every run.
class StillClock final : public player::LocalClock {
 public:
  core::DateTime nowLocal() const override { return now; }
  core::DateTime now = core::toDateTime("20260110120000");
};

// Hands the news manager its lines from memory. The co_return makes the function a coroutine
// although it has nothing to wait for, and the optional is filled so that even an empty list
// counts as an answer.
class Lines final : public ui::NewsCsvSource {
 public:
  std::vector<std::string> lines;
  plat::Task<> getNewsCsv(std::optional<std::vector<std::string>>* out) override {
    *out = lines;
    co_return;
  }
};

// The news manager is built from source and clock, so both must be declared before it.
struct NewsRig : testing::PageRig {
  Lines source;
  StillClock clock;
  ui::NewsManager news{source, clock};
  plat::TextWidget* indexText = nullptr;
  plat::SceneObject* noNews = nullptr;
  NewsDialog* dialog = nullptr;
  // Read while the members are initialised, before the constructor's body switches to English, so
  // it holds the locale to put back.
  const sys::Locale* locale = sys::CurrentLocale::get();

  explicit NewsRig(std::vector<std::string> lines) {
    sys::CurrentLocale::set(&sys::Locale::EN);
    source.lines = std::move(lines);
    // The lines have to be in the source before this task starts, because the task copies them
    // when it asks for the CSV.
    object(PageObject::news_dialog).getComponent<plat::RectTransform>()->startTask(news.newsLoadTask());
    plat::SceneObject& text = engine.scene().create("pageIndexText");
    indexText = &text.addComponent<plat::TextWidget>();
    noNews = &engine.scene().create("noNewsText");
    plat::SceneObject& rect = engine.scene().create("webViewRect");
    auto& r = rect.addComponent<plat::RectTransform>(plat::Rect{100, 60, 700, 380});
    dialog = &object(PageObject::news_dialog).addComponent<NewsDialog>(news, indexText, noNews, &r);
    vm.newsManager = &news;
    system.user.history.currentTutorialPhase = &player::TutorialPhase::PHASE_99_ALLDONE;
    vm.pageChangeStartCoroutine(&RPT::TITLE, 0);
    // This frame lets the load finish, so a test can look at the notices as soon as the rig is
    // built.
    engine.runFrames(1);
  }
  // The current locale is shared by the whole process; left in English it would change the texts
  // other tests see.
  ~NewsRig() { sys::CurrentLocale::set(locale); }
};

TEST(NewsDialog, WalksTheNoticesInOneWebViewThenGoesOn) {
  // A line holds first day, last day and address. On 10 January the first is running, the second
  // has no last day and is left out, and the third starts and ends that very day and still counts
  // at noon, which makes two.
  NewsRig rig({"20260101,20260131,https://news.example/1", "20260105,,https://news.example/old",
               "20260110,20260110,https://news.example/2"});
  ASSERT_EQ(rig.news.nowOnAirNewsUrls.size(), 2u);
  plat::headless::LogCapture log;
  rig.vm.flagCheckAndGoAgreementOrMainMenu();
  rig.engine.runFrames(2);
  ASSERT_NE(rig.dialog->webViewObject, nullptr);
  plat::WebViewObject* view = rig.dialog->webViewObject;
  EXPECT_EQ(view->object().name(), "WebViewObject");
  EXPECT_EQ(view->url(), "https://news.example/1");
  EXPECT_TRUE(view->visible());
  EXPECT_EQ(rig.indexText->text(), "Notice (1/2)");
  EXPECT_FALSE(rig.noNews->active());
  // Over the rectangle: 100 from the left, 60 from the top, 100 from the right, 66 from the bottom.
  EXPECT_EQ(view->left(), 100);
  EXPECT_EQ(view->top(), 60);
  EXPECT_EQ(view->right(), 100);
  // Across, 100 + 700 + 100 makes 900, and down, 60 + 380 + 66 makes 506: the right and bottom
  // margins are what the rectangle leaves over.
  EXPECT_EQ(view->bottom(), 66);
  EXPECT_TRUE(log.contains("CallOnLoaded[https://news.example/1]"));

  rig.dialog->onClickOkButton();
  rig.engine.runFrames(1);
  // The same pointer shows that the second notice is loaded into the existing view instead of a
  // new one.
  EXPECT_EQ(rig.dialog->webViewObject, view);
  EXPECT_EQ(view->url(), "https://news.example/2");
  EXPECT_EQ(rig.indexText->text(), "Notice (2/2)");

  // OK on the last notice does all its work within the call: no frame runs before the checks that
  // the dialog is closed, the news marked as checked and the view let go.
  rig.dialog->onClickOkButton();
  EXPECT_FALSE(rig.object(PageObject::news_dialog).active());
  EXPECT_TRUE(rig.system.user.history.newsAlreadyChecked);
  EXPECT_EQ(rig.dialog->webViewObject, nullptr);
  // The routing went on: the ranking summary is next.
  EXPECT_TRUE(rig.object(PageObject::rankingSummaryDialig).active());
}

TEST(NewsDialog, WithNoNoticeShowsTheNoNewsObjectAndOkCloses) {
  NewsRig rig({});
  rig.vm.openNewsDialog(0, false);
  rig.engine.runFrames(2);
  EXPECT_TRUE(rig.noNews->active());
  EXPECT_EQ(rig.dialog->webViewObject, nullptr);
  rig.dialog->onClickOkButton();
  EXPECT_FALSE(rig.object(PageObject::news_dialog).active());
  // Opened this way, the dialog closes without going on to the ranking summary, unlike in the walk
  // above.
  EXPECT_FALSE(rig.object(PageObject::rankingSummaryDialig).active());
}

// The dates alone decide that the notice is shown, so the web view is created; the address is
// checked only when it is to be loaded, which leaves the view's url empty and a line in the log.
TEST(NewsDialog, ANoticeAtAnAddressThatIsNotHttpsIsNotLoaded) {
  NewsRig rig({"20260101,20260131,javascript:alert(1)"});
  plat::headless::LogCapture log;
  rig.vm.openNewsDialogByOtherMenu();
  rig.engine.runFrames(2);
  ASSERT_NE(rig.dialog->webViewObject, nullptr);
  EXPECT_EQ(rig.dialog->webViewObject->url(), "");
  EXPECT_TRUE(log.contains("not an https address, not loaded: javascript:alert(1)"));
}

// A present that adds 100 coins a time.
class Gift final : public player::FreeItem<player::User> {
 public:
  sys::Lstring name() const override { return {"コイン", "Coins"}; }
  sys::Lstring text() const override { return {}; }
  const render::Scr* iconPngNameToScr(const player::ItemContext&, std::string_view) const override {
    return nullptr;
  }
  // The inbox test counts on this: its coins must be there as soon as the present is taken, with
  // no separate use.
  bool receiveUse() const override { return true; }

 private:
  // The constructor is private, so Item::make can build a Gift only through this friendship.
  friend class player::Item;
  Gift()
      : FreeItem<player::User>(player::ItemKey(player::ItemLibraryEnumKey::COIN_1000),
                               [](player::User& u) { u.asset.addMoney(100); }) {}
};

struct InboxRig : testing::PageRig {
  StillClock clock;
  // The rig owns the gift; the inbox entries are given its plain pointer.
  std::unique_ptr<Gift> gift = player::Item::make<Gift>(player::ItemContext{});
  plat::SceneObject& list = engine.scene().create("itemList");
  plat::SceneObject& scaler = engine.scene().create("itemListScaler");
  plat::SceneObject& confirm = engine.scene().create("confirm");
  plat::SceneObject& empty = engine.scene().create("empty");
  InboxPage* page = nullptr;
  const sys::Locale* locale = sys::CurrentLocale::get();
  std::vector<std::pair<float, float>> places;

  InboxRig() {
    sys::CurrentLocale::set(&sys::Locale::EN);
    // The list starts with no height; the page has to set it from its rows.
    auto& listRect = list.addComponent<plat::RectTransform>(plat::Rect{0, 0, 800, 0});
    scaler.addComponent<plat::RectTransform>();
    page = &object(PageObject::inbox)
                .addComponent<InboxPage>(
                    clock, [this](plat::SceneObject& parent, float x, float y) -> InboxItemDetailPrefab& {
                      // Kept as the page passed them, so the test can check the layout itself.
                      places.push_back({x, y});
                      plat::SceneObject& row = engine.scene().create("row");
                      // The page counts y downwards as negative while the rectangle takes it as
                      // positive: -190 becomes 190.
                      row.addComponent<plat::RectTransform>(plat::Rect{x, -y, 400, 170},
                                                            parent.getComponent<plat::RectTransform>());
                      auto& prefab = row.addComponent<InboxItemDetailPrefab>();
                      prefab.baseImage = &row.addComponent<plat::ImageWidget>();
                      prefab.itemNameAndNum = &engine.scene().create("name").addComponent<plat::TextWidget>();
                      prefab.aquiredYmd = &engine.scene().create("date").addComponent<plat::TextWidget>();
                      prefab.deadlineRestDay =
                          &engine.scene().create("days").addComponent<plat::RichTextWidget>();
                      prefab.rarityText = &engine.scene().create("rarity").addComponent<plat::TextWidget>();
                      prefab.checkboxPrefab =
                          &engine.scene().create("tick").addComponent<CheckboxPrefab>(nullptr);
                      prefab.iconButton = &row.addComponent<Kelvane::UI::LongTappableButton>();
                      return prefab;
                    });
    page->confirmDialogGo = &confirm;
    page->emptyMessageGo = &empty;
    page->itemListGo = &listRect;
    page->itemListScalerGo = &scaler;
    // The page's objects are wired before this change of page. Its rows are made only in a later
    // frame, so entries a test adds after building the rig still appear.
    vm.pageChangeStartCoroutine(&RPT::INBOX, 0);
  }
  ~InboxRig() { sys::CurrentLocale::set(locale); }
  // The entry is dated by the still clock, hence the present date of 2026/01/10 12:00. The item
  // may be null and the deadline empty.
  void add(player::Item* item, int num, const std::string& deadline) {
    auto e = std::make_shared<player::InboxItem>(item, num, "Login bonus", deadline, clock);
    system.user.inbox.inboxItemGet(e);
  }
};

TEST(InboxPage, RowsShowTheEntriesAndTakingLeavesTheUnticked) {
  InboxRig rig;
  rig.add(rig.gift.get(), 1, "20260111180000");  // 30 hours away
  rig.add(nullptr, 1, "");                       // its item is gone
  rig.add(rig.gift.get(), 3, "20260110000000");  // 12 hours past
  rig.add(rig.gift.get(), 2, "20260109000000");  // 36 hours past
  rig.engine.runFrames(1);
  ASSERT_EQ(rig.page->itemPrefabs.size(), 3u);
  // The entry without an item is removed from the inbox itself, not just left out of the rows;
  // entries past their deadline stay.
  EXPECT_EQ(rig.system.user.inbox.itemList.size(), 3u);
  EXPECT_EQ(rig.places, (std::vector<std::pair<float, float>>{{220, -10}, {220, -190}, {220, -370}}));
  // Rows are 180 apart, 170 high with a gap of 10, so three need 540.
  EXPECT_FLOAT_EQ(rig.page->itemListGo->rect.h, 540);
  EXPECT_FALSE(rig.empty.active());
  InboxItemDetailPrefab& first = *rig.page->itemPrefabs[0];
  EXPECT_EQ(first.itemNameAndNum->text(), "Coins");
  // The number is shown only above one: the first row, with a single gift, reads just "Coins".
  EXPECT_EQ(rig.page->itemPrefabs[1]->itemNameAndNum->text(), "Coins × 3");
  EXPECT_EQ(first.deadlineRestDay->text(), "<color=red>1</color> days left");
  // Days are cut towards zero: 30 hours left gives 1, 12 hours past gives 0 and 36 hours past
  // gives -1, where rounding down would give -1 and -2 for the last two.
  EXPECT_EQ(rig.page->itemPrefabs[1]->deadlineRestDay->text(), "<color=red>0</color> days left");
  EXPECT_EQ(rig.page->itemPrefabs[2]->deadlineRestDay->text(), "<color=red>-1</color> days left");
  EXPECT_EQ(first.aquiredYmd->text(), "Present date 2026/01/10 12:00");
  EXPECT_TRUE(first.checkboxPrefab->isChecked());

  // A long tap on the icon opens the item's detail.
  first.iconButton->OnLongTap();
  EXPECT_TRUE(rig.object(PageObject::itemDetail_dialog).active());
  EXPECT_EQ(rig.vp.detailItem, rig.gift.get());

  // Rows start ticked, so one tap unticks the entry of 3. onConfirm then only opens the question,
  // and onComplete does the taking.
  rig.page->itemPrefabs[1]->checkboxPrefab->toggle();
  rig.page->onConfirm();
  EXPECT_TRUE(rig.confirm.active());
  rig.page->onComplete();
  EXPECT_FALSE(rig.confirm.active());
  // The entries of 1 and 2 pay 300 coins together; the latter pays although its deadline passed 36
  // hours ago.
  EXPECT_EQ(rig.system.user.asset.money, 100 * (1 + 2));
  ASSERT_EQ(rig.system.user.inbox.itemList.size(), 1u);
  EXPECT_EQ(rig.system.user.inbox.itemList[0]->num, 3);
  // The rows are rebuilt in the frames after the taking, so their number is checked only now.
  rig.engine.runFrames(2);
  EXPECT_EQ(rig.page->itemPrefabs.size(), 1u);
}

TEST(InboxPage, AnEmptyInboxShowsItsNoticeAndTheReceiveButtonDoesNothing) {
  InboxRig rig;
  rig.engine.runFrames(1);
  EXPECT_TRUE(rig.empty.active());
  EXPECT_TRUE(rig.page->itemPrefabs.empty());
  // With no entry to take, the button must not even open the question.
  rig.page->onConfirm();
  EXPECT_FALSE(rig.confirm.active());
}

}  // namespace
}  // namespace Pages
