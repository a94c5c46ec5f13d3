#pragma once
// FaceAssets: the face settings, every ".txt" below "faceSave/" (subfolders included), keyed
// by the path below the folder without extension ("faceSave/Laugh/a01.txt" is "Laugh/a01").
// A setting is made from its file's place alone; a file outside an emotion's folder is left
// out (logged by the loading throttle).
#include <memory>
#include <string>

#include "platform/task.h"
#include "render/face.h"
#include "render/loaded_assets.h"

namespace render {

class FaceAssets final : public LoadedAssets<FaceAssets, Face> {
 public:
  explicit FaceAssets(sys::InOutManagerFP& io);

  plat::Task<std::unique_ptr<Face>> CreateInstance(std::string fileFullPath) override;
  std::string ggetAssetPath() const override { return "faceSave/"; }
  ExtenType ggetExtenType() const override { return ExtenType::TXT; }
};

}  // namespace render
