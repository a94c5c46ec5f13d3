#include "player/record/user_growth.h"

#include <algorithm>
#include <cmath>

namespace player {

std::int32_t UserGrowth::rankOfExp(double exp) {
  if (!(exp >= expOfRank(1))) return 0;
  // Near the answer at once, then stepped to it exactly against the thresholds themselves.
  const double root = std::sqrt(exp / 10.0) - 10.0;
  std::int32_t r = static_cast<std::int32_t>(std::clamp(root, 1.0, 2.0e9));
  while (r > 1 && expOfRank(r) > exp) --r;
  while (r < 2000000000 && expOfRank(r + 1) <= exp) ++r;
  return r;
}

void UserGrowth::expAdd(double value) {
  exp = std::min(exp + value, EXP_CAP);
}

void UserGrowth::merge(const UserGrowth& o) {
  exp = exp + o.exp;
  rank = rankOfExp(exp);
}

}  // namespace player
