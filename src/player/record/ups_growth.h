#pragma once
// Growth and UpsGrowth: an owned character's experience and level, from 1 to 100.
//
// The curve: level 1 needs nothing, level 100 needs 30000, and level L between them
// (L + 10)² x 2.48 (the square in whole numbers, the product in double: level 2 needs 357.12,
// level 10 992, level 99 29464.88). Experience keeps growing past level 100. Reborn takes 30000
// off (not below 0) and puts the level back to 1 without computing it again; the next experience
// gain raises it as far as the remaining experience allows.
//
// Saved as "_growth": {"exp": 1210.5, "level": 12}.
#include <cstdint>

namespace player {

class UserPerson;

class Growth {
 public:
  Growth() = default;
  Growth(double exp, std::int32_t level) : exp(exp), level(level) {}
  virtual ~Growth() = default;

  virtual void expAdd(double value) = 0;
  virtual double expOfLevel(std::int32_t level) const = 0;
  // The last level L counting up from 1 whose expOfLevel(L) is at most exp; 0 below 0.
  virtual std::int32_t levelOfExp(double exp) const;
  void levelAdd(std::int32_t value) { level += value; }
  double expOfLevel() const { return expOfLevel(level); }
  // The experience reaches the next level.
  bool levelUpOk() const { return exp >= expOfLevel(level + 1); }

  template <class F>
  void saveFields(F& f) {
    f("exp", exp);
    f("level", level);
  }

  double exp = 0.0;
  std::int32_t level = 0;
};

class UpsGrowth final : public Growth {
 public:
  static constexpr std::int32_t MAX_LEVEL_OF_UPS = 100;
  static constexpr std::int32_t LV_INITIAL_VALUE = 1;
  static constexpr double EXP_LV1_VALUE = 0.0;
  static constexpr double EXP_LV100_VALUE = 30000.0;

  UpsGrowth() = default;
  UpsGrowth(double exp, std::int32_t level) : Growth(exp, level) {}

  // No upper bound.
  void expAdd(double value) override { exp += value; }
  double expOfLevel(std::int32_t level) const override;
  // 100 from 30000 on; the plain rule below it.
  std::int32_t levelOfExp(double exp) const override;
  using Growth::expOfLevel;
  // False at level 100; otherwise whether the experience reaches the next level.
  bool levelUpOk() const { return level <= MAX_LEVEL_OF_UPS - 1 && Growth::levelUpOk(); }
  // What the next level still needs; 0 at level 100.
  double nextLvExp() const;
  void reborn();

  // The skill and badge cost budget of a character: the whole part of a level-300 status at its
  // level times its star rate, plus 100 (134 at level 1 star 1, 400 at level 100 star 1).
  static std::int32_t maxCost(const UserPerson& ups);
};

}  // namespace player
