#pragma once
// TeamType: a team's role in the fight (the player's party, the quest friend, minor enemies,
// bosses, free-battle and challenge fighters ...). What the owners' death and other states ask of
// it: whether the team is a boss or minor-enemy team, and whether it is on the player's side.
#include "core/kelvane_enum.h"

namespace fight {

#define VOP_TEAM_TYPE_MEMBERS(X) \
  X(QUEST_PLAYER)                \
  X(TUTORIAL_DEMO_PLAYER)        \
  X(QUEST_FRIEND)                \
  X(ZAKO)                        \
  X(BOSS)                        \
  X(WEAPON)                      \
  X(FREE_BATTLE_FIGHTER)         \
  X(CHALLENGE_MODE_FIGHTER)

class TeamType final : public core::KelvaneEnum<TeamType> {
  KELVANE_ENUM(TeamType, VOP_TEAM_TYPE_MEMBERS)
 public:
  bool isQuestPlayer() const { return this == &QUEST_PLAYER; }
  bool isQuestOrChallengePlayer() const { return isQuestPlayer() || this == &CHALLENGE_MODE_FIGHTER; }
  bool isQuestOrChallengeOrDemoPlayer() const {
    return isQuestOrChallengePlayer() || this == &TUTORIAL_DEMO_PLAYER;
  }
  bool isQuestOrFreeOrChallengePlayer() const { return isQuestOrChallengePlayer() || isFreeBattleFighter(); }
  bool isFreeBattleFighter() const { return this == &FREE_BATTLE_FIGHTER; }
  bool isQuiestFriend() const { return this == &QUEST_FRIEND; }
  bool isZako() const { return this == &ZAKO; }
  bool isBoss() const { return this == &BOSS; }

 private:
  constexpr explicit TeamType(core::EnumSeed seed) : KelvaneEnum(seed) {}
};
#define VOP_TEAM_TYPE_DEFINE(NAME) KELVANE_ENUM_MEMBER(TeamType, NAME)
VOP_TEAM_TYPE_MEMBERS(VOP_TEAM_TYPE_DEFINE)
#undef VOP_TEAM_TYPE_DEFINE

}  // namespace fight
