#pragma once
// FieldObjType: a kind of field object (a weapon lying in or acting on the
// field) and the library of that kind's weapon actions, by key. The library's
// registration steps add their actions through actReg. No fight makes field
// objects of their own yet.
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace fight {

// A weapon action as the actions subsystem defines it; here only its key.
class WeaponAction {
 public:
  virtual ~WeaponAction() = default;
  virtual std::string_view key() const = 0;
};

class WeaponActionLibrary {
 public:
  const WeaponAction* operator[](std::string_view key) const {
    const auto it = rows_.find(key);
    return it == rows_.end() ? nullptr : it->second.get();
  }
  void put(std::unique_ptr<const WeaponAction> action) {
    const std::string key(action->key());
    rows_[key] = std::move(action);
  }

 private:
  std::map<std::string, std::unique_ptr<const WeaponAction>, std::less<>> rows_;
};

class FieldObjType {
 public:
  // No library until it is made (the load).
  FieldObjType() = default;

  void createLibrary() { weaponActionLibrary = std::make_unique<WeaponActionLibrary>(); }
  // The action under the key, or null (also before the library exists).
  const WeaponAction* act(std::string_view actionKey) const {
    return weaponActionLibrary ? (*weaponActionLibrary)[actionKey] : nullptr;
  }
  // Stores the action under its own key.
  void actReg(std::unique_ptr<const WeaponAction> action) {
    if (!weaponActionLibrary) createLibrary();
    weaponActionLibrary->put(std::move(action));
  }

  std::unique_ptr<WeaponActionLibrary> weaponActionLibrary;
};

}  // namespace fight
