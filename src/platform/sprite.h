#pragma once
// A sprite: one rectangle of a texture, ready to be drawn.
//
// Rows are counted from the top of the texture, as the sheets' side files count them. The
// pivot, the point placed at the draw position and turned about, is given in pixels from the
// rectangle's top-left corner, y downwards too.
#include <memory>

#include "platform/texture.h"

namespace plat {

struct Sprite {
  std::shared_ptr<const Texture> texture;
  int x = 0;
  int yFromTop = 0;
  int width = 0;
  int height = 0;
  float pivotX = 0.0f;
  float pivotY = 0.0f;
};

}  // namespace plat
