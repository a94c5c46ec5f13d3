#pragma once
// PresentItems: items that arrive named by their unique name (a server present, a login bonus),
// as inbox entries. A name the catalogue does not know is logged and the present dropped: the
// player is never handed an entry that cannot be received.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace player {

class InboxItem;
class ItemLibrary;

struct PresentItems {
  // The entry of the named item (case folded) and count; null, with a log line naming the
  // source, for a name no item has.
  static std::shared_ptr<InboxItem> toInboxItem(const ItemLibrary& items, std::string_view uniqueName,
                                                std::int32_t num, std::string aquiredReason,
                                                std::string deadlineYmd, std::string_view source);
};

}  // namespace player
