/*
 * Finds an element's icon or frame by comparing its address with the six element objects; both
 * lookups share one helper and differ just in the sprites they pass.
 */
#include "ui/framework/sprite_lib.h"

#include "fight/catalog/element.h"

namespace ui {

namespace {
using fight::Element;

const plat::Sprite* ofElement(const Element* e, const plat::Sprite& fire, const plat::Sprite& water,
                              const plat::Sprite& nature, const plat::Sprite& thunder,
                              const plat::Sprite& shine, const plat::Sprite& dark) {
  const plat::Sprite* sprite = nullptr;
  if (e == &Element::FIRE) sprite = &fire;
  if (e == &Element::WATER) sprite = &water;
  if (e == &Element::NATURE) sprite = &nature;
  if (e == &Element::THUNDER) sprite = &thunder;
  if (e == &Element::SHINE) sprite = &shine;
  if (e == &Element::DARK) sprite = &dark;
  // A matched sprite without a texture becomes null too, so callers have one case to test. The
  // result points into the SpriteLib and is valid while that lives.
  return sprite && sprite->texture ? sprite : nullptr;
}
}  // namespace

const plat::Sprite* SpriteLib::elemSpriteOf(const fight::Element* element) const {
  return ofElement(element, fireElem, waterElem, natureElem, thunderElem, shineElem, darkElem);
}

const plat::Sprite* SpriteLib::elemFrameSpriteOf(const fight::Element* element) const {
  return ofElement(element, fireFrame, waterFrame, natureFrame, thunderFrame, shineFrame, darkFrame);
}

}  // namespace ui
