#pragma once
// UserGrowth: the player's rank and the rank exp that decides it. Rank r needs (r + 10)² x 10
// exp (rank 1 at 1210, rank 10 at 4000); below 1210 the rank is 0. A fight's exp reaches the rank
// through the fight's transaction user (capped there) and the settlement's merge (uncapped), which
// is also when the rank is computed again.
#include <cstdint>

namespace player {

class UserGrowth {
 public:
  static constexpr double EXP_CAP = 1235753192.0;

  UserGrowth() = default;
  explicit UserGrowth(double exp) : exp(exp), rank(rankOfExp(exp)) {}
  static UserGrowth growth(double exp) { return UserGrowth(exp); }

  static double expOfRank(std::int32_t r) {
    const double n = static_cast<double>(r) + 10.0;
    return n * n * 10.0;
  }
  // The largest r >= 1 with exp >= expOfRank(r); 0 below 1210.
  static std::int32_t rankOfExp(double exp);
  double expOfRank() const { return expOfRank(rank); }
  double expOfNextRank() const { return expOfRank(rank + 1); }
  bool rankUpOk() const { return exp >= expOfNextRank(); }

  // exp = min(exp + value, EXP_CAP); the rank stays as it was.
  void expAdd(double value);
  // exp summed without the cap; the rank from the sum.
  void merge(const UserGrowth& o);

  template <class F>
  void saveFields(F& f) {
    f("exp", exp);
    f("rank", rank);
  }

  double exp = 0.0;
  std::int32_t rank = 0;
};

}  // namespace player
