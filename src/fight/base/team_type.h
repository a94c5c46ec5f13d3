/*
 * Ties each team role to two function pointers, one giving the team index and one the marker
 * image, so what differs by role sits in its table row instead of a switch. The row list is used
 * twice, within the class and again after it to define the members. The role queries compare
 * addresses with those members, so a role is passed around by pointer or reference.
 */
#pragma once
// TeamType: the role a team plays in a fight. The role decides where the
// team's owners enter the stage, which marker image a player-side fighter
// wears when its character also fights elsewhere with the same colouring,
// and the branches other rules take (the quest player, minor enemies, bosses,
// free-battle slots).
#include <cstdint>
#include <string>

#include "core/kelvane_enum.h"

namespace fight {

class TeamState;
class TeamType;

namespace team_type_detail {
// Declared ahead of the table because its rows take these addresses. The bodies stay in the .cpp,
// where TeamState is a complete type.
std::int32_t zeroIndex(const TeamState& teamState);
std::int32_t freeBattleIndex(const TeamState& teamState);
std::string playerMark(const TeamType& type, const TeamState& teamState);
std::string friendMark(const TeamType& type, const TeamState& teamState);
std::string noMark(const TeamType& type, const TeamState& teamState);
std::string freeBattleMark(const TeamType& type, const TeamState& teamState);
}  // namespace team_type_detail

// Each row is the member name, its index supplier and its image function. Only FREE_BATTLE_FIGHTER
// reads the team state; the other rows give index 0 whatever the state.
#define VOP_TEAM_TYPE_MEMBERS(X)                                                                \
  X(QUEST_PLAYER, &team_type_detail::zeroIndex, &team_type_detail::playerMark)                  \
  X(TUTORIAL_DEMO_PLAYER, &team_type_detail::zeroIndex, &team_type_detail::playerMark)          \
  X(QUEST_FRIEND, &team_type_detail::zeroIndex, &team_type_detail::friendMark)                  \
  X(ZAKO, &team_type_detail::zeroIndex, &team_type_detail::noMark)                              \
  X(BOSS, &team_type_detail::zeroIndex, &team_type_detail::noMark)                              \
  X(WEAPON, &team_type_detail::zeroIndex, &team_type_detail::noMark)                            \
  X(FREE_BATTLE_FIGHTER, &team_type_detail::freeBattleIndex, &team_type_detail::freeBattleMark) \
  X(CHALLENGE_MODE_FIGHTER, &team_type_detail::zeroIndex, &team_type_detail::playerMark)

class TeamType final : public core::KelvaneEnum<TeamType> {
  KELVANE_ENUM(TeamType, VOP_TEAM_TYPE_MEMBERS)
 public:
  using TeamIndexSupplier = std::int32_t (*)(const TeamState& teamState);
  using SamePersonExistsImageFunc = std::string (*)(const TeamType& type, const TeamState& teamState);

  // Plain function pointers, not std::function, which would rule out the constexpr constructor
  // below.
  TeamIndexSupplier teamIndexSupplier;
  SamePersonExistsImageFunc samePersonExistsImageFunc;

  // Hands over the type itself so that an image function can ask it for its index, as
  // freeBattleMark does.
  std::string samePersonExistsImage(const TeamState& teamState) const {
    return samePersonExistsImageFunc(*this, teamState);
  }
  std::int32_t teamIndex(const TeamState& teamState) const { return teamIndexSupplier(teamState); }

  bool isQuestPlayer() const { return this == &QUEST_PLAYER; }
  bool isQuestOrChallengePlayer() const { return this == &QUEST_PLAYER || this == &CHALLENGE_MODE_FIGHTER; }
  bool isQuestOrChallengeOrDemoPlayer() const {
    return isQuestOrChallengePlayer() || this == &TUTORIAL_DEMO_PLAYER;
  }
  // TUTORIAL_DEMO_PLAYER is not included here, unlike in the query above.
  bool isQuestOrFreeOrChallengePlayer() const {
    return isQuestOrChallengePlayer() || this == &FREE_BATTLE_FIGHTER;
  }
  bool isFreeBattleFighter() const { return this == &FREE_BATTLE_FIGHTER; }
  bool isQuiestFriend() const { return this == &QUEST_FRIEND; }
  bool isZako() const { return this == &ZAKO; }
  bool isBoss() const { return this == &BOSS; }

 private:
  constexpr TeamType(core::EnumSeed seed, TeamIndexSupplier teamIndexSupplier,
                     SamePersonExistsImageFunc samePersonExistsImageFunc)
      : KelvaneEnum(seed),
        teamIndexSupplier(teamIndexSupplier),
        samePersonExistsImageFunc(samePersonExistsImageFunc) {}
};
#define VOP_TEAM_TYPE_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(TeamType, NAME, __VA_ARGS__)
// A row's two function pointers travel as the variadic arguments, in the order the private
// constructor takes them.
VOP_TEAM_TYPE_MEMBERS(VOP_TEAM_TYPE_DEFINE)
#undef VOP_TEAM_TYPE_DEFINE

}  // namespace fight
