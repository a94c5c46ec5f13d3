#pragma once
// WeaponAction: one row of a field-object kind's weapon action library: an
// action (ActionR) whose pieces are the arguments the row was written with.
// A field object has no body, so unlike a fighter action it plays no motion.
//
// It is also what the fight's field-object kind holds (fight::WeaponAction),
// so the kind can hand its actions out without knowing the actions subsystem.
//
// regAct is a row's registration, run through the loading throttle by the
// library's load:
//
//     tasks.push_back(WeaponAction::regAct(ft, &Key::STAY, std::move(marker)));
#include <memory>
#include <string_view>
#include <utility>

#include "actions/pieces/action_r.h"
#include "actions/rows/weapon_action_library_key.h"
#include "fight/catalog/field_obj_type.h"
#include "platform/task.h"
#include "platform/waits.h"

namespace actions {

class WeaponAction final : public ActionR, public fight::WeaponAction {
 public:
  // Pieces are sorted in by kind as for every action (actions/pieces/action_args.h).
  template <class... A>
  explicit WeaponAction(const WeaponActionLibraryKey* key, A&&... args)
      : ActionR(key, std::forward<A>(args)...), weaponKey(key) {}

  std::string_view keyName() const override { return ActionR::keyName(); }

  const WeaponActionLibraryKey* weaponKey;

  // Builds the action and stores it under its key in ft's library (replacing
  // a row of that key) as soon as the task starts, then waits one frame and
  // ends. The pieces are taken by value: the task outlives the call.
  template <class... A>
  static plat::Task<> regAct(const fight::FieldObjType* ft, const WeaponActionLibraryKey* key, A... args) {
    ft->actReg(std::make_unique<WeaponAction>(key, std::move(args)...));
    co_await plat::nextFrame();
  }
};

}  // namespace actions
