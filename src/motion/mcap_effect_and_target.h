#pragma once
// McapEffectAndTarget: an effect-spawn piece of a motion file ("aura:..."), as
// read; the assembly turns it into the spawn a unit fires when it starts.
//
//   aura:FIRE_BALL, h, ne, wrist_r, 10*0*20, 2
//        effect key, homing, target, joint, [offset x*y*z], [apply count], [apply condition]
//
// The fields are cut at "," and trimmed; the first four are required.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/kelvane_enum.h"

namespace motion {

class McapEffectTargetType;

class McapEffectAndTarget {
 public:
  using McapEffectTargetType = motion::McapEffectTargetType;

  // No offset given: (0, 0, 0).
  McapEffectAndTarget(std::string auraKey, std::string homing, std::string targetType, std::string joint,
                      std::optional<std::array<double, 3>> xyz, std::int32_t applyNum, std::string applyPred);

  std::string auraKey;
  std::string homing;
  std::string targetType;
  std::string joint;
  std::array<double, 3> xyz{0.0, 0.0, 0.0};
  std::int32_t applyNum = 1;
  // Read and kept; no condition syntax exists, every owner qualifies.
  std::string applyPred;

  // Throws (a core error kind) for fewer than four fields, and for an offset
  // field that is not three numbers.
  static McapEffectAndTarget parse(std::string_view text);
  // "h", "homing", anything whose trimmed lower-case form begins with "h".
  static bool parceHoming(std::string_view text);
};

#define VOP_MCAP_EFFECT_TARGET_TYPE_MEMBERS(X) \
  X(HOST_OWNER, "ho", "host_owner")            \
  X(NEAREST_ENEMY, "ne", "nearest_enemy")      \
  X(WHOLE, "whole", "")

// Whom a spawned effect is aimed at: the owner itself, its nearest enemy, or
// everyone. Each member stands for the effect target kind of the same name.
class McapEffectTargetType final : public core::KelvaneEnum<McapEffectTargetType> {
  KELVANE_ENUM(McapEffectTargetType, VOP_MCAP_EFFECT_TARGET_TYPE_MEMBERS)
 public:
  // The texts a target may begin with ("" is no text).
  std::array<std::string_view, 2> texts;

  // The first member one of whose texts begins the trimmed lower-case target;
  // none throws IllegalStateException "存在しない target = $target".
  static const McapEffectTargetType* parse(std::string_view target);

 private:
  constexpr McapEffectTargetType(core::EnumSeed seed, std::string_view a, std::string_view b)
      : KelvaneEnum(seed), texts{a, b} {}
};
#define VOP_MCAP_EFFECT_TARGET_TYPE_DEFINE(NAME, ...) \
  KELVANE_ENUM_MEMBER(McapEffectTargetType, NAME, __VA_ARGS__)
VOP_MCAP_EFFECT_TARGET_TYPE_MEMBERS(VOP_MCAP_EFFECT_TARGET_TYPE_DEFINE)
#undef VOP_MCAP_EFFECT_TARGET_TYPE_DEFINE

}  // namespace motion
