/*
 * Checks the step when it is set, so beginFrame() can return it unchecked.
 */
#include "platform/headless/headless_backend.h"

#include <stdexcept>

namespace plat::headless {

void HeadlessBackend::setStep(double seconds) {
  // The negated test refuses NaN too.
  if (!(seconds > 0.0))
    throw std::invalid_argument("plat::headless::HeadlessBackend: the step must be positive");
  step_ = seconds;
}

double HeadlessBackend::beginFrame(const Clock& /*clock*/) {
  return step_;
}

}  // namespace plat::headless
