#pragma once
// FightMaterialType: the material a person (and so every sprite of their fighter) is drawn
// with, and the one their images use in widgets. The materials themselves are the platform's
// (plat::SpriteMaterials); the draw back end copies the ten in use into a RenderMaterials at
// start-up (Renders::prepare), and a member reads its material from there when asked, so
// nothing is looked up before that copy exists.
#include "core/kelvane_enum.h"

namespace plat {
struct SpriteMaterial;
}

namespace render {

// The ten sprite materials of the draw back end; null until prepared.
struct RenderMaterials {
  const plat::SpriteMaterial* defMat = nullptr;
  const plat::SpriteMaterial* invRedMat = nullptr;
  const plat::SpriteMaterial* invBlueMat = nullptr;
  const plat::SpriteMaterial* invGreenMat = nullptr;
  const plat::SpriteMaterial* invYellowMat = nullptr;
  const plat::SpriteMaterial* invLightBlueMat = nullptr;
  const plat::SpriteMaterial* invLightGreenMat = nullptr;
  const plat::SpriteMaterial* invPurpleMat = nullptr;
  const plat::SpriteMaterial* invOrangeMat = nullptr;
  const plat::SpriteMaterial* invBlackMat = nullptr;

  // The platform's own ten (plat::SpriteMaterials), until a material manager hands others.
  static RenderMaterials builtin();
};

#define VOP_FIGHT_MATERIAL_TYPE_MEMBERS(X)                       \
  X(DEFAULT, nullptr, &RenderMaterials::defMat)                  \
  X(INV_BLUE, &RenderMaterials::invBlueMat, nullptr)             \
  X(INV_LIGHTBLUE, &RenderMaterials::invLightBlueMat, nullptr)   \
  X(INV_LIGHTGREEN, &RenderMaterials::invLightGreenMat, nullptr) \
  X(INV_GREEN, &RenderMaterials::invGreenMat, nullptr)           \
  X(INV_YELLOW, &RenderMaterials::invYellowMat, nullptr)         \
  X(INV_ORANGE, &RenderMaterials::invOrangeMat, nullptr)         \
  X(INV_RED, &RenderMaterials::invRedMat, nullptr)               \
  X(INV_PURPLE, &RenderMaterials::invPurpleMat, nullptr)         \
  X(INV_BLACK, &RenderMaterials::invBlackMat, nullptr)

class FightMaterialType final : public core::KelvaneEnum<FightMaterialType> {
  KELVANE_ENUM(FightMaterialType, VOP_FIGHT_MATERIAL_TYPE_MEMBERS)

 public:
  using Slot = const plat::SpriteMaterial* RenderMaterials::*;

  // The material of widget images; nullptr when the widget keeps its own.
  const plat::SpriteMaterial* matSupplier(const RenderMaterials& materials) const {
    return widget_ ? materials.*widget_ : nullptr;
  }
  // The material of fight sprites; the widget one when the member names none of its own.
  const plat::SpriteMaterial* matForFightSupplier(const RenderMaterials& materials) const {
    return fight_ ? materials.*fight_ : matSupplier(materials);
  }

 private:
  constexpr FightMaterialType(core::EnumSeed seed, Slot widget, Slot fight)
      : KelvaneEnum(seed), widget_(widget), fight_(fight) {}

  Slot widget_;
  Slot fight_;
};

#define VOP_FIGHT_MATERIAL_TYPE_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(FightMaterialType, NAME, __VA_ARGS__)
VOP_FIGHT_MATERIAL_TYPE_MEMBERS(VOP_FIGHT_MATERIAL_TYPE_DEFINE)
#undef VOP_FIGHT_MATERIAL_TYPE_DEFINE

}  // namespace render
