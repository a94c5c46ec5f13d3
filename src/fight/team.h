#pragma once
// Team: the fixed roster a team state stages from. What the fight loop needs
// of it so far: the group number that makes owners allies (the same number)
// or opponents (different numbers).
#include <cstdint>

namespace fight {

class Team {
 public:
  explicit Team(std::int32_t teamGroupNo) : teamGroupNo(teamGroupNo) {}
  virtual ~Team() = default;

  std::int32_t teamGroupNo;
};

}  // namespace fight
