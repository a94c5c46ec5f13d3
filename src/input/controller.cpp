#include "input/controller.h"

namespace input {

std::array<const Controller::Key*, 2> Controller::abStream() {
  return {&Key::A, &Key::B};
}

const Controller::Key* Controller::Key::of(std::int32_t keyCode) {
  for (const Key* key : values()) {
    if (key->key2int == keyCode) return key;
  }
  return nullptr;
}

}  // namespace input
