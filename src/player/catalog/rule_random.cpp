/*
 * Turns whole-number draws from the source into percentages and list picks.
 */
#include "player/catalog/rule_random.h"

namespace player {

float SeededRuleRandom::percent() {
  constexpr int kSteps = 1 << 24;
  // The upper bound is excluded, so the + 1 lets step reach 2^24, which gives exactly 100.
  const int step = random_->range(0, kSteps + 1);
  return static_cast<float>(static_cast<double>(step) * (100.0 / kSteps));
}

std::int32_t SeededRuleRandom::index(std::int32_t n) {
  return n < 1 ? 0 : random_->range(0, n);
}

}  // namespace player
