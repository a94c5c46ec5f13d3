#pragma once
// OpenGLinput: one queued request converted for the platform, ready to be set on its pooled
// renderer (renders.h). Made at publish from the request, which it refers to: it lives only
// during that publish.
#include <cstdint>
#include <string>

#include "platform/sprite.h"
#include "render/alpha.h"
#include "render/render_key.h"

namespace render {

class FightMaterialType;

struct OpenGLinput {
  // nullptr: nothing to show.
  const plat::Sprite* sprite = nullptr;
  // The request's render key.
  RenderKey key;
  double depth = 0.0;
  std::int32_t addedAt = 0;
  double scale = 1.0;
  // The screen manager's logical size.
  std::int32_t scrW = 0;
  std::int32_t scrH = 0;
  double posX = 0.0;
  double posY = 0.0;
  bool xrev = false;
  // Degrees; the platform turns the sprite by the negative of this.
  double rot = 0.0;
  // The flash colour channels and power, each 0..1.
  double flashR = 0.0;
  double flashG = 0.0;
  double flashB = 0.0;
  double flashP = 0.0;
  // 0..1.
  Alpha alpha;
  double zoomX = 1.0;
  double zoomY = 1.0;
  const FightMaterialType* matType = nullptr;
};

}  // namespace render
