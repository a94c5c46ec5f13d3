#pragma once
// Inbox and InboxItem: the grants waiting for the player (prizes, login bonuses, presents), in
// arrival order, until the player receives them. Receiving an entry receives its item `num` times
// (applied at once, or into the item box) and takes the entry out.
//
// Dates are device-local "yyyyMMddHHmmss" texts. An entry's deadline is six calendar months after
// it arrived, to the second; a day past the end of the target month becomes that month's last
// day (31 August gives 28 or 29 February). Nothing removes an entry whose deadline has passed;
// the days left only feed the inbox row.
//
// Saved as "inbox": {"itemList":[{"num":1,"aquiredReason":"...","aquiredYmd":"20240131120000",
// "deadlineYmd":"20240731120000","itemKeyForSave":"element_1"}]} (the odd spellings are the
// stored format). Reading back, an arrival date that is missing, empty or not a date is taken as
// absent: it becomes now; a deadline likewise becomes the arrival plus six months. A date that is
// present but not a date is logged with the entry's item name.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/dates.h"

namespace player {

class Item;
class LocalClock;
class User;

class InboxItem {
 public:
  static constexpr int DEADLINE_MONTHS = 6;

  InboxItem() = default;
  // Arrives now (the player's services' clock, else the device's); an empty deadline (what every
  // grant passes) is six months on, any other is kept as given.
  InboxItem(Item* item, std::int32_t num, std::string aquiredReason, std::string deadlineYmd);
  InboxItem(Item* item, std::int32_t num, std::string aquiredReason, std::string deadlineYmd,
            const LocalClock& clock);

  // Whole days from now to the deadline, cut toward zero (0 a few hours either side of it); 0, and
  // a log line, for a deadline that is not a date.
  std::int32_t restDays() const;
  std::int32_t restDays(const LocalClock& clock) const;
  // Receives the item n times (nothing for an entry whose item is unknown), then takes this entry
  // out of the user's inbox.
  void receiveFromUserThenRemove(User& user, std::int32_t n);

  // The date six calendar months after a date, clamped at the end of the target month.
  static core::DateTime deadlineOf(const core::DateTime& aquired);
  // a - b in days, with the fraction.
  static double daysBetween(const core::DateTime& a, const core::DateTime& b);

  template <class F>
  void saveFields(F& f) {
    f("num", num);
    f("aquiredReason", aquiredReason);
    f("aquiredYmd", aquiredYmd);
    f("deadlineYmd", deadlineYmd);
    f("itemKeyForSave", itemKeyForSave);
  }
  void OnBeforeSerialize();
  void OnAfterDeserialize();

  Item* item = nullptr;
  std::int32_t num = 0;
  std::string aquiredReason;
  std::string aquiredYmd;
  std::string deadlineYmd;
  std::string itemKeyForSave;
};

class Inbox {
 public:
  void inboxItemGet(std::shared_ptr<InboxItem> entry) { itemList.push_back(std::move(entry)); }

  template <class F>
  void saveFields(F& f) {
    f("itemList", itemList);
  }
  void OnAfterDeserialize();

  std::vector<std::shared_ptr<InboxItem>> itemList;
};

}  // namespace player
