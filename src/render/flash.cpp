/*
 * Combines flashes and converts their power to integer keys.
 */
#include "render/flash.h"

#include "core/grads.h"
#include "core/truncate.h"

namespace render {

Flash Flash::merge(const Flash& o) const {
  // A zero-power flash adds no colour; if both are zero, this one is returned.
  if (o.power_ == 0.0) return *this;
  if (power_ == 0.0) return o;
  const double power = power_ < o.power_ ? o.power_ : power_;
  return Flash(power, color_.midOf(o.color_, power_, o.power_));
}

Flash Flash::midOf(const Flash& o, double n, double m) const {
  return Flash(Chainable::Grads::mid(power_, o.power_, n, m), color_.midOf(o.color_, n, m));
}

std::int32_t Flash::flash2key(double f) {
  // Truncates toward zero: 0.257 gives 25, which key2flash turns into 0.25.
  return core::truncToInt(f * 100);
}

}  // namespace render
