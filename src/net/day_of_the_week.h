#pragma once
// DayOfTheWeek: the lottery weekday the server gives, by its code "0" (Sunday) to "6"
// (Saturday).
#include <string_view>

#include "core/kelvane_enum.h"

namespace net {

#define VOP_DAY_OF_THE_WEEK_MEMBERS(X) \
  X(SUNDAY, "0")                       \
  X(MONDAY, "1")                       \
  X(TUESDAY, "2")                      \
  X(WEDNESDAY, "3")                    \
  X(THURSDAY, "4")                     \
  X(FRIDAY, "5")                       \
  X(SATURDAY, "6")

class DayOfTheWeek final : public core::KelvaneEnum<DayOfTheWeek> {
  KELVANE_ENUM(DayOfTheWeek, VOP_DAY_OF_THE_WEEK_MEMBERS)
 public:
  std::string_view code;
  // The day whose code is exactly `code`, or null.
  static const DayOfTheWeek* ofCode(std::string_view code) {
    for (const DayOfTheWeek* d : values()) {
      if (d->code == code) return d;
    }
    return nullptr;
  }

 private:
  constexpr DayOfTheWeek(core::EnumSeed seed, std::string_view code) : KelvaneEnum(seed), code(code) {}
};
#define VOP_DAY_OF_THE_WEEK_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(DayOfTheWeek, NAME, __VA_ARGS__)
VOP_DAY_OF_THE_WEEK_MEMBERS(VOP_DAY_OF_THE_WEEK_DEFINE)
#undef VOP_DAY_OF_THE_WEEK_DEFINE

}  // namespace net
