/*
 * Holds granted items with their arrival and deadline dates, and hands them over to the user. In
 * memory an entry points to its item, while the save keeps the item's unique name: the name is
 * written before saving, and the pointer is looked up again after loading. The clock and the
 * catalogue come from the current player services, so an entry loaded without a catalogue has no
 * item.
 */
#include "player/items/inbox.h"

#include <algorithm>
#include <optional>

#include "core/diag_log.h"
#include "core/savable_map.h"
#include "core/truncate.h"
#include "player/catalog/local_clock.h"
#include "player/items/item.h"
#include "player/items/item_library.h"
#include "player/record/player_services.h"
#include "player/record/user.h"

namespace player {

namespace {

const LocalClock& clockOf() {
  static const DeviceClock device;
  const LocalClock* c = PlayerServices::current().clock;
  return c ? *c : device;
}

// The date of a text, or nothing for a text that is not one (empty included).
std::optional<core::DateTime> dateOf(const std::string& text) {
  if (text.empty()) return std::nullopt;
  try {
    return core::toDateTime(std::string_view(text));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// Days since 0001-01-01 of a civil date (proleptic Gregorian).
std::int64_t dayNumber(int y, int m, int d) {
  // January and February count as the last months of the year before, which puts the leap day at
  // the end of the counted year.
  y -= m <= 2 ? 1 : 0;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe;
}

std::int64_t secondsOf(const core::DateTime& t) {
  return dayNumber(t.year(), t.month(), t.day()) * 86400 + t.hour() * 3600 + t.minute() * 60 + t.second();
}

// Falls back to the saved name so that a log line can still name an entry whose item was not
// found.
std::string nameFor(const InboxItem& e) {
  return e.item ? e.item->key().itemUniqueName() : e.itemKeyForSave;
}

Item* savedItemOf(const std::string& name) {
  ItemLibrary* items = PlayerServices::current().items;
  const ItemKey* key = items ? items->uniqueNameToItemKey.find(name) : nullptr;
  return key ? items->get(*key) : nullptr;
}

}  // namespace

core::DateTime InboxItem::deadlineOf(const core::DateTime& a) {
  // Months are counted from 0 here so that division carries into the year: 31 August 2024 gives 7
  // + 6 = 13, hence year 2025, month 2, and the day is cut to 28.
  const int months = a.month() - 1 + DEADLINE_MONTHS;
  const int year = a.year() + months / 12;
  const int month = months % 12 + 1;
  const int day = std::min(a.day(), core::DateTime::daysInMonth(year, month));
  return core::DateTime(year, month, day, a.hour(), a.minute(), a.second());
}

double InboxItem::daysBetween(const core::DateTime& a, const core::DateTime& b) {
  // Only the difference matters, so the origin of the day count cancels out. The fields are
  // subtracted as they read, with no time zone, so each calendar day counts as 24 hours.
  return static_cast<double>(secondsOf(a) - secondsOf(b)) / 86400.0;
}

InboxItem::InboxItem(Item* item, std::int32_t num, std::string aquiredReason, std::string deadlineYmd)
    : InboxItem(item, num, std::move(aquiredReason), std::move(deadlineYmd), clockOf()) {}

InboxItem::InboxItem(Item* item, std::int32_t num, std::string aquiredReason, std::string deadline,
                     const LocalClock& clock)
    : item(item), num(num), aquiredReason(std::move(aquiredReason)) {
  // The clock is read once, so the arrival and a default deadline come from the same instant.
  const core::DateTime now = clock.nowLocal();
  aquiredYmd = core::toyyyyMMddHHmmss(now);
  deadlineYmd = deadline.empty() ? core::toyyyyMMddHHmmss(deadlineOf(now)) : std::move(deadline);
}

std::int32_t InboxItem::restDays() const {
  return restDays(clockOf());
}

std::int32_t InboxItem::restDays(const LocalClock& clock) const {
  const std::optional<core::DateTime> deadline = dateOf(deadlineYmd);
  if (!deadline) {
    core::log::write("inbox: the deadline \"" + deadlineYmd + "\" of " + nameFor(*this) + " is not a date");
    return 0;
  }
  // The result turns negative once a full day has passed: 36 hours late is -1.5 days, cut to -1.
  return core::truncToInt(daysBetween(*deadline, clock.nowLocal()));
}

void InboxItem::receiveFromUserThenRemove(User& user, std::int32_t n) {
  // The entry may be the inbox's only share of itself: hold it until done.
  std::shared_ptr<InboxItem> held;
  for (const auto& e : user.inbox.itemList)
    if (e.get() == this) held = e;
  // The count comes from the caller, not from num. With n at 0 or below, or with no item, nothing
  // is received but the entry is still removed.
  for (std::int32_t i = 0; i < n; ++i) {
    if (item) item->onReceiveFromLotteryOrInbox(user);
  }
  auto& list = user.inbox.itemList;
  // The position is looked up only after the items are received, since an iterator taken earlier
  // would be invalid if receiving one had changed the list.
  const auto it = std::find_if(list.begin(), list.end(), [this](const auto& e) { return e.get() == this; });
  if (it != list.end()) list.erase(it);
}

void InboxItem::OnBeforeSerialize() {
  if (!core::Savables::prepared()) return;
  // Without an item the saved name is left alone, so an entry whose item is unknown keeps its name
  // through the next save.
  if (item) itemKeyForSave = item->key().itemUniqueName();
}

void InboxItem::OnAfterDeserialize() {
  // Until the savables are prepared, the fields stay exactly as they were read, dates included.
  if (!core::Savables::prepared()) return;
  item = savedItemOf(itemKeyForSave);
  std::optional<core::DateTime> aquired = dateOf(aquiredYmd);
  if (!aquired) {
    if (!aquiredYmd.empty())
      core::log::write("inbox: saved arrival date \"" + aquiredYmd + "\" of " + nameFor(*this) +
                       " is not a date; read as none");
    aquired = clockOf().nowLocal();
    aquiredYmd = core::toyyyyMMddHHmmss(*aquired);
  }
  // The arrival is settled first because a missing deadline is counted from it. A valid deadline
  // is kept even when the arrival was replaced by now.
  if (!dateOf(deadlineYmd)) {
    if (!deadlineYmd.empty())
      core::log::write("inbox: saved deadline \"" + deadlineYmd + "\" of " + nameFor(*this) +
                       " is not a date; read as none");
    deadlineYmd = core::toyyyyMMddHHmmss(deadlineOf(*aquired));
  }
}

void Inbox::OnAfterDeserialize() {
  // Null entries are dropped so that later code can follow each pointer in the list.
  std::erase(itemList, nullptr);
}

}  // namespace player
