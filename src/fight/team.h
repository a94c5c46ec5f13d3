#pragma once
// Team: the fixed roster a team state stages from. What the fight loop needs
// of it so far: the group number that makes owners allies (the same number)
// or opponents (different numbers), its role, and whether its dead wait on
// stage for each other (bosses).
#include <cstdint>

#include "fight/team_type.h"

namespace fight {

class Team {
 public:
  explicit Team(std::int32_t teamGroupNo, const TeamType* teamType = nullptr,
                bool deadWaitingUntilAllStagingOwnerIsDead = false)
      : teamGroupNo(teamGroupNo),
        teamType(teamType),
        deadWaitingUntilAllStagingOwnerIsDead(deadWaitingUntilAllStagingOwnerIsDead) {}
  virtual ~Team() = default;

  std::int32_t teamGroupNo;
  // Null for a team made without a role (tests of the fight loop).
  const TeamType* teamType;
  // A dead owner of the team stays on stage until every staging owner of the
  // team has finished dying.
  bool deadWaitingUntilAllStagingOwnerIsDead;
};

}  // namespace fight
