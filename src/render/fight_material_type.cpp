/*
 * Points the ten slots, which FightMaterialType members select by pointer to member, at the
 * platform's materials.
 */
#include "render/fight_material_type.h"

#include "platform/sprite_renderer.h"

namespace render {

RenderMaterials RenderMaterials::builtin() {
  using M = plat::SpriteMaterials;
  // A slot left unassigned stays null, and the types selecting it then return nullptr.
  RenderMaterials m;
  m.defMat = &M::DEFAULT;
  m.invRedMat = &M::INV_RED;
  m.invBlueMat = &M::INV_BLUE;
  m.invGreenMat = &M::INV_GREEN;
  m.invYellowMat = &M::INV_YELLOW;
  m.invLightBlueMat = &M::INV_LIGHTBLUE;
  m.invLightGreenMat = &M::INV_LIGHTGREEN;
  m.invPurpleMat = &M::INV_PURPLE;
  m.invOrangeMat = &M::INV_ORANGE;
  m.invBlackMat = &M::INV_BLACK;
  return m;
}

}  // namespace render
