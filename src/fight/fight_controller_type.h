#pragma once
// FightControllerType: how a fighter is steered: the on-screen buttons (VIRTUAL), the keyboard
// and joystick map (KEYJOY), the CPU brain (AUTO) or the tutorial's scripted walk (TUTORIAL).
// The controllers come from the suppliers the system object owns; a fighter asks for its
// controller through its fight's fighter services (fighter_services.h) each time its kind is set.
#include "core/kelvane_enum.h"

namespace fight {

#define VOP_FIGHT_CONTROLLER_TYPE_MEMBERS(X) \
  X(VIRTUAL)                                 \
  X(KEYJOY)                                  \
  X(AUTO)                                    \
  X(TUTORIAL)

class FightControllerType final : public core::KelvaneEnum<FightControllerType> {
  KELVANE_ENUM(FightControllerType, VOP_FIGHT_CONTROLLER_TYPE_MEMBERS)
 private:
  constexpr explicit FightControllerType(core::EnumSeed seed) : KelvaneEnum(seed) {}
};
#define VOP_FIGHT_CONTROLLER_TYPE_DEFINE(NAME) KELVANE_ENUM_MEMBER(FightControllerType, NAME)
VOP_FIGHT_CONTROLLER_TYPE_MEMBERS(VOP_FIGHT_CONTROLLER_TYPE_DEFINE)
#undef VOP_FIGHT_CONTROLLER_TYPE_DEFINE

}  // namespace fight
