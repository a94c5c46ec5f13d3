#include "input/press_push_type.h"

#include "input/control_command.h"

namespace input {

bool PressPushType::commandOk(const ControlCommand& command, const KeyOwner& owner) const {
  bool anyKey = false;
  for (const FightKey* key : command.keys()) {
    if (!duplOk(*key, owner)) return false;
    if (!anyKey && keyOk(*key, owner)) anyKey = true;
  }
  return anyKey;
}

}  // namespace input
