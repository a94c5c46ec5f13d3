#pragma once
// AbstractWorld: a selectable group of courses with a name and the story flags that open it:
// the seven chapters of the main quest (chapter.h) and the sixteen event-battle groups
// (event_battle_group.h). The courses are the course library's rows, in play order; a course
// key without a row would stand as null.
#include <utility>
#include <vector>

#include "player/story_flag.h"
#include "system/lstring.h"

namespace player {
class UserHolder;
}

namespace course {

class Course;

class AbstractWorld {
 public:
  AbstractWorld(sys::Lstring name, Story::StoryFlagSet requireFlags, std::vector<const Course*> courses)
      : name(std::move(name)), requireFlags(std::move(requireFlags)), courses(std::move(courses)) {}
  AbstractWorld(const AbstractWorld&) = delete;
  AbstractWorld& operator=(const AbstractWorld&) = delete;

  sys::Lstring name;
  Story::StoryFlagSet requireFlags;
  std::vector<const Course*> courses;

  // Open when it requires nothing (the user is not asked), else when the user has done every
  // flag it requires.
  bool availableBy(const player::UserHolder& userHolder) const;
  // A new list of the courses the user may enter, in the world's order.
  std::vector<const Course*> availableCoursesBy(const player::UserHolder& userHolder) const;

 protected:
  ~AbstractWorld() = default;
};

}  // namespace course
