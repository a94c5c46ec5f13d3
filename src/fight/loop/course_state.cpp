/*
 * Joins the player side and the course into one world, whose list of fighting teams is put
 * together afresh on each call.
 */
#include "fight/loop/course_state.h"

namespace fight {

CourseWorldState::CourseWorldState(std::unique_ptr<PlayerState> player, std::unique_ptr<CourseState> course,
                                   render::CameraR* camera, Fight* fight)
    : WorldState(fight), playerState(std::move(player)), courseState(std::move(course)), camera(camera) {
  children_ = {playerState.get(), courseState.get(), effectStatesRunner()};
}

// The span views fighters_, so the next call overwrites what an earlier caller still holds.
std::span<TeamState* const> CourseWorldState::fighterTeamStates() {
  fighters_.clear();
  const auto players = playerState->playerTeamStates();
  const auto step = courseState->currentFighterTeamStates();
  fighters_.insert(fighters_.end(), players.begin(), players.end());
  fighters_.insert(fighters_.end(), step.begin(), step.end());
  return fighters_;
}

}  // namespace fight
