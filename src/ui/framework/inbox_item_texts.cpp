/*
 * Builds the bilingual texts of an inbox entry: name with count, date received and days left.
 */
#include "ui/framework/inbox_item_texts.h"

#include "core/composite_format.h"
#include "core/dates.h"
#include "player/items/inbox.h"

namespace ui {

sys::Lstring InboxItemTexts::nameAndNum(const sys::Lstring& name, std::int32_t num) {
  // A count of 1 or less shows the bare name; 3 gives "name × 3".
  if (num <= 1) return name;
  // Each language's name in its own version (an Lstring argument would give both the current one).
  return sys::Lstring(core::format("{0} × {1}", name.ja, num), core::format("{0} × {1}", name.en, num));
}

sys::Lstring InboxItemTexts::aquiredYmd(const std::string& aquiredYmd) {
  static const sys::Lstring noDate("日付データなし", "No date data");
  if (aquiredYmd.empty()) return noDate;
  // A date that cannot be parsed reads the same as an empty one, so bad data never throws a
  // FormatException to the caller.
  try {
    const std::string written = core::toDateTime(aquiredYmd).format("yyyy/MM/dd HH:mm");
    return sys::Lstring("プレゼント日時 {0}", "Present date {0}").format(written);
  } catch (const core::FormatException&) {
    return noDate;
  }
}

sys::Lstring InboxItemTexts::deadlineRestDay(std::int32_t restDays) {
  return sys::Lstring("受取期間 あと<color=red>{0}</color>日", "<color=red>{0}</color> days left")
      .format(restDays);
}

sys::Lstring InboxItemTexts::deadlineRestDay(const player::InboxItem& entry,
                                             const player::LocalClock& clock) {
  // The entry works out its remaining days from the given clock; the other overload words them.
  return deadlineRestDay(entry.restDays(clock));
}

}  // namespace ui
