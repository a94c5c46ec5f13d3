#pragma once
// FightPagePlayerState: the player side of a fight on the fight page: its team states (the
// party's first, then the friend's in a quest, or the free-battle slots) and the defeat watch.
// When every player team that may stand on stage (tag count above 0) has nobody on stage or
// waiting, once: a quest opens the page's continue dialog, a challenge ends as lost, a tutorial
// demo ends lost. A continue puts a fresh team in the place of the beaten one and clears
// alreadyLosed, so that the next wipe-out is seen again.
//
// A replaced team state is kept to the end of the fight: its fallen owners may still be drawn or
// named by what the fight keeps.
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "fight/loop/course_state.h"

namespace fight {
class Fight;
class TeamState;
}  // namespace fight

namespace Pages {

class FightPagePlayerState final : public fight::PlayerState {
 public:
  FightPagePlayerState(fight::Fight* fight, std::vector<std::unique_ptr<fight::TeamState>> teamStates);
  ~FightPagePlayerState() override;

  std::span<fight::TeamState* const> playerTeamStates() override { return list_; }
  Tree::Children ggetChildren() override { return children_; }
  void run() override;

  // Puts `state` in place i of the list (appended when i is past its end).
  void replaceTeamState(std::size_t i, std::unique_ptr<fight::TeamState> state);

  bool alreadyLosed = false;

 private:
  void relist();

  fight::Fight* fight_;
  std::vector<std::unique_ptr<fight::TeamState>> states_;
  std::vector<std::unique_ptr<fight::TeamState>> replaced_;
  std::vector<fight::TeamState*> list_;
  std::vector<Tree::TreeRunner*> children_;
};

}  // namespace Pages
