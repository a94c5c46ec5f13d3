#pragma once
// SpriteLib: the scene's library of shared sprites (on the one object tagged "SpriteLib"): the
// six elements' icons and frames, and the lottery ladder's rope colours, which the lottery
// screens read directly. A sprite the scene has not set has no texture.
#include "platform/sprite.h"

namespace fight {
class Element;
}

namespace ui {

struct SpriteLib {
  static constexpr const char* kTag = "SpriteLib";

  plat::Sprite fireElem, waterElem, natureElem, thunderElem, shineElem, darkElem;
  plat::Sprite fireFrame, waterFrame, natureFrame, thunderFrame, shineFrame, darkFrame;
  plat::Sprite whiteRope, rainbowRope, goldRope, silverRope, bronzeRope;

  // The element's icon for FIRE, WATER, NATURE, THUNDER, SHINE and DARK; null for any other
  // element (NORMAL), for null, and for an icon the scene has not set.
  const plat::Sprite* elemSpriteOf(const fight::Element* element) const;
  // The same for the element frames.
  const plat::Sprite* elemFrameSpriteOf(const fight::Element* element) const;
};

}  // namespace ui
