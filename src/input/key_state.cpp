#include "input/key_state.h"

#include <utility>

#include "core/exceptions.h"
#include "input/controller_supplier.h"

namespace input {

KeyState::KeyState(const KeyOwner* owner, std::shared_ptr<Controller> controller)
    : owner(owner), controller(std::move(controller)) {
  if (!this->controller) throw core::ArgumentNullException("controller");
  keyRest.fill(KEY_REST_DEFALT);
}

KeyState::~KeyState() {
  if (controller) controller->keyStateReleased();
}

void KeyState::run() {
  controller->routineUpdate();
  ControllerSupplier* supplier = controller->controllerSupplier;
  if (supplier && !supplier->prepared(owner ? owner->controlledFight() : nullptr)) return;
  const std::uint32_t pushed = controller->pushedBits();
  auto bit = [](const Controller::Key& key) { return 1u << key.key2int; };
  std::uint32_t down = pushed;
  // Opposite directions: DOWN wins over UP and RIGHT over LEFT, judged on what the controller
  // says now, not on the counters.
  if (pushed & bit(Controller::Key::DOWN)) down &= ~bit(Controller::Key::UP);
  if (pushed & bit(Controller::Key::RIGHT)) down &= ~bit(Controller::Key::LEFT);
  // A key's key2int is its ordinal, so the keys' slots are the first memberCount() ones.
  for (std::size_t k = 0; k < static_cast<std::size_t>(Controller::Key::memberCount()); ++k) {
    keyRest[k] = keyCharge[k] != 0 ? 0 : keyRest[k] + 1;
    keyChargeFormer[k] = keyCharge[k];
    keyCharge[k] = (down >> k) & 1u ? keyCharge[k] + 1 : 0;
  }
}

std::vector<int> KeyState::pressedKeyCodes() const {
  std::vector<int> codes;
  for (int i = 0; i < KEY_NUM; ++i) {
    if (keyCharge[static_cast<std::size_t>(i)] > 0) codes.push_back(i);
  }
  return codes;
}

}  // namespace input
