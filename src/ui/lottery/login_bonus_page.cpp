/*
 * Runs the login bonus page as a small state machine. The first pageUpdate of a visit sets ASKING
 * and starts serverDateTask, which ends in NO_DATE, OPEN or RECEIVED; onClickReceive moves OPEN to
 * RECEIVED, and from there movieTask may pay video bonuses. These steps change state_, watching_
 * or the user's History and then call show, which redraws the widgets from them. A save is asked
 * for by raising the view manager's remoteAndLocalSaveCount.
 */
#include "ui/lottery/login_bonus_page.h"

#include <optional>
#include <string>

#include "net/save_manager.h"
#include "platform/adverts.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"
#include "player/record/user.h"
#include "ui/character/layout_table.h"
#include "ui/framework/page_object.h"
#include "ui/framework/page_scene.h"
#include "ui/framework/rpt.h"
#include "ui/framework/view_manager.h"
#include "ui/framework/view_param.h"
#include "ui/framework/window_scene.h"
#include "ui/lottery/login_bonus.h"

namespace Pages {

using namespace character_colors;
using L = sys::Lstring;

namespace {
// Colours of today's cell: kToday while the bonus waits, kTaken once it is taken. The other days
// keep kCell.
constexpr plat::Color kToday{0.75f, 0.55f, 0.15f, 0.97f};
constexpr plat::Color kTaken{0.25f, 0.25f, 0.3f, 0.95f};
}  // namespace

const RPT* LoginBonusPage::pageType() const {
  return &RPT::LOGIN_BONUS;
}

void LoginBonusPage::layout(LayoutTable& t) {
  t.page("loginBonus");
  t.text("loginBonusTitle", "loginBonus", {0, 16, 900, 44}, L("ログインボーナス", "Login Bonus"), 34, kGold);
  t.text("loginBonusStatus", "loginBonus", {0, 66, 900, 30}, {}, 20, kPale);
  for (int i = 0; i < kDays; ++i) {
    // Names run from loginBonusDay1 to loginBonusDay7, and build looks the cells up by the same
    // names, so the two loops must change together.
    const std::string cell = "loginBonusDay" + std::to_string(i + 1);
    // Cells are 114 wide at a step of 124, which leaves gaps of 10; the seventh starts at 768 and
    // ends at 882, inside the width of 900.
    t.panel(cell, "loginBonus", {24 + 124.0f * static_cast<float>(i), 108, 114, 150}, kCell);
    t.text(cell + "Title", cell, {0, 8, 114, 26}, L("{0}日目", "Day {0}").format(i + 1), 18, kGold);
    t.text(cell + "Text", cell, {6, 44, 102, 96}, {}, 14);
  }
  t.text("loginBonusTotal", "loginBonus", {0, 270, 900, 28}, {}, 18, kPale);
  t.button("loginBonusReceive", "loginBonus", {300, 310, 300, 60}, L("受け取る", "Receive"), "onClickReceive",
           26, {0.7f, 0.45f, 0.2f, 0.95f});
  t.button("loginBonusMovie", "loginBonus", {300, 380, 300, 50},
           L("動画を見てもう1つ受け取る", "Watch a video for one more"), "onClickMovie", 18);
  t.button("loginBonusNext", "loginBonus", {640, 440, 240, 52}, L("メインメニューへ", "To the main menu"),
           "onClickNext", 20);
}

LoginBonusPage& LoginBonusPage::build(plat::Scene& scene, ViewManager& vm, const RewardServices& services) {
  LayoutTable t;
  layout(t);
  const plat::BuiltScene built = plat::buildScene(scene, t.specs());
  Widgets w;
  w.status = widget<plat::TextWidget>(built, "loginBonusStatus");
  w.total = widget<plat::TextWidget>(built, "loginBonusTotal");
  for (int i = 0; i < kDays; ++i) {
    const std::string cell = "loginBonusDay" + std::to_string(i + 1);
    w.dayCells[static_cast<std::size_t>(i)] = widget<plat::ImageWidget>(built, cell);
    w.dayTexts[static_cast<std::size_t>(i)] = widget<plat::TextWidget>(built, cell + "Text");
  }
  w.receive = built.find("loginBonusReceive");
  w.movie = built.find("loginBonusMovie");
  w.next = built.find("loginBonusNext");
  // Used below without a null test, so layout must keep a page named loginBonus.
  plat::SceneObject* root = built.find("loginBonus");
  auto& page = root->addComponent<LoginBonusPage>(w, services);
  bindPageScene(built, vm);
  vm.setObject(PageObject::loginBonus, root);
  return page;
}

std::vector<KelvanePage::Handler> LoginBonusPage::handlers() {
  // The names must match the ones layout gives to the buttons.
  return {{"onClickReceive", [this] { onClickReceive(); }},
          {"onClickMovie", [this] { onClickMovie(); }},
          {"onClickNext", [this] { onClickNext(); }}};
}

void LoginBonusPage::pageUpdate() {
  // Makes the server request once per visit, however often pageUpdate runs; onDisable clears the
  // flag, so the next visit asks again.
  if (!visiting_) {
    visiting_ = true;
    state_ = State::ASKING;
    // With a view manager the request runs inside its loading coroutine, otherwise it is started
    // bare.
    auto ask = serverDateTask(this);
    if (viewManager)
      startTask(viewManager->loadingCoroutine(std::move(ask)));
    else
      startTask(std::move(ask));
  }
  show();
}

plat::Task<> LoginBonusPage::serverDateTask(LoginBonusPage* page) {
  std::string date;
  if (net::SaveManager* sm = page->s.saveManager) {
    // The callback writes into the local date by reference. That holds because date lives in this
    // coroutine's frame, which lasts across the co_await.
    auto ask = sm->getServerDateAndLoginCountChange([&date](std::string d) { date = std::move(d); });
    co_await ask;
  }
  const player::User* u = page->user();
  // Without a save manager date stays empty too, so that case also ends in NO_DATE.
  if (date.empty()) {
    if (page->viewParam) page->viewParam->cannotAutoJumpLoginBonus = true;
    page->state_ = State::NO_DATE;
  } else {
    // The flag is read only after the request has finished, because the request may turn the game
    // day over and so change what counts as taken today.
    page->state_ = u && u->history.dailyAlreadyAquired ? State::RECEIVED : State::OPEN;
  }
  page->show();
}

void LoginBonusPage::show() {
  const player::User* u = user();
  if (!u) return;
  const player::History& h = u->history;
  const std::int32_t today = LoginBonus::roundDayOf(h.loginCount);
  for (int i = 0; i < kDays; ++i) {
    const auto at = static_cast<std::size_t>(i);
    const LoginBonusRow& row = LoginBonus::daily(i + 1);
    if (w.dayTexts[at]) w.dayTexts[at]->setText(LoginBonus::rowText(row));
    if (w.dayCells[at])
      w.dayCells[at]->setColor(i + 1 == today ? (h.dailyAlreadyAquired ? kTaken : kToday) : kCell);
  }
  // Looks ahead for the next count that pays a total bonus. From a count of 3 it tries 4, then 5,
  // and stops at 2 more with the character ticket. Counting from 0 up, a multiple of 5 is at most
  // 5 steps away, so the limit of 10 is not reached.
  std::int32_t toNext = 1;
  while (!LoginBonus::total(h.totalBonusCount + toNext) && toNext < 10) ++toNext;
  const std::optional<LoginBonusRow> next = LoginBonus::total(h.totalBonusCount + toNext);
  if (w.total)
    w.total->setText(
        L("累計ログインボーナス {0}回 (あと{1}回で {2})", "Login bonuses taken: {0} ({2} in {1} more)")
            .format(h.totalBonusCount, toNext, next ? LoginBonus::rowText(*next) : std::string())
            .loc());
  const char* ja = "";
  const char* en = "";
  switch (state_) {
    case State::ASKING:
      ja = "サーバーに問い合わせています…", en = "Asking the server...";
      break;
    case State::NO_DATE:
      ja = "サーバーの日付を取得できませんでした。また後で受け取れます",
      en = "The server's date could not be had. You can receive it later";
      break;
    case State::OPEN:
      ja = "本日のログインボーナスを受け取れます", en = "Today's login bonus is waiting";
      break;
    case State::RECEIVED:
      ja = "受信ボックスに届きました", en = "Sent to your inbox";
      break;
  }
  if (w.status) w.status->setText(L(ja, en).loc());
  // Receive shows only in OPEN. The way on stays hidden in ASKING and OPEN, so a waiting bonus has
  // to be received before the page is left by its button.
  if (w.receive) w.receive->setActive(state_ == State::OPEN);
  if (w.movie)
    w.movie->setActive(state_ == State::RECEIVED && !h.movieAlreadyAquired() && s.adverts && !watching_);
  if (w.next) w.next->setActive(state_ == State::NO_DATE || state_ == State::RECEIVED);
}

void LoginBonusPage::onClickReceive() {
  player::User* u = user();
  if (state_ != State::OPEN || !u) return;
  // False means today's bonus was taken already; then no save is asked for, but the page still
  // moves to RECEIVED.
  if (LoginBonus::receive(*u, s.items)) {
    if (viewParam) viewParam->cannotAutoJumpLoginBonus = false;
    if (viewManager) viewManager->remoteAndLocalSaveCount += 1;
  }
  state_ = State::RECEIVED;
  if (viewParam) viewParam->commonUpdates();
  show();
}

void LoginBonusPage::onClickMovie() {
  if (state_ != State::RECEIVED || watching_ || !s.adverts) return;
  // Set before show and the task, so the button disappears at once and a second click is refused
  // while the video runs.
  watching_ = true;
  show();
  startTask(movieTask(this));
}

plat::Task<> LoginBonusPage::movieTask(LoginBonusPage* page) {
  auto shown = page->s.adverts->showRewarded("MOVIE_REWORD_ITEM");
  const bool watched = co_await shown;
  // Cleared whatever the outcome, so a video that was not watched to its reward can be tried
  // again.
  page->watching_ = false;
  // Fetched after the wait rather than held across it.
  player::User* u = page->user();
  // The order of the tests matters: the bonus is paid only for a watched video, the save is asked
  // for only when receiveMovie paid, and a missing view manager stops the save but not the bonus.
  if (watched && u && LoginBonus::receiveMovie(*u, page->s.items) && page->viewManager)
    page->viewManager->remoteAndLocalSaveCount += 1;
  page->show();
}

void LoginBonusPage::onClickNext() {
  if (viewManager) viewManager->goMainMenu();
}

}  // namespace Pages
