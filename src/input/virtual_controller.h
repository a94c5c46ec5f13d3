#pragma once
// VirtualController: the on-screen buttons of the fight screen as a controller, one object
// shared by every fighter whose controller kind is VIRTUAL (they all see the same presses); and
// its supplier, which holds it from construction on.
//
// The fight screen has eleven touch buttons: A, B, the combined AB, and an eight-way pad. A key
// is down while any button that carries it is touched:
//   A     A, AB                 LEFT   LEFT, LEFTUP, LEFTDOWN      UP    UP, LEFTUP, RIGHTUP
//   B     B, AB                 RIGHT  RIGHT, RIGHTUP, RIGHTDOWN   DOWN  DOWN, LEFTDOWN, RIGHTDOWN
//   C     never
//
// Binding. The controller reads one fight page. Every frame, before any key is read, the key
// state asks the supplier whether it is prepared: with a bound page that still exists it is;
// otherwise it binds the page of the fight's facilitator, and without a facilitator it is not
// (that frame's counters stay as they were). So a page stays bound into later fights until the
// engine destroys it. The page is held weakly and asked whether it still exists, since the
// page framework, not this controller, decides how long a page lives.
//
// On the desktop the pad also answers the keyboard (alsoReadKeys): a key is down while a button
// that carries it is touched or the key the user's key map binds to it is held, so a new player,
// whose saved controller is the pad, plays from the arrows, Z and X without switching first.
#include <array>
#include <memory>

#include "input/controller.h"
#include "input/controller_supplier.h"

namespace input {

enum class VirtualButton { A, B, AB, UP, RIGHTUP, RIGHT, RIGHTDOWN, DOWN, LEFTDOWN, LEFT, LEFTUP };
inline constexpr int VIRTUAL_BUTTON_COUNT = 11;

// The fight screen as the on-screen controller reads it. The page framework implements it.
class VirtualButtonPage {
 public:
  virtual ~VirtualButtonPage() = default;
  // The button's touched flag: set from pointer down, enter or click until pointer up, exit or
  // the end of a drag.
  virtual bool touched(VirtualButton button) const = 0;
  // False once the engine has destroyed the page (it may still be in memory until the end of
  // the frame).
  virtual bool pageExists() const = 0;
};

class VirtualController final : public Controller {
 public:
  explicit VirtualController(ControllerSupplier* supplier) : Controller(supplier) {}

  void bindFightPage(std::weak_ptr<VirtualButtonPage> page) { fightPage = std::move(page); }
  // A bound page that has not been destroyed.
  bool hasLivePage() const;

  void routineUpdate() override {}
  bool push(const Key& key) override;

  std::weak_ptr<VirtualButtonPage> fightPage;
  // The keyboard read beside the buttons; null where the pad is touch alone.
  std::shared_ptr<Controller> keys;
};

class KeyJoyControllerSupplier;

class VirtualControllerSupplier final : public ControllerSupplier {
 public:
  VirtualControllerSupplier();

  // From now on the pad also reads the keyboard controller `keys` keeps in step with the user's
  // key map (null: touch alone again). `keys` must outlive this supplier's fights.
  void alsoReadKeys(KeyJoyControllerSupplier* keys) { keys_ = keys; }

  core::ConcurrentList<std::shared_ptr<Controller>>& controllers() override { return controllers_; }
  bool prepared(const ControlledFight* fight) override;

  // The one on-screen controller, the same object on every call.
  std::shared_ptr<Controller> provideController() { return controllers_[0]; }

 private:
  VirtualController& controller() const;
  core::ConcurrentList<std::shared_ptr<Controller>> controllers_;
  KeyJoyControllerSupplier* keys_ = nullptr;
};

}  // namespace input
