#include "tools/command_checker.h"

#include "platform/input_devices.h"

namespace Pages {

void CommandChecker::run() {
  for (const Key* key : Key::values()) {
    const std::int32_t p = key->ggetAsInt(devices_, *key);
    std::int32_t& charge = keyCharge_[key->ordinal()];
    charge = p * (charge + p);
  }
  filled_ = true;
}

bool CommandChecker::commandCheck(const std::string& commandName, const KeyCheckType* type,
                                  std::span<const Key* const> checkKeys) {
  std::string keyText;
  for (const Key* key : checkKeys) {
    if (!keyText.empty()) keyText += " + ";
    keyText += key->name();
  }
  commandMap_.set(commandName,
                  "[" + std::string(type ? type->nname : "") + "] -------------- [" + keyText + "]");
  if (filled_) {
    for (const Key* key : Key::values()) {
      const std::int32_t count = keyCharge_[key->ordinal()];
      bool found = false;
      std::size_t index = 0;
      for (const Key* wanted : checkKeys) {
        const bool last = ++index == checkKeys.size();
        if (wanted != key) continue;
        if (last) {
          if (type) return type->fires(count);
          found = true;  // a type of no rule gives no verdict
        } else if (count < 1) {
          return false;
        } else {
          found = true;
        }
      }
      if (count >= 1 && !found) return false;
    }
  }
  okCommand = commandName;
  okFrame = 80;
  return true;
}

}  // namespace Pages
