/*
 * Supplies the index and marker functions that the rows of the team type table point to.
 */
#include "fight/base/team_type.h"

#include "fight/loop/team_state.h"

namespace fight::team_type_detail {

std::int32_t zeroIndex(const TeamState&) {
  return 0;
}
std::int32_t freeBattleIndex(const TeamState& teamState) {
  return teamState.teamIndexForFreeBattle;
}
std::string playerMark(const TeamType&, const TeamState&) {
  return "player_mark";
}
std::string friendMark(const TeamType&, const TeamState&) {
  return "friend_mark";
}
std::string noMark(const TeamType&, const TeamState&) {
  return "";
}
// Player 1 wears "1P_mark", player 2 "2P_mark", and so on.
std::string freeBattleMark(const TeamType& type, const TeamState& teamState) {
  // The index is used as it stands, with nothing added: a teamIndexForFreeBattle of 2 gives
  // "2P_mark".
  return std::to_string(type.teamIndex(teamState)) + "P_mark";
}

}  // namespace fight::team_type_detail
