// Not built yet: the user record and the owned characters of src/player/ implement it; tests and the boot
// hold a story flag box of their own.
#pragma once
// UserHolder: what the open rules of courses and worlds read of a user: its done story flags.
// The user record answers for itself, an owned character for the user it belongs to.
#include "player/story_flag_box.h"

namespace player {

class UserHolder {
 public:
  virtual ~UserHolder() = default;
  virtual const Story::StoryFlagBox& ggetStoryFlagBox() const = 0;
};

}  // namespace player
