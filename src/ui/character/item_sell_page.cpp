/*
 * Lists the sellable entries of the player's item box, lets the player mark some of them, and
 * turns the marked ones into coins after a confirmation. pageUpdate() rebuilds listed_ and empties
 * chosen_; taps move shared pointers in and out of chosen_, and refresh() repaints the cells and
 * the totals from both. A sale runs from onAskSell(), which opens the confirmation, to onSell(),
 * which calls the static sell() and raises the view manager's counters. The static rules touch no
 * widget, so they need no built page.
 */
#include "ui/character/item_sell_page.h"

#include <algorithm>
#include <string>

#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"
#include "player/items/item.h"
#include "player/items/item_box.h"
#include "player/items/mixable_item.h"
#include "player/record/user.h"
#include "ui/character/layout_table.h"
#include "ui/framework/page_object.h"
#include "ui/framework/page_scene.h"
#include "ui/framework/rpt.h"
#include "ui/framework/touch_buttons.h"
#include "ui/framework/view_manager.h"
#include "ui/framework/window_scene.h"

namespace Pages {

using namespace character_colors;
using L = sys::Lstring;

namespace {

constexpr plat::Color kChosen{0.75f, 0.55f, 0.2f, 1};

// Zero stands for "cannot be sold": a null item and one whose asMixable() is null both give 0, and
// the listing and the sale pass over prices of 0 or less.
std::int32_t priceOf(const player::ItemInstance& entry) {
  const auto* m = entry.item ? entry.item->asMixable() : nullptr;
  return m ? m->sellingPrice() : 0;
}

}  // namespace

// ---------------------------------------------------------------- the rules

std::int32_t ItemSellPage::sellingTotal(Entries chosen) {
  std::int32_t sum = 0;
  for (const auto& c : chosen)
    if (c) sum += priceOf(*c);
  return sum;
}

std::int32_t ItemSellPage::sell(player::User& user, Entries chosen) {
  std::int32_t paid = 0;
  // The removal is tried last, so an unpriced entry stays in the box, and the price counts only
  // once the removal has succeeded. With entries at 100 and 50 and the first one given twice, the
  // second try to remove it fails and the sale pays 150.
  for (const auto& c : chosen) {
    // An entry already gone (sold twice, used elsewhere) brings nothing.
    if (!c || priceOf(*c) <= 0 || !user.itemBox.remove(*c)) continue;
    // The shared pointer in `chosen` keeps the entry alive after the box has let go of it, so its
    // price can still be read.
    paid += priceOf(*c);
  }
  user.asset.addMoney(paid);
  return paid;
}

// ---------------------------------------------------------------- the page

const RPT* ItemSellPage::pageType() const {
  return &RPT::ITEM_SELL;
}

void ItemSellPage::layout(LayoutTable& t) {
  t.page("itemSell");
  t.text("itemSellTitle", "itemSell", {20, 8, 500, 32}, L("アイテム売却", "Item Sale"), 24, kGold);
  t.text("itemSellCount", "itemSell", {530, 8, 350, 32}, {}, 18, kPale);
  t.text("itemSellListTitle", "itemSell", {20, 44, 860, 26},
         L("売却するアイテムを選んでください（長押しで詳細）", "Choose the items to sell (hold for details)"),
         16, kPale);
  // Three columns 289 apart and rows 64 apart: cell 7 is column 1 of row 2, at x 309, y 204. The
  // last row ends at 326, just above the coins line at 340.
  for (int i = 0; i < kItemCells; ++i)
    t.button("itemSellItem" + std::to_string(i), "itemSell",
             {20.0f + 289.0f * static_cast<float>(i % 3), 76.0f + 64.0f * static_cast<float>(i / 3), 282, 58},
             {}, "", 14, kCell);
  t.text("itemSellCoins", "itemSell", {20, 340, 860, 30}, {}, 18);
  t.text("itemSellMessage", "itemSell", {20, 376, 860, 30}, {}, 18, kRed);
  // The way back is the footer's button, which every page of this footer carries.
  t.button("itemSellSell", "itemSell", {700, 440, 180, 50}, L("売却する", "Sell"), "askSell", 22);
  t.dialog("itemSellConfirm", "itemSell", {250, 150, 400, 200});
  t.text("itemSellConfirmText", "itemSellConfirm", {20, 20, 360, 90}, {}, 18);
  t.button("itemSellConfirmYes", "itemSellConfirm", {40, 130, 140, 50}, L("はい", "Yes"), "sell", 22);
  t.button("itemSellConfirmNo", "itemSellConfirm", {220, 130, 140, 50}, L("いいえ", "No"), "cancelSell", 22);
}

ItemSellPage& ItemSellPage::build(plat::Scene& scene, ViewManager& vm) {
  LayoutTable t;
  layout(t);
  const plat::BuiltScene built = plat::buildScene(scene, t.specs());
  Widgets w;
  w.count = widget<plat::TextWidget>(built, "itemSellCount");
  w.coins = widget<plat::TextWidget>(built, "itemSellCoins");
  w.message = widget<plat::TextWidget>(built, "itemSellMessage");
  w.confirm = widget<plat::TextWidget>(built, "itemSellConfirmText");
  w.confirmDialog = built.find("itemSellConfirm");
  for (int i = 0; i < kItemCells; ++i) {
    const std::string n = "itemSellItem" + std::to_string(i);
    w.cells[static_cast<std::size_t>(i)] = built.find(n);
    w.faces[static_cast<std::size_t>(i)] = widget<plat::ImageWidget>(built, n);
    w.texts[static_cast<std::size_t>(i)] = widget<plat::TextWidget>(built, n + "Text");
  }
  plat::SceneObject* root = built.find("itemSell");
  auto& page = root->addComponent<ItemSellPage>(w);
  for (int i = 0; i < kItemCells; ++i) {
    plat::SceneObject* cell = w.cells[static_cast<std::size_t>(i)];
    // The cells have no onClick name in layout(), so their clicks are wired here. The listeners
    // hold the cell's index and not its entry, because listed_ changes with each page update while
    // the cells stay; they also hold the page's address, so the component has to exist first.
    if (auto* b = widget<plat::ButtonWidget>(built, "itemSellItem" + std::to_string(i)))
      b->addClickListener([p = &page, i] { p->onClickItem(i); });
    if (!cell) continue;
    auto& press = cell->addComponent<UGuiLongPress>();
    press.intervalAction = 0.5f;
    press.addLongPressListener([p = &page, i] { p->onLongPressItem(i); });
  }
  bindPageScene(built, vm);
  vm.setObject(PageObject::itemSell, root);
  return page;
}

std::vector<KelvanePage::Handler> ItemSellPage::handlers() {
  // The keys must match the onClick names written in layout().
  return {{"askSell", [this] { onAskSell(); }}, {"sell", [this] { onSell(); }}, {"cancelSell", [this] {
                                                                                   onCancelSell();
                                                                                 }}};
}

void ItemSellPage::pageUpdate() {
  heldCell_ = -1;
  // The choice goes together with the list it was made from; kept, it could hold entries that no
  // cell shows any more.
  chosen_.clear();
  listed_.clear();
  if (player::User* u = user())
    for (const auto& entry : u->itemBox.upsMixableItems()) {
      // The limit counts entries taken into the list, so unpriced ones passed over on the way use
      // up no cell.
      if (static_cast<int>(listed_.size()) >= kItemCells) break;
      if (entry && priceOf(*entry) > 0) listed_.push_back(entry);
    }
  if (w.confirmDialog) w.confirmDialog->setActive(false);
  if (w.message)
    w.message->setText(listed_.empty() ? L("売却できるアイテムがありません", "No items to sell").loc() : "");
  refresh();
}

void ItemSellPage::refresh() {
  player::User* u = user();
  for (int i = 0; i < kItemCells; ++i) {
    const auto s = static_cast<std::size_t>(i);
    const bool has = s < listed_.size();
    if (w.cells[s]) w.cells[s]->setActive(has);
    if (!has) continue;
    const auto& entry = listed_[s];
    // Entries are matched by pointer, so two entries of the same item are marked separately.
    const bool isChosen = std::find(chosen_.begin(), chosen_.end(), entry) != chosen_.end();
    if (w.texts[s])
      w.texts[s]->setText(
          entry->item
              ? L("{0}  {1}コイン", "{0}  {1} coins").format(entry->item->name().loc(), priceOf(*entry)).loc()
              : std::string());
    if (w.faces[s]) w.faces[s]->setColor(isChosen ? kChosen : kCell);
  }
  if (w.count && u)
    w.count->setText(
        L("アイテム {0} / {1}", "Items {0} / {1}").format(u->itemBox.itemNum(), u->itemBox.itemNumMax).loc());
  // With 300 coins in hand and a choice worth 120, the line reads 120 and 420; without a user the
  // coins in hand count as 0.
  const std::int32_t gain = sellingTotal(chosen_);
  if (w.coins)
    w.coins->setText(
        L("売却コイン {0}   売却後のコイン {1}", "Coins from the sale {0}   Coins after the sale {1}")
            .format(gain, (u ? u->asset.money : 0) + gain)
            .loc());
}

void ItemSellPage::onClickItem(int i) {
  // The release that ends a long press also arrives as a click. After a hold on cell 4 that click
  // is dropped, and the next tap on cell 4 chooses as usual. The mark is cleared by a click on
  // whichever cell, so one hold swallows one click at most.
  const bool releaseOfHold = heldCell_ == i;
  heldCell_ = -1;
  if (releaseOfHold || i < 0 || static_cast<std::size_t>(i) >= listed_.size()) return;
  const auto& entry = listed_[static_cast<std::size_t>(i)];
  const auto at = std::find(chosen_.begin(), chosen_.end(), entry);
  if (at != chosen_.end())
    chosen_.erase(at);
  else
    chosen_.push_back(entry);
  if (w.message) w.message->setText("");
  refresh();
}

void ItemSellPage::onLongPressItem(int i) {
  if (i < 0 || static_cast<std::size_t>(i) >= listed_.size() || !viewManager) return;
  // Set only after the tests above: a hold that opens no detail must not swallow the tap that
  // follows.
  heldCell_ = i;
  viewManager->openItemDetailDialog(listed_[static_cast<std::size_t>(i)]->item, nullptr);
}

void ItemSellPage::onAskSell() {
  // An empty choice is answered with the message and the confirmation stays closed.
  if (chosen_.empty()) {
    if (w.message) w.message->setText(L("アイテムを選んでください", "Choose the items to sell").loc());
    return;
  }
  if (w.confirm)
    w.confirm->setText(L("{0}個を {1}コインで売却しますか？", "Sell {0} items for {1} coins?")
                           .format(static_cast<std::int32_t>(chosen_.size()), sellingTotal(chosen_))
                           .loc());
  if (w.confirmDialog) w.confirmDialog->setActive(true);
}

void ItemSellPage::onCancelSell() {
  if (w.confirmDialog) w.confirmDialog->setActive(false);
}

void ItemSellPage::onSell() {
  // Closed before the tests, so the dialog also goes away when there is nothing to sell.
  if (w.confirmDialog) w.confirmDialog->setActive(false);
  player::User* u = user();
  if (!u || chosen_.empty()) return;
  sell(*u, chosen_);
  // sellingTotal() does not ask the box, so sold entries left in the choice would still be counted
  // in the next total.
  chosen_.clear();
  if (viewManager) {
    // listed_ still holds the sold entries at this point, and nothing here redraws the cells; the
    // page update asked for is what rebuilds the list.
    viewManager->pageUpdateCount += 1;
    viewManager->localSaveCount += 1;
  }
}

}  // namespace Pages
