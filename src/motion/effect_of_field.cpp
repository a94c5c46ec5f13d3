/*
 * Builds field targets and hands out a shared empty set. The short aat forwards to the full one
 * with a count of 1 and a condition that accepts every world, so the key is looked up in one
 * place.
 */
#include "motion/effect_of_field.h"

#include <string>

#include "motion/aura_context.h"

namespace Aura {

const EffectOfField& EffectOfField::EMPTY() {
  // Built on the first call and shared by later ones.
  static const EffectOfField empty;
  return empty;
}

EffectOfField::EffectAndFieldTarget EffectOfField::EffectAndFieldTarget::aat(std::string_view effectKey,
                                                                             arithmetic::Dim3 fieldCoord,
                                                                             const AuraContext* ZORQ) {
  return aat(
      effectKey, fieldCoord, 1, [](const fight::WorldState&) { return true; }, ZORQ);
}

EffectOfField::EffectAndFieldTarget EffectOfField::EffectAndFieldTarget::aat(std::string_view effectKey,
                                                                             arithmetic::Dim3 fieldCoord,
                                                                             std::int32_t applyNum,
                                                                             ApplyPred applyPred,
                                                                             const AuraContext* ZORQ) {
  EffectAndFieldTarget t;
  // Without a context no lookup takes place and the effect stays null, which readers of the target
  // must allow for.
  t.effect = ZORQ ? ZORQ->effectOf(std::string(effectKey)) : nullptr;
  t.fieldCoord = fieldCoord;
  t.applyNum = applyNum;
  t.applyPred = std::move(applyPred);
  return t;
}

}  // namespace Aura
