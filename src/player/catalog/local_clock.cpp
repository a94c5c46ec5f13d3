#include "player/catalog/local_clock.h"

#include <ctime>

namespace player {

core::DateTime DeviceClock::nowLocal() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // A leap second reads as the second before it.
  const int second = local.tm_sec > 59 ? 59 : local.tm_sec;
  return core::DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                        second);
}

}  // namespace player
