#pragma once
// CourseState: the progress through a course in one fight, the course side of the fight's world
// (fight/loop/course_state.h). It keeps one CourseStepState per step, all built when the fight
// is prepared (every enemy team of every step exists from the start), and which step is
// current; only the current step runs and fights.
//
// A step first fields its minor-enemy (zako) teams; once all are annihilated its boss teams
// (latched: zakoCompleted, then bossCompleted, the step's "cleared"). A step without a zako team
// goes straight to its bosses; a step without any team is cleared in its first frame.
//
// In quests and the tutorial demo the party walks on: holding right at the right limit of a
// cleared step moves to the next step, every owner of the walker's team (and of the second
// player team, the friend's) put at x = 0 facing right (the world's clamp brings them to the
// left limit), and the course's music again; items still lying on the field go to the walker
// first. At the last step the same walk wins the course once (WIN, or TUTORIAL_DEMO_END in the
// demo). Holding left at the left limit goes back a step (to its right end, facing left), unless
// the CPU brain steers the walker (the world's rule, fight/loop/world_state.cpp). In
// free battle and the challenge the first step is all there is.
//
// The stage and its realms, the dropped items and the team lists are the current step's.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "course/course.h"
#include "course/stage.h"
#include "fight/base/field_item_states.h"
#include "fight/loop/course_state.h"

namespace fight {
class Fight;
class Owner;
class TeamState;
}  // namespace fight

namespace course {

class Course;
class CourseState;
class Stage;

class CourseStepState final : public Tree::TreeRunner {
 public:
  CourseStepState(CourseState& parent, const Course::CourseStep& courseStep);
  ~CourseStepState() override;

  CourseState* parent;
  const Course::CourseStep* courseStep;
  bool zakoCompleted = false;
  bool bossCompleted = false;
  fight::FieldItemStates fieldItemStates{Tree::DeadTiming::RUN_TO_DEAD};

  std::span<fight::TeamState* const> zakoTeamStates() const { return zakos_; }
  std::span<fight::TeamState* const> bossTeamStates() const { return bosses_; }
  // The boss teams once the zako part is completed, the zako teams before.
  std::span<fight::TeamState* const> fighterTeamStates() const;
  // The step's stage; null for a dungeon without one.
  Stage* stage() const;

  // The two latches.
  void run() override;
  // The teams in play, then the field items.
  Tree::Children ggetChildren() override;

 private:
  std::vector<std::unique_ptr<fight::TeamState>> owned_;
  std::vector<fight::TeamState*> zakos_;
  std::vector<fight::TeamState*> bosses_;
  // Reused every step, so that a steady frame allocates nothing.
  std::vector<Tree::TreeRunner*> children_;
};

class CourseState final : public fight::CourseState {
 public:
  CourseState(const Course& course, fight::Fight* fight);
  ~CourseState() override;

  const Course* course;
  fight::Fight* fight;
  std::vector<std::unique_ptr<CourseStepState>> stepStates;
  std::int32_t currentStepIndex = 0;
  bool alreadyWinned = false;

  CourseStepState& currentStepState() const {
    return *stepStates[static_cast<std::size_t>(currentStepIndex)];
  }
  std::int32_t lastStep() const { return static_cast<std::int32_t>(stepStates.size()) - 1; }
  // Makes `to` current when it is a step of the course.
  bool goOtherStepAndSuccess(std::int32_t to);
  // The course's music again, at volume rate 1.0 with fade 0.9.
  void bgmReset();

  // ------------------------------------------------------------ the fight's course state
  void run() override {}
  Tree::Children ggetChildren() override;
  std::span<fight::TeamState* const> getCurrentZakoTeamStates() override;
  std::span<fight::TeamState* const> getCurrentBossTeamStates() override;
  std::span<fight::TeamState* const> currentFighterTeamStates() override;
  // The current stage's realms and size; zero for a step without a stage.
  std::array<double, 2> xRealm() const override;
  std::array<double, 2> yRealm() const override;
  arithmetic::Dim3 stageSize() const override;
  fight::FieldItemStates* fieldItemStates() override { return &currentStepState().fieldItemStates; }
  bool bossCompleted() const override { return currentStepState().bossCompleted; }
  void goNextStep(fight::Owner& moveOwner) override;
  void goBackStep(fight::TeamState& teamState) override;
  void drawStage(render::CameraR* camera) override;

 private:
  bool questOrTutorial() const;
  // Puts every owner of the team, and of the second player team, at x facing the given way.
  void moveParty(fight::TeamState* teamState, double x, bool left) const;
  // The current step's stage (null for a step without one). Every fighter's move asks for the
  // stage's realms a few times a frame, so the stage is kept for the step it was found for
  // (a step's stage never changes) instead of found through the step, its course step and its
  // dungeon each time.
  Stage* stageNow() const;
  std::array<Tree::TreeRunner*, 1> children_{};
  mutable Stage* stage_ = nullptr;
  mutable std::int32_t stageStep_ = -1;
  // The stage's keys in the fight screen's table, made at the stage's first drawing there.
  StageRenderKeys stageKeys_;
};

}  // namespace course
