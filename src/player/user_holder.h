#pragma once
// UserHolder: whatever answers the user record it belongs to: the record itself, and every owned
// character (its bound user). The open rules of courses and worlds read the done story flags
// through it.
#include "player/story_flag_box.h"

namespace player {

class User;

class UserHolder {
 public:
  virtual ~UserHolder() = default;
  // The record; null for a character bound to none.
  virtual User* ggetUser() = 0;
  // The record's done story flags (none for a character bound to no record).
  virtual const Story::StoryFlagBox& ggetStoryFlagBox() const = 0;
};

}  // namespace player
