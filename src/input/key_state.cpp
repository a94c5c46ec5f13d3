#include "input/key_state.h"

#include <utility>

#include "core/exceptions.h"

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
  for (const Controller::Key* key : Controller::Key::values()) {
    const std::size_t k = static_cast<std::size_t>(key->key2int);
    int down = controller->pushAsInt(*key);
    // Opposite directions: DOWN wins over UP and RIGHT over LEFT, judged on what the
    // controller says now, not on the counters.
    if (key == &Controller::Key::UP && controller->push(Controller::Key::DOWN)) down = 0;
    if (key == &Controller::Key::LEFT && controller->push(Controller::Key::RIGHT)) down = 0;
    keyRest[k] = keyCharge[k] != 0 ? 0 : keyRest[k] + 1;
    keyChargeFormer[k] = keyCharge[k];
    keyCharge[k] = down == 1 ? keyCharge[k] + 1 : 0;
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
