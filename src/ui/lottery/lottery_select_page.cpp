/*
 * Lays out the lottery selection and keeps its texts in step with the weekday held in viewParam.
 * pageUpdate draws at once from the weekday already there, then starts a task that fetches a fresh
 * one, stores it and draws again. The shown texts and the clicks both go through
 * LotteryTypes::toLotteryType with that same weekday, so a button opens the lottery it names. One
 * table, kButtonRows, supplies the widget names, handler names and button types, and its row
 * number also indexes the rectangles, labels and held lines.
 */
#include "ui/lottery/lottery_select_page.h"

#include <chrono>
#include <string>

#include "core/diag_log.h"
#include "net/save_manager.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"
#include "player/catalog/local_clock.h"
#include "player/record/user.h"
#include "ui/character/layout_table.h"
#include "ui/framework/page_object.h"
#include "ui/framework/page_scene.h"
#include "ui/framework/rpt.h"
#include "ui/framework/view_manager.h"
#include "ui/framework/view_param.h"
#include "ui/framework/window_scene.h"

namespace Pages {

using namespace character_colors;
using L = sys::Lstring;

namespace {
// One button of the page: the type it stands for, the widget name that the names of its two texts
// are built from, and the handler name that layout and handlers() have to agree on.
struct ButtonRow {
  const LotteryButtonType* type;
  const char* name;
  const char* handler;
};
// The row order is the index used by rects, Widgets::labels and Widgets::held, so a row moved here
// has to move in layout's rectangles too.
constexpr ButtonRow kButtonRows[LotterySelectPage::kButtons] = {
    {&LotteryButtonType::RARE_BUTTON, "lotteryRareButton", "onClickRare"},
    {&LotteryButtonType::FRIEND_BUTTON, "lotteryFriendButton", "onClickFriend"},
    {&LotteryButtonType::PERSON_TICKET_BUTTON, "lotteryPersonTicketButton", "onClickPersonTicket"},
    {&LotteryButtonType::SKILL_TICKET_BUTTON, "lotterySkillTicketButton", "onClickSkillTicket"},
    {&LotteryButtonType::BADGE_TICKET_BUTTON, "lotteryBadgeTicketButton", "onClickBadgeTicket"},
};

// The weekday of a local date.
const net::DayOfTheWeek* weekdayOf(const core::DateTime& d) {
  const std::chrono::year_month_day ymd{std::chrono::year(d.year()),
                                        std::chrono::month(static_cast<unsigned>(d.month())),
                                        std::chrono::day(static_cast<unsigned>(d.day()))};
  // A date that does not exist, such as 30 February, has no weekday; the caller gets null instead
  // of an index built from it.
  if (!ymd.ok()) return nullptr;
  // c_encoding counts from Sunday as 0 to Saturday as 6, so a Wednesday gives 3. The lookup in
  // values() therefore needs DayOfTheWeek declared from Sunday to Saturday.
  const unsigned code = std::chrono::weekday(std::chrono::sys_days(ymd)).c_encoding();
  return net::DayOfTheWeek::values()[code];
}
}  // namespace

const RPT* LotterySelectPage::pageType() const {
  return &RPT::LOTTERY_SELECT;
}

void LotterySelectPage::layout(LayoutTable& t) {
  t.page("lotterySelect");
  t.text("lotterySelectTitle", "lotterySelect", {20, 46, 860, 36}, L("くじ引き", "Lottery"), 28, kGold);
  t.text("lotteryDayLine", "lotterySelect", {20, 84, 860, 26}, {}, 17, kPale);
  // The rare lottery wide on top, the friend lottery beside it, the three tickets below.
  const plat::Rect rects[kButtons] = {{40, 120, 500, 120},
                                      {560, 120, 300, 120},
                                      {40, 260, 260, 110},
                                      {320, 260, 260, 110},
                                      {600, 260, 260, 110}};
  for (int i = 0; i < kButtons; ++i) {
    const std::string name = kButtonRows[i].name;
    // The caption stays empty here because showLineUp writes it once the day's lottery is known.
    t.button(name, "lotterySelect", rects[i], {}, kButtonRows[i].handler, 21,
             i == 0 ? plat::Color{0.55f, 0.3f, 0.6f, 0.95f} : kButton);
    // The held line is a child of its button, so its place is relative to the button: on a button
    // 120 high it starts at 90 and, being 26 high, ends 4 above the lower edge.
    t.text(name + "Held", name, {0, rects[i].h - 30, rects[i].w, 26}, {}, 15, kPale);
  }
  t.text("lotterySelectMessage", "lotterySelect", {160, 390, 700, 50}, {}, 18, kRed);
}

LotterySelectPage& LotterySelectPage::build(plat::Scene& scene, ViewManager& vm,
                                            const RewardServices& services) {
  LayoutTable t;
  layout(t);
  const plat::BuiltScene built = plat::buildScene(scene, t.specs());
  Widgets w;
  w.dayLine = widget<plat::TextWidget>(built, "lotteryDayLine");
  w.message = widget<plat::TextWidget>(built, "lotterySelectMessage");
  for (int i = 0; i < kButtons; ++i) {
    const std::string name = kButtonRows[i].name;
    // layout declares no "...Text" widget of its own; this name counts on the caption that
    // t.button makes.
    w.labels[static_cast<std::size_t>(i)] = widget<plat::TextWidget>(built, name + "Text");
    w.held[static_cast<std::size_t>(i)] = widget<plat::TextWidget>(built, name + "Held");
  }
  plat::SceneObject* root = built.find("lotterySelect");
  auto& page = root->addComponent<LotterySelectPage>(w, services);
  bindPageScene(built, vm);
  vm.setObject(PageObject::lotterySelect, root);
  return page;
}

std::vector<KelvanePage::Handler> LotterySelectPage::handlers() {
  std::vector<Handler> h;
  // The handler keeps the pointer to the button type, which is one of the enum's static members
  // and outlives the page.
  for (const ButtonRow& row : kButtonRows)
    h.emplace_back(row.handler, [this, type = row.type] { onClickButton(*type); });
  return h;
}

void LotterySelectPage::pageUpdate() {
  if (w.message) w.message->setText("");
  showLineUp();
  // One request at a time: a further pageUpdate while the answer is pending redraws but asks
  // nothing. The flag is set before the task starts, so a task that finishes at once can clear it
  // without being overwritten.
  if (!asking_) {
    asking_ = true;
    startTask(weekdayTask(this));
  }
}

plat::Task<> LotterySelectPage::weekdayTask(LotterySelectPage* page) {
  // The callback writes into this local by reference. It stays valid across the co_await because
  // it lives in the coroutine's frame.
  const net::DayOfTheWeek* day = nullptr;
  if (net::SaveManager* sm = page->s.saveManager) {
    auto ask = sm->getServerDayOfTheWeek([&day](const net::DayOfTheWeek* d) { day = d; });
    co_await ask;
  }
  // Reached without a weekday when there is no save manager or when the request brought none.
  // Without a clock as well, day stays null and the page goes on showing that it is checking.
  if (!day && page->s.clock) {
    day = weekdayOf(page->s.clock->nowLocal());
    core::log::write("lottery: no weekday from the server; the device's " +
                     std::string(day ? day->name() : std::string_view("(none)")) + " stands in");
  }
  // Stored before showLineUp, which reads the weekday from viewParam and not from this task.
  if (page->viewParam) page->viewParam->lotteryDayOfTheWeek = day;
  page->asking_ = false;
  page->showLineUp();
}

void LotterySelectPage::showLineUp() {
  const net::DayOfTheWeek* day = viewParam ? viewParam->lotteryDayOfTheWeek : nullptr;
  const player::User* u = user();
  // The rare lottery is looked up for the day line alone: Monday finds RARE_FIRE and names its
  // element, Sunday finds RARE_NORMAL, which has no boost, and gives the "every element" text.
  const LotteryType* rare = LotteryTypes::toLotteryType(day, LotteryButtonType::RARE_BUTTON);
  if (w.dayLine)
    w.dayLine->setText(!day ? L("本日のくじを確認しています…", "Checking today's lotteries...").loc()
                       : rare && rare->boostElement
                           ? L("本日のレアくじ: {0}属性のキャラクターとスキルが2倍出やすい",
                               "Today's rare lottery: {0} characters and skills come twice as often")
                                 .format(rare->boostElement->lname())
                                 .loc()
                           : L("本日のレアくじ: 全属性", "Today's rare lottery: every element").loc());
  for (int i = 0; i < kButtons; ++i) {
    const auto at = static_cast<std::size_t>(i);
    const LotteryType* type = LotteryTypes::toLotteryType(day, *kButtonRows[i].type);
    // Only the badge button can be completed; its held line then replaces price and holdings.
    const bool completed =
        kButtonRows[i].type == &LotteryButtonType::BADGE_TICKET_BUTTON && u && u->badgeCompleted();
    if (w.labels[at]) w.labels[at]->setText(type ? type->title().loc() : std::string("…"));
    // The friend lottery with 350 points in the wallet reads "200 friend points (held: 350)".
    // Without a lottery or a user the line is empty.
    if (w.held[at])
      w.held[at]->setText(
          completed ? L("バッジコンプリート！", "Every badge owned!").loc()
          : type && u
              ? L("{0} (所持: {1})", "{0} (held: {1})").format(type->priceText(), type->held(u->asset)).loc()
              : std::string());
  }
}

void LotterySelectPage::onClickButton(const LotteryButtonType& button) {
  const player::User* u = user();
  // Checked before the lottery is looked up, so a complete badge collection is reported even while
  // the weekday is still unknown.
  if (&button == &LotteryButtonType::BADGE_TICKET_BUTTON && u && u->badgeCompleted()) {
    if (w.message) w.message->setText(L("バッジはすべて手に入れました", "You own every badge already").loc());
    return;
  }
  const LotteryType* type =
      LotteryTypes::toLotteryType(viewParam ? viewParam->lotteryDayOfTheWeek : nullptr, button);
  // Without a weekday no lottery matches, not even those that stand every day, so each button ends
  // here until the day is known.
  if (!type) {
    if (w.message) w.message->setText(L("本日のくじを確認中です", "Still checking today's lotteries").loc());
    return;
  }
  // The choice has to be noted before goLottery, since the lottery page takes its lottery from
  // viewParam.
  if (viewParam) viewParam->lotteryType = type;
  if (viewManager) viewManager->goLottery();
}

}  // namespace Pages
