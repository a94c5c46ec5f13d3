/*
 * Blends two opacities through Grads::mid and turns an opacity into an integer key.
 */
#include "render/alpha.h"

#include "core/grads.h"
#include "core/truncate.h"

namespace render {

Alpha Alpha::midOf(const Alpha& o, double n, double m) const {
  return Alpha(Chainable::Grads::mid(value_, o.value_, n, m));
}

std::int32_t Alpha::alpha2key(double a) {
  // Anything below a thousandth is lost: 0.4567 gives 456.
  return core::truncToInt(a * 1000);
}

}  // namespace render
