/*
 * Refits a spot's box to the sprite its particle was last drawn with: areaUpdate fetches the draw
 * record, areaOf turns it into corners, and the offset function separately supplies the world
 * point they are relative to.
 */
#include "fight/hits/particle_stick_area.h"

#include <cmath>
#include <cstdint>

#include "fight/hits/hit_area_source.h"
#include "media/scr.h"
#include "render/effector_param.h"
#include "system/const.h"

namespace fight {

void ParticleStickArea::areaUpdate(const HitAreaSource& attacker, CuboidArea& spotArea) const {
  const render::EffectorParam* param = attacker.subOwnerEffectorParam();
  if (!param) return;
  spotArea = areaOf(*param, spotArea);
}

CuboidArea ParticleStickArea::areaOf(const render::EffectorParam& param, const CuboidArea& area) {
  using Const::Const;
  // Sheet pixels to world units, whole numbers; the centre offsets use
  // whole-number divisions as the sheet layout does.
  const std::int32_t A = Const::azieleMaximize(param.wid);
  const std::int32_t B = Const::azieleMaximize(param.hei);
  std::int32_t cx = 0;
  std::int32_t cz = 0;
  if (param.scr) {
    const std::int32_t ws = param.scr->width;
    const std::int32_t hs = param.scr->height;
    // Each half is truncated on its own: sheet 100, section 51 and centre 0 give 24 - 50 = -26,
    // not -25, so merging the terms can shift the box.
    cx = Const::azieleMaximize(param.ctrX + (ws - param.wid) / 2 - ws / 2);
    cz = Const::azieleMaximize(param.ctrY + (hs - param.hei) / 2 - hs / 2);
  }
  const double theta = param.rot;
  const double a = param.zoomX * A;
  const double b = param.zoomY * B;
  // The absolute value keeps the corners ordered when zoom or rotation makes the sum negative; a
  // quarter turn gives w = |b| and h = |a|.
  const double w = std::abs(b * std::sin(theta) + a * std::cos(theta));
  const double h = std::abs(b * std::cos(theta) - a * std::sin(theta));
  return CuboidArea(-w / 2 - cx, area.LT_y, cz + h / 2, w / 2 - cx, area.RB_y, cz - h / 2);
}

HitAreaCalculator::OffsetCalculator ParticleStickArea::provideOffsetCalculator() const {
  static const OffsetCalculator shared = [](const HitAreaSource& attacker) {
    return attacker.cdLandFixedCoord();
  };
  return shared;
}

}  // namespace fight
