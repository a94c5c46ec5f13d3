#pragma once
// A loaded sound. The game never looks inside: it only hands clips to the audio output
// (audio.h), so a clip is its address and the back end's decoded samples, if any.
#include <memory>
#include <string>

namespace plat {

struct AudioClip {
  std::string address;
  // Owned by the back end; null where nothing was decoded.
  std::shared_ptr<void> handle;
};

}  // namespace plat
