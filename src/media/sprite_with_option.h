#pragma once
// A sprite cut from a sheet, with what the renderer needs besides the pixels to draw it the
// right way round.
#include "core/dim3.h"
#include "platform/sprite.h"

namespace render {

struct RenderOption {
  // Drawn mirrored left to right (the section has a negative width).
  bool mirror = false;
  // From the sprite's centre to its top-fix point, in sheet pixels (y downwards): the
  // direction in which the image's top lies.
  float topFixX = 0.0f;
  float topFixY = -1.0f;

  // The angle in radians from upright to the top-fix direction, as the draw back end turns the
  // sprite by it; 0 when the top-fix point is the centre. Worked out once, when the sprite is
  // cut (leanOf), so that drawing does not work it out for every sprite of every frame.
  double lean = 0.0;

  bool xrev() const { return mirror; }
  static double leanOf(const RenderOption& option);
  // The same vector as (x, y, 0); (0, -1, 0) is upright.
  arithmetic::Dim3 topFixDim3() const { return arithmetic::Dim3(topFixX, topFixY, 0.0); }
};

struct SpriteWithOption {
  plat::Sprite sprite;
  RenderOption option;
  // The size of the whole texture the sprite was cut from.
  int width = 0;
  int height = 0;
};

}  // namespace render
