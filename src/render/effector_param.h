#pragma once
// EffectorParam: how a sprite was last drawn, recorded at each draw so that
// the fight can follow what the player sees (a particle's hit box follows its
// drawn sprite): rotation, zoom, the sheet and the drawn section's size and
// centre in sheet pixels.
#include <cstdint>

namespace render {

class Scr;

struct EffectorParam {
  double rot = 0.0;  // radians
  double zoomX = 1.0;
  double zoomY = 1.0;
  const Scr* scr = nullptr;  // the drawn sheet, when known
  std::int32_t wid = 0;
  std::int32_t hei = 0;
  std::int32_t ctrX = 0;
  std::int32_t ctrY = 0;
};

}  // namespace render
