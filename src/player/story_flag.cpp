/*
 * Resolves a flag to its name or notice through whichever of its two pointers is set, turns a name
 * back into a flag, and keeps a set free of duplicates by linear search.
 */
#include "player/story_flag.h"

#include <algorithm>

namespace Story {

std::string_view StoryFlag::uniqueName() const {
  if (course_) return course_->name();
  if (special_) return special_->name();
  return {};
}

sys::Lstring StoryFlag::newGetMessage() const {
  if (course_) return course_->newGetMessage();
  if (special_) return special_->newGetMessage();
  return {};
}

void StoryFlagSet::add(const StoryFlag& flag) {
  if (flag && !contains(flag)) flags_.push_back(flag);
}

bool StoryFlagSet::contains(const StoryFlag& flag) const {
  // Equality compares the two pointers, so a flag matches by the member's address, not by its
  // text.
  return std::find(flags_.begin(), flags_.end(), flag) != flags_.end();
}

StoryFlag StoryFlagEx::parse(std::string_view uniqueName) {
  if (const player::CourseLibraryKey* course = player::CourseLibraryKey::valueOf(uniqueName)) return *course;
  if (const StoryFlagEnum* special = StoryFlagEnum::valueOf(uniqueName)) return *special;
  return {};
}

}  // namespace Story
