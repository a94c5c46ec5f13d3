/*
 * Sets up the face catalogue and turns each listed path into a Face.
 */
#include "render/face_assets.h"

#include <utility>

namespace render {

namespace {
plat::Task<std::unique_ptr<Face>> makeFace(std::string path) {
  co_return std::make_unique<Face>(path);
}
}  // namespace

FaceAssets::FaceAssets(sys::InOutManagerFP& io) : LoadedAssets(io) {
  recursiveLoadMode = true;
  // Keeps equal file names apart: Laugh/a01 and Sad/a01 would otherwise share the key a01.
  keyIsAssetsPath = true;
}

plat::Task<std::unique_ptr<Face>> FaceAssets::CreateInstance(std::string fileFullPath) {
  return makeFace(std::move(fileFullPath));
}

}  // namespace render
