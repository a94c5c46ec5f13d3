#pragma once
// The asset store over folders on disk, for desktop and headless runs of the real game.
//
// Addresses begin with the asset root ("assets/"); the rest names a file below the asset
// folder. The asset bundle that the build writes (the address index and the text bundle) lives
// apart from the assets, in the bundle folder, and is served under the asset root too:
// "assets/addresses.txt" is <bundle folder>/addresses.txt. A store can also be given the bundle
// itself, made from the asset folder at start (asset_bundle.h); it then serves those two files
// from memory.
//
// What it serves:
// - the files directly inside the bundle folder, always;
// - a file below the asset folder only once the address index has been handed over
//   (setIndex) and only when its address is in it. Until then nothing but the bundle can be
//   read, so nothing the index does not name is ever opened.
// Besides the refusals of every store (asset_store.h), an address that does not begin with the
// root, or whose rest has an empty or "." component, is refused.
//
// Texts are the files' bytes. Textures are sizes only, read from the PNG or JPEG header without
// decoding; a back end that draws decodes the file itself. An image larger than kMaxImageSide
// on either side is refused before anything is made of it (texture.h). Clips are records of
// files that exist. Files are read when asked for and delivered in the next frame.
//
// Whether the folders can serve at all is checked before the store is made (folderProblem):
// a run over a missing asset folder or bundle is a start-up error, not a boot that waits.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/asset_bundle.h"
#include "platform/asset_store.h"
#include "platform/delivery_queue.h"

namespace plat {

class Engine;

class FolderAssetStore : public AssetStore {
 public:
  FolderAssetStore(Engine& engine, std::filesystem::path assetFolder, std::filesystem::path bundleFolder,
                   std::string root = "assets/");
  FolderAssetStore(Engine& engine, std::filesystem::path assetFolder, const AssetBundle& bundle,
                   std::string root = "assets/");

  // Why the asset folder, or the bundle folder when one is given, cannot serve the game ("" when
  // they can): a missing folder, a plain file, a folder that cannot be listed, a bundle folder
  // without its two files.
  static std::string folderProblem(const std::filesystem::path& assetFolder,
                                   const std::filesystem::path* bundleFolder);

  void loadText(const std::string& address, TextDone done) override;
  void loadTexture(const std::string& address, TextureDone done) override;
  void loadAudio(const std::string& address, AudioDone done) override;
  void setIndex(const std::vector<std::string>& addresses) override;

  // Width and height from the header of a PNG (its IHDR chunk) or a baseline or progressive
  // JPEG (its start-of-frame segment); nullopt for anything else or a truncated header.
  static std::optional<std::pair<int, int>> imageSize(std::string_view bytes);

 private:
  struct Resolved {
    std::filesystem::path file;  // empty when refused or missing
    std::string why;             // why there is nothing to deliver
  };

  Resolved resolve(const std::string& address) const;
  // The in-memory bundle file of that address, or null.
  const std::string* bundled(const std::string& address) const;
  std::optional<std::string> read(const std::string& address, const std::filesystem::path& file);
  void reportOnce(const std::string& address, std::string_view why);

  Engine& engine_;
  DeliveryQueue deliveries_;
  std::filesystem::path assetFolder_;
  std::filesystem::path bundleFolder_;  // empty when the bundle is in memory
  std::string indexBytes_;
  std::string textsBytes_;
  std::string root_;
  bool indexed_ = false;
  std::unordered_set<std::string> index_;
  std::unordered_set<std::string> reported_;
};

}  // namespace plat
