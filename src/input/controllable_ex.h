#pragma once
// ControllableEx: the two key tests every press kind shares (held, not held), and the match of
// anything that owns a control map group.
#include "input/fight_key.h"
#include "input/key_owner.h"

namespace input {

// A test of one fight key of an owner.
using FightKeyTest = bool (*)(const FightKey&, const KeyOwner&);

struct ControllableEx {
  // Hold count above 0; the same test on every call.
  static FightKeyTest PRESS_ON() { return &pressOn; }
  // Hold count 0; the same test on every call.
  static FightKeyTest PRESS_OFF() { return &pressOff; }

  // me.ggetControls().matchProcStream(owner), for any Controllable.
  template <class Me>
  static auto matchControlProcStream(Me& me, const KeyOwner& owner) {
    return me.ggetControls().matchProcStream(owner);
  }

  static bool pressOn(const FightKey& key, const KeyOwner& owner) { return key.charge(owner) > 0; }
  static bool pressOff(const FightKey& key, const KeyOwner& owner) { return key.charge(owner) == 0; }
};

}  // namespace input
