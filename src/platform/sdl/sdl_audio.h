#pragma once
// The desktop audio output over SDL_mixer: one-shot effects on the mixer's channels, decoded
// from the asset folder on first use and kept. Without an audio device (a server, a CI run)
// it stays silent and says so once.
#include <SDL_mixer.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/audio.h"

namespace plat::sdl {

class SdlAudio : public Audio {
 public:
  // Addresses begin with `root`; the rest names a file below `assetFolder`.
  SdlAudio(std::filesystem::path assetFolder, std::string root = "assets/");
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool available() const { return open_; }

  // The delay (at most a tenth of a second, the audio manager's bound) is not kept: the
  // effect starts at once.
  void playOneShot(std::shared_ptr<const AudioClip> clip, float delaySeconds) override;

 private:
  Mix_Chunk* chunkOf(const std::string& address);

  std::filesystem::path assetFolder_;
  std::string root_;
  bool open_ = false;
  std::unordered_map<std::string, Mix_Chunk*> chunks_;  // null for a file that did not decode
};

}  // namespace plat::sdl
