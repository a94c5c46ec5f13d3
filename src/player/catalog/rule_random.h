#pragma once
// RuleRandom: the draws of the game's rules: a chance in percent (a float from 0 to 100, both
// ends possible; a chance passes when it is greater than the draw) and a pick from a list (a
// whole number from 0 up to the count, the count excluded).
//
// In a fight the draws take the fight's seeded source (FightRuleRandom over the fight context's
// random), so a fight repeats frame for frame; outside fights the player's services give one
// source (player_services.h), which tests replace with a scripted one.
#include <cstdint>

#include "platform/random.h"

namespace player {

class RuleRandom {
 public:
  virtual ~RuleRandom() = default;
  // In [0, 100], both ends possible.
  virtual float percent() = 0;
  // In [0, n); 0 when n < 1.
  virtual std::int32_t index(std::int32_t n) = 0;
};

// Draws from a seedable source: 2^24 + 1 evenly spaced steps from 0 to 100 inclusive.
class SeededRuleRandom final : public RuleRandom {
 public:
  explicit SeededRuleRandom(plat::Random& random) : random_(&random) {}
  float percent() override;
  std::int32_t index(std::int32_t n) override;

 private:
  plat::Random* random_;
};

}  // namespace player
