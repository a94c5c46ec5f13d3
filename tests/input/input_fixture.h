#pragma once
// Small stand-ins for what the fight gives the input subsystem: a pad whose keys a test sets,
// a supplier that can refuse, and a fighter with a facing and an effective key state.
#include <memory>
#include <set>

#include "input/controller_supplier.h"
#include "input/key_owner.h"
#include "input/key_state.h"

namespace input::testing {

using Key = Controller::Key;

class PadController final : public Controller {
 public:
  explicit PadController(ControllerSupplier* supplier) : Controller(supplier) {}
  void routineUpdate() override { ++refreshes; }
  bool push(const Key& key) override { return down.count(&key) != 0; }

  std::set<const Key*> down;
  int refreshes = 0;
};

class GateSupplier final : public ControllerSupplier {
 public:
  core::ConcurrentList<std::shared_ptr<Controller>>& controllers() override { return list; }
  bool prepared(const ControlledFight*) override { return open; }

  bool open = true;
  core::ConcurrentList<std::shared_ptr<Controller>> list;
};

class TestOwner final : public KeyOwner {
 public:
  KeyStateView* ggetKeyState() const override { return keyState; }
  bool isLeft() const override { return left; }
  const ControlledFight* controlledFight() const override { return nullptr; }

  KeyStateView* keyState = nullptr;
  bool left = false;
};

// A fighter with its own pad and key state; step() is one fight frame's key update.
struct PadFighter {
  PadFighter() : pad(std::make_shared<PadController>(&supplier)), keys(&owner, pad) {
    owner.keyState = &keys;
  }

  void step(std::set<const Key*> down) {
    pad->down = std::move(down);
    keys.run();
  }

  GateSupplier supplier;
  TestOwner owner;
  std::shared_ptr<PadController> pad;
  KeyState keys;
};

}  // namespace input::testing
