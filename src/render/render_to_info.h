#pragma once
// RenderToInfo: where and how one sprite is drawn (a draw destination): the
// screen manager it is queued on, position, depth, mirror, rotation, flash,
// opacity, zoom and material. Mutable until it is queued.
//
// The screen manager, the flash and the material are referred to, not held:
// they belong to the sprite layer, which owns them for the whole screen.
#include "render/alpha.h"

namespace render {

class ScrManagerFP;
class Flash;
class FightMaterialType;

class RenderToInfo {
 public:
  // A new destination. Without a flash (nullptr) the sprite is not flashed;
  // without a material (nullptr) it uses the default material.
  static RenderToInfo of(ScrManagerFP* sm, double posX, double posY, double depth, bool xrev, double rot,
                         const Flash* flash, const Alpha& alpha, double zoomX, double zoomY,
                         const FightMaterialType* matType) {
    RenderToInfo r;
    r.sm = sm;
    r.posX = posX;
    r.posY = posY;
    r.depth = depth;
    r.xrev = xrev;
    r.rot = rot;
    r.flash = flash;
    r.alpha = alpha;
    r.zoomX = zoomX;
    r.zoomY = zoomY;
    r.matType = matType;
    return r;
  }

  ScrManagerFP* sm = nullptr;
  // The section's pivot in the screen's logical units, x right, y down.
  double posX = 0.0;
  double posY = 0.0;
  // Greater is nearer the viewer.
  double depth = 0.0;
  bool xrev = false;
  double rot = 0.0;  // radians
  const Flash* flash = nullptr;
  Alpha alpha;
  double zoomX = 1.0;
  double zoomY = 1.0;
  const FightMaterialType* matType = nullptr;
};

}  // namespace render
