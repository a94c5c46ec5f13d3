#include "render/image_assets.h"

#include <utility>

namespace render {

namespace {

plat::Task<std::unique_ptr<ParticleImage>> loadParticleImage(sys::InOutManagerFP* io, std::string path) {
  auto image = std::make_unique<ParticleImage>(std::move(path));
  co_await image->load(io);
  co_return image;
}

plat::Task<std::unique_ptr<Course::StageImage>> makeStageImage(std::string path) {
  co_return std::make_unique<Course::StageImage>(std::move(path));
}

plat::Task<std::unique_ptr<sys::Graphic>> loadGraphic(sys::InOutManagerFP* io, std::string path) {
  auto graphic = std::make_unique<sys::Graphic>(std::move(path));
  co_await graphic->load(io);
  co_return graphic;
}

}  // namespace

ParticleImageAssets::ParticleImageAssets(sys::InOutManagerFP& io) : LoadedAssets(io) {
  recursiveLoadMode = true;
}

plat::Task<std::unique_ptr<ParticleImage>> ParticleImageAssets::CreateInstance(std::string fileFullPath) {
  return loadParticleImage(io, std::move(fileFullPath));
}

StageImageAssets::StageImageAssets(sys::InOutManagerFP& io) : LoadedAssets(io) {
  recursiveLoadMode = true;
}

plat::Task<std::unique_ptr<Course::StageImage>> StageImageAssets::CreateInstance(std::string fileFullPath) {
  return makeStageImage(std::move(fileFullPath));
}

plat::Task<std::unique_ptr<sys::Graphic>> GraphicAssets::CreateInstance(std::string fileFullPath) {
  return loadGraphic(io, std::move(fileFullPath));
}

}  // namespace render
