#pragma once
// EffectsTable: the gameplay of the attacking effects (magic balls, flashes, falling stars),
// fixed in code and attached to the loaded effects once, right after the last effect file
// (Effects::loadEffects runs it): each named effect gets its hit spots, its particle disabler
// and the effects its particles fire. Effects not named here only show.
//
// A named effect whose file is not in the effect folder is logged and skipped; the others
// still get theirs.
#include <functional>
#include <string_view>

namespace Aura {
class Effect;
struct AuraContext;
}  // namespace Aura

namespace fight {

struct EffectsTable {
  // effect: the loaded effect of a key, to be given its arguments; null when there is none.
  // ZORQ: what the creators of particle-fired effects look their effects up in.
  static void argSet(const std::function<Aura::Effect*(std::string_view key)>& effect,
                     const Aura::AuraContext* ZORQ);
};

}  // namespace fight
