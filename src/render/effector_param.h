#pragma once
// EffectorParam: how a sprite was last drawn, recorded at each draw so that the fight can follow
// what the player sees (a particle's hit box follows its drawn sprite, a mover vanishes once its
// last draw was fully transparent): rotation, opacity, zoom, flash, the sheet and the drawn
// section's size and centre in sheet pixels.
//
// Every running effector state keeps one (the destination as that state left it), and so does
// every thing drawn by movers (its last draw).
#include <cstdint>
#include <string_view>

#include "render/alpha.h"
#include "render/common_renderer.h"
#include "render/flash.h"

namespace render {

class Scr;

struct EffectorParam {
  double rot = 0.0;  // radians
  Alpha alpha = Alpha::ONE;
  double zoomX = 1.0;
  double zoomY = 1.0;
  Flash flash = Flash::ZERO;
  const Scr* scr = nullptr;  // the drawn sheet, when known
  std::int32_t wid = 0;
  std::int32_t hei = 0;
  std::int32_t ctrX = 0;
  std::int32_t ctrY = 0;

  // The destination's turn, opacity, zoom and flash.
  void setByRenderToInfo(const RenderToInfo& renderToInfo);
  // The source's sheet, and the size and centre of its section as the sheet's section map has
  // them (all 0 when the sheet is not loaded or has no such section).
  void setByRenderFromInfo(const CommonRenderer::F& renderFromInfo) {
    setByRenderFromInfo(renderFromInfo.partScr, renderFromInfo.sectionKey);
  }
  void setByRenderFromInfo(const Scr* partScr, std::string_view sectionKey);
  // Back to the values of a new record.
  void reset() { *this = EffectorParam(); }
};

}  // namespace render
