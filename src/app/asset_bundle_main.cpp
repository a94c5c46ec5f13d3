// vop_asset_bundle: writes the asset bundle (the address index and the text bundle) of an asset
// folder into an output folder; the build runs it over assets/. The format is
// platform/asset_bundle.h's.
//
//   vop_asset_bundle --assets DIR --out DIR [--root assets/]
//
// Warnings (a text left out, a sequence file the game will not load) go to standard error; a
// folder that cannot be walked or a file name that cannot be an address stops it with exit 1.
#include <iostream>
#include <string>
#include <string_view>

#include "platform/asset_bundle.h"

int main(int argc, char** argv) {
  std::string assets, out, root = "assets/";
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (i + 1 >= argc || (arg != "--assets" && arg != "--out" && arg != "--root")) {
      std::cerr << "usage: vop_asset_bundle --assets DIR --out DIR [--root assets/]\n";
      return 2;
    }
    (arg == "--assets" ? assets : arg == "--out" ? out : root) = argv[++i];
  }
  if (assets.empty() || out.empty()) {
    std::cerr << "usage: vop_asset_bundle --assets DIR --out DIR [--root assets/]\n";
    return 2;
  }
  if (!root.ends_with('/') || root.starts_with('/') || root.find('\\') != std::string::npos) {
    std::cerr << "vop_asset_bundle: error: the root must be a relative folder path ending in \"/\": " << root
              << "\n";
    return 2;
  }
  const plat::AssetBundle bundle = plat::AssetBundle::make(assets, root);
  for (const std::string& warning : bundle.warnings)
    std::cerr << "vop_asset_bundle: warning: " << warning << "\n";
  if (!bundle.ok()) {
    std::cerr << "vop_asset_bundle: error: " << bundle.error << "\n";
    return 1;
  }
  if (const std::string why = bundle.writeTo(out); !why.empty()) {
    std::cerr << "vop_asset_bundle: error: " << why << "\n";
    return 1;
  }
  return 0;
}
