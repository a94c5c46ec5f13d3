#pragma once
// MaterialManager: the scene's shared sprite materials. The render set-up at the end of the boot
// takes the default and the nine colour materials from here (renderMaterials); screens give the
// images of what is locked the grey one. Until a scene sets others, they are the platform's own.
#include "platform/sprite_renderer.h"
#include "render/fight_material_type.h"

namespace render {

class MaterialManager {
 public:
  static constexpr const char* kTag = "MaterialManager";
  // Greyed out, as a locked world's images are.
  static constexpr plat::SpriteMaterial kDisableGray{"disableGray", false, 128, 128, 128};

  const plat::SpriteMaterial* defMaterial = &plat::SpriteMaterials::DEFAULT;
  const plat::SpriteMaterial* invRedMat = &plat::SpriteMaterials::INV_RED;
  const plat::SpriteMaterial* invBlueMat = &plat::SpriteMaterials::INV_BLUE;
  const plat::SpriteMaterial* invGreenMat = &plat::SpriteMaterials::INV_GREEN;
  const plat::SpriteMaterial* invYellowMat = &plat::SpriteMaterials::INV_YELLOW;
  const plat::SpriteMaterial* invLightBlueMat = &plat::SpriteMaterials::INV_LIGHTBLUE;
  const plat::SpriteMaterial* invLightGreenMat = &plat::SpriteMaterials::INV_LIGHTGREEN;
  const plat::SpriteMaterial* invPurpleMat = &plat::SpriteMaterials::INV_PURPLE;
  const plat::SpriteMaterial* invOrangeMat = &plat::SpriteMaterials::INV_ORANGE;
  const plat::SpriteMaterial* invBlackMat = &plat::SpriteMaterials::INV_BLACK;
  const plat::SpriteMaterial* disableGrayMat = &kDisableGray;

  // The ten the renderer shares out to the fight's material types (all but the grey one).
  RenderMaterials renderMaterials() const {
    RenderMaterials m;
    m.defMat = defMaterial;
    m.invRedMat = invRedMat;
    m.invBlueMat = invBlueMat;
    m.invGreenMat = invGreenMat;
    m.invYellowMat = invYellowMat;
    m.invLightBlueMat = invLightBlueMat;
    m.invLightGreenMat = invLightGreenMat;
    m.invPurpleMat = invPurpleMat;
    m.invOrangeMat = invOrangeMat;
    m.invBlackMat = invBlackMat;
    return m;
  }
};

}  // namespace render
