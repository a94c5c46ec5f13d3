#pragma once
// Controller: where a fighter's seven keys come from (on-screen buttons, the keyboard and
// joysticks, the CPU brain, a scripted walk). Once per frame each key state bound to a
// controller calls routineUpdate(), then pushedBits() (by default push() for every key); a
// controller answers the same for a key within one frame. Controller::Key names the keys; a key's key2int is also its slot
// in the key state and its place in KeyIndex (key_state_view.h).
#include <array>
#include <cstdint>

#include "core/kelvane_enum.h"
#include "input/key_state_view.h"

namespace input {

class ControllerSupplier;

class Controller {
 public:
  class Key;

  explicit Controller(ControllerSupplier* controllerSupplier) : controllerSupplier(controllerSupplier) {}
  virtual ~Controller() = default;
  Controller(const Controller&) = delete;
  Controller& operator=(const Controller&) = delete;

  // Lets the controller refresh itself; called by every key state bound to it, so a
  // controller shared by several fighters is refreshed once per fighter per frame.
  virtual void routineUpdate() = 0;
  // Whether the key is down now.
  virtual bool push(const Key& key) = 0;
  // Every key's push() at once, one bit per key2int: what a key state reads each frame. A
  // controller that keeps its keys as bits answers them without asking key by key.
  virtual std::uint32_t pushedBits();

  // The key state that read the controller is gone (its fighter left with its fight, or was
  // given another controller). Only controllers whose supplier keeps what it made act on it;
  // the others may outlive their supplier's interest, or their supplier.
  virtual void keyStateReleased() {}

  int pushAsInt(const Key& key) { return push(key) ? 1 : 0; }
  // The two attack keys, A then B, for the guard checks.
  static std::array<const Key*, 2> abStream();

  // The supplier the controller belongs to; ControllerSupplierExt::regist moves it.
  ControllerSupplier* controllerSupplier;
};

#define VOP_CONTROLLER_KEY_MEMBERS(DEF_) \
  DEF_(A, 0)                             \
  DEF_(B, 1)                             \
  DEF_(C, 2)                             \
  DEF_(UP, 3)                            \
  DEF_(RIGHT, 4)                         \
  DEF_(DOWN, 5)                          \
  DEF_(LEFT, 6)

class Controller::Key final : public core::KelvaneEnum<Controller::Key> {
  KELVANE_ENUM(Key, VOP_CONTROLLER_KEY_MEMBERS)

 public:
  std::int32_t key2int;

  KeyIndex index() const { return static_cast<KeyIndex>(key2int); }
  // The first key whose key2int is keyCode; nullptr for a number outside 0 to 6.
  static const Key* of(std::int32_t keyCode);

 private:
  constexpr Key(core::EnumSeed seed, std::int32_t key2int) : KelvaneEnum(seed), key2int(key2int) {}
};
#define VOP_CONTROLLER_KEY_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(Controller::Key, NAME, __VA_ARGS__)
VOP_CONTROLLER_KEY_MEMBERS(VOP_CONTROLLER_KEY_DEFINE)
#undef VOP_CONTROLLER_KEY_DEFINE

}  // namespace input
