#pragma once
// PlayerState: the player's side of a fight, its teams (in a quest the party's team, then the
// chosen friend's with tag count 0), and the watch for its defeat in quests, challenges and the
// tutorial demo.
//
// The side is defeated once every counting team is annihilated: a team of the party
// (QUEST_PLAYER, CHALLENGE_MODE_FIGHTER, TUTORIAL_DEMO_PLAYER) with a tag count of 1 or more. The
// friend's team, tag count 0, never counts, so its wipe-out alone is no defeat; a side with no
// counting team at all is defeated at once. A defeat is handled once: a quest opens the continue
// offer, a challenge raises its referee's lose flag, the demo notes LOSE and its end; after a
// continue the fight screen clears alreadyLosed, and a later wipe-out offers again.
//
// A continue puts a fresh team in the place of the beaten one (replaceTeamState); the replaced
// team state is kept to the end of the fight, since its fallen owners may still be drawn or named
// by what the fight keeps.
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "fight/loop/course_state.h"

namespace fight {
class Fight;
class TeamState;
}  // namespace fight

namespace course {

class PlayerState final : public fight::PlayerState {
 public:
  PlayerState(fight::Fight* fight, std::vector<std::unique_ptr<fight::TeamState>> teamStates);
  ~PlayerState() override;

  fight::Fight* fight;
  bool alreadyLosed = false;

  std::span<fight::TeamState* const> playerTeamStates() override { return teams_; }
  std::span<fight::TeamState* const> fighterTeamStates() const { return teams_; }

  // The defeat watch.
  void run() override;
  Tree::Children ggetChildren() override { return children_; }

  // Puts `state` in place i of the teams (appended when i is past their end).
  void replaceTeamState(std::size_t i, std::unique_ptr<fight::TeamState> state);

 private:
  void relist();

  std::vector<std::unique_ptr<fight::TeamState>> owned_;
  std::vector<std::unique_ptr<fight::TeamState>> replaced_;
  std::vector<fight::TeamState*> teams_;
  std::vector<Tree::TreeRunner*> children_;
};

}  // namespace course
