/*
 * Checks a world's own flags and its courses' conditions separately: the course list is built
 * without asking whether the world itself is open.
 */
#include "course/abstract_world.h"

#include <algorithm>

#include "course/course.h"
#include "player/user_holder.h"

namespace course {

bool AbstractWorld::availableBy(const player::UserHolder& userHolder) const {
  if (requireFlags.empty()) return true;
  const Story::StoryFlagBox& box = userHolder.ggetStoryFlagBox();
  return std::all_of(requireFlags.begin(), requireFlags.end(),
                     [&box](const Story::StoryFlag& flag) { return box.contains(flag); });
}

std::vector<const Course*> AbstractWorld::availableCoursesBy(const player::UserHolder& userHolder) const {
  std::vector<const Course*> open;
  // Null entries are tested first and left out, so callers never receive a null pointer.
  for (const Course* course : courses)
    if (course && course->availableBy(userHolder)) open.push_back(course);
  return open;
}

}  // namespace course
