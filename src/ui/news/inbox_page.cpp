/*
 * Lists the user's inbox entries as rows with checkboxes and receives the checked ones after a
 * confirmation. A page update rebuilds the rows from the inbox, and each row keeps a plain pointer
 * to its entry, which the inbox list owns. Completing hands the checked entries to the user, and
 * raising the page update count then asks for a fresh list.
 */
#include "ui/news/inbox_page.h"

#include <algorithm>

#include "fight/catalog/rarity.h"
#include "platform/rect_transform.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"
#include "player/items/inbox.h"
#include "player/items/item.h"
#include "player/record/ally_person.h"
#include "player/record/user.h"
#include "system/lstring.h"
#include "ui/framework/inbox_item_texts.h"
#include "ui/framework/rpt.h"
#include "ui/framework/touch_buttons.h"
#include "ui/framework/view_manager.h"

namespace Pages {

// ---------------------------------------------------------------- CheckboxPrefab
void CheckboxPrefab::onCreate() {
  if (auto* button = object().getComponent<plat::ButtonWidget>())
    button->addClickListener([this] { toggle(); });
  // Sets the sprite to match the initial state, as no click has drawn it yet.
  setChecked(checked_);
}

void CheckboxPrefab::setChecked(bool checked) {
  checked_ = checked;
  if (image) image->setSprite(checked ? kOn : kOff);
}

// ---------------------------------------------------------------- InboxItemDetailPrefab
void InboxItemDetailPrefab::bindItem(ViewManager* vm, const player::LocalClock& clock,
                                     player::InboxItem* entry) {
  // The row does not own the entry; onComplete sets this pointer to null once the entry is
  // received.
  inboxItem = entry;
  if (entry && entry->item) {
    const player::Item& item = *entry->item;
    if (baseImage) baseImage->setSprite("item/" + item.iconPngName() + ".png");
    if (itemNameAndNum)
      itemNameAndNum->setText(ui::InboxItemTexts::nameAndNum(item.name(), entry->num).loc());
    if (aquiredReason) aquiredReason->setText(entry->aquiredReason);
    if (aquiredYmd) aquiredYmd->setText(ui::InboxItemTexts::aquiredYmd(entry->aquiredYmd).loc());
    if (deadlineRestDay) deadlineRestDay->setText(ui::InboxItemTexts::deadlineRestDay(*entry, clock).loc());
    if (iconButton && vm) {
      // The listener captures the item and not the entry, so a long tap does not read the inbox
      // entry.
      const player::Item* shown = &item;
      iconButton->addLongTapListener([vm, shown] { vm->openItemDetailDialog(shown, nullptr); });
    }
    if (rarityText) {
      if (const fight::Rarity* rarity = item.rarity()) {
        rarityText->setText(std::string(rarity->text));
        rarityText->setColor({rarity->color.r, rarity->color.g, rarity->color.b, rarity->color.a});
      } else {
        // An item without rarity gets empty text and plain white, so no earlier label or colour
        // remains.
        rarityText->setText("");
        rarityText->setColor({1, 1, 1, 1});
      }
    }
  }
  // Rows start checked, so confirming receives everything the player has not unticked. A rebuild
  // checks them all again.
  if (checkboxPrefab) checkboxPrefab->setChecked(true);
  shine(true);
}

void InboxItemDetailPrefab::shine(bool /*flag*/) {
  if (baseImage) baseImage->object().setActive(true);
}

// ---------------------------------------------------------------- InboxPage
const RPT* InboxPage::pageType() const {
  return &RPT::INBOX;
}

std::vector<KelvanePage::Handler> InboxPage::handlers() {
  return {{"onConfirm", [this] { onConfirm(); }},
          {"onCancel", [this] { onCancel(); }},
          {"onComplete", [this] { onComplete(); }}};
}

void InboxPage::pageUpdate() {
  if (confirmDialogGo) confirmDialogGo->setActive(false);
  // The old rows go first, since they point at entries that the clean-up below may remove.
  for (InboxItemDetailPrefab* row : itemPrefabs) row->object().destroy();
  itemPrefabs.clear();
  player::User* u = user();
  std::size_t count = 0;
  if (u) {
    auto& list = u->inbox.itemList;
    // Removes null entries and entries without an item from the inbox itself, not just from the
    // view, so the count and the row positions have no gaps.
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& e) { return !e || !e->item; }),
               list.end());
    count = list.size();
    if (itemListScalerGo && makeRow_) {
      for (std::size_t i = 0; i < list.size(); ++i) {
        // Row 0 sits at ITEM_LT, and row 3 has a y three intervals smaller.
        InboxItemDetailPrefab& row =
            makeRow_(*itemListScalerGo, ITEM_LT.x, ITEM_LT.y - ITEM_INTERVAL * static_cast<float>(i));
        row.bindItem(viewManager, clock_, list[i].get());
        itemPrefabs.push_back(&row);
      }
    }
  }
  if (emptyMessageGo) emptyMessageGo->setActive(count == 0);
  // The list is as high as its rows together, and zero when the inbox is empty.
  if (itemListGo) itemListGo->rect.h = ITEM_INTERVAL * static_cast<float>(count);
  componentLoaded = true;
}

void InboxPage::onConfirm() {
  // With no rows there is nothing to receive, and the confirmation stays closed.
  if (!itemPrefabs.empty() && confirmDialogGo) confirmDialogGo->setActive(true);
}

void InboxPage::onCancel() {
  if (confirmDialogGo) confirmDialogGo->setActive(false);
}

void InboxPage::onComplete() {
  player::User* u = user();
  if (u) {
    // Goes over the rows rather than the inbox list, because receiving an entry removes it from
    // that list. Unchecked rows keep their entries.
    for (InboxItemDetailPrefab* row : itemPrefabs) {
      if (!row->checkboxPrefab || !row->checkboxPrefab->isChecked() || !row->inboxItem) continue;
      // Passes the entry's full amount, so an entry is taken whole.
      row->inboxItem->receiveFromUserThenRemove(*u, row->inboxItem->num);
      // The entry is gone from the inbox: the row must not reach it again.
      row->inboxItem = nullptr;
    }
    // Runs once after all entries are received, not per row, and passes no experience of its own.
    if (player::AllyPerson* selected = ups()) selected->expGetAndLevelUp(0.0, nullptr);
  }
  // Asks for the update that replaces the rows whose entries are now gone.
  if (viewManager) viewManager->pageUpdateCount += 1;
  if (confirmDialogGo) confirmDialogGo->setActive(false);
}

}  // namespace Pages
