#include "tools/key.h"

#include "platform/input_devices.h"
#include "tools/key_check_type.h"

namespace Pages {

bool Key::isPressed(const plat::InputDevices& devices) const {
  if (devices.keyHeld(keyCode)) return true;
  return otherKeyCode != 0 && devices.keyHeld(otherKeyCode);
}

std::string Key::input(std::string text, const KeySet& held) const {
  switch (types) {
    case KeyTypes::LETTER:
      text += held.contains(&SHIFT) ? static_cast<char>(typed - 'a' + 'A') : typed;
      break;
    case KeyTypes::DIGIT:
      text += typed;
      break;
    case KeyTypes::NOTHING:
      break;
  }
  return text;
}

bool KeyCheckType::fires(std::int32_t count) const {
  if (this == &PUSH) return count == 1;
  if (this == &PUSH_FIRE) return count == 1 || (count >= 16 && count % 4 == 0);
  if (this == &CHARGE10) return count == 10;
  if (this == &CHARGE50) return count == 50;
  return count == 60;  // CHARGE100
}

}  // namespace Pages
