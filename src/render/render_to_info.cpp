/*
 * Folds one effector output into a destination, chosen by its runtime type; a type without a
 * branch leaves the destination unchanged.
 */
#include "render/render_to_info.h"

#include "core/kelvanes_numbers.h"
#include "render/calculatable.h"

namespace render {

void RenderToInfo::merge(const Calculatable& c) {
  if (const body::Angle* a = c.as<body::Angle>()) {
    rot = core::Kelvanes::angleMerge(rot, a->radian());
  } else if (const Flash* f = c.as<Flash>()) {
    flash = flash.merge(*f);
  } else if (const Alpha* al = c.as<Alpha>()) {
    alpha = alpha.merge(*al);
  } else if (const Zoom* z = c.as<Zoom>()) {
    // Zooms multiply: 2.0 merged with 0.5 gives 1.0.
    zoomX = zoomX * z->zoomX();
    zoomY = zoomY * z->zoomY();
  }
}

}  // namespace render
