#pragma once
// EffectOfField: effects meant to stand at fixed points of the stage, each fired while a
// condition of the world holds, a number of times. Nothing in the game builds one beyond
// EMPTY, and how they would fire is not settled: their manager (fight/effects/effect_manager_of_field.h)
// keeps the targets and counts nothing, starting no effect.
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/dim3.h"

namespace fight {
class WorldState;
}

namespace Aura {

class Effect;
struct AuraContext;

class EffectOfField {
 public:
  struct EffectAndFieldTarget {
    using ApplyPred = std::function<bool(const fight::WorldState&)>;
    const Effect* effect = nullptr;
    arithmetic::Dim3 fieldCoord;
    std::int32_t applyNum = 1;
    ApplyPred applyPred;

    // Once, whatever the world.
    static EffectAndFieldTarget aat(std::string_view effectKey, arithmetic::Dim3 fieldCoord,
                                    const AuraContext* ZORQ);
    static EffectAndFieldTarget aat(std::string_view effectKey, arithmetic::Dim3 fieldCoord,
                                    std::int32_t applyNum, ApplyPred applyPred, const AuraContext* ZORQ);
  };

  static const EffectOfField& EMPTY();
  template <class... T>
  static EffectOfField effectOfField(T&&... targets) {
    EffectOfField e;
    (e.effectAndFieldTargets.push_back(std::forward<T>(targets)), ...);
    return e;
  }

  std::vector<EffectAndFieldTarget> effectAndFieldTargets;
};

}  // namespace Aura
