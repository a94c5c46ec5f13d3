/*
 * Holds the fixed data of one course and derives from it the stages it runs through, whether a
 * user may enter, and the state of a new fight. The constructor fills the object from a library
 * row, and requireFlags may still grow later when the course library links the courses. The
 * methods here are const, so one course can serve many fights.
 */
#include "course/course.h"

#include <algorithm>
#include <utility>

#include "core/exceptions.h"
#include "course/course_state.h"
#include "course/dungeon.h"
#include "player/user_holder.h"

namespace course {

Course::Course(const player::CourseLibraryKey& key, sys::Lstring name,
               const render::BgmLibraryKey& bgmSoundKey, const BossFlag& bossFlag,
               std::int32_t bonusElementNum, Story::StoryFlagSet requireFlags,
               const std::vector<const fight::UserPerson*>& expectedBosses,
               const std::vector<Dungeon*>& dungeons)
    : key(&key),
      name(std::move(name)),
      bgmSoundKey(&bgmSoundKey),
      bossFlag(&bossFlag),
      requireFlags(std::move(requireFlags)),
      bonusElementNum(bonusElementNum) {
  // Two bosses fill slots 0 and 1 and leave 2 to 4 null; a sixth would be dropped without an
  // error.
  for (std::size_t i = 0; i < expectedBosses.size() && i < BOSS_MAX_NUM; ++i)
    this->expectedBosses[i] = expectedBosses[i];
  steps.reserve(dungeons.size());
  // A null dungeon still makes a step, so step numbers keep matching the given list.
  for (Dungeon* dungeon : dungeons) steps.emplace_back(dungeon);
}

std::vector<Stage*> Course::stages() const {
  std::vector<Stage*> list;
  list.reserve(steps.size());
  for (const CourseStep& step : steps) list.push_back(step.dungeon ? step.dungeon->stage : nullptr);
  return list;
}

bool Course::availableBy(const player::UserHolder& userHolder) const {
  // all_of would also give true for an empty set; returning here spares fetching the flag box.
  if (requireFlags.empty()) return true;
  const Story::StoryFlagBox& box = userHolder.ggetStoryFlagBox();
  return std::all_of(requireFlags.begin(), requireFlags.end(),
                     [&box](const Story::StoryFlag& flag) { return box.contains(flag); });
}

std::unique_ptr<CourseStepState> Course::CourseStep::createState(CourseState& courseState) const {
  return std::make_unique<CourseStepState>(courseState, *this);
}

std::unique_ptr<fight::CourseState> Course::createState(fight::Fight* fight) const {
  // The progress needs a current step.
  if (steps.empty()) throw core::IllegalStateException("course " + std::string(key->name()) + " has no step");
  return std::make_unique<CourseState>(*this, fight);
}

}  // namespace course
