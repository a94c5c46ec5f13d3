/*
 * Turns an item's unique name into an inbox entry, or logs the name and returns null when the
 * catalogue lacks it.
 */
#include "player/kinds/present_items.h"

#include "core/diag_log.h"
#include "player/items/inbox.h"
#include "player/items/item_library.h"

namespace player {

// Callers must check for null. The source appears only in the log line, while the reason and
// deadline are moved into the entry.
std::shared_ptr<InboxItem> PresentItems::toInboxItem(const ItemLibrary& items, std::string_view uniqueName,
                                                     std::int32_t num, std::string aquiredReason,
                                                     std::string deadlineYmd, std::string_view source) {
  const Item* item = items.get(uniqueName);
  if (item == nullptr) {
    core::log::write(std::string(source) + " names no item of the catalogue: \"" + std::string(uniqueName) +
                     "\"; dropped");
    return nullptr;
  }
  // Entries hold the catalogue's shared items; receiving them uses them on the user.
  return std::make_shared<InboxItem>(const_cast<Item*>(item), num, std::move(aquiredReason),
                                     std::move(deadlineYmd));
}

}  // namespace player
