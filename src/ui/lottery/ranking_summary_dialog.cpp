/*
 * Shows the player's server ranking places and pays the prizes of a new ranking day. The first
 * page update after an opening starts a coroutine that loads the lines kind by kind, then the day,
 * runs the prize check and redraws the places. Prizes go to the second dialog through
 * ViewParam::newGetRankingPrizeList, which must be filled before that dialog opens and is emptied
 * when it closes. Saving is requested by raising counters on the view manager.
 */
#include "ui/lottery/ranking_summary_dialog.h"

#include <algorithm>
#include <string>
#include <utility>

#include "net/ranking_types.h"
#include "net/save_manager.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"
#include "player/catalog/item_key.h"
#include "player/items/item.h"
#include "player/items/item_library.h"
#include "player/kinds/ranking_prize_item.h"
#include "player/record/user.h"
#include "ui/character/layout_table.h"
#include "ui/framework/page_object.h"
#include "ui/framework/page_scene.h"
#include "ui/framework/persistent_view.h"
#include "ui/framework/view_manager.h"
#include "ui/framework/view_param.h"
#include "ui/framework/window_scene.h"

namespace Pages {

using namespace character_colors;
using L = sys::Lstring;

// Widget names here are looked up again in build, and the button actions must match the names in
// handlers, so change them together.
void RankingSummaryDialog::layout(LayoutTable& t) {
  t.dialog("rankingSummaryDialig", "", {0, 0, 900, 506});
  t.panel("rankingSummaryShade", "rankingSummaryDialig", {0, 0, 900, 506}, {0, 0, 0, 0.55f});
  t.panel("rankingSummaryPanel", "rankingSummaryDialig", {90, 44, 720, 440}, kPanel);
  t.text("rankingSummaryTitle", "rankingSummaryPanel", {0, 8, 720, 36}, L("ランキング", "Rankings"), 28,
         kGold);
  // Starts empty; pageUpdate writes the loading text and winningCheckTask the final one.
  t.text("rankingSummaryStatus", "rankingSummaryPanel", {0, 46, 720, 24}, {}, 16, kPale);
  t.richText("rankingSummaryLeft", "rankingSummaryPanel", {24, 76, 340, 262}, 15);
  t.richText("rankingSummaryRight", "rankingSummaryPanel", {370, 76, 330, 262}, 15);
  t.button("rankingSummaryUser", "rankingSummaryPanel", {24, 344, 210, 40}, L("ユーザー", "Players"),
           "onClickUserRanking", 18);
  t.button("rankingSummaryUps", "rankingSummaryPanel", {254, 344, 210, 40}, L("キャラクター", "Characters"),
           "onClickUpsRanking", 18);
  t.button("rankingSummaryLocal", "rankingSummaryPanel", {484, 344, 210, 40}, L("ローカル", "Local"),
           "onClickLocalRanking", 18);
  t.button("rankingSummarySkip", "rankingSummaryPanel", {250, 392, 220, 40}, L("閉じる", "Close"),
           "onClickSkip", 20);
}

// Lays out the table, builds the scene objects from it and finds the widgets by name before the
// page component is added to the root. The root is then registered with the view manager under its
// PageObject key.
RankingSummaryDialog& RankingSummaryDialog::build(plat::Scene& scene, ViewManager& vm,
                                                  const RewardServices& services) {
  LayoutTable t;
  layout(t);
  const plat::BuiltScene built = plat::buildScene(scene, t.specs());
  Widgets w;
  w.status = widget<plat::TextWidget>(built, "rankingSummaryStatus");
  w.left = widget<plat::RichTextWidget>(built, "rankingSummaryLeft");
  w.right = widget<plat::RichTextWidget>(built, "rankingSummaryRight");
  plat::SceneObject* root = built.find("rankingSummaryDialig");
  auto& page = root->addComponent<RankingSummaryDialog>(w, services);
  bindPageScene(built, vm);
  vm.setObject(PageObject::rankingSummaryDialig, root);
  return page;
}

std::vector<KelvanePage::Handler> RankingSummaryDialog::handlers() {
  return {{"onClickUserRanking",
           [this] {
             if (viewManager) viewManager->openRankingDialog("USER");
           }},
          {"onClickUpsRanking",
           [this] {
             if (viewManager) viewManager->openRankingDialog("UPS");
           }},
          {"onClickLocalRanking",
           [this] {
             if (viewManager) viewManager->goLocalRanking();
           }},
          {"onClickSkip", [this] { onClickSkip(); }}};
}

void RankingSummaryDialog::pageUpdate() {
  if (!opened_) {
    // Set before the task starts, so further page updates while the dialog stays open only redraw.
    // onDisable clears it, and the next opening checks again.
    opened_ = true;
    checked_ = false;
    // Places from an earlier opening are dropped, so each kind shows "-" until the new lines are
    // in.
    lines_.clear();
    if (w.status) w.status->setText(L("ランキングを読み込んでいます…", "Loading the rankings...").loc());
    auto check = winningCheckTask(this);
    // Without a view manager there is no loading window, and the check runs as a plain task.
    if (viewManager)
      startTask(viewManager->loadingCoroutine(std::move(check)));
    else
      startTask(std::move(check));
  }
  showPlaces();
}

// Reads the lines of one kind after another, then the day, and only then pays. Without a user or a
// save manager the lines and day stay empty, the status reports failure and nothing is paid.
plat::Task<> RankingSummaryDialog::winningCheckTask(RankingSummaryDialog* dialog) {
  player::User* u = dialog->user();
  net::SaveManager* sm = dialog->s.saveManager;
  std::vector<RankingLine> lines;
  std::string day;
  if (u && sm) {
    std::vector<const net::RankingTypeIFIF*> kinds;
    for (const auto* k : net::RankingTypeForUser::values()) kinds.push_back(k);
    for (const auto* k : net::RankingTypeForUps::values()) kinds.push_back(k);
    for (const net::RankingTypeIFIF* kind : kinds) {
      std::vector<std::string> got;
      // The callback writes into got, which lives in the coroutine frame and so is still there
      // when the load finishes during the co_await.
      auto load =
          sm->loadRanking(u->identity, kind, [&got](std::vector<std::string> l) { got = std::move(l); });
      co_await load;
      // Each line is tagged with its kind, which showPlaces and the prize check use to tell lines
      // apart.
      for (std::string& line : got) lines.push_back({kind, std::move(line)});
    }
    auto date = sm->getRankingUpdateDate([&day](std::string d) { day = std::move(d); });
    co_await date;
  }
  // A copy, since the prize check below still reads the local list.
  dialog->lines_ = lines;
  dialog->checked_ = true;
  std::vector<ViewParam::RankingPrizeGot> prizes;
  // Without the item library the check is not run, so the day is not marked as confirmed either.
  if (u && dialog->s.items) prizes = RankingPrizeCheck::winningCheck(*u, *dialog->s.items, day, lines);
  // The day is cut by position: four characters of year, two of month, two of day.
  if (dialog->w.status)
    dialog->w.status->setText(
        day.empty() ? L("ランキングを取得できませんでした", "The rankings could not be had").loc()
                    : L("{0}年{1}月{2}日のランキング", "The rankings of {0}/{1}/{2}")
                          .format(day.substr(0, 4), day.substr(4, 2), day.substr(6, 2))
                          .loc());
  dialog->showPlaces();
  // The list is stored before the prize dialog opens, because that dialog's pageUpdate builds its
  // text from it.
  if (!prizes.empty() && dialog->viewParam && dialog->viewManager) {
    dialog->viewParam->newGetRankingPrizeList = std::move(prizes);
    dialog->viewManager->remoteAndLocalSaveCount += 1;
    dialog->viewManager->openRankingPrizeGetDialog();
  } else if (u && dialog->viewManager && !day.empty()) {
    // The confirmed day is part of the record.
    dialog->viewManager->localSaveCount += 1;
  }
}

// Builds both columns from lines_ alone, so it can run before, during and after the check. User
// kinds go left with their place, character kinds go right with the best place among the
// characters.
void RankingSummaryDialog::showPlaces() {
  std::string left, right;
  for (const auto* kind : net::RankingTypeForUser::values()) {
    std::string place = "-";
    // If a kind has several lines, the last one is shown.
    for (const RankingLine& l : lines_)
      if (l.type == kind) place = L("{0}位", "#{0}").format(net::rankingResultOf(l.line)).loc();
    left += rankingTypeName(*kind).loc() + ": " + place + "<br>";
  }
  for (const auto* kind : net::RankingTypeForUps::values()) {
    // Zero means no place found yet, and lines without a positive place are ignored. Places 40, 0
    // and 12 give 40, 40 and then 12.
    std::int64_t best = 0;
    for (const RankingLine& l : lines_)
      if (l.type == kind) {
        const std::int64_t p = net::rankingResultOf(l.line);
        if (p > 0 && (best == 0 || p < best)) best = p;
      }
    right += rankingTypeName(*kind).loc() + ": " +
             (best > 0 ? L("最高{0}位", "best #{0}").format(best).loc() : std::string("-")) + "<br>";
  }
  if (w.left) w.left->setText(left);
  if (w.right) w.right->setText(right);
}

void RankingSummaryDialog::onClickSkip() {
  object().setActive(false);
  if (!viewManager) return;
  viewManager->pageUpdateCount += 1;
  // The action is copied to a local before the call, so it may replace the stored one while it
  // runs. It is not cleared here.
  if (auto action = viewManager->rankingSummarySkipButtonAction) action(*viewManager);
}

// ---------------------------------------------------------------- the prize dialog

void RankingPrizeGetDialog::layout(LayoutTable& t) {
  t.dialog("rankingPrizeGetDialog", "", {150, 90, 600, 320});
  t.text("rankingPrizeGetTitle", "rankingPrizeGetDialog", {0, 12, 600, 36},
         L("ランキング入賞！", "Ranking prizes!"), 28, kGold);
  t.richText("rankingPrizeGetList", "rankingPrizeGetDialog", {30, 60, 540, 180}, 17);
  t.text("rankingPrizeGetNote", "rankingPrizeGetDialog", {0, 236, 600, 24},
         L("賞品は受信ボックスに届きました", "The prizes are in your inbox"), 15, kPale);
  t.button("rankingPrizeGetClose", "rankingPrizeGetDialog", {220, 264, 160, 44}, L("OK", "OK"),
           "onClickClose", 20);
}

// Also hands its root to the persistent view, when there is one, so that the dialog can be reached
// from there.
RankingPrizeGetDialog& RankingPrizeGetDialog::build(plat::Scene& scene, ViewManager& vm,
                                                    const RewardServices& services) {
  LayoutTable t;
  layout(t);
  const plat::BuiltScene built = plat::buildScene(scene, t.specs());
  plat::SceneObject* root = built.find("rankingPrizeGetDialog");
  auto& page = root->addComponent<RankingPrizeGetDialog>(
      widget<plat::RichTextWidget>(built, "rankingPrizeGetList"), services);
  bindPageScene(built, vm);
  if (vm.persistentView) vm.persistentView->rankingPrizeGetDialog = root;
  return page;
}

std::vector<KelvanePage::Handler> RankingPrizeGetDialog::handlers() {
  return {{"onClickClose", [this] { onClickClose(); }}};
}

// Rebuilds the whole text from the prize list in one pass, writing the first lines and summing the
// amounts per item.
void RankingPrizeGetDialog::pageUpdate() {
  if (!list_ || !viewParam) return;
  // The first few places, then how many more, and what they come to in all.
  constexpr std::size_t kShown = 5;
  std::string text;
  // A vector keeps the totals in the order in which the items first appear.
  std::vector<std::pair<const player::Item*, std::int32_t>> totals;
  std::size_t listed = 0;
  for (const ViewParam::RankingPrizeGot& g : viewParam->newGetRankingPrizeList) {
    if (!g.type || !g.prize) continue;
    // Without an item library the item is null: the prize is shown as "?" and such prizes share
    // one total.
    const player::Item* item = s_.items ? s_.items->get(g.prize->itemKey()) : nullptr;
    // Amounts of 10 of one item, 5 of another and 20 of the first give totals of 30 and 5.
    auto it = std::find_if(totals.begin(), totals.end(), [item](const auto& t) { return t.first == item; });
    if (it == totals.end())
      totals.emplace_back(item, g.prize->num);
    else
      it->second += g.prize->num;
    // The total was added above, so prizes beyond the fifth still count in it. The counter also
    // rises for hidden prizes: with 8 of them, five are listed and the line below says 3 more.
    if (listed++ >= kShown) continue;
    text += L("「{0}」{1}位: {2} × {3}", "'{0}' #{1}: {2} × {3}")
                .format(rankingTypeName(*g.type), g.rank, item ? item->name() : L("?", "?"), g.prize->num)
                .loc() +
            "<br>";
  }
  if (listed > kShown) text += L("ほか{0}件", "and {0} more").format(listed - kShown).loc() + "<br>";
  for (const auto& [item, num] : totals)
    text += L("<color=#FFA>合計 {0} × {1}</color>", "<color=#FFA>In all: {0} × {1}</color>")
                .format(item ? item->name() : L("?", "?"), num)
                .loc() +
            "<br>";
  list_->setText(text);
}

// Empties the list so that prizes already seen are not shown at the next opening.
void RankingPrizeGetDialog::onClickClose() {
  if (viewParam) viewParam->newGetRankingPrizeList.clear();
  if (viewManager) viewManager->closeRankingPrizeGetDialog();
}

}  // namespace Pages
