/*
 * Blends two zooms axis by axis and turns a factor into an integer key, 1.5 giving 150.
 */
#include "render/zoom.h"

#include "core/grads.h"
#include "core/truncate.h"

namespace render {

Zoom Zoom::midOf(const Zoom& o, double n, double m) const {
  return Zoom(Chainable::Grads::mid(zoomX_, o.zoomX_, n, m), Chainable::Grads::mid(zoomY_, o.zoomY_, n, m));
}

std::int32_t Zoom::zoom2key(double z) {
  return core::truncToInt(z * 1000 / 10);
}

}  // namespace render
