/*
 * Answers key queries for the on-screen pad, first from an optional keyboard controller and then
 * from the touch buttons that carry the key. The supplier makes its one controller at
 * construction. Its prepared() attaches the keyboard and binds a page, and until a page is bound
 * push() reports no key as down, not even a keyboard key.
 */
#include "input/virtual_controller.h"

#include "core/exceptions.h"
#include "input/key_joy_controller_supplier.h"
#include "input/keyboard_key_map.h"

namespace input {

namespace {

// The buttons that carry each key, by key2int (A, B, C, UP, RIGHT, DOWN, LEFT); unused places
// repeat the first button.
struct KeyButtons {
  // How many leading places of buttons count; with 0, as for C, the loop in push never runs.
  int count;
  std::array<VirtualButton, 3> buttons;
};
// Rows must stay in key2int order, because push indexes the table with it directly. Each diagonal
// stands in two rows, so touching LEFTUP holds both UP and LEFT.
constexpr std::array<KeyButtons, 7> kKeyPushPreds{{
    {2, {VirtualButton::A, VirtualButton::AB, VirtualButton::A}},
    {2, {VirtualButton::B, VirtualButton::AB, VirtualButton::B}},
    {0, {VirtualButton::A, VirtualButton::A, VirtualButton::A}},
    {3, {VirtualButton::UP, VirtualButton::LEFTUP, VirtualButton::RIGHTUP}},
    {3, {VirtualButton::RIGHT, VirtualButton::RIGHTUP, VirtualButton::RIGHTDOWN}},
    {3, {VirtualButton::DOWN, VirtualButton::LEFTDOWN, VirtualButton::RIGHTDOWN}},
    {3, {VirtualButton::LEFT, VirtualButton::LEFTUP, VirtualButton::LEFTDOWN}},
}};

}  // namespace

bool VirtualController::hasLivePage() const {
  const std::shared_ptr<VirtualButtonPage> page = fightPage.lock();
  return page && page->pageExists();
}

bool VirtualController::push(const Key& key) {
  const std::shared_ptr<VirtualButtonPage> page = fightPage.lock();
  if (!page) return false;
  if (keys && keys->push(key)) return true;
  const KeyButtons& kb = kKeyPushPreds[static_cast<std::size_t>(key.key2int)];
  for (int i = 0; i < kb.count; ++i) {
    if (page->touched(kb.buttons[static_cast<std::size_t>(i)])) return true;
  }
  return false;
}

VirtualControllerSupplier::VirtualControllerSupplier() {
  controllers_.push_back(std::make_shared<VirtualController>(this));
}

VirtualController& VirtualControllerSupplier::controller() const {
  auto* c = dynamic_cast<VirtualController*>(controllers_.empty() ? nullptr : controllers_[0].get());
  if (!c) throw core::IllegalStateException("the first on-screen controller is no VirtualController");
  return *c;
}

bool VirtualControllerSupplier::prepared(const ControlledFight* fight) {
  VirtualController& c = controller();
  if (keys_) {
    keys_->prepared(fight);
    // controllers()[0] is read just below, so the list must not be empty by then.
    if (keys_->controllers().empty()) {
      // No user's key map yet: the default one.
      KeyboardKeyMap defaults;
      keys_->createControllers(defaults);
    }
    // Taken again on each call, before the page test returns, so the pad follows the controller
    // now first in the list even while its page stays bound.
    c.keys = keys_->controllers()[0];
  } else {
    c.keys = nullptr;
  }
  if (c.hasLivePage()) return true;
  if (!fight || !fight->hasFacilitator()) return false;
  c.bindFightPage(fight->facilitatorFightPage());
  return true;
}

}  // namespace input
