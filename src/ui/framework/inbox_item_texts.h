#pragma once
// The texts of one inbox row (the inbox page's InboxItemDetailPrefab shows them): the item's
// name and count, the present date and the days left to take it.
#include <cstdint>
#include <string>

#include "system/lstring.h"

namespace player {
class InboxItem;
class LocalClock;
}  // namespace player

namespace ui {

struct InboxItemTexts {
  // "{0} × {1}" with the name and the count when more than one, else the name.
  static sys::Lstring nameAndNum(const sys::Lstring& name, std::int32_t num);
  // "プレゼント日時 {0}" / "Present date {0}" with the arrival written "yyyy/MM/dd HH:mm";
  // "日付データなし" / "No date data" for an empty time, or one that is not a date.
  static sys::Lstring aquiredYmd(const std::string& aquiredYmd);
  // The whole days to the deadline (cut toward zero, so zero or fewer once it has passed).
  static sys::Lstring deadlineRestDay(std::int32_t restDays);
  static sys::Lstring deadlineRestDay(const player::InboxItem& entry, const player::LocalClock& clock);
};

}  // namespace ui
