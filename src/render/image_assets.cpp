/*
 * Makes the elements of the picture catalogues: each CreateInstance passes its path to a coroutine
 * that builds one object and hands over its ownership. Particle images and graphics are awaited
 * until loaded, while a stage image is only constructed.
 */
#include "render/image_assets.h"

#include <utility>

namespace render {

namespace {

// Takes the path by value so that the coroutine owns it. The image is returned only after its load
// ends, so the catalogue never stores it half loaded.
plat::Task<std::unique_ptr<ParticleImage>> loadParticleImage(sys::InOutManagerFP* io, std::string path) {
  auto image = std::make_unique<ParticleImage>(std::move(path));
  co_await image->load(io);
  co_return image;
}

// A picture in a folder that names no scale is left out (percentOf logs it).
plat::Task<std::unique_ptr<course::StageImage>> makeStageImage(std::string path) {
  const std::optional<std::int32_t> percent = course::StageImage::percentOf(path);
  // On null, loadUnit returns before storing, so the file gets no key.
  if (!percent) co_return nullptr;
  co_return std::make_unique<course::StageImage>(std::move(path), *percent);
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

plat::Task<std::unique_ptr<course::StageImage>> StageImageAssets::CreateInstance(std::string fileFullPath) {
  return makeStageImage(std::move(fileFullPath));
}

// This catalogue leaves recursiveLoadMode false, so subfolders are not listed.
plat::Task<std::unique_ptr<sys::Graphic>> GraphicAssets::CreateInstance(std::string fileFullPath) {
  return loadGraphic(io, std::move(fileFullPath));
}

}  // namespace render
