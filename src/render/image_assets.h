#pragma once
// The picture catalogues, one per asset folder (loaded_assets.h says how a catalogue loads):
//
//   catalogue             folder                 files  subfolders  element
//   BadgeImageAssets      badge/                 png    yes         centred sheet, loaded
//   PersonImageAssets     personImage/           png    yes         centred sheet, loaded
//   SkillImageAssets      skill/                 png    yes         centred sheet, loaded
//   ItemImageAssets       item/                  png    yes         centred sheet, loaded
//   ParticleImageAssets   aura/particleImage/    png    yes         ParticleImage, loaded
//   StageImageAssets      stage/                 jpg    yes         StageImage, not read here (a
//                                                                     stage reads it when it loads)
//   GraphicAssets         graphic/               png    no          Graphic, loaded
//
// All are keyed by file name without extension. Sheets load with their own side files.
#include <memory>
#include <optional>
#include <string>

#include "media/graphic.h"
#include "media/scr.h"
#include "platform/task.h"
#include "render/loaded_assets.h"
#include "render/particle_image.h"
#include "render/stage_image.h"

namespace render {

// A catalogue of middle-centred sheets at full scale, subfolders included.
template <class MASTER>
class CentredSheetAssets : public LoadedAssets<MASTER, Scr> {
 public:
  explicit CentredSheetAssets(sys::InOutManagerFP& io) : LoadedAssets<MASTER, Scr>(io) {
    this->recursiveLoadMode = true;
  }
  plat::Task<std::unique_ptr<Scr>> CreateInstance(std::string fileFullPath) override {
    return loadCentredSheet(this->io, std::move(fileFullPath));
  }
  ExtenType ggetExtenType() const override { return ExtenType::PNG; }

 private:
  static plat::Task<std::unique_ptr<Scr>> loadCentredSheet(sys::InOutManagerFP* io, std::string path);
};

template <class MASTER>
plat::Task<std::unique_ptr<Scr>> CentredSheetAssets<MASTER>::loadCentredSheet(sys::InOutManagerFP* io,
                                                                              std::string path) {
  auto scr = std::make_unique<Scr>(std::move(path), true, 1.0);
  co_await scr->load(io, std::nullopt);
  co_return scr;
}

class BadgeImageAssets final : public CentredSheetAssets<BadgeImageAssets> {
 public:
  using CentredSheetAssets::CentredSheetAssets;
  std::string ggetAssetPath() const override { return "badge/"; }
};

class PersonImageAssets final : public CentredSheetAssets<PersonImageAssets> {
 public:
  using CentredSheetAssets::CentredSheetAssets;
  std::string ggetAssetPath() const override { return "personImage/"; }
};

class SkillImageAssets final : public CentredSheetAssets<SkillImageAssets> {
 public:
  using CentredSheetAssets::CentredSheetAssets;
  std::string ggetAssetPath() const override { return "skill/"; }
};

class ItemImageAssets final : public CentredSheetAssets<ItemImageAssets> {
 public:
  using CentredSheetAssets::CentredSheetAssets;
  std::string ggetAssetPath() const override { return "item/"; }
};

class ParticleImageAssets final : public LoadedAssets<ParticleImageAssets, ParticleImage> {
 public:
  explicit ParticleImageAssets(sys::InOutManagerFP& io);
  plat::Task<std::unique_ptr<ParticleImage>> CreateInstance(std::string fileFullPath) override;
  std::string ggetAssetPath() const override { return "aura/particleImage/"; }
  ExtenType ggetExtenType() const override { return ExtenType::PNG; }
};

class StageImageAssets final : public LoadedAssets<StageImageAssets, course::StageImage> {
 public:
  explicit StageImageAssets(sys::InOutManagerFP& io);
  plat::Task<std::unique_ptr<course::StageImage>> CreateInstance(std::string fileFullPath) override;
  std::string ggetAssetPath() const override { return "stage/"; }
  ExtenType ggetExtenType() const override { return ExtenType::JPG; }
};

// The interface graphics; "shade" is the shadow under fighters and particles.
class GraphicAssets final : public LoadedAssets<GraphicAssets, sys::Graphic> {
 public:
  using LoadedAssets::LoadedAssets;
  plat::Task<std::unique_ptr<sys::Graphic>> CreateInstance(std::string fileFullPath) override;
  std::string ggetAssetPath() const override { return "graphic/"; }
  ExtenType ggetExtenType() const override { return ExtenType::PNG; }
};

}  // namespace render
