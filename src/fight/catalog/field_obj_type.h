#pragma once
// FieldObjType: a kind of field object (a weapon lying in or acting on the
// field) and the library of that kind's weapon actions, by key. The
// library's registration steps add their actions through actReg. No fight
// makes field objects of their own yet; the kind and its library are ready
// for them.
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "core/exceptions.h"
#include "platform/component.h"
#include "platform/task.h"
#include "platform/task_handle.h"
#include "system/tree_loader_ext.h"

namespace sys {
class ZorqSystem;
}

namespace fight {

// A weapon action as the actions subsystem defines it; here only its key.
class WeaponAction {
 public:
  virtual ~WeaponAction() = default;
  // The weapon action table's key of the action ("STAY", "T_NORMAL").
  virtual std::string_view keyName() const = 0;
};

// What the kind needs of its weapon action library (a loader of the actions
// subsystem): its actions by key, and a place to register them. The library
// owns what is registered; an action replaced under its key stays alive as
// long as the library, so whoever still holds it is not left dangling.
class WeaponActionLibraryIF {
 public:
  virtual ~WeaponActionLibraryIF() = default;
  virtual const WeaponAction* act(std::string_view key) const = 0;
  virtual void actReg(std::unique_ptr<WeaponAction> action) = 0;
};

class FieldObjType {
 public:
  // No library until the load makes one.
  FieldObjType() = default;

  // Two steps: makes the library L as a loader component on the system
  // object's scene object (bound to the system object and to this kind) and
  // keeps it, starts its whole load on the asset IO component and waits for
  // it; then ends. L is a TreeLoader and a WeaponActionLibraryIF with a
  // public field `ft`.
  template <class L>
  plat::Task<> load(plat::Component* systemHost, plat::Component* assetIo, sys::ZorqSystem* ZORQ) {
    L* library = Tree::TreeLoaderExt::AddWeaponActionLibrary<L>(systemHost, ZORQ, this);
    weaponActionLibrary = library;
    plat::TaskHandle loading = assetIo->startTask(library->loadAndLoadChildren());
    co_await loading;
  }

  // The action under the key, or null (also before the library exists).
  const WeaponAction* act(std::string_view actionKey) const {
    return weaponActionLibrary ? weaponActionLibrary->act(actionKey) : nullptr;
  }
  // Stores the action in the library under its own key. Registration steps
  // run inside the library's load, so the library always exists by then.
  void actReg(std::unique_ptr<WeaponAction> action) const {
    if (weaponActionLibrary == nullptr)
      throw core::IllegalStateException("a weapon action was registered before its library exists");
    weaponActionLibrary->actReg(std::move(action));
  }

  WeaponActionLibraryIF* weaponActionLibrary = nullptr;
};

}  // namespace fight
