#pragma once
// EffectHitSpot: one hit spot that a named effect's particles carry, as the named-effect table
// (effects_table.h) writes it: which particles carry it, in which of their frames a new spot
// is made, the hit it deals and what its landing adds. The hit rules make the live spots from
// it (particle_hit_marking.h): the spot's box sticks to the particle's drawn sprite
// (ParticleStickArea), its damage is dealt in the effect's attacker's name, it sounds the
// particle's hit sound, and it ends once its own frame count is greater than deadFrame.
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

#include "fight/hits/power.h"
#include "fight/movement/speed.h"
#include "motion/effect_creator.h"
#include "motion/markinger_for_effect.h"
#include "motion/particle_disabler.h"

namespace Aura {
class ParticleState;
}

namespace fight {

class EffectHitSpot final : public Aura::SpotSupplierWithEffectJudge {
 public:
  using SpotWhen = std::function<bool(const Aura::ParticleState&)>;

  EffectHitSpot(Aura::EffectCreator::ParticlePred particlePred, SpotWhen spotWhen, Power power,
                std::string_view awayLevel, SpeedWithBase awaySpeed, std::int32_t deadFrame)
      : SpotSupplierWithEffectJudge(std::move(particlePred)),
        spotWhen(std::move(spotWhen)),
        power(power),
        awayLevel(awayLevel),
        awaySpeed(awaySpeed),
        deadFrame(deadFrame) {}

  // What a landing of the spot adds: conditions to the effect's disabler, firings to the
  // landing particle's sub-owner.
  EffectHitSpot& onLand(Aura::ParticleDisabler disabler, Aura::EffectCreatorPackForEffect pack = {}) {
    landDisabler = std::move(disabler);
    landPack = std::move(pack);
    return *this;
  }

  // Asked of the particle every frame: a new spot is made in each frame it holds.
  SpotWhen spotWhen;
  Power power;
  // The knockback: its level's name ("FINISH_AWAY", "BEND_BACK") and speed.
  std::string_view awayLevel;
  SpeedWithBase awaySpeed;
  std::int32_t deadFrame;
  Aura::ParticleDisabler landDisabler;
  Aura::EffectCreatorPackForEffect landPack;
};

}  // namespace fight
