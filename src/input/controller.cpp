/*
 * Answers for a controller's keys by walking the key list; the default mask sets bit key2int per
 * pushed key, so B and LEFT give 66.
 */
#include "input/controller.h"

namespace input {

std::uint32_t Controller::pushedBits() {
  std::uint32_t bits = 0;
  for (const Key* key : Key::values()) {
    if (push(*key)) bits |= 1u << key->key2int;
  }
  return bits;
}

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
