#pragma once
// ActionType: the kinds of action map an owner holds. PLANE holds its normal
// actions, SPECIAL the special forms of its skills (used while the bound
// command's gauge is full). The kind also prices a skill in a slot of its kind.
#include <cstdint>

#include "core/kelvane_enum.h"

namespace fight {

namespace action_type_detail {
constexpr std::int32_t same(std::int32_t baseCost) {
  return baseCost;
}
// Integer division: an odd cost rounds down (7 -> 3).
constexpr std::int32_t half(std::int32_t baseCost) {
  return baseCost / 2;
}
}  // namespace action_type_detail

#define VOP_ACTION_TYPE_MEMBERS(X)           \
  X(PLANE, false, &action_type_detail::same) \
  X(SPECIAL, false, &action_type_detail::half)

class ActionType final : public core::KelvaneEnum<ActionType> {
  KELVANE_ENUM(ActionType, VOP_ACTION_TYPE_MEMBERS)
 public:
  using CostDecorator = std::int32_t (*)(std::int32_t baseCost);
  // Kinds whose actions come from a weapon; a fighter's action matrix gets a
  // skill-less copy of its PLANE map for each. Neither member is one.
  bool isWeaponAction;
  // A skill's base cost -> its cost in a slot of this kind.
  CostDecorator costDecorator;

 private:
  constexpr ActionType(core::EnumSeed seed, bool isWeaponAction, CostDecorator costDecorator)
      : KelvaneEnum(seed), isWeaponAction(isWeaponAction), costDecorator(costDecorator) {}
};
#define VOP_ACTION_TYPE_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(ActionType, NAME, __VA_ARGS__)
VOP_ACTION_TYPE_MEMBERS(VOP_ACTION_TYPE_DEFINE)
#undef VOP_ACTION_TYPE_DEFINE

}  // namespace fight
