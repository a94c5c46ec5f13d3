#pragma once
// The asset store over folders on disk, for desktop and headless runs of the real game.
//
// Addresses begin with the asset root ("assets/"); the rest names a file below the asset
// folder. The asset bundle that the build writes (the address index and the text bundle) lives
// apart from the assets, in the bundle folder, and is served under the asset root too:
// "assets/addresses.txt" is <bundle folder>/addresses.txt.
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
// decoding; a back end that draws decodes the file itself. Clips are records of files that
// exist. Files are read when asked for and delivered in the next frame.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/asset_store.h"
#include "platform/delivery_queue.h"

namespace plat {

class Engine;

class FolderAssetStore : public AssetStore {
 public:
  FolderAssetStore(Engine& engine, std::filesystem::path assetFolder, std::filesystem::path bundleFolder,
                   std::string root = "assets/");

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
  std::optional<std::string> read(const std::string& address, const std::filesystem::path& file);
  void reportOnce(const std::string& address, std::string_view why);

  Engine& engine_;
  DeliveryQueue deliveries_;
  std::filesystem::path assetFolder_;
  std::filesystem::path bundleFolder_;
  std::string root_;
  bool indexed_ = false;
  std::unordered_set<std::string> index_;
  std::unordered_set<std::string> reported_;
};

}  // namespace plat
