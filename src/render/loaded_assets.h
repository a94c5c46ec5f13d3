#pragma once
// LoadedAssets: a catalogue of one asset folder. It lists every file of the folder with its
// kind's extension, makes one element per file (a sprite sheet, a sound, a property file ...)
// and keeps the elements by a text key; a key with no element gives nullptr.
//
//   class GraphicAssets final : public LoadedAssets<GraphicAssets, sys::Graphic> {
//     ... CreateInstance(path) makes and loads the element of one file,
//     ... ggetAssetPath() is "graphic/", ggetExtenType() is ExtenType::PNG
//   };
//
// Loading (load(), run by the loader protocol, which marks the catalogue loaded afterwards):
//   1. the files of the folder that end in "." + the extension, from the asset index in its
//      order, also those of every subfolder when recursiveLoadMode is set;
//   2. one loadUnit per file, all through the loading throttle, waited for together.
// loadUnit keys the file (see keyOf), builds its element and stores it under the key. Two
// files of a recursive catalogue with one key: the one that finishes last stays (the other
// is retired, not freed, as every replaced row of a library).
//
// A file whose element cannot be made (CreateInstance throws) is left out: the throttle logs
// the failure and the other files load on. The units run on the catalogue itself, so they end
// with it.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/kelvanes_text.h"
#include "media/in_out_manager_fp.h"
#include "platform/task.h"
#include "system/master_library.h"
#include "system/tree_loader_ext.h"

namespace render {

enum class ExtenType : std::int32_t { TXT = 0, PNG = 1, JPG = 2, WAV = 3, MP3 = 4 };

struct ExtenTypes {
  // "txt", "png", "jpg", "wav", "mp3"; "" for any other value.
  static std::string_view name(ExtenType type);
};

template <class MASTER, class ELEM>
class LoadedAssets : public Library::MasterLibrary<MASTER, std::string, ELEM> {
 public:
  // The file system the catalogue lists and reads through; it outlives the catalogue.
  explicit LoadedAssets(sys::InOutManagerFP& io) : io(&io) {}

  sys::InOutManagerFP* io;
  // Also every file of every subfolder.
  bool recursiveLoadMode = false;
  // Keyed by the path below the folder rather than by the file name.
  bool keyIsAssetsPath = false;

  plat::Task<> load() override;
  plat::Task<> loadUnit(std::string fileFullPath);

  // Makes the element of one file (a path below the asset root) and hands it over.
  virtual plat::Task<std::unique_ptr<ELEM>> CreateInstance(std::string fileFullPath) = 0;
  // The folder below the asset root, ending in "/".
  virtual std::string ggetAssetPath() const = 0;
  virtual ExtenType ggetExtenType() const = 0;

  // The files the catalogue loads, as paths below the asset root, in index order.
  std::vector<std::string> listFiles() const;
  // The key of a file: its name without the last extension ("badge/gold/star.png" is "star"),
  // or with keyIsAssetsPath the path below the folder without it, trimmed
  // ("property/tips/old.txt" is "tips/old").
  std::string keyOf(std::string_view fileFullPath) const;

 protected:
  // Called once the element of a file is stored under its key.
  virtual void stored(const std::string& /*key*/, ELEM& /*element*/) {}
};

template <class MASTER, class ELEM>
plat::Task<> LoadedAssets<MASTER, ELEM>::load() {
  std::vector<plat::Task<>> units;
  for (std::string& path : listFiles()) units.push_back(loadUnit(std::move(path)));
  auto all = Tree::TreeLoaderExt::ParallelStartTasks(this, std::move(units));
  co_await all;
}

template <class MASTER, class ELEM>
plat::Task<> LoadedAssets<MASTER, ELEM>::loadUnit(std::string fileFullPath) {
  const std::string key = keyOf(fileFullPath);
  auto create = CreateInstance(fileFullPath);
  std::unique_ptr<ELEM> element = co_await create;
  if (!element) co_return;
  ELEM& kept = *element;
  this->set(key, std::move(element));
  stored(key, kept);
}

template <class MASTER, class ELEM>
std::vector<std::string> LoadedAssets<MASTER, ELEM>::listFiles() const {
  const std::string folder = ggetAssetPath();
  const std::string_view exten = ExtenTypes::name(ggetExtenType());
  std::vector<std::string> listed = recursiveLoadMode ? io->dirlistAssetsPathRecursive(folder, exten)
                                                      : io->dirlistAssetsPath(folder, exten);
  std::vector<std::string> files;
  files.reserve(listed.size());
  for (std::string& path : listed)
    if (io->existsInAssets(path)) files.push_back(std::move(path));
  return files;
}

template <class MASTER, class ELEM>
std::string LoadedAssets<MASTER, ELEM>::keyOf(std::string_view fileFullPath) const {
  if (!keyIsAssetsPath) return core::fullPathToFileNameAbsentExten(fileFullPath);
  std::string_view below = fileFullPath;
  const std::string folder = ggetAssetPath();
  if (below.starts_with(folder)) below.remove_prefix(folder.size());
  const std::size_t slash = below.rfind('/');
  const std::size_t dot = below.rfind('.');
  if (dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash))
    below = below.substr(0, dot);
  return core::trim(below);
}

}  // namespace render
