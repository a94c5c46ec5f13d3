/*
 * Picks the curve by exact match: "l" gives quadric, not linear.
 */
#include "motion/grad_frame.h"

namespace Chainable {

GradFrame GradFrame::of(std::optional<std::string_view> symbol, std::int32_t frame) {
  if (symbol && *symbol == "L") return linear(frame);
  return quadric(frame);
}

}  // namespace Chainable
