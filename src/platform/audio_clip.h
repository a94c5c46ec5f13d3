#pragma once
// A loaded sound. The game never looks inside: it only hands clips to the audio sources
// (audio.h), so a clip is its address, its length where the store knows it, and the back
// end's decoded samples, if any.
#include <memory>
#include <string>
#include <string_view>

namespace plat {

struct AudioClip {
  std::string address;
  // Owned by the back end; null where nothing was decoded.
  std::shared_ptr<void> handle;
  // How long it plays once, in seconds; 0 where the store did not measure it (a source
  // playing it once is then done at once, headless).
  double seconds = 0.0;

  // The address without its folders and its last extension: "assets/sound/BGM/bgm_title.wav"
  // is "bgm_title", the name the music keys know a clip by.
  // A view into `address`.
  std::string_view name() const {
    std::string_view file = address;
    if (const std::size_t slash = file.find_last_of('/'); slash != std::string_view::npos)
      file.remove_prefix(slash + 1);
    const std::size_t dot = file.find_last_of('.');
    return dot == std::string_view::npos ? file : file.substr(0, dot);
  }
};

}  // namespace plat
