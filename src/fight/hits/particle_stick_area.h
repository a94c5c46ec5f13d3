#pragma once
// ParticleStickArea: the box of a hit carried by a particle, following the
// particle's drawn sprite (its section size, centre, zoom and rotation). It
// starts as the M_600 box; only its depth survives the first update.
//
// The box is computed into the spot's own copy at each of its runs, never
// into this shared calculator: every particle of an effect tests with the box
// of its own sprite.
#include <memory>

#include "fight/hits/hit_area_calculator.h"

namespace render {
struct EffectorParam;
}

namespace fight {

class ParticleStickArea final : public HitAreaCalculator {
 public:
  ParticleStickArea() : HitAreaCalculator(HitAreaSize::M_600) {}

  // Without a sub-owner or its draw record the box is left as it is.
  void areaUpdate(const HitAreaSource& attacker, CuboidArea& spotArea) const override;
  OffsetCalculator provideOffsetCalculator() const override;

  // The box for one draw record, keeping the depth of `area`.
  static CuboidArea areaOf(const render::EffectorParam& param, const CuboidArea& area);
};

}  // namespace fight
