#pragma once
// A sprite cut from a sheet, with what the renderer needs besides the pixels to draw it the
// right way round.
#include "platform/sprite.h"

namespace render {

struct RenderOption {
  // Drawn mirrored left to right (the section has a negative width).
  bool mirror = false;
  // From the sprite's centre to its top-fix point, in sheet pixels (y downwards): the
  // direction in which the image's top lies.
  float topFixX = 0.0f;
  float topFixY = -1.0f;
};

struct SpriteWithOption {
  plat::Sprite sprite;
  RenderOption option;
};

}  // namespace render
