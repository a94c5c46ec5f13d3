#pragma once
// UserKeyMap: the key map the keyboard and joystick controllers read: the current user's, in its
// settings (saved with the record). Before a user has loaded (the first frames of the boot) the
// default map, which is not saved anywhere.
#include <functional>

#include "input/key_joy_controller_supplier.h"
#include "player/record/user.h"

namespace sys {

class UserKeyMap final : public input::CurrentKeyMap {
 public:
  input::KeyboardKeyMap* currentKeyMap() override {
    player::User* user = usr ? usr() : nullptr;
    return user ? &user->config._keyboardKeyMap : &beforeUser_;
  }

  // The system object's current user.
  std::function<player::User*()> usr;

 private:
  input::KeyboardKeyMap beforeUser_;
};

}  // namespace sys
