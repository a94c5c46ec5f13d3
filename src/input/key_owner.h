#pragma once
// KeyOwner: what the input subsystem reads of a fighter. The fighter (the fight's Owner) lives
// above input and implements this: its fight, for the supplier's question whether keys may be
// read; its effective key state (the intercepted one while a scripted event holds it, else its
// own); and its facing, which decides which of LEFT and RIGHT is FRONT.
#include "input/key_state_view.h"

namespace input {

class ControlledFight;

class KeyOwner {
 public:
  virtual KeyStateView* ggetKeyState() const = 0;
  virtual bool isLeft() const = 0;
  virtual const ControlledFight* controlledFight() const = 0;

 protected:
  ~KeyOwner() = default;
};

}  // namespace input
