/*
 * Picks at most one new direction key from the fighter's action and facing.
 */
#include "input/direction_controller.h"

namespace input {

ControllerKeySet& DirectionController::brain(DirectionController& me) {
  using K = Controller::Key;
  ControllerKeySet& keys = me.inputs;
  const std::string_view alias = me.fight->aliasName(*me.owner);
  const bool left = me.owner->isLeft();
  // Must come before clear(), or the key that turned the fighter would be dropped as soon as it
  // faces the wanted side.
  if (alias == "STAND" && left == me.toLeft) return keys;
  keys.clear();
  if (alias == "RUN") {
    keys.add(left ? K::RIGHT : K::LEFT);
  } else if (alias == "STAND") {
    keys.add(me.toLeft ? K::LEFT : K::RIGHT);
  }
  return keys;
}

}  // namespace input
