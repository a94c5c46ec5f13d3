#pragma once
// FightControllerType: where a fighter's keys come from, its controller kind:
//   VIRTUAL   the fight screen's on-screen buttons (one controller shared by all)
//   KEYJOY    the user's keyboard and joystick key map (a new controller each time)
//   AUTO      the CPU brain (a new controller each time, bound to the fighter at once)
//   TUTORIAL  the tutorial's scripted walk to (5600, 4000, 0) (a new controller each time)
// The fighter asks its kind for a controller whenever the kind is set and builds a fresh key
// state around it. Each kind carries an index getter (always 0) and a controller getter that
// reaches the system object's suppliers through the fighter's fight.
//
// next: the selection cycle VIRTUAL -> KEYJOY -> AUTO -> VIRTUAL, built on first use per boot
// (defineChain); TUTORIAL is not in it. Settable, per boot, like the rest of a boot's state.
#include <cstdint>
#include <memory>

#include "core/kelvane_enum.h"
#include "input/controller.h"
#include "input/cpu_brain_fight.h"

namespace input {

#define VOP_FIGHT_CONTROLLER_TYPE_MEMBERS(DEF_)                                           \
  DEF_(VIRTUAL, &FightControllerType::zeroIndex, &FightControllerType::virtualController) \
  DEF_(KEYJOY, &FightControllerType::zeroIndex, &FightControllerType::keyJoyController)   \
  DEF_(AUTO, &FightControllerType::zeroIndex, &FightControllerType::autoController)       \
  DEF_(TUTORIAL, &FightControllerType::zeroIndex, &FightControllerType::tutorialController)

class FightControllerType final : public core::KelvaneEnum<FightControllerType> {
  KELVANE_ENUM(FightControllerType, VOP_FIGHT_CONTROLLER_TYPE_MEMBERS)

 public:
  using IndexGetter = std::int32_t (*)(const KeyOwner& owner);
  using ControllerGetter = std::shared_ptr<Controller> (*)(std::int32_t index, const KeyOwner& owner,
                                                           const CpuBrainFight& fight);

  // The tutorial walk's destination.
  static constexpr arithmetic::Dim3 TUTORIAL_DESTINATION = arithmetic::Dim3::Coo(5600, 4000, 0);

  IndexGetter controllerIndexGetter;
  ControllerGetter controllerGetter;

  // controllerGetter(controllerIndexGetter(owner), owner). The fight must have its controller
  // services (IllegalStateException otherwise).
  std::shared_ptr<Controller> getController(const KeyOwner& owner, const CpuBrainFight& fight) const {
    return controllerGetter(controllerIndexGetter(owner), owner, fight);
  }

  // The kind after this one in the selection cycle; null for TUTORIAL.
  const FightControllerType* next() const;
  void setNext(const FightControllerType* next) const;
  static void defineChain();

  static std::int32_t zeroIndex(const KeyOwner&) { return 0; }
  static std::shared_ptr<Controller> virtualController(std::int32_t, const KeyOwner&, const CpuBrainFight&);
  static std::shared_ptr<Controller> keyJoyController(std::int32_t, const KeyOwner&, const CpuBrainFight&);
  static std::shared_ptr<Controller> autoController(std::int32_t, const KeyOwner&, const CpuBrainFight&);
  static std::shared_ptr<Controller> tutorialController(std::int32_t, const KeyOwner&, const CpuBrainFight&);

 private:
  constexpr FightControllerType(core::EnumSeed seed, IndexGetter indexGetter,
                                ControllerGetter controllerGetter)
      : KelvaneEnum(seed), controllerIndexGetter(indexGetter), controllerGetter(controllerGetter) {}
};
#define VOP_FIGHT_CONTROLLER_TYPE_DEFINE(NAME, ...) \
  KELVANE_ENUM_MEMBER(FightControllerType, NAME, __VA_ARGS__)
VOP_FIGHT_CONTROLLER_TYPE_MEMBERS(VOP_FIGHT_CONTROLLER_TYPE_DEFINE)
#undef VOP_FIGHT_CONTROLLER_TYPE_DEFINE

}  // namespace input
