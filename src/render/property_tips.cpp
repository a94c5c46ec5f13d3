/*
 * Splits a "#"-separated value into a Tips, pairing pieces 0 and 2 as title, 1 and 3 as content.
 */
#include "render/property_tips.h"

#include "core/kelvanes_text.h"

namespace render {

std::optional<Tips> TipsUtil::toTips(std::string_view self) {
  const auto pieces = core::split(self, "#");
  if (pieces.size() != 4) return std::nullopt;
  return Tips(sys::Lstring(pieces[0], pieces[2]), sys::Lstring(pieces[1], pieces[3]));
}

}  // namespace render
