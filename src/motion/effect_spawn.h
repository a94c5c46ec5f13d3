#pragma once
// EffectSpawn: one effect a motion unit spawns when it starts, made from an
// "aura:" piece of its motion file: which effect (its key, upper-cased), whether
// it follows the spawner, at whom it is aimed, and from which joint at which
// offset, with its apply count. Every owner qualifies (motion files have no
// condition syntax).
//
// It holds what the effect creators of the effect system are made from; until
// that system exists, the effect firer (effect_firer.h) receives these.
#include <cstdint>
#include <string>
#include <vector>

#include "body/joint_library.h"
#include "core/dim3.h"
#include "motion/mcap_effect_and_target.h"

namespace motion {

struct EffectSpawn {
  std::string effectKey;
  bool homing = false;
  const McapEffectTargetType* targetType = nullptr;
  // nullptr: no joint (the spawner's own point).
  const body::JointLibrary::Key* joint = nullptr;
  arithmetic::Dim3 coord;
  std::int32_t applyNum = 1;
};

// The spawns of one unit, in file order.
struct EffectSpawnPack {
  std::vector<EffectSpawn> effectCreators;
};

}  // namespace motion
