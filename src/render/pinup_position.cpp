/*
 * Maps a number of persons to a position, whose getImage function then picks the matching slots
 * from the page, the left one before the right.
 */
#include "render/pinup_position.h"

namespace render {

namespace detail {
std::vector<plat::SceneObject*> noPinups(const PinupSlots&) {
  return {};
}
std::vector<plat::SceneObject*> centerPinup(const PinupSlots& page) {
  return {page.centerOwnerPinup()};
}
std::vector<plat::SceneObject*> bothPinups(const PinupSlots& page) {
  return {page.leftOwnerPinup(), page.rightOwnerPinup()};
}
}  // namespace detail

const PinupPosition& PinupPosition::ofPersonCount(std::size_t persons) {
  if (persons == 0) return NONE;
  return persons == 1 ? CENTER : BOTH;
}

}  // namespace render
