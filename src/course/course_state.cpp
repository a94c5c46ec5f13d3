/*
 * Runs one fight's way through a course. CourseState keeps a CourseStepState for each step and an
 * index of the current one, and its team lists, stage, drawing and children are read through that
 * index. A step's run() latches its two completion flags, which decide the teams that
 * fighterTeamStates() and ggetChildren() give out. goNextStep() and goBackStep() shift the index,
 * then place the party and restart the music. A walk past the last step ends in the win event once
 * all steps are cleared.
 */
#include "course/course_state.h"

#include <algorithm>

#include "course/course.h"
#include "course/dungeon.h"
#include "course/stage.h"
#include "fight/items/field_item_sub_owner.h"
#include "fight/loop/facilitator.h"
#include "fight/loop/fight.h"
#include "fight/loop/fight_mode.h"
#include "fight/loop/team.h"
#include "fight/loop/team_state.h"
#include "fight/loop/tutorial_demo_manager.h"
#include "fight/loop/win_or_lose.h"
#include "fight/movement/space_state.h"
#include "fight/owner/owner.h"
#include "fight/seams/facilitator_page.h"
#include "fight/seams/fight_event_manager.h"
#include "render/bgm_library.h"
#include "render/camera_r.h"

namespace course {

namespace {
// True for an empty list as well. run() relies on this: a step without minor enemies, or without a
// boss, counts that part as done.
bool allAnnihilated(std::span<fight::TeamState* const> teams) {
  return std::all_of(teams.begin(), teams.end(),
                     [](const fight::TeamState* ts) { return ts->annihilated(); });
}
}  // namespace

// ---------------------------------------------------------------- one step

CourseStepState::CourseStepState(CourseState& parent, const Course::CourseStep& courseStep)
    : parent(&parent), courseStep(&courseStep) {
  Dungeon* dungeon = courseStep.dungeon;
  if (!dungeon) return;
  if (dungeon->zakoTeamProvider) {
    owned_.push_back(
        fight::TeamState::of(dungeon->zakoTeamProvider->createTeam(parent.fight, dungeon->tagNum)));
    // owned_ keeps the team alive; the raw pointer stays good when owned_ grows, as only the
    // unique_ptr moves.
    zakos_.push_back(owned_.back().get());
  }
  if (dungeon->bossTeamProvider) {
    owned_.push_back(
        fight::TeamState::of(dungeon->bossTeamProvider->createTeam(parent.fight, dungeon->tagNum)));
    bosses_.push_back(owned_.back().get());
  }
  // Its teams and the field items: the list a frame of the step hands its runner.
  children_.reserve(owned_.size() + 1);
  // Room for the items a crowd's knock-downs leave lying at once, as the fight gives the first
  // step's before its first frame: a later step's first drop makes nothing on the heap.
  constexpr std::size_t kFieldItemRoom = 64;
  fieldItemStates.reserve(kFieldItemRoom);
}

CourseStepState::~CourseStepState() = default;

// Boss teams exist from construction but stay out of play until the minor-enemy latch is set. The
// span views this step's own vector, so fetch it again after the latch or the step changes.
std::span<fight::TeamState* const> CourseStepState::fighterTeamStates() const {
  return zakoCompleted ? std::span<fight::TeamState* const>(bosses_)
                       : std::span<fight::TeamState* const>(zakos_);
}

Stage* CourseStepState::stage() const {
  return courseStep->dungeon ? courseStep->dungeon->stage : nullptr;
}

// Minor enemies are tested first, so a step with no teams sets both latches in a single call.
// Neither is cleared here, so a step walked back into stays cleared.
void CourseStepState::run() {
  if (!zakoCompleted && allAnnihilated(zakos_)) zakoCompleted = true;
  if (!bossCompleted && zakoCompleted && allAnnihilated(bosses_)) bossCompleted = true;
}

Tree::Children CourseStepState::ggetChildren() {
  // Rebuilt on each call because the latch swaps the teams; annihilated minor-enemy teams thus
  // stop being run.
  children_.clear();
  for (fight::TeamState* ts : fighterTeamStates()) children_.push_back(ts);
  children_.push_back(&fieldItemStates);
  return children_;
}

// ---------------------------------------------------------------- the course

CourseState::CourseState(const Course& course, fight::Fight* fight) : course(&course), fight(fight) {
  stepStates.reserve(course.steps.size());
  // States follow the order of course.steps, so one index serves both. currentStepState() does not
  // check its index, so a course needs at least one step.
  for (const Course::CourseStep& step : course.steps) stepStates.push_back(step.createState(*this));
}

CourseState::~CourseState() = default;

bool CourseState::goOtherStepAndSuccess(std::int32_t to) {
  // With three steps lastStep() is 2, so -1 and 3 are refused and the index stays valid.
  if (to < 0 || to > lastStep()) return false;
  currentStepIndex = to;
  return true;
}

void CourseState::bgmReset() {
  fight::Facilitator* f = fight ? fight->facilitator : nullptr;
  if (f && f->fightPage && course->bgmSoundKey) f->fightPage->playBgm(*course->bgmSoundKey, 1.0, 0.9);
}

Tree::Children CourseState::ggetChildren() {
  children_[0] = &currentStepState();
  return children_;
}

std::span<fight::TeamState* const> CourseState::getCurrentZakoTeamStates() {
  return currentStepState().zakoTeamStates();
}

std::span<fight::TeamState* const> CourseState::getCurrentBossTeamStates() {
  return currentStepState().bossTeamStates();
}

std::span<fight::TeamState* const> CourseState::currentFighterTeamStates() {
  return currentStepState().fighterTeamStates();
}

Stage* CourseState::stageNow() const {
  // stageStep_ starts at -1, which matches no step, so the first call looks the stage up. A new
  // index refreshes it by itself, and a null stage is remembered too.
  if (stageStep_ != currentStepIndex) {
    stage_ = currentStepState().stage();
    stageStep_ = currentStepIndex;
  }
  return stage_;
}

std::array<double, 2> CourseState::xRealm() const {
  const Stage* stage = stageNow();
  return stage ? stage->xRealm : std::array<double, 2>{0.0, 0.0};
}

std::array<double, 2> CourseState::yRealm() const {
  const Stage* stage = stageNow();
  return stage ? stage->yRealm : std::array<double, 2>{0.0, 0.0};
}

arithmetic::Dim3 CourseState::stageSize() const {
  const Stage* stage = stageNow();
  // The stage's height goes into the third component; the second is 0.
  return stage ? arithmetic::Dim3(stage->width, 0.0, stage->height) : arithmetic::Dim3::ZERO;
}

void CourseState::drawStage(render::CameraR* camera) {
  Stage* stage = currentStepState().stage();
  if (stage && camera) stage->draw(*camera, render::CameraR::STAGE_DEFAULT_DEPTH, stageKeys_);
}

bool CourseState::questOrTutorial() const {
  const fight::Facilitator* f = fight ? fight->facilitator : nullptr;
  // A true answer also proves that fight, facilitator and fightMode are not null, which
  // goNextStep() relies on when it dereferences them.
  return f && f->fightMode && f->fightMode->isQuestOrTutorial();
}

void CourseState::moveParty(fight::TeamState* teamState, double x, bool left) const {
  // The team's owners on stage, waiting and out, in that order, read in place: a step change
  // is a frame of the fight like any other and makes nothing on the heap.
  const auto place = [x, left](fight::TeamState* ts) {
    if (!ts) return;
    for (const std::vector<fight::Owner*>* list : {&ts->stagings, &ts->remainings, &ts->deads}) {
      for (fight::Owner* owner : *list) {
        const arithmetic::Dim3 p = owner->spaceState->p;
        owner->spaceState->p = arithmetic::Dim3(x, p.y(), p.z());
        owner->spaceState->dir.isLeft = left;
      }
    }
  };
  place(teamState);
  if (fight && fight->worldState) {
    const std::span<fight::TeamState* const> players = fight->worldState->playerTeamStates();
    // The comparison keeps the walker's own team from being placed twice.
    if (players.size() >= 2 && players[1] != teamState) place(players[1]);
  }
}

void CourseState::goNextStep(fight::Owner& moveOwner) {
  if (!questOrTutorial()) return;
  // What still lies on the stage being left goes to the one leaving it.
  fight::FieldItemSubOwner::handOverTo(currentStepState().fieldItemStates, moveOwner);
  // From index 1 of three steps this moves to 2 and returns; from 2 the move is refused and the
  // win check below runs. The items are handed over first because currentStepState() means the new
  // step afterwards.
  if (goOtherStepAndSuccess(currentStepIndex + 1)) {
    moveParty(moveOwner.teamState(), 0.0, false);
    bgmReset();
    return;
  }
  const bool allCleared =
      std::all_of(stepStates.begin(), stepStates.end(),
                  [](const std::unique_ptr<CourseStepState>& s) { return s->bossCompleted; });
  // The walk can be repeated at the last step; the latch lets the end be registered once.
  if (!allCleared || alreadyWinned) return;
  fight::Facilitator* f = fight->facilitator;
  const bool demo = f->fightMode->isTutorialDemo();
  if (demo && f->tutorialDemoManager) f->tutorialDemoManager->winorLoseType = fight::NavyWinOrLoseType::WIN;
  if (f->eventManager)
    f->eventManager->registFightEnd(*f, demo ? fight::WinOrLose::TUTORIAL_DEMO_END : fight::WinOrLose::WIN);
  alreadyWinned = true;
}

void CourseState::goBackStep(fight::TeamState& teamState) {
  // The mode is tested first because goOtherStepAndSuccess() already changes the index. Items stay
  // with the step being left.
  if (!questOrTutorial() || !goOtherStepAndSuccess(currentStepIndex - 1)) return;
  moveParty(&teamState, 999999.0, true);
  bgmReset();
}

}  // namespace course
