/*
 * Turns seconds into clock text, capping before splitting.
 */
#include "core/game_time.h"

#include <algorithm>

#include "core/composite_format.h"

namespace core {
inline namespace Kelvanes {

std::string secToMinString(int sec) {
  sec = std::min(sec, 5999);
  // 125 splits into 2 and 5, giving "02:05".
  return format("{0:00}:{1:00}", sec / 60, sec % 60);
}

}  // namespace Kelvanes
}  // namespace core
