#pragma once
// The headless sprite back end: renderers that draw nothing and can show what they would draw.
// A snapshot lists the active renderers far to near, as the desktop back end would draw them,
// with the values the draw path set, so tests and benchmarks can see what a frame shows.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sprite_renderer.h"

namespace plat::headless {

class RecordingRenderers : public SpriteRenderers {
 public:
  struct Entry {
    std::string key;
    // The sprite: its texture's address and its rectangle (rows from the top).
    std::string texture;
    int spriteX = 0;
    int spriteY = 0;
    int spriteW = 0;
    int spriteH = 0;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float rotation = 0.0f;
    std::string material;  // "" for none
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float flash = 0.0f;
    float alpha = 1.0f;
  };

  explicit RecordingRenderers(WorldRect mainView = kDefaultView) : SpriteRenderers(mainView) {}

  // The active renderers, far to near.
  std::vector<Entry> snapshot();
  // The keys of snapshot(), far to near.
  std::vector<std::string> keysFarToNear();
  // The number of active renderers; allocates nothing.
  int activeCount() const;
};

}  // namespace plat::headless
