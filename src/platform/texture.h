#pragma once
// A texture as the game sees it: its size in pixels and whatever the back end that loaded it
// keeps behind it (pixels in video memory on the desktop, nothing in headless runs). The asset
// store hands textures out shared; they live as long as anything refers to them.
#include <memory>
#include <string>

namespace plat {

struct Texture {
  // The largest side of an image the game will load. Every image of the game is far smaller; a
  // header claiming more is a broken or hostile file, refused before any pixel memory is asked
  // for (a 100000 x 100000 header would ask for 40 GB).
  static constexpr int kMaxSide = 8192;

  int width = 0;
  int height = 0;
  // The asset address it was loaded from, for diagnostics and for back ends that decode late.
  std::string address;
  // Owned by the back end; null where nothing was decoded.
  std::shared_ptr<void> handle;
};

}  // namespace plat
