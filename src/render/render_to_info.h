#pragma once
// RenderToInfo: where and how one sprite is drawn (a draw destination): the screen manager it
// is queued on, position, depth, mirror, rotation, flash, opacity, zoom and material. Mutable
// until it is queued; render effectors change a fresh destination through merge().
//
// The visual values are held by value (they are small immutable objects); the screen manager
// and the material are referred to: they live for the whole screen, or for the whole run.
#include "render/alpha.h"
#include "render/fight_material_type.h"
#include "render/flash.h"

namespace render {

class ScrManagerFP;
class Calculatable;

class RenderToInfo {
 public:
  // A new destination. What the caller has no value for is Flash::ZERO (no flash),
  // Alpha::ONE (opaque) and, for a null material, FightMaterialType::DEFAULT.
  static RenderToInfo of(ScrManagerFP* sm, double posX, double posY, double depth, bool xrev, double rot,
                         const Flash& flash, const Alpha& alpha, double zoomX, double zoomY,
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
    r.matType = matType ? matType : &FightMaterialType::DEFAULT;
    return r;
  }
  // Unrotated, unflashed, opaque, at zoom 1.
  static RenderToInfo of(ScrManagerFP* sm, double posX, double posY, double depth, bool xrev,
                         const FightMaterialType* matType) {
    return of(sm, posX, posY, depth, xrev, 0.0, Flash::ZERO, Alpha::ONE, 1.0, 1.0, matType);
  }

  RenderToInfo clone() const { return *this; }
  RenderToInfo& setMat(const FightMaterialType* type) {
    matType = type;
    return *this;
  }

  // Applies one effector output: an Angle turns the destination (the sum kept within -pi..pi),
  // a Flash merges into its flash, an Alpha multiplies its alpha, a Zoom multiplies both zooms.
  // A Color changes nothing; neither does a null one.
  void merge(const Calculatable& c);
  void merge(const Calculatable* c) {
    if (c) merge(*c);
  }

  ScrManagerFP* sm = nullptr;
  // The section's pivot in the screen's logical units, x right, y down.
  double posX = 0.0;
  double posY = 0.0;
  // Greater is nearer the viewer.
  double depth = 0.0;
  bool xrev = false;
  double rot = 0.0;  // radians
  Flash flash = Flash::ZERO;
  Alpha alpha;
  double zoomX = 1.0;
  double zoomY = 1.0;
  // Drawn as DEFAULT when null.
  const FightMaterialType* matType = &FightMaterialType::DEFAULT;
};

}  // namespace render
